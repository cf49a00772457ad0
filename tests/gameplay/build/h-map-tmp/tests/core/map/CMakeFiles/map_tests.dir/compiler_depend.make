# Empty compiler generated dependencies file for map_tests.
# This may be replaced when dependencies are built.
