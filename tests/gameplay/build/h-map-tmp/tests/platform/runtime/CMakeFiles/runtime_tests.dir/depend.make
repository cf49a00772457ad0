# Empty dependencies file for runtime_tests.
# This may be replaced when dependencies are built.
