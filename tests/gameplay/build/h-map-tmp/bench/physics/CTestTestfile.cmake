# CMake generated Testfile for 
# Source directory: /tmp/hmap-src/bench/physics
# Build directory: /work/main/tests/gameplay/build/h-map-tmp/bench/physics
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
