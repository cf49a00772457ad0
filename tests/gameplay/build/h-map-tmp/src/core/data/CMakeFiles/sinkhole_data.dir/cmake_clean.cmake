file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_data.dir/Database.cpp.o"
  "CMakeFiles/sinkhole_data.dir/Database.cpp.o.d"
  "CMakeFiles/sinkhole_data.dir/DateTime.cpp.o"
  "CMakeFiles/sinkhole_data.dir/DateTime.cpp.o.d"
  "CMakeFiles/sinkhole_data.dir/EnumNames.cpp.o"
  "CMakeFiles/sinkhole_data.dir/EnumNames.cpp.o.d"
  "CMakeFiles/sinkhole_data.dir/GameData.cpp.o"
  "CMakeFiles/sinkhole_data.dir/GameData.cpp.o.d"
  "CMakeFiles/sinkhole_data.dir/JsonMembers.cpp.o"
  "CMakeFiles/sinkhole_data.dir/JsonMembers.cpp.o.d"
  "CMakeFiles/sinkhole_data.dir/JsonTree.cpp.o"
  "CMakeFiles/sinkhole_data.dir/JsonTree.cpp.o.d"
  "CMakeFiles/sinkhole_data.dir/JsonWriter.cpp.o"
  "CMakeFiles/sinkhole_data.dir/JsonWriter.cpp.o.d"
  "CMakeFiles/sinkhole_data.dir/RecordReader.cpp.o"
  "CMakeFiles/sinkhole_data.dir/RecordReader.cpp.o.d"
  "CMakeFiles/sinkhole_data.dir/RecordWriter.cpp.o"
  "CMakeFiles/sinkhole_data.dir/RecordWriter.cpp.o.d"
  "libsinkhole_data.a"
  "libsinkhole_data.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_data.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
