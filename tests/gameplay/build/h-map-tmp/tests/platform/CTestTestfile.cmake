# CMake generated Testfile for 
# Source directory: /tmp/hmap-src/tests/platform
# Build directory: /work/main/tests/gameplay/build/h-map-tmp/tests/platform
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("log")
subdirs("time")
subdirs("reactive")
subdirs("runtime")
subdirs("tween")
subdirs("physics")
subdirs("render")
subdirs("app")
subdirs("prefs")
subdirs("audio")
subdirs("input")
subdirs("ui")
subdirs("scene")
