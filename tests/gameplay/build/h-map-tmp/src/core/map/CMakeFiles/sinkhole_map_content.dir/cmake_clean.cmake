file(REMOVE_RECURSE
  "../../../bin/sinkhole_map_content"
  "../../../bin/sinkhole_map_content.pdb"
  "CMakeFiles/sinkhole_map_content.dir/tools/MapContentGen.cpp.o"
  "CMakeFiles/sinkhole_map_content.dir/tools/MapContentGen.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_map_content.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
