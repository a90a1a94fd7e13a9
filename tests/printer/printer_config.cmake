# Tests of the printer configuration menu; included by the printer tests'
# CMakeLists.txt.
add_executable(printer_config_tests ${CMAKE_CURRENT_LIST_DIR}/printer_config_menu_test.cpp)
target_link_libraries(printer_config_tests PRIVATE grv_printer_config grv_harness)
gtest_discover_tests(printer_config_tests)
