# grvpdf's benchmark of a large poster page, fitted and tiled; included by
# the benchmarks' CMakeLists.txt.
add_executable(tiles_bench ${CMAKE_CURRENT_LIST_DIR}/tiles_bench.cpp)
target_link_libraries(tiles_bench PRIVATE grv_pdf grv_paf_builder)
target_compile_definitions(tiles_bench PRIVATE GRV_DOSFONT_FILE="${PROJECT_SOURCE_DIR}/share/dosfont.ps")
