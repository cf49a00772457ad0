# CMake generated Testfile for 
# Source directory: /tmp/hmap-src/tests/core
# Build directory: /work/main/tests/gameplay/build/h-map-tmp/tests/core
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("data")
subdirs("util")
subdirs("config")
subdirs("game")
subdirs("map")
