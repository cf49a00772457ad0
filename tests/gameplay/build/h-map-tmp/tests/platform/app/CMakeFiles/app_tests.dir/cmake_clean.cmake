file(REMOVE_RECURSE
  "../../../bin/app_tests"
  "../../../bin/app_tests.pdb"
  "CMakeFiles/app_tests.dir/FrameLoopTest.cpp.o"
  "CMakeFiles/app_tests.dir/FrameLoopTest.cpp.o.d"
  "app_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/app_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
