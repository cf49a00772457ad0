# CMake generated Testfile for 
# Source directory: /tmp/hmap-src/tests/platform/runtime
# Build directory: /work/main/tests/gameplay/build/h-map-tmp/tests/platform/runtime
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/tests/gameplay/build/h-map-tmp/tests/platform/runtime/runtime_tests[1]_include.cmake")
