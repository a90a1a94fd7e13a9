# Drawing chart pages one after another, on a sound family and on one whose
# children chain runs in a ring; included by the benchmarks' CMakeLists.txt.
add_executable(chart_page_bench ${CMAKE_CURRENT_LIST_DIR}/chart_page_bench.cpp)
target_link_libraries(chart_page_bench PRIVATE grv_charts grv_paf_builder)
