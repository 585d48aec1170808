# Installs the desktop files into a scratch prefix and checks that they fit
# together: the program named by Exec is in bin/, the icon named by Icon is
# there in every hicolor size (each PNG of the size its folder says), the
# metainfo launches the entry and provides the program, and the MIME package
# gives *.kex the type that the entry opens with the file as its argument.
# Usage: cmake -DINSTALL_SCRIPT=<build>/data/cmake_install.cmake -DPREFIX=<dir> -DAPP_ID=<id>
#              -P check_install.cmake

file(REMOVE_RECURSE ${PREFIX})
# This folder's install script alone: the top-level one would overwrite the
# build's install_manifest.txt, which the uninstall of a real installation reads.
execute_process(COMMAND ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${PREFIX} -P ${INSTALL_SCRIPT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing failed: ${result}")
endif()

set(failures "")

set(entry ${PREFIX}/share/applications/${APP_ID}.desktop)
file(STRINGS ${entry} exec REGEX "^Exec=")
file(STRINGS ${entry} icon REGEX "^Icon=")
file(STRINGS ${entry} mimetypes REGEX "^MimeType=")
# A file opened from a file manager is handed over as the program's one argument.
if(NOT exec MATCHES "^Exec=[^ ]+ %f$")
  list(APPEND failures "${exec} does not take the one file as %f")
endif()
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")

if(NOT EXISTS ${PREFIX}/bin/${exec} OR IS_DIRECTORY ${PREFIX}/bin/${exec})
  list(APPEND failures "Exec=${exec} is not installed in bin/")
endif()

foreach(size 16 32 48)
  set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
  if(NOT EXISTS ${png})
    list(APPEND failures "Icon=${icon} has no ${size} px picture")
    continue()
  endif()
  # A PNG's width and height are the two big-endian words after its IHDR tag.
  file(READ ${png} ihdr OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${ihdr} 0 8 width)
  string(SUBSTRING ${ihdr} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    list(APPEND failures "${png} is ${width} x ${height} pixels")
  endif()
endforeach()
if(NOT EXISTS ${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg)
  list(APPEND failures "Icon=${icon} has no scalable picture")
endif()

file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
string(FIND "${metainfo}" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>" at)
if(at EQUAL -1)
  list(APPEND failures "the metainfo does not launch ${APP_ID}.desktop")
endif()
string(FIND "${metainfo}" "<binary>${exec}</binary>" at)
if(at EQUAL -1)
  list(APPEND failures "the metainfo does not provide the program ${exec}")
endif()

# The MIME package is read as the system reads it: by update-mime-database into
# a database whose globs name the character file's type, which the entry opens.
set(mime_package ${PREFIX}/share/mime/packages/${APP_ID}.xml)
if(NOT EXISTS ${mime_package})
  list(APPEND failures "no MIME package ${APP_ID}.xml")
else()
  # The scratch prefix is named as a data folder, or the tool warns that nothing would read it.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${PREFIX}/share
                          update-mime-database ${PREFIX}/share/mime RESULT_VARIABLE result
                  ERROR_VARIABLE messages)
  if(NOT result EQUAL 0 OR messages)
    list(APPEND failures "update-mime-database failed (${result}): ${messages}")
  endif()
  file(STRINGS ${PREFIX}/share/mime/globs2 globs REGEX ":application/x-kex-character:")
  if(NOT globs MATCHES ":application/x-kex-character:\\*\\.kex$")
    list(APPEND failures "the MIME database has no *.kex for application/x-kex-character: ${globs}")
  endif()
  if(NOT mimetypes MATCHES "^MimeType=application/x-kex-character")
    list(APPEND failures "the entry's ${mimetypes} is not the character file's type")
  endif()
  string(FIND "${metainfo}" "<mediatype>application/x-kex-character</mediatype>" at)
  if(at EQUAL -1)
    list(APPEND failures "the metainfo does not provide the character file's type")
  endif()
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The installed desktop files do not fit together:\n  ${text}")
endif()
