# CMake generated Testfile for 
# Source directory: /tmp/hmap-src/tests/platform/time
# Build directory: /work/main/tests/gameplay/build/h-map-tmp/tests/platform/time
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/tests/gameplay/build/h-map-tmp/tests/platform/time/time_tests[1]_include.cmake")
