# The wall chart generation's benchmark; built with everything else, never
# run by CTest.
add_executable(wallchart_bench ${CMAKE_CURRENT_LIST_DIR}/wallchart_bench.cpp)
target_link_libraries(wallchart_bench PRIVATE grv_synthetic_family grv_wallplace grv_prep)
