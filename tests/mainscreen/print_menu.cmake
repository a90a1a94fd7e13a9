# Tests of the print menu; included by the main screen tests' CMakeLists.txt.
add_executable(print_menu_tests ${CMAKE_CURRENT_LIST_DIR}/print_menu_test.cpp)
target_link_libraries(print_menu_tests PRIVATE grv_mainscreen grv_harness)
gtest_discover_tests(print_menu_tests)
