file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_log.dir/Log.cpp.o"
  "CMakeFiles/sinkhole_log.dir/Log.cpp.o.d"
  "libsinkhole_log.a"
  "libsinkhole_log.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_log.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
