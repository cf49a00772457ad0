file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_gamecore.dir/ApplicationEvents.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/ApplicationEvents.cpp.o.d"
  "CMakeFiles/sinkhole_gamecore.dir/ConfigLink.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/ConfigLink.cpp.o.d"
  "CMakeFiles/sinkhole_gamecore.dir/GameApp.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/GameApp.cpp.o.d"
  "CMakeFiles/sinkhole_gamecore.dir/GameConst.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/GameConst.cpp.o.d"
  "CMakeFiles/sinkhole_gamecore.dir/GameManager.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/GameManager.cpp.o.d"
  "CMakeFiles/sinkhole_gamecore.dir/GameManagerAds.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/GameManagerAds.cpp.o.d"
  "CMakeFiles/sinkhole_gamecore.dir/LoadingManager.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/LoadingManager.cpp.o.d"
  "CMakeFiles/sinkhole_gamecore.dir/QFGameSetting.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/QFGameSetting.cpp.o.d"
  "CMakeFiles/sinkhole_gamecore.dir/RuntimeData.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/RuntimeData.cpp.o.d"
  "CMakeFiles/sinkhole_gamecore.dir/SavedSettingSource.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/SavedSettingSource.cpp.o.d"
  "CMakeFiles/sinkhole_gamecore.dir/Singleton.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/Singleton.cpp.o.d"
  "CMakeFiles/sinkhole_gamecore.dir/StandInLot.cpp.o"
  "CMakeFiles/sinkhole_gamecore.dir/StandInLot.cpp.o.d"
  "libsinkhole_gamecore.a"
  "libsinkhole_gamecore.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_gamecore.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
