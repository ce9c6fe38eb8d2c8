# `cpack -G DEB`: one Debian package "vexilpro" of everything `cmake --install` puts in
# place, under /usr. dpkg-shlibdeps finds the libraries the programs link; the ones they
# open at run time, the helper programs and data files they use are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexilpro)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Orvane Screensaver Builder: builds screensavers and runs them")
# One string (no semicolons: CMake would take them for list separators).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Builds screensavers of four kinds and setup programs that install them:\n"
       "picture slideshows with transition effects, captions and music, Flash\n"
       "movies, videos and web pages. The savers run on their own or as XScreenSaver\n"
       "display modes. The builder's own picture slideshow comes as the XScreenSaver\n"
       "hack vexil-image-saver.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvane <packages@orvane.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opened at run time (dlopen) or used as plugins and data, so dpkg-shlibdeps cannot see
# them: libmpv (video and music), FluidSynth and a General MIDI sound font (MIDI music), the
# Qt image format and SVG plugins, and the captions' font. (The MP3 and password plugins'
# libmpg123, libout123 and libsodium, and Qt WebEngine with its helper process, it finds.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libmpv2, libfluidsynth3, timgm6mb-soundfont | fluid-soundfont-gm, qt6-image-formats-plugins, libqt6svg6, fonts-dejavu-core")
# Qt's own catalogues put the standard dialogs' buttons in the user's language too.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver")
include(CPack)
