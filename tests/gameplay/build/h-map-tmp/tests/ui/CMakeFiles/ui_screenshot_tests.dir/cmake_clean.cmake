file(REMOVE_RECURSE
  "../../bin/ui_screenshot_tests"
  "../../bin/ui_screenshot_tests.pdb"
  "CMakeFiles/ui_screenshot_tests.dir/UiScreenshotTest.cpp.o"
  "CMakeFiles/ui_screenshot_tests.dir/UiScreenshotTest.cpp.o.d"
  "ui_screenshot_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ui_screenshot_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
