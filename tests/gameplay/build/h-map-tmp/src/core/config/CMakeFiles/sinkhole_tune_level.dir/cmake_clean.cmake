file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_tune_level.dir/LevelChart.cpp.o"
  "CMakeFiles/sinkhole_tune_level.dir/LevelChart.cpp.o.d"
  "CMakeFiles/sinkhole_tune_level.dir/TuneLevelCommand.cpp.o"
  "CMakeFiles/sinkhole_tune_level.dir/TuneLevelCommand.cpp.o.d"
  "libsinkhole_tune_level.a"
  "libsinkhole_tune_level.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_tune_level.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
