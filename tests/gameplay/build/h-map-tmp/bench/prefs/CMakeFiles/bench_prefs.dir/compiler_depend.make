# Empty compiler generated dependencies file for bench_prefs.
# This may be replaced when dependencies are built.
