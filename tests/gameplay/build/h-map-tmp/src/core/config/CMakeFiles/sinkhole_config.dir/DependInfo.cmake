
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/core/config/ConfigError.cpp" "src/core/config/CMakeFiles/sinkhole_config.dir/ConfigError.cpp.o" "gcc" "src/core/config/CMakeFiles/sinkhole_config.dir/ConfigError.cpp.o.d"
  "/tmp/hmap-src/src/core/config/ConfigManager.cpp" "src/core/config/CMakeFiles/sinkhole_config.dir/ConfigManager.cpp.o" "gcc" "src/core/config/CMakeFiles/sinkhole_config.dir/ConfigManager.cpp.o.d"
  "/tmp/hmap-src/src/core/config/GameConfig.cpp" "src/core/config/CMakeFiles/sinkhole_config.dir/GameConfig.cpp.o" "gcc" "src/core/config/CMakeFiles/sinkhole_config.dir/GameConfig.cpp.o.d"
  "/tmp/hmap-src/src/core/config/GameConfigTuning.cpp" "src/core/config/CMakeFiles/sinkhole_config.dir/GameConfigTuning.cpp.o" "gcc" "src/core/config/CMakeFiles/sinkhole_config.dir/GameConfigTuning.cpp.o.d"
  "/tmp/hmap-src/src/core/config/JsonFields.cpp" "src/core/config/CMakeFiles/sinkhole_config.dir/JsonFields.cpp.o" "gcc" "src/core/config/CMakeFiles/sinkhole_config.dir/JsonFields.cpp.o.d"
  "/tmp/hmap-src/src/core/config/LevelConfigurationDetailed.cpp" "src/core/config/CMakeFiles/sinkhole_config.dir/LevelConfigurationDetailed.cpp.o" "gcc" "src/core/config/CMakeFiles/sinkhole_config.dir/LevelConfigurationDetailed.cpp.o.d"
  "/tmp/hmap-src/src/core/config/MapConfig.cpp" "src/core/config/CMakeFiles/sinkhole_config.dir/MapConfig.cpp.o" "gcc" "src/core/config/CMakeFiles/sinkhole_config.dir/MapConfig.cpp.o.d"
  "/tmp/hmap-src/src/core/config/ObstacleConfig.cpp" "src/core/config/CMakeFiles/sinkhole_config.dir/ObstacleConfig.cpp.o" "gcc" "src/core/config/CMakeFiles/sinkhole_config.dir/ObstacleConfig.cpp.o.d"
  "/tmp/hmap-src/src/core/config/PlayerConfig.cpp" "src/core/config/CMakeFiles/sinkhole_config.dir/PlayerConfig.cpp.o" "gcc" "src/core/config/CMakeFiles/sinkhole_config.dir/PlayerConfig.cpp.o.d"
  "/tmp/hmap-src/src/core/config/PropDescription.cpp" "src/core/config/CMakeFiles/sinkhole_config.dir/PropDescription.cpp.o" "gcc" "src/core/config/CMakeFiles/sinkhole_config.dir/PropDescription.cpp.o.d"
  "/tmp/hmap-src/src/core/config/UiConfig.cpp" "src/core/config/CMakeFiles/sinkhole_config.dir/UiConfig.cpp.o" "gcc" "src/core/config/CMakeFiles/sinkhole_config.dir/UiConfig.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/util/CMakeFiles/sinkhole_util.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
