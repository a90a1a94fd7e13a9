# Find's benchmark: the list made and each key's new list on the synthetic
# family; included by the benchmarks' CMakeLists.txt.
add_executable(find_bench ${CMAKE_CURRENT_LIST_DIR}/find_bench.cpp)
target_link_libraries(find_bench PRIVATE grv_synthetic_family grv_prep grv_find)
