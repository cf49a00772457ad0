file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_app.dir/AudioDevice.cpp.o"
  "CMakeFiles/sinkhole_app.dir/AudioDevice.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/DesktopDriver.cpp.o"
  "CMakeFiles/sinkhole_app.dir/DesktopDriver.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/DevOverlay.cpp.o"
  "CMakeFiles/sinkhole_app.dir/DevOverlay.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/FrameLoop.cpp.o"
  "CMakeFiles/sinkhole_app.dir/FrameLoop.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/HeadlessDriver.cpp.o"
  "CMakeFiles/sinkhole_app.dir/HeadlessDriver.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/ImGuiCanvas.cpp.o"
  "CMakeFiles/sinkhole_app.dir/ImGuiCanvas.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/Options.cpp.o"
  "CMakeFiles/sinkhole_app.dir/Options.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/Paths.cpp.o"
  "CMakeFiles/sinkhole_app.dir/Paths.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/QuitReason.cpp.o"
  "CMakeFiles/sinkhole_app.dir/QuitReason.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/QuitSignals.cpp.o"
  "CMakeFiles/sinkhole_app.dir/QuitSignals.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/RunReport.cpp.o"
  "CMakeFiles/sinkhole_app.dir/RunReport.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/Screenshot.cpp.o"
  "CMakeFiles/sinkhole_app.dir/Screenshot.cpp.o.d"
  "CMakeFiles/sinkhole_app.dir/SdlInput.cpp.o"
  "CMakeFiles/sinkhole_app.dir/SdlInput.cpp.o.d"
  "libsinkhole_app.a"
  "libsinkhole_app.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
