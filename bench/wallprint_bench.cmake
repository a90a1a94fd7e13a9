# The wall chart print run's benchmark, after a real generation run;
# included by the benchmarks' CMakeLists.txt.
add_executable(wallprint_bench ${CMAKE_CURRENT_LIST_DIR}/wallprint_bench.cpp)
target_link_libraries(wallprint_bench PRIVATE grv_synthetic_family grv_prep grv_wallprint grv_wallplace)
