
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/platform/tween/CurveTest.cpp" "tests/platform/tween/CMakeFiles/tween_tests.dir/CurveTest.cpp.o" "gcc" "tests/platform/tween/CMakeFiles/tween_tests.dir/CurveTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/tween/EasingTest.cpp" "tests/platform/tween/CMakeFiles/tween_tests.dir/EasingTest.cpp.o" "gcc" "tests/platform/tween/CMakeFiles/tween_tests.dir/EasingTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/tween/EffectsTest.cpp" "tests/platform/tween/CMakeFiles/tween_tests.dir/EffectsTest.cpp.o" "gcc" "tests/platform/tween/CMakeFiles/tween_tests.dir/EffectsTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/tween/ObjectTweensTest.cpp" "tests/platform/tween/CMakeFiles/tween_tests.dir/ObjectTweensTest.cpp.o" "gcc" "tests/platform/tween/CMakeFiles/tween_tests.dir/ObjectTweensTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/tween/SequenceTest.cpp" "tests/platform/tween/CMakeFiles/tween_tests.dir/SequenceTest.cpp.o" "gcc" "tests/platform/tween/CMakeFiles/tween_tests.dir/SequenceTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/tween/TweenTest.cpp" "tests/platform/tween/CMakeFiles/tween_tests.dir/TweenTest.cpp.o" "gcc" "tests/platform/tween/CMakeFiles/tween_tests.dir/TweenTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
