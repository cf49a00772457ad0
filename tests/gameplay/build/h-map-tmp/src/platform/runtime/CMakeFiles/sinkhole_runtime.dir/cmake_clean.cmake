file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_runtime.dir/Component.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/Component.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/ComponentRegistry.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/ComponentRegistry.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/GameObject.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/GameObject.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/ObjectPool.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/ObjectPool.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/Ref.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/Ref.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/SceneManager.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/SceneManager.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/StaticReset.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/StaticReset.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/Template.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/Template.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/TemplateLibrary.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/TemplateLibrary.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/Transform.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/Transform.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/World.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/World.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/WorldInstantiate.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/WorldInstantiate.cpp.o.d"
  "CMakeFiles/sinkhole_runtime.dir/WorldLifecycle.cpp.o"
  "CMakeFiles/sinkhole_runtime.dir/WorldLifecycle.cpp.o.d"
  "libsinkhole_runtime.a"
  "libsinkhole_runtime.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_runtime.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
