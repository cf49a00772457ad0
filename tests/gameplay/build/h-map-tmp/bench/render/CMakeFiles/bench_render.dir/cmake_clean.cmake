file(REMOVE_RECURSE
  "../../bin/bench_render"
  "../../bin/bench_render.pdb"
  "CMakeFiles/bench_render.dir/RenderBench.cpp.o"
  "CMakeFiles/bench_render.dir/RenderBench.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_render.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
