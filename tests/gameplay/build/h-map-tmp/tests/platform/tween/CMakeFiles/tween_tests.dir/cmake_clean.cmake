file(REMOVE_RECURSE
  "../../../bin/tween_tests"
  "../../../bin/tween_tests.pdb"
  "CMakeFiles/tween_tests.dir/CurveTest.cpp.o"
  "CMakeFiles/tween_tests.dir/CurveTest.cpp.o.d"
  "CMakeFiles/tween_tests.dir/EasingTest.cpp.o"
  "CMakeFiles/tween_tests.dir/EasingTest.cpp.o.d"
  "CMakeFiles/tween_tests.dir/EffectsTest.cpp.o"
  "CMakeFiles/tween_tests.dir/EffectsTest.cpp.o.d"
  "CMakeFiles/tween_tests.dir/ObjectTweensTest.cpp.o"
  "CMakeFiles/tween_tests.dir/ObjectTweensTest.cpp.o.d"
  "CMakeFiles/tween_tests.dir/SequenceTest.cpp.o"
  "CMakeFiles/tween_tests.dir/SequenceTest.cpp.o.d"
  "CMakeFiles/tween_tests.dir/TweenTest.cpp.o"
  "CMakeFiles/tween_tests.dir/TweenTest.cpp.o.d"
  "tween_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tween_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
