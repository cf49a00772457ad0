
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/platform/tween/Curve.cpp" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/Curve.cpp.o" "gcc" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/Curve.cpp.o.d"
  "/tmp/hmap-src/src/platform/tween/Easing.cpp" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/Easing.cpp.o" "gcc" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/Easing.cpp.o.d"
  "/tmp/hmap-src/src/platform/tween/Effects.cpp" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/Effects.cpp.o" "gcc" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/Effects.cpp.o.d"
  "/tmp/hmap-src/src/platform/tween/Sequence.cpp" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/Sequence.cpp.o" "gcc" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/Sequence.cpp.o.d"
  "/tmp/hmap-src/src/platform/tween/Tween.cpp" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/Tween.cpp.o" "gcc" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/Tween.cpp.o.d"
  "/tmp/hmap-src/src/platform/tween/TweenHandle.cpp" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/TweenHandle.cpp.o" "gcc" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/TweenHandle.cpp.o.d"
  "/tmp/hmap-src/src/platform/tween/TweenManager.cpp" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/TweenManager.cpp.o" "gcc" "src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/TweenManager.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
