
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/ui/AnimatorTest.cpp" "tests/ui/CMakeFiles/ui_tests.dir/AnimatorTest.cpp.o" "gcc" "tests/ui/CMakeFiles/ui_tests.dir/AnimatorTest.cpp.o.d"
  "/tmp/hmap-src/tests/ui/AudioTest.cpp" "tests/ui/CMakeFiles/ui_tests.dir/AudioTest.cpp.o" "gcc" "tests/ui/CMakeFiles/ui_tests.dir/AudioTest.cpp.o.d"
  "/tmp/hmap-src/tests/ui/CountersTest.cpp" "tests/ui/CMakeFiles/ui_tests.dir/CountersTest.cpp.o" "gcc" "tests/ui/CMakeFiles/ui_tests.dir/CountersTest.cpp.o.d"
  "/tmp/hmap-src/tests/ui/GUIManagerTest.cpp" "tests/ui/CMakeFiles/ui_tests.dir/GUIManagerTest.cpp.o" "gcc" "tests/ui/CMakeFiles/ui_tests.dir/GUIManagerTest.cpp.o.d"
  "/tmp/hmap-src/tests/ui/PanelTemplatesTest.cpp" "tests/ui/CMakeFiles/ui_tests.dir/PanelTemplatesTest.cpp.o" "gcc" "tests/ui/CMakeFiles/ui_tests.dir/PanelTemplatesTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/ui/CMakeFiles/sinkhole_ui.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/ui/CMakeFiles/sinkhole_widgets.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/reactive/CMakeFiles/sinkhole_reactive.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/audio/CMakeFiles/sinkhole_audio.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/haptics/CMakeFiles/sinkhole_haptics.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
