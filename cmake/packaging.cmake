# `cpack -G DEB` in the build folder makes pavisto_<version>_<arch>.deb of what
# `cmake --install` installs, under /usr. The libraries the program links to are found
# by dpkg-shlibdeps; the Qt parts it only loads at run time are named here.
set(CPACK_PACKAGE_NAME pavisto)
set(CPACK_PACKAGE_VENDOR "Pavisto developers")
set(CPACK_PACKAGE_CONTACT "Pavisto developers <pavisto@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess game viewer and editor for PGN files")
set(CPACK_PACKAGE_DESCRIPTION
    "Pavisto opens PGN files of any number of chess games, lists them in a table to sort and filter, and replays a game on a graphical board.\n\
It annotates moves, edits tags, sets up positions, plays moves by dragging, explores variations on a second board, searches, prints and saves games back to PGN.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PAVISTO_OUTPUT_DIR})
# The SVG loader for the built-in toolbar pictures and the window icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
