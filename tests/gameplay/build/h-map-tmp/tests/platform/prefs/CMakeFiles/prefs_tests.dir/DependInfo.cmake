
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/platform/prefs/PreferenceStoreTest.cpp" "tests/platform/prefs/CMakeFiles/prefs_tests.dir/PreferenceStoreTest.cpp.o" "gcc" "tests/platform/prefs/CMakeFiles/prefs_tests.dir/PreferenceStoreTest.cpp.o.d"
  "/tmp/hmap-src/tests/platform/prefs/SqlitePreferenceStoreTest.cpp" "tests/platform/prefs/CMakeFiles/prefs_tests.dir/SqlitePreferenceStoreTest.cpp.o" "gcc" "tests/platform/prefs/CMakeFiles/prefs_tests.dir/SqlitePreferenceStoreTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/prefs/CMakeFiles/sinkhole_prefs.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
