# Empty compiler generated dependencies file for widgets_tests.
# This may be replaced when dependencies are built.
