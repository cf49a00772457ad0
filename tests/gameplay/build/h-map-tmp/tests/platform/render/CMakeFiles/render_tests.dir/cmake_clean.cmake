file(REMOVE_RECURSE
  "../../../bin/render_tests"
  "../../../bin/render_tests.pdb"
  "CMakeFiles/render_tests.dir/CameraTest.cpp.o"
  "CMakeFiles/render_tests.dir/CameraTest.cpp.o.d"
  "CMakeFiles/render_tests.dir/DrawListTest.cpp.o"
  "CMakeFiles/render_tests.dir/DrawListTest.cpp.o.d"
  "CMakeFiles/render_tests.dir/GlRendererTest.cpp.o"
  "CMakeFiles/render_tests.dir/GlRendererTest.cpp.o.d"
  "CMakeFiles/render_tests.dir/GlTestContext.cpp.o"
  "CMakeFiles/render_tests.dir/GlTestContext.cpp.o.d"
  "CMakeFiles/render_tests.dir/ParticlesTest.cpp.o"
  "CMakeFiles/render_tests.dir/ParticlesTest.cpp.o.d"
  "CMakeFiles/render_tests.dir/PrimitivesTest.cpp.o"
  "CMakeFiles/render_tests.dir/PrimitivesTest.cpp.o.d"
  "CMakeFiles/render_tests.dir/ShadowFitTest.cpp.o"
  "CMakeFiles/render_tests.dir/ShadowFitTest.cpp.o.d"
  "CMakeFiles/render_tests.dir/VirtualCameraTest.cpp.o"
  "CMakeFiles/render_tests.dir/VirtualCameraTest.cpp.o.d"
  "render_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/render_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
