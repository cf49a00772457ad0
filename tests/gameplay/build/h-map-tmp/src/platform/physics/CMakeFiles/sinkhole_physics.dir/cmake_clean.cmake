file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_physics.dir/CapsuleMover.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/CapsuleMover.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/CharacterMover.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/CharacterMover.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/Collider.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/Collider.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/PairIgnoreSet.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/PairIgnoreSet.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/PhysicsComponents.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/PhysicsComponents.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/PhysicsQueries.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/PhysicsQueries.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/PhysicsSystem.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/PhysicsSystem.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/PhysicsWorld.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/PhysicsWorld.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/Rigidbody.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/Rigidbody.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/Shape.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/Shape.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/ShapeBuilder.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/ShapeBuilder.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/TriggerPairs.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/TriggerPairs.cpp.o.d"
  "CMakeFiles/sinkhole_physics.dir/WorldImpl.cpp.o"
  "CMakeFiles/sinkhole_physics.dir/WorldImpl.cpp.o.d"
  "libsinkhole_physics.a"
  "libsinkhole_physics.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_physics.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
