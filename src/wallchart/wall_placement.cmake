# Placing a wall chart on its grid, the connector lines and the lines file,
# and the generation run; included by the wall chart's CMakeLists.txt.
add_library(grv_wallplace
  ${CMAKE_CURRENT_LIST_DIR}/wall_family.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_row_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wall_generation.cpp
)
target_include_directories(grv_wallplace PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(grv_wallplace PUBLIC grv_person grv_printer grv_screen grv_host)
