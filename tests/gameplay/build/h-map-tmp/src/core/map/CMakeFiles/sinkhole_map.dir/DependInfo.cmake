
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/core/map/FovMeshCreator.cpp" "src/core/map/CMakeFiles/sinkhole_map.dir/FovMeshCreator.cpp.o" "gcc" "src/core/map/CMakeFiles/sinkhole_map.dir/FovMeshCreator.cpp.o.d"
  "/tmp/hmap-src/src/core/map/MapBuilder.cpp" "src/core/map/CMakeFiles/sinkhole_map.dir/MapBuilder.cpp.o" "gcc" "src/core/map/CMakeFiles/sinkhole_map.dir/MapBuilder.cpp.o.d"
  "/tmp/hmap-src/src/core/map/MapLayoutRules.cpp" "src/core/map/CMakeFiles/sinkhole_map.dir/MapLayoutRules.cpp.o" "gcc" "src/core/map/CMakeFiles/sinkhole_map.dir/MapLayoutRules.cpp.o.d"
  "/tmp/hmap-src/src/core/map/PropFactory.cpp" "src/core/map/CMakeFiles/sinkhole_map.dir/PropFactory.cpp.o" "gcc" "src/core/map/CMakeFiles/sinkhole_map.dir/PropFactory.cpp.o.d"
  "/tmp/hmap-src/src/core/map/RandomPointOnMeshSurface.cpp" "src/core/map/CMakeFiles/sinkhole_map.dir/RandomPointOnMeshSurface.cpp.o" "gcc" "src/core/map/CMakeFiles/sinkhole_map.dir/RandomPointOnMeshSurface.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/config/CMakeFiles/sinkhole_config.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/gameplay/CMakeFiles/sinkhole_gameplay.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/scene/CMakeFiles/sinkhole_scene.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/physics/CMakeFiles/sinkhole_physics.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/render/CMakeFiles/sinkhole_render.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/util/CMakeFiles/sinkhole_util.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/reactive/CMakeFiles/sinkhole_reactive.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
