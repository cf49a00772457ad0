
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/platform/physics/BodyTest.cpp" "tests/platform/physics/CMakeFiles/physics_tests.dir/BodyTest.cpp.o" "gcc" "tests/platform/physics/CMakeFiles/physics_tests.dir/BodyTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/physics/CapsuleMoverTest.cpp" "tests/platform/physics/CMakeFiles/physics_tests.dir/CapsuleMoverTest.cpp.o" "gcc" "tests/platform/physics/CMakeFiles/physics_tests.dir/CapsuleMoverTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/physics/ComponentTest.cpp" "tests/platform/physics/CMakeFiles/physics_tests.dir/ComponentTest.cpp.o" "gcc" "tests/platform/physics/CMakeFiles/physics_tests.dir/ComponentTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/physics/HoleMechanicTest.cpp" "tests/platform/physics/CMakeFiles/physics_tests.dir/HoleMechanicTest.cpp.o" "gcc" "tests/platform/physics/CMakeFiles/physics_tests.dir/HoleMechanicTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/physics/PairIgnoreTest.cpp" "tests/platform/physics/CMakeFiles/physics_tests.dir/PairIgnoreTest.cpp.o" "gcc" "tests/platform/physics/CMakeFiles/physics_tests.dir/PairIgnoreTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/physics/PhysicsComponentsTest.cpp" "tests/platform/physics/CMakeFiles/physics_tests.dir/PhysicsComponentsTest.cpp.o" "gcc" "tests/platform/physics/CMakeFiles/physics_tests.dir/PhysicsComponentsTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/physics/QueryTest.cpp" "tests/platform/physics/CMakeFiles/physics_tests.dir/QueryTest.cpp.o" "gcc" "tests/platform/physics/CMakeFiles/physics_tests.dir/QueryTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/physics/TriggerTest.cpp" "tests/platform/physics/CMakeFiles/physics_tests.dir/TriggerTest.cpp.o" "gcc" "tests/platform/physics/CMakeFiles/physics_tests.dir/TriggerTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/physics/CMakeFiles/sinkhole_physics.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
