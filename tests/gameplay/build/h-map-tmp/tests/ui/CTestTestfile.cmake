# CMake generated Testfile for 
# Source directory: /tmp/hmap-src/tests/ui
# Build directory: /work/main/tests/gameplay/build/h-map-tmp/tests/ui
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/tests/gameplay/build/h-map-tmp/tests/ui/ui_tests[1]_include.cmake")
include("/work/main/tests/gameplay/build/h-map-tmp/tests/ui/ui_screenshot_tests[1]_include.cmake")
