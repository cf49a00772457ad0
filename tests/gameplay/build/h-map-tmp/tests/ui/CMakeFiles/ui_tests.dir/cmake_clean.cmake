file(REMOVE_RECURSE
  "../../bin/ui_tests"
  "../../bin/ui_tests.pdb"
  "CMakeFiles/ui_tests.dir/AnimatorTest.cpp.o"
  "CMakeFiles/ui_tests.dir/AnimatorTest.cpp.o.d"
  "CMakeFiles/ui_tests.dir/AudioTest.cpp.o"
  "CMakeFiles/ui_tests.dir/AudioTest.cpp.o.d"
  "CMakeFiles/ui_tests.dir/CountersTest.cpp.o"
  "CMakeFiles/ui_tests.dir/CountersTest.cpp.o.d"
  "CMakeFiles/ui_tests.dir/GUIManagerTest.cpp.o"
  "CMakeFiles/ui_tests.dir/GUIManagerTest.cpp.o.d"
  "CMakeFiles/ui_tests.dir/PanelTemplatesTest.cpp.o"
  "CMakeFiles/ui_tests.dir/PanelTemplatesTest.cpp.o.d"
  "ui_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ui_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
