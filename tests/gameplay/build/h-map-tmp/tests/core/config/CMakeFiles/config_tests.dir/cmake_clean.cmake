file(REMOVE_RECURSE
  "../../../bin/config_tests"
  "../../../bin/config_tests.pdb"
  "CMakeFiles/config_tests.dir/CalculatorTest.cpp.o"
  "CMakeFiles/config_tests.dir/CalculatorTest.cpp.o.d"
  "CMakeFiles/config_tests.dir/ConfigLoadTest.cpp.o"
  "CMakeFiles/config_tests.dir/ConfigLoadTest.cpp.o.d"
  "CMakeFiles/config_tests.dir/EconomyTest.cpp.o"
  "CMakeFiles/config_tests.dir/EconomyTest.cpp.o.d"
  "CMakeFiles/config_tests.dir/LookupTest.cpp.o"
  "CMakeFiles/config_tests.dir/LookupTest.cpp.o.d"
  "CMakeFiles/config_tests.dir/PropTest.cpp.o"
  "CMakeFiles/config_tests.dir/PropTest.cpp.o.d"
  "CMakeFiles/config_tests.dir/TuneLevelCommandTest.cpp.o"
  "CMakeFiles/config_tests.dir/TuneLevelCommandTest.cpp.o.d"
  "config_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/config_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
