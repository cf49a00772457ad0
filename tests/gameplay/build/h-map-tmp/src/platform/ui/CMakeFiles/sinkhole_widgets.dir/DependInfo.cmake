
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/platform/ui/Button.cpp" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/Button.cpp.o" "gcc" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/Button.cpp.o.d"
  "/tmp/hmap-src/src/platform/ui/Graphic.cpp" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/Graphic.cpp.o" "gcc" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/Graphic.cpp.o.d"
  "/tmp/hmap-src/src/platform/ui/IconLibrary.cpp" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/IconLibrary.cpp.o" "gcc" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/IconLibrary.cpp.o.d"
  "/tmp/hmap-src/src/platform/ui/Image.cpp" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/Image.cpp.o" "gcc" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/Image.cpp.o.d"
  "/tmp/hmap-src/src/platform/ui/Label.cpp" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/Label.cpp.o" "gcc" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/Label.cpp.o.d"
  "/tmp/hmap-src/src/platform/ui/RecordingCanvas.cpp" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/RecordingCanvas.cpp.o" "gcc" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/RecordingCanvas.cpp.o.d"
  "/tmp/hmap-src/src/platform/ui/RectTransform.cpp" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/RectTransform.cpp.o" "gcc" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/RectTransform.cpp.o.d"
  "/tmp/hmap-src/src/platform/ui/UiCanvas.cpp" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/UiCanvas.cpp.o" "gcc" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/UiCanvas.cpp.o.d"
  "/tmp/hmap-src/src/platform/ui/WidgetRegistry.cpp" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/WidgetRegistry.cpp.o" "gcc" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/WidgetRegistry.cpp.o.d"
  "/tmp/hmap-src/src/platform/ui/WidgetSystem.cpp" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/WidgetSystem.cpp.o" "gcc" "src/platform/ui/CMakeFiles/sinkhole_widgets.dir/WidgetSystem.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
