file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_audio.dir/MixerAudioBackend.cpp.o"
  "CMakeFiles/sinkhole_audio.dir/MixerAudioBackend.cpp.o.d"
  "CMakeFiles/sinkhole_audio.dir/RecordingAudioBackend.cpp.o"
  "CMakeFiles/sinkhole_audio.dir/RecordingAudioBackend.cpp.o.d"
  "libsinkhole_audio.a"
  "libsinkhole_audio.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_audio.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
