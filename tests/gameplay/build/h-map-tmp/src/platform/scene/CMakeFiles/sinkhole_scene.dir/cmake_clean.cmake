file(REMOVE_RECURSE
  "CMakeFiles/sinkhole_scene.dir/GroundPatch.cpp.o"
  "CMakeFiles/sinkhole_scene.dir/GroundPatch.cpp.o.d"
  "CMakeFiles/sinkhole_scene.dir/MeshLibrary.cpp.o"
  "CMakeFiles/sinkhole_scene.dir/MeshLibrary.cpp.o.d"
  "CMakeFiles/sinkhole_scene.dir/MeshRenderer.cpp.o"
  "CMakeFiles/sinkhole_scene.dir/MeshRenderer.cpp.o.d"
  "CMakeFiles/sinkhole_scene.dir/MeshShape.cpp.o"
  "CMakeFiles/sinkhole_scene.dir/MeshShape.cpp.o.d"
  "CMakeFiles/sinkhole_scene.dir/RenderSync.cpp.o"
  "CMakeFiles/sinkhole_scene.dir/RenderSync.cpp.o.d"
  "CMakeFiles/sinkhole_scene.dir/SceneComponents.cpp.o"
  "CMakeFiles/sinkhole_scene.dir/SceneComponents.cpp.o.d"
  "libsinkhole_scene.a"
  "libsinkhole_scene.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/sinkhole_scene.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
