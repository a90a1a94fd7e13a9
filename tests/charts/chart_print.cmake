# Tests of the chart printing options and runs, from the main screen's keys;
# included by the charts tests' CMakeLists.txt.
add_executable(chart_print_tests ${CMAKE_CURRENT_LIST_DIR}/chart_print_test.cpp)
target_link_libraries(chart_print_tests PRIVATE grv_mainscreen grv_harness)
gtest_discover_tests(chart_print_tests)
