# The printer configuration menu and its translation table editor; included
# by the printer's CMakeLists.txt.
add_library(grv_printer_config
  ${CMAKE_CURRENT_LIST_DIR}/printer_config_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/translation_table_editor.cpp
)
target_include_directories(grv_printer_config PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(grv_printer_config PUBLIC grv_printer grv_screen grv_host)
