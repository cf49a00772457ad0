file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_tween.dir/ObjectTweens.cpp.o"
  "CMakeFiles/sinkhole_tween.dir/ObjectTweens.cpp.o.d"
  "CMakeFiles/sinkhole_tween.dir/TweenSystem.cpp.o"
  "CMakeFiles/sinkhole_tween.dir/TweenSystem.cpp.o.d"
  "libsinkhole_tween.a"
  "libsinkhole_tween.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_tween.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
