file(REMOVE_RECURSE
  "../../bin/close_window"
  "../../bin/close_window.pdb"
  "CMakeFiles/close_window.dir/close_window.c.o"
  "CMakeFiles/close_window.dir/close_window.c.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang C)
  include(CMakeFiles/close_window.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
