
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/core/game/ApplicationEvents.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/ApplicationEvents.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/ApplicationEvents.cpp.o.d"
  "/tmp/hmap-src/src/core/game/ConfigLink.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/ConfigLink.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/ConfigLink.cpp.o.d"
  "/tmp/hmap-src/src/core/game/GameApp.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/GameApp.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/GameApp.cpp.o.d"
  "/tmp/hmap-src/src/core/game/GameConst.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/GameConst.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/GameConst.cpp.o.d"
  "/tmp/hmap-src/src/core/game/GameManager.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/GameManager.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/GameManager.cpp.o.d"
  "/tmp/hmap-src/src/core/game/GameManagerAds.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/GameManagerAds.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/GameManagerAds.cpp.o.d"
  "/tmp/hmap-src/src/core/game/LoadingManager.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/LoadingManager.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/LoadingManager.cpp.o.d"
  "/tmp/hmap-src/src/core/game/QFGameSetting.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/QFGameSetting.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/QFGameSetting.cpp.o.d"
  "/tmp/hmap-src/src/core/game/RuntimeData.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/RuntimeData.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/RuntimeData.cpp.o.d"
  "/tmp/hmap-src/src/core/game/SavedSettingSource.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/SavedSettingSource.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/SavedSettingSource.cpp.o.d"
  "/tmp/hmap-src/src/core/game/Singleton.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/Singleton.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/Singleton.cpp.o.d"
  "/tmp/hmap-src/src/core/game/StandInLot.cpp" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/StandInLot.cpp.o" "gcc" "src/core/game/CMakeFiles/sinkhole_gamecore.dir/StandInLot.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/runtime/CMakeFiles/sinkhole_runtime.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/reactive/CMakeFiles/sinkhole_reactive.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/time/CMakeFiles/sinkhole_time.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/data/CMakeFiles/sinkhole_data.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/prefs/CMakeFiles/sinkhole_prefs.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/config/CMakeFiles/sinkhole_config.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/services/CMakeFiles/sinkhole_services.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/ui/CMakeFiles/sinkhole_ui.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/physics/CMakeFiles/sinkhole_physics.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/input/CMakeFiles/sinkhole_input.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/app/CMakeFiles/sinkhole_app.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/core/util/CMakeFiles/sinkhole_util.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/tween/CMakeFiles/sinkhole_tween_core.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/ui/CMakeFiles/sinkhole_widgets.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/audio/CMakeFiles/sinkhole_audio.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/haptics/CMakeFiles/sinkhole_haptics.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
