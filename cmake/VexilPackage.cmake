# `cpack -G DEB`: one Debian package "vexilpro" of everything `cmake --install` puts in
# place, under /usr. dpkg-shlibdeps finds the libraries the programs link; the ones they
# open at run time, the helper programs and data files they use are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexilpro)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Orvane Screensaver Builder: builds screensavers and runs them")
set(CPACK_PACKAGE_DESCRIPTION
    "Builds screensavers of four kinds (picture slideshows with transition effects, captions\n"
    "and music; Flash movies; videos; web pages) and setup programs that install them. The\n"
    "savers run on their own or as XScreenSaver display modes; the builder's own picture\n"
    "slideshow comes as the XScreenSaver hack vexil-image-saver.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvane <packages@orvane.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opened at run time (dlopen) or started as helpers, so dpkg-shlibdeps cannot see them:
# libmpv (video and music), FluidSynth and a General MIDI sound font (MIDI music), libmpg123
# and libout123 (the MP3 plugin), libsodium (the password plugin), the Qt image format and
# SVG plugins, Qt WebEngine's helper process, and the captions' font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libmpv2, libfluidsynth3, timgm6mb-soundfont | fluid-soundfont-gm, libmpg123-0, libout123-0, libsodium23, qt6-image-formats-plugins, libqt6svg6, libqt6webenginecore6-bin, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver")
include(CPack)
