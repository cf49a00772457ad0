# Empty dependencies file for bench_ui.
# This may be replaced when dependencies are built.
