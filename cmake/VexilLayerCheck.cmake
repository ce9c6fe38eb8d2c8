# The include check against the layer table of docs/ARCHITECTURE.md (tools/check-layers).
# vexil_add_layer_check() adds it as the check_layers target; once every folder is added,
# vexil_check_layers_first() makes each compiled target wait for it, so building any
# target (a named test suite, a sanitizer or fuzz tree's few targets) checks the
# includes first. The check runs again only when a source file, the table or the checker
# changed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(vexil_add_layer_check)
  file(GLOB_RECURSE checked_sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.c
       ${PROJECT_SOURCE_DIR}/tools/*.h ${PROJECT_SOURCE_DIR}/tools/*.cpp
       ${PROJECT_SOURCE_DIR}/tools/*.c)
  set(stamp ${PROJECT_BINARY_DIR}/check_layers.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check-layers ${PROJECT_SOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/check-layers ${PROJECT_SOURCE_DIR}/docs/ARCHITECTURE.md
            ${checked_sources}
    COMMENT "Checking includes against the layer table"
    VERBATIM)
  add_custom_target(check_layers ALL DEPENDS ${stamp})
endfunction()

# The targets of `dir` and of every folder added beneath it.
function(vexil_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    vexil_targets_below(${subdir} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(vexil_check_layers_first)
  vexil_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      add_dependencies(${target} check_layers)
    endif()
  endforeach()
endfunction()
