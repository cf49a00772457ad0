file(REMOVE_RECURSE
  "../../../bin/gamecore_tests"
  "../../../bin/gamecore_tests.pdb"
  "CMakeFiles/gamecore_tests.dir/InterstitialTest.cpp.o"
  "CMakeFiles/gamecore_tests.dir/InterstitialTest.cpp.o.d"
  "CMakeFiles/gamecore_tests.dir/LoadingTest.cpp.o"
  "CMakeFiles/gamecore_tests.dir/LoadingTest.cpp.o.d"
  "CMakeFiles/gamecore_tests.dir/RuntimeDataTest.cpp.o"
  "CMakeFiles/gamecore_tests.dir/RuntimeDataTest.cpp.o.d"
  "CMakeFiles/gamecore_tests.dir/SettingsTest.cpp.o"
  "CMakeFiles/gamecore_tests.dir/SettingsTest.cpp.o.d"
  "CMakeFiles/gamecore_tests.dir/SingletonTest.cpp.o"
  "CMakeFiles/gamecore_tests.dir/SingletonTest.cpp.o.d"
  "CMakeFiles/gamecore_tests.dir/StartupTest.cpp.o"
  "CMakeFiles/gamecore_tests.dir/StartupTest.cpp.o.d"
  "gamecore_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/gamecore_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
