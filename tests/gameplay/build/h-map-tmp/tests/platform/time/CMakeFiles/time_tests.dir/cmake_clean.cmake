file(REMOVE_RECURSE
  "../../../bin/time_tests"
  "../../../bin/time_tests.pdb"
  "CMakeFiles/time_tests.dir/DelayedCallsTest.cpp.o"
  "CMakeFiles/time_tests.dir/DelayedCallsTest.cpp.o.d"
  "CMakeFiles/time_tests.dir/GameTimeTest.cpp.o"
  "CMakeFiles/time_tests.dir/GameTimeTest.cpp.o.d"
  "CMakeFiles/time_tests.dir/RandomTest.cpp.o"
  "CMakeFiles/time_tests.dir/RandomTest.cpp.o.d"
  "CMakeFiles/time_tests.dir/RoutineTest.cpp.o"
  "CMakeFiles/time_tests.dir/RoutineTest.cpp.o.d"
  "time_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/time_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
