
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/platform/app/AudioDevice.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/AudioDevice.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/AudioDevice.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/DesktopDriver.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/DesktopDriver.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/DesktopDriver.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/DevOverlay.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/DevOverlay.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/DevOverlay.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/FrameLoop.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/FrameLoop.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/FrameLoop.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/HeadlessDriver.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/HeadlessDriver.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/HeadlessDriver.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/ImGuiCanvas.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/ImGuiCanvas.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/ImGuiCanvas.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/Options.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/Options.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/Options.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/Paths.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/Paths.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/Paths.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/QuitReason.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/QuitReason.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/QuitReason.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/QuitSignals.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/QuitSignals.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/QuitSignals.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/RunReport.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/RunReport.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/RunReport.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/Screenshot.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/Screenshot.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/Screenshot.cpp.o.d"
  "/tmp/hmap-src/src/platform/app/SdlInput.cpp" "src/platform/app/CMakeFiles/sinkhole_app.dir/SdlInput.cpp.o" "gcc" "src/platform/app/CMakeFiles/sinkhole_app.dir/SdlInput.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/audio/CMakeFiles/sinkhole_audio.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/haptics/CMakeFiles/sinkhole_haptics.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
