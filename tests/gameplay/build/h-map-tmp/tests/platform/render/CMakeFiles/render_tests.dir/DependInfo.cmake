
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/platform/render/CameraTest.cpp" "tests/platform/render/CMakeFiles/render_tests.dir/CameraTest.cpp.o" "gcc" "tests/platform/render/CMakeFiles/render_tests.dir/CameraTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/render/DrawListTest.cpp" "tests/platform/render/CMakeFiles/render_tests.dir/DrawListTest.cpp.o" "gcc" "tests/platform/render/CMakeFiles/render_tests.dir/DrawListTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/render/GlRendererTest.cpp" "tests/platform/render/CMakeFiles/render_tests.dir/GlRendererTest.cpp.o" "gcc" "tests/platform/render/CMakeFiles/render_tests.dir/GlRendererTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/render/GlTestContext.cpp" "tests/platform/render/CMakeFiles/render_tests.dir/GlTestContext.cpp.o" "gcc" "tests/platform/render/CMakeFiles/render_tests.dir/GlTestContext.cpp.o.d"
  "/tmp/hmap-src/tests/platform/render/ParticlesTest.cpp" "tests/platform/render/CMakeFiles/render_tests.dir/ParticlesTest.cpp.o" "gcc" "tests/platform/render/CMakeFiles/render_tests.dir/ParticlesTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/render/PrimitivesTest.cpp" "tests/platform/render/CMakeFiles/render_tests.dir/PrimitivesTest.cpp.o" "gcc" "tests/platform/render/CMakeFiles/render_tests.dir/PrimitivesTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/render/ShadowFitTest.cpp" "tests/platform/render/CMakeFiles/render_tests.dir/ShadowFitTest.cpp.o" "gcc" "tests/platform/render/CMakeFiles/render_tests.dir/ShadowFitTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/render/VirtualCameraTest.cpp" "tests/platform/render/CMakeFiles/render_tests.dir/VirtualCameraTest.cpp.o" "gcc" "tests/platform/render/CMakeFiles/render_tests.dir/VirtualCameraTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/render/CMakeFiles/sinkhole_render.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
