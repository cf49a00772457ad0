
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/platform/time/DelayedCalls.cpp" "src/platform/time/CMakeFiles/sinkhole_time.dir/DelayedCalls.cpp.o" "gcc" "src/platform/time/CMakeFiles/sinkhole_time.dir/DelayedCalls.cpp.o.d"
  "/tmp/hmap-src/src/platform/time/GameTime.cpp" "src/platform/time/CMakeFiles/sinkhole_time.dir/GameTime.cpp.o" "gcc" "src/platform/time/CMakeFiles/sinkhole_time.dir/GameTime.cpp.o.d"
  "/tmp/hmap-src/src/platform/time/Random.cpp" "src/platform/time/CMakeFiles/sinkhole_time.dir/Random.cpp.o" "gcc" "src/platform/time/CMakeFiles/sinkhole_time.dir/Random.cpp.o.d"
  "/tmp/hmap-src/src/platform/time/Routine.cpp" "src/platform/time/CMakeFiles/sinkhole_time.dir/Routine.cpp.o" "gcc" "src/platform/time/CMakeFiles/sinkhole_time.dir/Routine.cpp.o.d"
  "/tmp/hmap-src/src/platform/time/RoutineScheduler.cpp" "src/platform/time/CMakeFiles/sinkhole_time.dir/RoutineScheduler.cpp.o" "gcc" "src/platform/time/CMakeFiles/sinkhole_time.dir/RoutineScheduler.cpp.o.d"
  "/tmp/hmap-src/src/platform/time/Yielders.cpp" "src/platform/time/CMakeFiles/sinkhole_time.dir/Yielders.cpp.o" "gcc" "src/platform/time/CMakeFiles/sinkhole_time.dir/Yielders.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
