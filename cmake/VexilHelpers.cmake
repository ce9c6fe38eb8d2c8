# vexil_test_suite(NAME <target> LABEL <subsystem> [QTFREE] [SERIAL] [TIMEOUT s] SOURCES ...
#                  LIBS ... [ENVIRONMENT VAR=value ...])
# One GoogleTest executable; its tests are registered with CTest under the label. QTFREE
# suites test Qt-free code without Qt and carry the label `qtfree` too: the sanitizer pass
# runs them by that label (scripts/test). SERIAL suites run alone (they start programs that
# take the whole screen and the keyboard). ENVIRONMENT is set for each test that CTest runs.
function(vexil_test_suite)
  cmake_parse_arguments(T "QTFREE;SERIAL" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE
    VEXIL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VEXIL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(serial FALSE)
  if(T_SERIAL)
    set(serial TRUE)
  endif()
  set(environment)
  if(T_ENVIRONMENT)
    set(environment ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${T_NAME} PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
                       RUN_SERIAL ${serial} ${environment} DISCOVERY_TIMEOUT 60)
  if(T_QTFREE)
    vexil_add_test_labels(${T_NAME} ${T_LABEL} qtfree)
  endif()
endfunction()

# Gives the tests discovered in <target> all the labels. gtest_discover_tests splits a list
# given as a property value, so a script that CTest runs after the discovered tests are
# added sets them.
function(vexil_add_test_labels target)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${script} "if(${target}_TESTS)\n"
                       "  set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS \"${ARGN}\")\n"
                       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# Links <target> with the run path <path> ("$ORIGIN/..." relative to the program) as an
# old-style DT_RPATH: unlike DT_RUNPATH it also serves the libraries and plugins the
# program loads, so a saver's bundle beside it is used for all of them. A folder that is
# not there is skipped, so the build tree and the installed package use the system's
# libraries. Linked with the install path itself: nothing is rewritten on install, and the
# run path holds no empty entry (which the loader would take for the working folder).
function(vexil_bundle_run_path target path)
  set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "${path}")
  target_link_options(${target} PRIVATE "LINKER:--disable-new-dtags")
endfunction()
