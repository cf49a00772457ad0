# Empty dependencies file for bench_tween.
# This may be replaced when dependencies are built.
