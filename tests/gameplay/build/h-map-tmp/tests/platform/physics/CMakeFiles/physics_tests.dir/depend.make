# Empty dependencies file for physics_tests.
# This may be replaced when dependencies are built.
