file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_reactive.dir/SubscriptionBag.cpp.o"
  "CMakeFiles/sinkhole_reactive.dir/SubscriptionBag.cpp.o.d"
  "libsinkhole_reactive.a"
  "libsinkhole_reactive.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_reactive.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
