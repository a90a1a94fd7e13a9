# ged2paf beside grvprep on the same synthetic family. Built with everything
# else, never run by CTest.
add_executable(ged2paf_bench ${CMAKE_CURRENT_LIST_DIR}/ged2paf_bench.cpp)
target_link_libraries(ged2paf_bench PRIVATE grv_synthetic_family grv_gedcom)
add_dependencies(ged2paf_bench ged2paf grvprep)
target_compile_definitions(ged2paf_bench PRIVATE
  GED2PAF_PROGRAM="$<TARGET_FILE:ged2paf>"
  GRVPREP_PROGRAM="$<TARGET_FILE:grvprep>")
