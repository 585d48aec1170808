# Installs the desktop files into a scratch prefix and checks that they fit
# together: the program named by Exec is in bin/, the icon named by Icon is
# there in every hicolor size (each PNG of the size its folder says), and the
# metainfo launches the entry and provides the program.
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

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The installed desktop files do not fit together:\n  ${text}")
endif()
