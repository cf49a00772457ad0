# Empty dependencies file for gameplay_tests.
# This may be replaced when dependencies are built.
