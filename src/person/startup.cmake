# Start-up and quitting of grv rest on the screen toolkit and the printer
# settings as well as on the person data, so they are a library of their own.
add_library(grv_startup
  ${PROJECT_SOURCE_DIR}/src/person/startup.cpp
  ${PROJECT_SOURCE_DIR}/src/person/title_screen.cpp)
target_link_libraries(grv_startup PUBLIC grv_person grv_printer grv_screen)
