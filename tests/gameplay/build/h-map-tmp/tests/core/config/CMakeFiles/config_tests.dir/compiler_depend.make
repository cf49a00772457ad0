# Empty compiler generated dependencies file for config_tests.
# This may be replaced when dependencies are built.
