file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_services.dir/GameServiceSet.cpp.o"
  "CMakeFiles/sinkhole_services.dir/GameServiceSet.cpp.o.d"
  "CMakeFiles/sinkhole_services.dir/LogAnalytics.cpp.o"
  "CMakeFiles/sinkhole_services.dir/LogAnalytics.cpp.o.d"
  "CMakeFiles/sinkhole_services.dir/RemoteConfigManager.cpp.o"
  "CMakeFiles/sinkhole_services.dir/RemoteConfigManager.cpp.o.d"
  "CMakeFiles/sinkhole_services.dir/UnavailableServices.cpp.o"
  "CMakeFiles/sinkhole_services.dir/UnavailableServices.cpp.o.d"
  "libsinkhole_services.a"
  "libsinkhole_services.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_services.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
