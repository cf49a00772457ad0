# CMake generated Testfile for 
# Source directory: /tmp/hmap-src
# Build directory: /work/main/tests/gameplay/build/h-map-tmp
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("src")
subdirs("tests")
subdirs("bench")
