file(REMOVE_RECURSE
  "../../../bin/runtime_tests"
  "../../../bin/runtime_tests.pdb"
  "CMakeFiles/runtime_tests.dir/DestroyTest.cpp.o"
  "CMakeFiles/runtime_tests.dir/DestroyTest.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/LifecycleTest.cpp.o"
  "CMakeFiles/runtime_tests.dir/LifecycleTest.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/PoolTest.cpp.o"
  "CMakeFiles/runtime_tests.dir/PoolTest.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/SceneTest.cpp.o"
  "CMakeFiles/runtime_tests.dir/SceneTest.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/TemplateTest.cpp.o"
  "CMakeFiles/runtime_tests.dir/TemplateTest.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/TransformTest.cpp.o"
  "CMakeFiles/runtime_tests.dir/TransformTest.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/WorldTest.cpp.o"
  "CMakeFiles/runtime_tests.dir/WorldTest.cpp.o.d"
  "runtime_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/runtime_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
