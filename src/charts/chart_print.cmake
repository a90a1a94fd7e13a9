# The chart printing options and the chart print runs; included by the
# charts' CMakeLists.txt.
add_library(grv_chart_print
  ${CMAKE_CURRENT_LIST_DIR}/chart_print_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_print_options.cpp
)
target_include_directories(grv_chart_print PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(grv_chart_print PUBLIC grv_charts grv_title_page grv_printer grv_screen)
