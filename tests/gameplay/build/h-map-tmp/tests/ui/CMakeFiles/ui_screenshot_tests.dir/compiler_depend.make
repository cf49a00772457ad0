# Empty compiler generated dependencies file for ui_screenshot_tests.
# This may be replaced when dependencies are built.
