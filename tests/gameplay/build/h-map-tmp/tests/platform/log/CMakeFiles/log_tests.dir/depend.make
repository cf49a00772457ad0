# Empty dependencies file for log_tests.
# This may be replaced when dependencies are built.
