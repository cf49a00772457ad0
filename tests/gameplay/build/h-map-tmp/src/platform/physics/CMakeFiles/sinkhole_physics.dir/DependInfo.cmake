
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/platform/physics/CapsuleMover.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/CapsuleMover.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/CapsuleMover.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/CharacterMover.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/CharacterMover.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/CharacterMover.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/Collider.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/Collider.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/Collider.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/PairIgnoreSet.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/PairIgnoreSet.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/PairIgnoreSet.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/PhysicsComponents.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/PhysicsComponents.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/PhysicsComponents.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/PhysicsQueries.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/PhysicsQueries.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/PhysicsQueries.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/PhysicsSystem.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/PhysicsSystem.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/PhysicsSystem.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/PhysicsWorld.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/PhysicsWorld.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/PhysicsWorld.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/Rigidbody.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/Rigidbody.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/Rigidbody.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/Shape.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/Shape.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/Shape.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/ShapeBuilder.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/ShapeBuilder.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/ShapeBuilder.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/TriggerPairs.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/TriggerPairs.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/TriggerPairs.cpp.o.d"
  "/tmp/hmap-src/src/platform/physics/WorldImpl.cpp" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/WorldImpl.cpp.o" "gcc" "src/platform/physics/CMakeFiles/sinkhole_physics.dir/WorldImpl.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
