# Empty dependencies file for bench_physics.
# This may be replaced when dependencies are built.
