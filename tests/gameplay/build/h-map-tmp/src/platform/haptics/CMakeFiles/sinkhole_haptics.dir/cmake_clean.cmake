file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_haptics.dir/ControllerHaptics.cpp.o"
  "CMakeFiles/sinkhole_haptics.dir/ControllerHaptics.cpp.o.d"
  "libsinkhole_haptics.a"
  "libsinkhole_haptics.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_haptics.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
