file(REMOVE_RECURSE
  "../../../bin/physics_tests"
  "../../../bin/physics_tests.pdb"
  "CMakeFiles/physics_tests.dir/BodyTest.cpp.o"
  "CMakeFiles/physics_tests.dir/BodyTest.cpp.o.d"
  "CMakeFiles/physics_tests.dir/CapsuleMoverTest.cpp.o"
  "CMakeFiles/physics_tests.dir/CapsuleMoverTest.cpp.o.d"
  "CMakeFiles/physics_tests.dir/ComponentTest.cpp.o"
  "CMakeFiles/physics_tests.dir/ComponentTest.cpp.o.d"
  "CMakeFiles/physics_tests.dir/HoleMechanicTest.cpp.o"
  "CMakeFiles/physics_tests.dir/HoleMechanicTest.cpp.o.d"
  "CMakeFiles/physics_tests.dir/PairIgnoreTest.cpp.o"
  "CMakeFiles/physics_tests.dir/PairIgnoreTest.cpp.o.d"
  "CMakeFiles/physics_tests.dir/PhysicsComponentsTest.cpp.o"
  "CMakeFiles/physics_tests.dir/PhysicsComponentsTest.cpp.o.d"
  "CMakeFiles/physics_tests.dir/QueryTest.cpp.o"
  "CMakeFiles/physics_tests.dir/QueryTest.cpp.o.d"
  "CMakeFiles/physics_tests.dir/TriggerTest.cpp.o"
  "CMakeFiles/physics_tests.dir/TriggerTest.cpp.o.d"
  "physics_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/physics_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
