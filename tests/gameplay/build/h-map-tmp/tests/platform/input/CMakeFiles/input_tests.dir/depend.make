# Empty dependencies file for input_tests.
# This may be replaced when dependencies are built.
