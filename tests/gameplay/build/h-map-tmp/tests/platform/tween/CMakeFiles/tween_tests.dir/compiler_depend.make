# Empty compiler generated dependencies file for tween_tests.
# This may be replaced when dependencies are built.
