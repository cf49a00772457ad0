# CMake generated Testfile for 
# Source directory: /tmp/hmap-src/tests/core/data
# Build directory: /work/main/tests/gameplay/build/h-map-tmp/tests/core/data
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/tests/gameplay/build/h-map-tmp/tests/core/data/data_tests[1]_include.cmake")
