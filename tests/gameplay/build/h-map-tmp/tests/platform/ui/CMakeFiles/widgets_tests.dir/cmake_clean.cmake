file(REMOVE_RECURSE
  "../../../bin/widgets_tests"
  "../../../bin/widgets_tests.pdb"
  "CMakeFiles/widgets_tests.dir/WidgetTest.cpp.o"
  "CMakeFiles/widgets_tests.dir/WidgetTest.cpp.o.d"
  "widgets_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/widgets_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
