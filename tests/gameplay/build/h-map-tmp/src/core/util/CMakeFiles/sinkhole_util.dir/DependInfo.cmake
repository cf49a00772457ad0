
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/core/util/AutoDestroy.cpp" "src/core/util/CMakeFiles/sinkhole_util.dir/AutoDestroy.cpp.o" "gcc" "src/core/util/CMakeFiles/sinkhole_util.dir/AutoDestroy.cpp.o.d"
  "/tmp/hmap-src/src/core/util/AutoRotate.cpp" "src/core/util/CMakeFiles/sinkhole_util.dir/AutoRotate.cpp.o" "gcc" "src/core/util/CMakeFiles/sinkhole_util.dir/AutoRotate.cpp.o.d"
  "/tmp/hmap-src/src/core/util/NumberFormatter.cpp" "src/core/util/CMakeFiles/sinkhole_util.dir/NumberFormatter.cpp.o" "gcc" "src/core/util/CMakeFiles/sinkhole_util.dir/NumberFormatter.cpp.o.d"
  "/tmp/hmap-src/src/core/util/NumberLocale.cpp" "src/core/util/CMakeFiles/sinkhole_util.dir/NumberLocale.cpp.o" "gcc" "src/core/util/CMakeFiles/sinkhole_util.dir/NumberLocale.cpp.o.d"
  "/tmp/hmap-src/src/core/util/PoolHelper.cpp" "src/core/util/CMakeFiles/sinkhole_util.dir/PoolHelper.cpp.o" "gcc" "src/core/util/CMakeFiles/sinkhole_util.dir/PoolHelper.cpp.o.d"
  "/tmp/hmap-src/src/core/util/StringExtensions.cpp" "src/core/util/CMakeFiles/sinkhole_util.dir/StringExtensions.cpp.o" "gcc" "src/core/util/CMakeFiles/sinkhole_util.dir/StringExtensions.cpp.o.d"
  "/tmp/hmap-src/src/core/util/Utils.cpp" "src/core/util/CMakeFiles/sinkhole_util.dir/Utils.cpp.o" "gcc" "src/core/util/CMakeFiles/sinkhole_util.dir/Utils.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
