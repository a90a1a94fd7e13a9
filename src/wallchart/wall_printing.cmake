# The wall chart dialogue: the layout options, the printing options and the
# print run in strips; included by the wall chart's CMakeLists.txt.
add_library(grv_wallprint
  ${CMAKE_CURRENT_LIST_DIR}/wall_stamps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_printed_size.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_print_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_cell_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_poster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_print_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_print_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_chart_menu.cpp
)
target_include_directories(grv_wallprint PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(grv_wallprint PUBLIC grv_person grv_printer grv_screen grv_host)
