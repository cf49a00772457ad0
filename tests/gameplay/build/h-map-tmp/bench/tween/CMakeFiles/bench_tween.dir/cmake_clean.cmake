file(REMOVE_RECURSE
  "../../bin/bench_tween"
  "../../bin/bench_tween.pdb"
  "CMakeFiles/bench_tween.dir/TweenBench.cpp.o"
  "CMakeFiles/bench_tween.dir/TweenBench.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_tween.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
