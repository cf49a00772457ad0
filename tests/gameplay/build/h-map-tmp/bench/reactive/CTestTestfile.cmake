# CMake generated Testfile for 
# Source directory: /tmp/hmap-src/bench/reactive
# Build directory: /work/main/tests/gameplay/build/h-map-tmp/bench/reactive
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
