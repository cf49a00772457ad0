
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/platform/time/DelayedCallsTest.cpp" "tests/platform/time/CMakeFiles/time_tests.dir/DelayedCallsTest.cpp.o" "gcc" "tests/platform/time/CMakeFiles/time_tests.dir/DelayedCallsTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/time/GameTimeTest.cpp" "tests/platform/time/CMakeFiles/time_tests.dir/GameTimeTest.cpp.o" "gcc" "tests/platform/time/CMakeFiles/time_tests.dir/GameTimeTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/time/RandomTest.cpp" "tests/platform/time/CMakeFiles/time_tests.dir/RandomTest.cpp.o" "gcc" "tests/platform/time/CMakeFiles/time_tests.dir/RandomTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/time/RoutineTest.cpp" "tests/platform/time/CMakeFiles/time_tests.dir/RoutineTest.cpp.o" "gcc" "tests/platform/time/CMakeFiles/time_tests.dir/RoutineTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
