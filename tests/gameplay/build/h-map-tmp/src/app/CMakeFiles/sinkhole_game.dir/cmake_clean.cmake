file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_game.dir/BootGame.cpp.o"
  "CMakeFiles/sinkhole_game.dir/BootGame.cpp.o.d"
  "libsinkhole_game.a"
  "libsinkhole_game.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_game.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
