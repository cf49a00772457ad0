file(REMOVE_RECURSE
  "../../bin/executable_tests"
  "../../bin/executable_tests.pdb"
  "CMakeFiles/executable_tests.dir/ExecutableTest.cpp.o"
  "CMakeFiles/executable_tests.dir/ExecutableTest.cpp.o.d"
  "CMakeFiles/executable_tests.dir/ProcessRunner.cpp.o"
  "CMakeFiles/executable_tests.dir/ProcessRunner.cpp.o.d"
  "executable_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/executable_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
