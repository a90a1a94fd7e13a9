# The name index's benchmark; included by the benchmarks' CMakeLists.txt.
add_executable(index_bench ${CMAKE_CURRENT_LIST_DIR}/index_bench.cpp)
target_link_libraries(index_bench PRIVATE grv_synthetic_family grv_prep grv_index)
if(TARGET grv_terminal)
  target_link_libraries(index_bench PRIVATE grv_terminal)
  target_compile_definitions(index_bench PRIVATE GRV_BENCH_TERMINAL=1)
endif()
