# Empty compiler generated dependencies file for gamecore_tests.
# This may be replaced when dependencies are built.
