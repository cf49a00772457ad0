
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/services/GameServiceSet.cpp" "src/services/CMakeFiles/sinkhole_services.dir/GameServiceSet.cpp.o" "gcc" "src/services/CMakeFiles/sinkhole_services.dir/GameServiceSet.cpp.o.d"
  "/tmp/hmap-src/src/services/LogAnalytics.cpp" "src/services/CMakeFiles/sinkhole_services.dir/LogAnalytics.cpp.o" "gcc" "src/services/CMakeFiles/sinkhole_services.dir/LogAnalytics.cpp.o.d"
  "/tmp/hmap-src/src/services/RemoteConfigManager.cpp" "src/services/CMakeFiles/sinkhole_services.dir/RemoteConfigManager.cpp.o" "gcc" "src/services/CMakeFiles/sinkhole_services.dir/RemoteConfigManager.cpp.o.d"
  "/tmp/hmap-src/src/services/UnavailableServices.cpp" "src/services/CMakeFiles/sinkhole_services.dir/UnavailableServices.cpp.o" "gcc" "src/services/CMakeFiles/sinkhole_services.dir/UnavailableServices.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/data/CMakeFiles/sinkhole_data.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/prefs/CMakeFiles/sinkhole_prefs.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
