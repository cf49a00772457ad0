file(REMOVE_RECURSE
  "../../bin/bench_runtime"
  "../../bin/bench_runtime.pdb"
  "CMakeFiles/bench_runtime.dir/FrameDispatchBench.cpp.o"
  "CMakeFiles/bench_runtime.dir/FrameDispatchBench.cpp.o.d"
  "CMakeFiles/bench_runtime.dir/SpawnBench.cpp.o"
  "CMakeFiles/bench_runtime.dir/SpawnBench.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_runtime.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
