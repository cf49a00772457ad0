file(REMOVE_RECURSE
  "../../../bin/input_tests"
  "../../../bin/input_tests.pdb"
  "CMakeFiles/input_tests.dir/FloatingJoystickTest.cpp.o"
  "CMakeFiles/input_tests.dir/FloatingJoystickTest.cpp.o.d"
  "input_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/input_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
