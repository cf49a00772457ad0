file(REMOVE_RECURSE
  "../../../bin/audio_tests"
  "../../../bin/audio_tests.pdb"
  "CMakeFiles/audio_tests.dir/AudioBackendTest.cpp.o"
  "CMakeFiles/audio_tests.dir/AudioBackendTest.cpp.o.d"
  "audio_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/audio_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
