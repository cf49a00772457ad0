file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_gameplay.dir/CollectibleBehavior.cpp.o"
  "CMakeFiles/sinkhole_gameplay.dir/CollectibleBehavior.cpp.o.d"
  "CMakeFiles/sinkhole_gameplay.dir/GameplayComponents.cpp.o"
  "CMakeFiles/sinkhole_gameplay.dir/GameplayComponents.cpp.o.d"
  "CMakeFiles/sinkhole_gameplay.dir/MapController.cpp.o"
  "CMakeFiles/sinkhole_gameplay.dir/MapController.cpp.o.d"
  "CMakeFiles/sinkhole_gameplay.dir/SellingSiteBehavior.cpp.o"
  "CMakeFiles/sinkhole_gameplay.dir/SellingSiteBehavior.cpp.o.d"
  "libsinkhole_gameplay.a"
  "libsinkhole_gameplay.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_gameplay.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
