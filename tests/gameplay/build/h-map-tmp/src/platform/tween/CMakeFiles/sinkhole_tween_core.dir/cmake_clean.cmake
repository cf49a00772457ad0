file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_tween_core.dir/Curve.cpp.o"
  "CMakeFiles/sinkhole_tween_core.dir/Curve.cpp.o.d"
  "CMakeFiles/sinkhole_tween_core.dir/Easing.cpp.o"
  "CMakeFiles/sinkhole_tween_core.dir/Easing.cpp.o.d"
  "CMakeFiles/sinkhole_tween_core.dir/Effects.cpp.o"
  "CMakeFiles/sinkhole_tween_core.dir/Effects.cpp.o.d"
  "CMakeFiles/sinkhole_tween_core.dir/Sequence.cpp.o"
  "CMakeFiles/sinkhole_tween_core.dir/Sequence.cpp.o.d"
  "CMakeFiles/sinkhole_tween_core.dir/Tween.cpp.o"
  "CMakeFiles/sinkhole_tween_core.dir/Tween.cpp.o.d"
  "CMakeFiles/sinkhole_tween_core.dir/TweenHandle.cpp.o"
  "CMakeFiles/sinkhole_tween_core.dir/TweenHandle.cpp.o.d"
  "CMakeFiles/sinkhole_tween_core.dir/TweenManager.cpp.o"
  "CMakeFiles/sinkhole_tween_core.dir/TweenManager.cpp.o.d"
  "libsinkhole_tween_core.a"
  "libsinkhole_tween_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_tween_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
