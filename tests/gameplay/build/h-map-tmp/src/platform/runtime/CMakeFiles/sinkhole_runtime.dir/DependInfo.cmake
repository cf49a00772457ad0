
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/platform/runtime/Component.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/Component.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/Component.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/ComponentRegistry.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/ComponentRegistry.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/ComponentRegistry.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/GameObject.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/GameObject.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/GameObject.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/ObjectPool.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/ObjectPool.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/ObjectPool.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/Ref.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/Ref.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/Ref.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/SceneManager.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/SceneManager.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/SceneManager.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/StaticReset.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/StaticReset.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/StaticReset.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/Template.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/Template.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/Template.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/TemplateLibrary.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/TemplateLibrary.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/TemplateLibrary.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/Transform.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/Transform.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/Transform.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/World.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/World.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/World.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/WorldInstantiate.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/WorldInstantiate.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/WorldInstantiate.cpp.o.d"
  "/tmp/hmap-src/src/platform/runtime/WorldLifecycle.cpp" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/WorldLifecycle.cpp.o" "gcc" "src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/WorldLifecycle.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
