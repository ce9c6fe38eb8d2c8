# vexil_embed_translations(<target>)
# Compiles the catalogues translations/vexil_<language>.ts with lrelease and embeds them in
# <target> as Qt resources under :/i18n. (lrelease straight from Debian's qt6-l10n-tools:
# Qt's own CMake functions for it come with the much larger qt6-tools-dev.)
# scripts/update-translations refreshes the catalogues from the sources with lupdate.
find_program(VEXIL_LRELEASE lrelease HINTS /usr/lib/qt6/bin REQUIRED)

function(vexil_embed_translations target)
  file(GLOB catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/vexil_*.ts)
  set(compiled)
  foreach(catalogue ${catalogues})
    get_filename_component(name ${catalogue} NAME_WE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${VEXIL_LRELEASE} -silent ${catalogue} -qm ${qm}
      DEPENDS ${catalogue} VERBATIM)
    list(APPEND compiled ${qm})
  endforeach()
  qt_add_resources(${target} vexil_catalogues PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${compiled})
endfunction()
