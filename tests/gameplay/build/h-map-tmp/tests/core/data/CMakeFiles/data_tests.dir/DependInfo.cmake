
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/core/data/CrashSaveTest.cpp" "tests/core/data/CMakeFiles/data_tests.dir/CrashSaveTest.cpp.o" "gcc" "tests/core/data/CMakeFiles/data_tests.dir/CrashSaveTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/data/DatabaseTest.cpp" "tests/core/data/CMakeFiles/data_tests.dir/DatabaseTest.cpp.o" "gcc" "tests/core/data/CMakeFiles/data_tests.dir/DatabaseTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/data/DateTimeTest.cpp" "tests/core/data/CMakeFiles/data_tests.dir/DateTimeTest.cpp.o" "gcc" "tests/core/data/CMakeFiles/data_tests.dir/DateTimeTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/data/RecordJsonTest.cpp" "tests/core/data/CMakeFiles/data_tests.dir/RecordJsonTest.cpp.o" "gcc" "tests/core/data/CMakeFiles/data_tests.dir/RecordJsonTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/data/CMakeFiles/sinkhole_data.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/prefs/CMakeFiles/sinkhole_prefs.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
