# The Debian package, made by CPack from the install rules: cpack -G DEB in a build folder
# configured for /usr (script/package does it all from a clean build folder).
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME kex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Kex authors <kex@kexgen.cz>")
set(CPACK_PACKAGE_VENDOR "The Kex authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character generator for a fantasy role-playing game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kex prepares non-player characters for the game master. Pick one of seven
races and one of five classes, and it rolls the five attributes by the race
and class rules, with the alignment and the hit points. The suitability index
VX rates the roll for the class. A character is raised level by level up to
level 36, saved to a 508-byte .kex file, loaded again and exported as a
plain-text sheet in the Windows-1250 code page.
.
The window, kex, holds one character; its texts are Czech, and a .kex file
opened from the file manager opens in it. The generator for the command
line, kexgen, makes whole batches by the same rules and writes them as the
text sheet, CSV, JSON, character files or printable cards in PDF.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # kex_<version>_<arch>.deb
# The libraries come from the binaries; the window also needs Qt's platform plugins, which
# no binary links, and the metric clone of Arial that every text asks for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# The toolkit's own dialogs in the language of the desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# What Debian's policy asks of every package: its copyright and its changelog, compressed.
set(doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
find_program(KEX_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
                   COMMAND ${KEX_GZIP} -9nkf changelog
                   DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
                   WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${doc})

include(CPack)
