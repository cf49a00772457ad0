
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/core/config/CalculatorTest.cpp" "tests/core/config/CMakeFiles/config_tests.dir/CalculatorTest.cpp.o" "gcc" "tests/core/config/CMakeFiles/config_tests.dir/CalculatorTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/config/ConfigLoadTest.cpp" "tests/core/config/CMakeFiles/config_tests.dir/ConfigLoadTest.cpp.o" "gcc" "tests/core/config/CMakeFiles/config_tests.dir/ConfigLoadTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/config/EconomyTest.cpp" "tests/core/config/CMakeFiles/config_tests.dir/EconomyTest.cpp.o" "gcc" "tests/core/config/CMakeFiles/config_tests.dir/EconomyTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/config/LookupTest.cpp" "tests/core/config/CMakeFiles/config_tests.dir/LookupTest.cpp.o" "gcc" "tests/core/config/CMakeFiles/config_tests.dir/LookupTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/config/PropTest.cpp" "tests/core/config/CMakeFiles/config_tests.dir/PropTest.cpp.o" "gcc" "tests/core/config/CMakeFiles/config_tests.dir/PropTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/config/TuneLevelCommandTest.cpp" "tests/core/config/CMakeFiles/config_tests.dir/TuneLevelCommandTest.cpp.o" "gcc" "tests/core/config/CMakeFiles/config_tests.dir/TuneLevelCommandTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/config/CMakeFiles/sinkhole_config.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/config/CMakeFiles/sinkhole_tune_level.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/physics/CMakeFiles/sinkhole_physics.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/util/CMakeFiles/sinkhole_util.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
