file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_map.dir/FovMeshCreator.cpp.o"
  "CMakeFiles/sinkhole_map.dir/FovMeshCreator.cpp.o.d"
  "CMakeFiles/sinkhole_map.dir/MapBuilder.cpp.o"
  "CMakeFiles/sinkhole_map.dir/MapBuilder.cpp.o.d"
  "CMakeFiles/sinkhole_map.dir/MapLayoutRules.cpp.o"
  "CMakeFiles/sinkhole_map.dir/MapLayoutRules.cpp.o.d"
  "CMakeFiles/sinkhole_map.dir/PropFactory.cpp.o"
  "CMakeFiles/sinkhole_map.dir/PropFactory.cpp.o.d"
  "CMakeFiles/sinkhole_map.dir/RandomPointOnMeshSurface.cpp.o"
  "CMakeFiles/sinkhole_map.dir/RandomPointOnMeshSurface.cpp.o.d"
  "libsinkhole_map.a"
  "libsinkhole_map.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_map.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
