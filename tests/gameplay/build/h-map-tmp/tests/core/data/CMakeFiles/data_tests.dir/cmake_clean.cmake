file(REMOVE_RECURSE
  "../../../bin/data_tests"
  "../../../bin/data_tests.pdb"
  "CMakeFiles/data_tests.dir/CrashSaveTest.cpp.o"
  "CMakeFiles/data_tests.dir/CrashSaveTest.cpp.o.d"
  "CMakeFiles/data_tests.dir/DatabaseTest.cpp.o"
  "CMakeFiles/data_tests.dir/DatabaseTest.cpp.o.d"
  "CMakeFiles/data_tests.dir/DateTimeTest.cpp.o"
  "CMakeFiles/data_tests.dir/DateTimeTest.cpp.o.d"
  "CMakeFiles/data_tests.dir/RecordJsonTest.cpp.o"
  "CMakeFiles/data_tests.dir/RecordJsonTest.cpp.o.d"
  "data_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/data_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
