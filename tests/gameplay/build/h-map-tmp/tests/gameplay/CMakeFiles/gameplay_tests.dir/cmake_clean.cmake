file(REMOVE_RECURSE
  "../../bin/gameplay_tests"
  "../../bin/gameplay_tests.pdb"
  "CMakeFiles/gameplay_tests.dir/GameplayComponentsTest.cpp.o"
  "CMakeFiles/gameplay_tests.dir/GameplayComponentsTest.cpp.o.d"
  "gameplay_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/gameplay_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
