file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_widgets.dir/Button.cpp.o"
  "CMakeFiles/sinkhole_widgets.dir/Button.cpp.o.d"
  "CMakeFiles/sinkhole_widgets.dir/Graphic.cpp.o"
  "CMakeFiles/sinkhole_widgets.dir/Graphic.cpp.o.d"
  "CMakeFiles/sinkhole_widgets.dir/IconLibrary.cpp.o"
  "CMakeFiles/sinkhole_widgets.dir/IconLibrary.cpp.o.d"
  "CMakeFiles/sinkhole_widgets.dir/Image.cpp.o"
  "CMakeFiles/sinkhole_widgets.dir/Image.cpp.o.d"
  "CMakeFiles/sinkhole_widgets.dir/Label.cpp.o"
  "CMakeFiles/sinkhole_widgets.dir/Label.cpp.o.d"
  "CMakeFiles/sinkhole_widgets.dir/RecordingCanvas.cpp.o"
  "CMakeFiles/sinkhole_widgets.dir/RecordingCanvas.cpp.o.d"
  "CMakeFiles/sinkhole_widgets.dir/RectTransform.cpp.o"
  "CMakeFiles/sinkhole_widgets.dir/RectTransform.cpp.o.d"
  "CMakeFiles/sinkhole_widgets.dir/UiCanvas.cpp.o"
  "CMakeFiles/sinkhole_widgets.dir/UiCanvas.cpp.o.d"
  "CMakeFiles/sinkhole_widgets.dir/WidgetRegistry.cpp.o"
  "CMakeFiles/sinkhole_widgets.dir/WidgetRegistry.cpp.o.d"
  "CMakeFiles/sinkhole_widgets.dir/WidgetSystem.cpp.o"
  "CMakeFiles/sinkhole_widgets.dir/WidgetSystem.cpp.o.d"
  "libsinkhole_widgets.a"
  "libsinkhole_widgets.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_widgets.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
