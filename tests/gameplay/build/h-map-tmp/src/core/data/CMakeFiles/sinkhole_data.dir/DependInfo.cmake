
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/tmp/hmap-src/src/core/data/Database.cpp" "src/core/data/CMakeFiles/sinkhole_data.dir/Database.cpp.o" "gcc" "src/core/data/CMakeFiles/sinkhole_data.dir/Database.cpp.o.d"
  "/tmp/hmap-src/src/core/data/DateTime.cpp" "src/core/data/CMakeFiles/sinkhole_data.dir/DateTime.cpp.o" "gcc" "src/core/data/CMakeFiles/sinkhole_data.dir/DateTime.cpp.o.d"
  "/tmp/hmap-src/src/core/data/EnumNames.cpp" "src/core/data/CMakeFiles/sinkhole_data.dir/EnumNames.cpp.o" "gcc" "src/core/data/CMakeFiles/sinkhole_data.dir/EnumNames.cpp.o.d"
  "/tmp/hmap-src/src/core/data/GameData.cpp" "src/core/data/CMakeFiles/sinkhole_data.dir/GameData.cpp.o" "gcc" "src/core/data/CMakeFiles/sinkhole_data.dir/GameData.cpp.o.d"
  "/tmp/hmap-src/src/core/data/JsonMembers.cpp" "src/core/data/CMakeFiles/sinkhole_data.dir/JsonMembers.cpp.o" "gcc" "src/core/data/CMakeFiles/sinkhole_data.dir/JsonMembers.cpp.o.d"
  "/tmp/hmap-src/src/core/data/JsonTree.cpp" "src/core/data/CMakeFiles/sinkhole_data.dir/JsonTree.cpp.o" "gcc" "src/core/data/CMakeFiles/sinkhole_data.dir/JsonTree.cpp.o.d"
  "/tmp/hmap-src/src/core/data/JsonWriter.cpp" "src/core/data/CMakeFiles/sinkhole_data.dir/JsonWriter.cpp.o" "gcc" "src/core/data/CMakeFiles/sinkhole_data.dir/JsonWriter.cpp.o.d"
  "/tmp/hmap-src/src/core/data/RecordReader.cpp" "src/core/data/CMakeFiles/sinkhole_data.dir/RecordReader.cpp.o" "gcc" "src/core/data/CMakeFiles/sinkhole_data.dir/RecordReader.cpp.o.d"
  "/tmp/hmap-src/src/core/data/RecordWriter.cpp" "src/core/data/CMakeFiles/sinkhole_data.dir/RecordWriter.cpp.o" "gcc" "src/core/data/CMakeFiles/sinkhole_data.dir/RecordWriter.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/log/CMakeFiles/sinkhole_log.dir/DependInfo.cmake"
  "/work/main/tests/gameplay/build/h-map-tmp/src/platform/prefs/CMakeFiles/sinkhole_prefs.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
