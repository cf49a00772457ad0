file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_prefs.dir/IPreferenceStore.cpp.o"
  "CMakeFiles/sinkhole_prefs.dir/IPreferenceStore.cpp.o.d"
  "CMakeFiles/sinkhole_prefs.dir/MemoryPreferenceStore.cpp.o"
  "CMakeFiles/sinkhole_prefs.dir/MemoryPreferenceStore.cpp.o.d"
  "CMakeFiles/sinkhole_prefs.dir/SqlitePreferenceStore.cpp.o"
  "CMakeFiles/sinkhole_prefs.dir/SqlitePreferenceStore.cpp.o.d"
  "libsinkhole_prefs.a"
  "libsinkhole_prefs.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_prefs.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
