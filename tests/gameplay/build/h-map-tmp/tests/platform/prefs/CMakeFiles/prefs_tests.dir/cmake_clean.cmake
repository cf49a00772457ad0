file(REMOVE_RECURSE
  "../../../bin/prefs_tests"
  "../../../bin/prefs_tests.pdb"
  "CMakeFiles/prefs_tests.dir/PreferenceStoreTest.cpp.o"
  "CMakeFiles/prefs_tests.dir/PreferenceStoreTest.cpp.o.d"
  "CMakeFiles/prefs_tests.dir/SqlitePreferenceStoreTest.cpp.o"
  "CMakeFiles/prefs_tests.dir/SqlitePreferenceStoreTest.cpp.o.d"
  "prefs_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/prefs_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
