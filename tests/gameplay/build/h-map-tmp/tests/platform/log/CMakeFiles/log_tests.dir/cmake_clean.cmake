file(REMOVE_RECURSE
  "../../../bin/log_tests"
  "../../../bin/log_tests.pdb"
  "CMakeFiles/log_tests.dir/LogTest.cpp.o"
  "CMakeFiles/log_tests.dir/LogTest.cpp.o.d"
  "log_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/log_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
