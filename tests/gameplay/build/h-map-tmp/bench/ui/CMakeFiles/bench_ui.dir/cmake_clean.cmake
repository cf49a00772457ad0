file(REMOVE_RECURSE
  "../../bin/bench_ui"
  "../../bin/bench_ui.pdb"
  "CMakeFiles/bench_ui.dir/UiBench.cpp.o"
  "CMakeFiles/bench_ui.dir/UiBench.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_ui.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
