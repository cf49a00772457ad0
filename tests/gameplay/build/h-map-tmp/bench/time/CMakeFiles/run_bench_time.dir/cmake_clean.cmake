file(REMOVE_RECURSE
  "CMakeFiles/run_bench_time"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/run_bench_time.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
