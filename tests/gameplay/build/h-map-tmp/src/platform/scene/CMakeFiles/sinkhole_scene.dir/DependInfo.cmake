
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/platform/scene/GroundPatch.cpp" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/GroundPatch.cpp.o" "gcc" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/GroundPatch.cpp.o.d"
  "/tmp/hmap-src/src/platform/scene/MeshLibrary.cpp" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/MeshLibrary.cpp.o" "gcc" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/MeshLibrary.cpp.o.d"
  "/tmp/hmap-src/src/platform/scene/MeshRenderer.cpp" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/MeshRenderer.cpp.o" "gcc" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/MeshRenderer.cpp.o.d"
  "/tmp/hmap-src/src/platform/scene/MeshShape.cpp" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/MeshShape.cpp.o" "gcc" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/MeshShape.cpp.o.d"
  "/tmp/hmap-src/src/platform/scene/RenderSync.cpp" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/RenderSync.cpp.o" "gcc" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/RenderSync.cpp.o.d"
  "/tmp/hmap-src/src/platform/scene/SceneComponents.cpp" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/SceneComponents.cpp.o" "gcc" "src/platform/scene/CMakeFiles/sinkhole_scene.dir/SceneComponents.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/render/CMakeFiles/sinkhole_render.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
