file(REMOVE_RECURSE
  "../../bin/bench_prefs"
  "../../bin/bench_prefs.pdb"
  "CMakeFiles/bench_prefs.dir/DatabaseBench.cpp.o"
  "CMakeFiles/bench_prefs.dir/DatabaseBench.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_prefs.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
