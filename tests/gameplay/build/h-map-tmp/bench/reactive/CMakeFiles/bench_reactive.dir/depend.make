# Empty dependencies file for bench_reactive.
# This may be replaced when dependencies are built.
