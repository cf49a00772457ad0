
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/core/map/MapContentTest.cpp" "tests/core/map/CMakeFiles/map_tests.dir/MapContentTest.cpp.o" "gcc" "tests/core/map/CMakeFiles/map_tests.dir/MapContentTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/map/MapPhysicsTest.cpp" "tests/core/map/CMakeFiles/map_tests.dir/MapPhysicsTest.cpp.o" "gcc" "tests/core/map/CMakeFiles/map_tests.dir/MapPhysicsTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/map/ProceduralMeshTest.cpp" "tests/core/map/CMakeFiles/map_tests.dir/ProceduralMeshTest.cpp.o" "gcc" "tests/core/map/CMakeFiles/map_tests.dir/ProceduralMeshTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/map/PropFactoryTest.cpp" "tests/core/map/CMakeFiles/map_tests.dir/PropFactoryTest.cpp.o" "gcc" "tests/core/map/CMakeFiles/map_tests.dir/PropFactoryTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/map/CMakeFiles/sinkhole_map.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/gameplay/CMakeFiles/sinkhole_gameplay.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/config/CMakeFiles/sinkhole_config.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/util/CMakeFiles/sinkhole_util.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/reactive/CMakeFiles/sinkhole_reactive.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/scene/CMakeFiles/sinkhole_scene.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/physics/CMakeFiles/sinkhole_physics.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/render/CMakeFiles/sinkhole_render.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
