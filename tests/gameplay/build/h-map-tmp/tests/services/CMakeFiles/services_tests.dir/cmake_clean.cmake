file(REMOVE_RECURSE
  "../../bin/services_tests"
  "../../bin/services_tests.pdb"
  "CMakeFiles/services_tests.dir/ServicesTest.cpp.o"
  "CMakeFiles/services_tests.dir/ServicesTest.cpp.o.d"
  "services_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/services_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
