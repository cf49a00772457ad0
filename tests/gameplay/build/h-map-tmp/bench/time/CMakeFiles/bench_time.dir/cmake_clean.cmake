file(REMOVE_RECURSE
  "../../bin/bench_time"
  "../../bin/bench_time.pdb"
  "CMakeFiles/bench_time.dir/HeapCounter.cpp.o"
  "CMakeFiles/bench_time.dir/HeapCounter.cpp.o.d"
  "CMakeFiles/bench_time.dir/RoutineBench.cpp.o"
  "CMakeFiles/bench_time.dir/RoutineBench.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_time.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
