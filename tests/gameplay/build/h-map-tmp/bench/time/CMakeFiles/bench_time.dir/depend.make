# Empty dependencies file for bench_time.
# This may be replaced when dependencies are built.
