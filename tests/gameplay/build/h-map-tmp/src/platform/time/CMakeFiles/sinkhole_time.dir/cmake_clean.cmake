file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_time.dir/DelayedCalls.cpp.o"
  "CMakeFiles/sinkhole_time.dir/DelayedCalls.cpp.o.d"
  "CMakeFiles/sinkhole_time.dir/GameTime.cpp.o"
  "CMakeFiles/sinkhole_time.dir/GameTime.cpp.o.d"
  "CMakeFiles/sinkhole_time.dir/Random.cpp.o"
  "CMakeFiles/sinkhole_time.dir/Random.cpp.o.d"
  "CMakeFiles/sinkhole_time.dir/Routine.cpp.o"
  "CMakeFiles/sinkhole_time.dir/Routine.cpp.o.d"
  "CMakeFiles/sinkhole_time.dir/RoutineScheduler.cpp.o"
  "CMakeFiles/sinkhole_time.dir/RoutineScheduler.cpp.o.d"
  "CMakeFiles/sinkhole_time.dir/Yielders.cpp.o"
  "CMakeFiles/sinkhole_time.dir/Yielders.cpp.o.d"
  "libsinkhole_time.a"
  "libsinkhole_time.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_time.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
