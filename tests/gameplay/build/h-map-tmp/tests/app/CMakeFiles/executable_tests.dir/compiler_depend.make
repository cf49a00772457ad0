# Empty compiler generated dependencies file for executable_tests.
# This may be replaced when dependencies are built.
