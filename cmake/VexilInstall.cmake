# `cmake --install`: the programs together in one private folder (they find each other,
# the plugins and the effect catalogue beside the running executable), bin/vexilpro a
# link to the builder there, and the desktop files: launcher, icons, AppStream metadata,
# man page, sample pictures and the builder's picture slideshow as an XScreenSaver hack.
include(GNUInstallDirs)

set(VEXIL_INSTALL_PROGRAMDIR "lib/vexil" CACHE STRING
    "The private folder of the programs, plugins and effect catalogue (below the prefix)")
# Where XScreenSaver looks for its hacks and their descriptions (Debian's layout).
set(VEXIL_INSTALL_HACKDIR "${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver" CACHE STRING
    "XScreenSaver's hacks folder (below the prefix)")
set(VEXIL_INSTALL_HACKCONFIGDIR "${CMAKE_INSTALL_DATADIR}/xscreensaver/config" CACHE STRING
    "XScreenSaver's hack descriptions folder (below the prefix)")

set(VEXIL_APP_ID io.github.orvane.vexilpro)
set(VEXIL_HACK vexil-image-saver)

install(TARGETS vexilpro vexilbuild vexilsetup vexil-setup-pages vexil-idle
                created_image_saver created_flash_saver created_video_saver created_web_saver
        RUNTIME DESTINATION ${VEXIL_INSTALL_PROGRAMDIR})
install(TARGETS mpegdll vexilpassword LIBRARY DESTINATION ${VEXIL_INSTALL_PROGRAMDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/VexilSaver.001
              ${PROJECT_SOURCE_DIR}/data/t1.jpg ${PROJECT_SOURCE_DIR}/data/t2.jpg
        DESTINATION ${VEXIL_INSTALL_PROGRAMDIR})
# The help page, beside the programs as the builder looks for it there.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/help DESTINATION ${VEXIL_INSTALL_PROGRAMDIR})

# Relative links, so that the tree can be moved (DESTDIR, packages) and still resolves.
function(vexil_install_link link_dir link_name target_in_prefix)
  file(RELATIVE_PATH relative "/${link_dir}" "/${target_in_prefix}")
  install(CODE "
    set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${link_dir}\")
    file(MAKE_DIRECTORY \"\${dir}\")
    message(STATUS \"Installing: \${dir}/${link_name} -> ${relative}\")
    file(CREATE_LINK \"${relative}\" \"\${dir}/${link_name}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${dir}/${link_name}\")")
endfunction()
vexil_install_link(${CMAKE_INSTALL_BINDIR} vexilpro ${VEXIL_INSTALL_PROGRAMDIR}/vexilpro)
# The hack is the builder itself: the resolved program name holds no kind, so it runs the
# picture slideshow from the builder's settings.
vexil_install_link(${VEXIL_INSTALL_HACKDIR} ${VEXIL_HACK} ${VEXIL_INSTALL_PROGRAMDIR}/vexilpro)

install(FILES ${PROJECT_SOURCE_DIR}/data/${VEXIL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${VEXIL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/vexilpro.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/vexilpro-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME vexilpro.png)
endforeach()
# The man page compressed, as Debian ships them (-n: the same bytes at every build); a
# change to it configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/vexilpro.1)
execute_process(COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/docs/vexilpro.1
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/vexilpro.1.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_BINARY_DIR}/vexilpro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vexilpro)
file(GLOB vexil_samples ${PROJECT_SOURCE_DIR}/data/demo/*.jpg)
install(FILES ${vexil_samples} DESTINATION ${CMAKE_INSTALL_DATADIR}/vexil/samples)

# XScreenSaver's settings program finds a description by the name of the program an entry
# runs: the hack, and the builder itself, which "Set as Desktop Screensaver" may register.
install(FILES ${PROJECT_SOURCE_DIR}/data/xscreensaver/${VEXIL_HACK}.xml
              ${PROJECT_SOURCE_DIR}/data/xscreensaver/vexilpro.xml
        DESTINATION ${VEXIL_INSTALL_HACKCONFIGDIR})
# The hack's launcher names the hack by its full path, known only when installing (a
# package installs with its own prefix).
install(CODE "
  file(READ \"${PROJECT_SOURCE_DIR}/data/xscreensaver/${VEXIL_HACK}.desktop.in\" entry)
  string(REPLACE \"@HACK@\" \"\${CMAKE_INSTALL_PREFIX}/${VEXIL_INSTALL_HACKDIR}/${VEXIL_HACK}\"
         entry \"\${entry}\")
  set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/screensavers/${VEXIL_HACK}.desktop\")
  message(STATUS \"Installing: \${file}\")
  file(WRITE \"\${file}\" \"\${entry}\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${file}\")")

# The installed tree, checked: layout, links, the validators on the desktop files, and the
# installed builder building a setup program from a project. Not in the sanitizer tree,
# which builds only a few suites.
if(NOT VEXIL_SANITIZE)
  add_test(NAME packaging.install_tree
           COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-install ${PROJECT_BINARY_DIR})
  set_tests_properties(packaging.install_tree PROPERTIES LABELS packaging TIMEOUT 300)
endif()
# The same validators on data/ as it is, without a build: quick to run after a change of
# the launcher's or the metadata's texts.
add_test(NAME packaging.metadata COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check-metadata)
set_tests_properties(packaging.metadata PROPERTIES LABELS packaging TIMEOUT 60)
# The catalogues: placeholders and accelerators kept, none taken from the wizard's buttons.
add_test(NAME packaging.translations COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/check-translations)
set_tests_properties(packaging.translations PROPERTIES LABELS packaging TIMEOUT 60)
