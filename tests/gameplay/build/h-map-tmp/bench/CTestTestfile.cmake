# CMake generated Testfile for 
# Source directory: /tmp/hmap-src/bench
# Build directory: /work/main/tests/gameplay/build/h-map-tmp/bench
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("time")
subdirs("reactive")
subdirs("runtime")
subdirs("tween")
subdirs("physics")
subdirs("render")
subdirs("prefs")
subdirs("ui")
