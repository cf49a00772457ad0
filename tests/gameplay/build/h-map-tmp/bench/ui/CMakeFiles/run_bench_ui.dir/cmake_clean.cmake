file(REMOVE_RECURSE
  "CMakeFiles/run_bench_ui"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/run_bench_ui.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
