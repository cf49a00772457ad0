# Empty dependencies file for reactive_tests.
# This may be replaced when dependencies are built.
