
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/platform/runtime/DestroyTest.cpp" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/DestroyTest.cpp.o" "gcc" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/DestroyTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/runtime/LifecycleTest.cpp" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/LifecycleTest.cpp.o" "gcc" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/LifecycleTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/runtime/PoolTest.cpp" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/PoolTest.cpp.o" "gcc" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/PoolTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/runtime/SceneTest.cpp" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/SceneTest.cpp.o" "gcc" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/SceneTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/runtime/TemplateTest.cpp" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/TemplateTest.cpp.o" "gcc" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/TemplateTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/runtime/TransformTest.cpp" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/TransformTest.cpp.o" "gcc" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/TransformTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/runtime/WorldTest.cpp" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/WorldTest.cpp.o" "gcc" "tests/platform/runtime/CMakeFiles/runtime_tests.dir/WorldTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
