# Tests of the title page; included by the charts tests' CMakeLists.txt.
add_executable(title_page_tests ${CMAKE_CURRENT_LIST_DIR}/title_page_test.cpp)
target_include_directories(title_page_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(title_page_tests PRIVATE grv_title_page GTest::gtest GTest::gtest_main)
gtest_discover_tests(title_page_tests)

# The title page through a real PostScript interpreter: one page, no error.
add_executable(title_page_postscript ${CMAKE_CURRENT_LIST_DIR}/title_page_postscript.cpp)
target_link_libraries(title_page_postscript PRIVATE grv_title_page grv_harness)
add_test(NAME title_page_postscript_write
         COMMAND title_page_postscript ${CMAKE_CURRENT_BINARY_DIR}/title_page.ps)
set_tests_properties(title_page_postscript_write PROPERTIES FIXTURES_SETUP title_page_ps)
add_test(NAME title_page_ghostscript
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/printer/gs_check.sh ${CMAKE_CURRENT_BINARY_DIR}/title_page.ps 1
                 "The History of the" "indiv2" "Family" "This data was compiled by"
                 "This data was printed on 03-15-1991")
set_tests_properties(title_page_ghostscript PROPERTIES
  FIXTURES_REQUIRED title_page_ps SKIP_RETURN_CODE 77)

# The family's names for the title page: grvtitle.txt, its window and the
# title page printed with them, from the main screen's keys.
add_executable(title_names_tests ${CMAKE_CURRENT_LIST_DIR}/title_names_test.cpp)
target_link_libraries(title_names_tests PRIVATE grv_mainscreen grv_harness)
gtest_discover_tests(title_names_tests)

# The family's names on the title page through Ghostscript: a name of 30
# characters and four credit lines.
add_test(NAME title_names_postscript_write
         COMMAND title_page_postscript ${CMAKE_CURRENT_BINARY_DIR}/title_names.ps "Wolstenholme-Ash of Millbrook."
                 "Ann Thornbury" "12 High Street, Millbrook" "Kent, England" "ann@example.com")
set_tests_properties(title_names_postscript_write PROPERTIES FIXTURES_SETUP title_names_ps)
add_test(NAME title_names_ghostscript
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/printer/gs_check.sh ${CMAKE_CURRENT_BINARY_DIR}/title_names.ps 1
                 "The History of the" "Wolstenholme-Ash of Millbrook." "Ann Thornbury" "12 High Street, Millbrook"
                 "Kent, England" "ann@example.com")
set_tests_properties(title_names_ghostscript PROPERTIES
  FIXTURES_REQUIRED title_names_ps SKIP_RETURN_CODE 77)
