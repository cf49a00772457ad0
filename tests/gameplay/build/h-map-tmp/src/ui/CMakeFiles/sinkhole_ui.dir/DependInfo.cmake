
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/ui/AnimSettings.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/AnimSettings.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/AnimSettings.cpp.o.d"
  "/tmp/hmap-src/src/ui/AudioAssistant.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/AudioAssistant.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/AudioAssistant.cpp.o.d"
  "/tmp/hmap-src/src/ui/ButtonAnim.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/ButtonAnim.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/ButtonAnim.cpp.o.d"
  "/tmp/hmap-src/src/ui/DemoPopup.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/DemoPopup.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/DemoPopup.cpp.o.d"
  "/tmp/hmap-src/src/ui/GUIManager.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/GUIManager.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/GUIManager.cpp.o.d"
  "/tmp/hmap-src/src/ui/GUIManagerAnims.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/GUIManagerAnims.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/GUIManagerAnims.cpp.o.d"
  "/tmp/hmap-src/src/ui/GameHelper.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/GameHelper.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/GameHelper.cpp.o.d"
  "/tmp/hmap-src/src/ui/PanelAnim.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/PanelAnim.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/PanelAnim.cpp.o.d"
  "/tmp/hmap-src/src/ui/QFButton.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/QFButton.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/QFButton.cpp.o.d"
  "/tmp/hmap-src/src/ui/QFVibrate.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/QFVibrate.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/QFVibrate.cpp.o.d"
  "/tmp/hmap-src/src/ui/ScreenDemoShop.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/ScreenDemoShop.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/ScreenDemoShop.cpp.o.d"
  "/tmp/hmap-src/src/ui/SoundTable.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/SoundTable.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/SoundTable.cpp.o.d"
  "/tmp/hmap-src/src/ui/SoundTypes.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/SoundTypes.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/SoundTypes.cpp.o.d"
  "/tmp/hmap-src/src/ui/TweenDriver.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/TweenDriver.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/TweenDriver.cpp.o.d"
  "/tmp/hmap-src/src/ui/UILoading.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/UILoading.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/UILoading.cpp.o.d"
  "/tmp/hmap-src/src/ui/UIPanel.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/UIPanel.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/UIPanel.cpp.o.d"
  "/tmp/hmap-src/src/ui/UiBootstrap.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/UiBootstrap.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/UiBootstrap.cpp.o.d"
  "/tmp/hmap-src/src/ui/UiFields.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/UiFields.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/UiFields.cpp.o.d"
  "/tmp/hmap-src/src/ui/UiPanelType.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/UiPanelType.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/UiPanelType.cpp.o.d"
  "/tmp/hmap-src/src/ui/UiRegistry.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/UiRegistry.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/UiRegistry.cpp.o.d"
  "/tmp/hmap-src/src/ui/UiTweens.cpp" "src/ui/CMakeFiles/sinkhole_ui.dir/UiTweens.cpp.o" "gcc" "src/ui/CMakeFiles/sinkhole_ui.dir/UiTweens.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/ui/CMakeFiles/sinkhole_widgets.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/reactive/CMakeFiles/sinkhole_reactive.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/audio/CMakeFiles/sinkhole_audio.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/haptics/CMakeFiles/sinkhole_haptics.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
