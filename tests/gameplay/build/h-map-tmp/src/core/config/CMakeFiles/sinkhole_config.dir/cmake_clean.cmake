file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_config.dir/ConfigError.cpp.o"
  "CMakeFiles/sinkhole_config.dir/ConfigError.cpp.o.d"
  "CMakeFiles/sinkhole_config.dir/ConfigManager.cpp.o"
  "CMakeFiles/sinkhole_config.dir/ConfigManager.cpp.o.d"
  "CMakeFiles/sinkhole_config.dir/GameConfig.cpp.o"
  "CMakeFiles/sinkhole_config.dir/GameConfig.cpp.o.d"
  "CMakeFiles/sinkhole_config.dir/GameConfigTuning.cpp.o"
  "CMakeFiles/sinkhole_config.dir/GameConfigTuning.cpp.o.d"
  "CMakeFiles/sinkhole_config.dir/JsonFields.cpp.o"
  "CMakeFiles/sinkhole_config.dir/JsonFields.cpp.o.d"
  "CMakeFiles/sinkhole_config.dir/LevelConfigurationDetailed.cpp.o"
  "CMakeFiles/sinkhole_config.dir/LevelConfigurationDetailed.cpp.o.d"
  "CMakeFiles/sinkhole_config.dir/MapConfig.cpp.o"
  "CMakeFiles/sinkhole_config.dir/MapConfig.cpp.o.d"
  "CMakeFiles/sinkhole_config.dir/ObstacleConfig.cpp.o"
  "CMakeFiles/sinkhole_config.dir/ObstacleConfig.cpp.o.d"
  "CMakeFiles/sinkhole_config.dir/PlayerConfig.cpp.o"
  "CMakeFiles/sinkhole_config.dir/PlayerConfig.cpp.o.d"
  "CMakeFiles/sinkhole_config.dir/PropDescription.cpp.o"
  "CMakeFiles/sinkhole_config.dir/PropDescription.cpp.o.d"
  "CMakeFiles/sinkhole_config.dir/UiConfig.cpp.o"
  "CMakeFiles/sinkhole_config.dir/UiConfig.cpp.o.d"
  "libsinkhole_config.a"
  "libsinkhole_config.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_config.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
