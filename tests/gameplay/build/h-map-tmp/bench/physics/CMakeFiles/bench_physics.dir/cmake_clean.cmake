file(REMOVE_RECURSE
  "../../bin/bench_physics"
  "../../bin/bench_physics.pdb"
  "CMakeFiles/bench_physics.dir/PhysicsStepBench.cpp.o"
  "CMakeFiles/bench_physics.dir/PhysicsStepBench.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_physics.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
