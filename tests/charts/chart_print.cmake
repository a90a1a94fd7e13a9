# Tests of the chart printing options and runs, from the main screen's keys;
# included by the charts tests' CMakeLists.txt.
add_executable(chart_print_tests ${CMAKE_CURRENT_LIST_DIR}/chart_print_test.cpp)
target_link_libraries(chart_print_tests PRIVATE grv_mainscreen grv_harness)
gtest_discover_tests(chart_print_tests)

# A double-sided run of all charts through a real PostScript interpreter:
# the title page and four chart pages.
add_executable(chart_print_postscript ${CMAKE_CURRENT_LIST_DIR}/chart_print_postscript.cpp)
target_link_libraries(chart_print_postscript PRIVATE grv_mainscreen grv_harness)
add_test(NAME chart_print_postscript_write
         COMMAND chart_print_postscript ${CMAKE_CURRENT_BINARY_DIR}/chart_print_run.ps)
set_tests_properties(chart_print_postscript_write PROPERTIES FIXTURES_SETUP chart_print_run_ps)
add_test(NAME chart_print_ghostscript
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/printer/gs_check.sh ${CMAKE_CURRENT_BINARY_DIR}/chart_print_run.ps 5
                 "The History of the" "Page   1" "Page   3" "Page   2" "Page   4" "Peter HALL")
set_tests_properties(chart_print_ghostscript PROPERTIES
  FIXTURES_REQUIRED chart_print_run_ps SKIP_RETURN_CODE 77)
