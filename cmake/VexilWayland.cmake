# wayland_protocol(target xml): generates the client header and code of the Wayland protocol
# described by `xml` with wayland-scanner, and adds them to `target` (the header is found
# as <name>-client-protocol.h). Sets nothing when wayland-scanner is missing: callers check
# WAYLAND_SCANNER first.
find_program(WAYLAND_SCANNER wayland-scanner)

function(wayland_protocol target xml)
  get_filename_component(name ${xml} NAME_WE)
  set(header ${CMAKE_CURRENT_BINARY_DIR}/${name}-client-protocol.h)
  set(code ${CMAKE_CURRENT_BINARY_DIR}/${name}-protocol.c)
  add_custom_command(OUTPUT ${header} ${code}
    COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${header}
    COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml} VERBATIM)
  target_sources(${target} PRIVATE ${header} ${code})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
