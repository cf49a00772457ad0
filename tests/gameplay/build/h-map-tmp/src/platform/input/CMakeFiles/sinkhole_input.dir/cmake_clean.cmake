file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_input.dir/FloatingJoystick.cpp.o"
  "CMakeFiles/sinkhole_input.dir/FloatingJoystick.cpp.o.d"
  "libsinkhole_input.a"
  "libsinkhole_input.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_input.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
