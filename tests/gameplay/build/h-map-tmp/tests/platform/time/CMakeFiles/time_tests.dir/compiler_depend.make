# Empty compiler generated dependencies file for time_tests.
# This may be replaced when dependencies are built.
