
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/core/util/ComponentsTest.cpp" "tests/core/util/CMakeFiles/util_tests.dir/ComponentsTest.cpp.o" "gcc" "tests/core/util/CMakeFiles/util_tests.dir/ComponentsTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/util/HelpersTest.cpp" "tests/core/util/CMakeFiles/util_tests.dir/HelpersTest.cpp.o" "gcc" "tests/core/util/CMakeFiles/util_tests.dir/HelpersTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/util/NumberFormatterTest.cpp" "tests/core/util/CMakeFiles/util_tests.dir/NumberFormatterTest.cpp.o" "gcc" "tests/core/util/CMakeFiles/util_tests.dir/NumberFormatterTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/util/CMakeFiles/sinkhole_util.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/config/CMakeFiles/sinkhole_config.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
