
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/platform/render/Camera.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/Camera.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/Camera.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/CameraDirector.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/CameraDirector.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/CameraDirector.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/DebugLines.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/DebugLines.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/DebugLines.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/DrawList.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/DrawList.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/DrawList.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/FramePlan.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/FramePlan.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/FramePlan.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/Frustum.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/Frustum.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/Frustum.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/GlMesh.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/GlMesh.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/GlMesh.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/GlProgram.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/GlProgram.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/GlProgram.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/GlRenderer.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/GlRenderer.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/GlRenderer.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/GlTargets.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/GlTargets.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/GlTargets.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/Image.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/Image.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/Image.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/NullRenderer.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/NullRenderer.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/NullRenderer.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/Particles.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/Particles.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/Particles.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/PrimitiveLibrary.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/PrimitiveLibrary.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/PrimitiveLibrary.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/Primitives.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/Primitives.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/Primitives.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/RenderWorld.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/RenderWorld.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/RenderWorld.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/ShaderSources.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/ShaderSources.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/ShaderSources.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/ShadowFit.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/ShadowFit.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/ShadowFit.cpp.o.d"
  "/tmp/hmap-src/src/platform/render/VirtualCamera.cpp" "src/platform/render/CMakeFiles/sinkhole_render.dir/VirtualCamera.cpp.o" "gcc" "src/platform/render/CMakeFiles/sinkhole_render.dir/VirtualCamera.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
