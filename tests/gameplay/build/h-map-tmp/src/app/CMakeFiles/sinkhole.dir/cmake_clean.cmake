file(REMOVE_RECURSE
  "../../bin/sinkhole"
  "../../bin/sinkhole.pdb"
  "CMakeFiles/sinkhole.dir/main.cpp.o"
  "CMakeFiles/sinkhole.dir/main.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
