# CMake generated Testfile for 
# Source directory: /tmp/hmap-src/tests/core/map
# Build directory: /work/main/tests/gameplay/build/h-map-tmp/tests/core/map
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/tests/gameplay/build/h-map-tmp/tests/core/map/map_tests[1]_include.cmake")
