
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/tests/core/game/InterstitialTest.cpp" "tests/core/game/CMakeFiles/gamecore_tests.dir/InterstitialTest.cpp.o" "gcc" "tests/core/game/CMakeFiles/gamecore_tests.dir/InterstitialTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/game/LoadingTest.cpp" "tests/core/game/CMakeFiles/gamecore_tests.dir/LoadingTest.cpp.o" "gcc" "tests/core/game/CMakeFiles/gamecore_tests.dir/LoadingTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/game/RuntimeDataTest.cpp" "tests/core/game/CMakeFiles/gamecore_tests.dir/RuntimeDataTest.cpp.o" "gcc" "tests/core/game/CMakeFiles/gamecore_tests.dir/RuntimeDataTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/game/SettingsTest.cpp" "tests/core/game/CMakeFiles/gamecore_tests.dir/SettingsTest.cpp.o" "gcc" "tests/core/game/CMakeFiles/gamecore_tests.dir/SettingsTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/game/SingletonTest.cpp" "tests/core/game/CMakeFiles/gamecore_tests.dir/SingletonTest.cpp.o" "gcc" "tests/core/game/CMakeFiles/gamecore_tests.dir/SingletonTest.cpp.o.d"
  "/tmp/hmap-src/tests/core/game/StartupTest.cpp" "tests/core/game/CMakeFiles/gamecore_tests.dir/StartupTest.cpp.o" "gcc" "tests/core/game/CMakeFiles/gamecore_tests.dir/StartupTest.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/game/CMakeFiles/sinkhole_gamecore.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/config/CMakeFiles/sinkhole_config.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/util/CMakeFiles/sinkhole_util.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/services/CMakeFiles/sinkhole_services.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/data/CMakeFiles/sinkhole_data.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/prefs/CMakeFiles/sinkhole_prefs.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/ui/CMakeFiles/sinkhole_ui.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/reactive/CMakeFiles/sinkhole_reactive.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/ui/CMakeFiles/sinkhole_widgets.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/physics/CMakeFiles/sinkhole_physics.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/input/CMakeFiles/sinkhole_input.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/app/CMakeFiles/sinkhole_app.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/audio/CMakeFiles/sinkhole_audio.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/haptics/CMakeFiles/sinkhole_haptics.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
