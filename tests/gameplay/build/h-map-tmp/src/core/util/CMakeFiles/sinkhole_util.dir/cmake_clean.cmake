file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_util.dir/AutoDestroy.cpp.o"
  "CMakeFiles/sinkhole_util.dir/AutoDestroy.cpp.o.d"
  "CMakeFiles/sinkhole_util.dir/AutoRotate.cpp.o"
  "CMakeFiles/sinkhole_util.dir/AutoRotate.cpp.o.d"
  "CMakeFiles/sinkhole_util.dir/NumberFormatter.cpp.o"
  "CMakeFiles/sinkhole_util.dir/NumberFormatter.cpp.o.d"
  "CMakeFiles/sinkhole_util.dir/NumberLocale.cpp.o"
  "CMakeFiles/sinkhole_util.dir/NumberLocale.cpp.o.d"
  "CMakeFiles/sinkhole_util.dir/PoolHelper.cpp.o"
  "CMakeFiles/sinkhole_util.dir/PoolHelper.cpp.o.d"
  "CMakeFiles/sinkhole_util.dir/StringExtensions.cpp.o"
  "CMakeFiles/sinkhole_util.dir/StringExtensions.cpp.o.d"
  "CMakeFiles/sinkhole_util.dir/Utils.cpp.o"
  "CMakeFiles/sinkhole_util.dir/Utils.cpp.o.d"
  "libsinkhole_util.a"
  "libsinkhole_util.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_util.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
