# Warning flags and sanitizer switches shared by every target of the project.
add_library(sinkhole_options INTERFACE)
target_compile_options(sinkhole_options INTERFACE -Wall -Wextra)
if(SINKHOLE_WERROR)
  target_compile_options(sinkhole_options INTERFACE -Werror)
endif()
if(SINKHOLE_SANITIZE)
  target_compile_options(sinkhole_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(sinkhole_options INTERFACE -fsanitize=address,undefined)
endif()
