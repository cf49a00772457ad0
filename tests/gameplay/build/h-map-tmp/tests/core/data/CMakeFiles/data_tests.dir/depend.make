# Empty dependencies file for data_tests.
# This may be replaced when dependencies are built.
