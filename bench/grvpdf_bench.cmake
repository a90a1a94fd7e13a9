# grvpdf on the charts and the wall chart of large synthetic families, the
# text printer's pages written by grvpdf itself and (with --ghostscript) as
# before through Ghostscript; included by the benchmarks' CMakeLists.txt.
add_executable(grvpdf_bench ${CMAKE_CURRENT_LIST_DIR}/grvpdf_bench.cpp)
target_link_libraries(grvpdf_bench PRIVATE grv_synthetic_family grv_prep grv_pdf)
add_dependencies(grvpdf_bench grvpdf print_by_keys wallprint_bench)
target_compile_definitions(grvpdf_bench PRIVATE GRVPDF_PROGRAM="$<TARGET_FILE:grvpdf>"
                           PRINT_BY_KEYS_PROGRAM="$<TARGET_FILE:print_by_keys>"
                           WALLPRINT_BENCH_PROGRAM="$<TARGET_FILE:wallprint_bench>"
                           DOSFONT_FILE="${PROJECT_SOURCE_DIR}/share/dosfont.ps")
