file(REMOVE_RECURSE
  "../../bin/bench_reactive"
  "../../bin/bench_reactive.pdb"
  "CMakeFiles/bench_reactive.dir/HeapCounter.cpp.o"
  "CMakeFiles/bench_reactive.dir/HeapCounter.cpp.o.d"
  "CMakeFiles/bench_reactive.dir/NotificationBench.cpp.o"
  "CMakeFiles/bench_reactive.dir/NotificationBench.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_reactive.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
