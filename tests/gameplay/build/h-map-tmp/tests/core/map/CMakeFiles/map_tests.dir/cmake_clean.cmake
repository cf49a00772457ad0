file(REMOVE_RECURSE
  "../../../bin/map_tests"
  "../../../bin/map_tests.pdb"
  "CMakeFiles/map_tests.dir/MapContentTest.cpp.o"
  "CMakeFiles/map_tests.dir/MapContentTest.cpp.o.d"
  "CMakeFiles/map_tests.dir/MapPhysicsTest.cpp.o"
  "CMakeFiles/map_tests.dir/MapPhysicsTest.cpp.o.d"
  "CMakeFiles/map_tests.dir/ProceduralMeshTest.cpp.o"
  "CMakeFiles/map_tests.dir/ProceduralMeshTest.cpp.o.d"
  "CMakeFiles/map_tests.dir/PropFactoryTest.cpp.o"
  "CMakeFiles/map_tests.dir/PropFactoryTest.cpp.o.d"
  "map_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/map_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
