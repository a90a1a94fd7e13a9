# The title page of a printed set of chart pages, and the window of the
# family's names for it; included by the charts' CMakeLists.txt.
add_library(grv_title_page ${CMAKE_CURRENT_LIST_DIR}/title_page.cpp ${CMAKE_CURRENT_LIST_DIR}/title_names_window.cpp)
target_include_directories(grv_title_page PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(grv_title_page PUBLIC grv_formats grv_printer grv_screen grv_host)
