# CMake generated Testfile for 
# Source directory: /tmp/hmap-src/tests
# Build directory: /work/main/tests/gameplay/build/h-map-tmp/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("platform")
subdirs("services")
subdirs("core")
subdirs("gameplay")
subdirs("ui")
subdirs("app")
