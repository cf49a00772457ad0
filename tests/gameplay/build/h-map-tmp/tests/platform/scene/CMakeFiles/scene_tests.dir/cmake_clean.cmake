file(REMOVE_RECURSE
  "../../../bin/scene_tests"
  "../../../bin/scene_tests.pdb"
  "CMakeFiles/scene_tests.dir/RenderSyncTest.cpp.o"
  "CMakeFiles/scene_tests.dir/RenderSyncTest.cpp.o.d"
  "scene_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/scene_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
