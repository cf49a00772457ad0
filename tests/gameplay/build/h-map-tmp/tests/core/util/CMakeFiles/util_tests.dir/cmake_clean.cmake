file(REMOVE_RECURSE
  "../../../bin/util_tests"
  "../../../bin/util_tests.pdb"
  "CMakeFiles/util_tests.dir/ComponentsTest.cpp.o"
  "CMakeFiles/util_tests.dir/ComponentsTest.cpp.o.d"
  "CMakeFiles/util_tests.dir/HelpersTest.cpp.o"
  "CMakeFiles/util_tests.dir/HelpersTest.cpp.o.d"
  "CMakeFiles/util_tests.dir/NumberFormatterTest.cpp.o"
  "CMakeFiles/util_tests.dir/NumberFormatterTest.cpp.o.d"
  "util_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/util_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
