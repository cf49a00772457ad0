# Empty compiler generated dependencies file for prefs_tests.
# This may be replaced when dependencies are built.
