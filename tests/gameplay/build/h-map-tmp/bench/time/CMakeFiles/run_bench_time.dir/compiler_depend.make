# Empty custom commands generated dependencies file for run_bench_time.
# This may be replaced when dependencies are built.
