file(REMOVE_RECURSE
  "../../../bin/reactive_tests"
  "../../../bin/reactive_tests.pdb"
  "CMakeFiles/reactive_tests.dir/ObservableDictionaryTest.cpp.o"
  "CMakeFiles/reactive_tests.dir/ObservableDictionaryTest.cpp.o.d"
  "CMakeFiles/reactive_tests.dir/ObservableValueTest.cpp.o"
  "CMakeFiles/reactive_tests.dir/ObservableValueTest.cpp.o.d"
  "CMakeFiles/reactive_tests.dir/SignalTest.cpp.o"
  "CMakeFiles/reactive_tests.dir/SignalTest.cpp.o.d"
  "reactive_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/reactive_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
