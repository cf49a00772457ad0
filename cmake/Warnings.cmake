# Warning flags and sanitizer switches shared by every target of the project.
add_library(sinkhole_options INTERFACE)
target_compile_options(sinkhole_options INTERFACE -Wall -Wextra)
# g++ 12 reports std::string concatenation inside libstdc++ as an overlapping memcpy at -O2 and above
# (a known false positive of that release); the warning is kept for every other compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(sinkhole_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
endif()
if(SINKHOLE_WERROR)
  target_compile_options(sinkhole_options INTERFACE -Werror)
endif()
if(SINKHOLE_SANITIZE)
  target_compile_options(sinkhole_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(sinkhole_options INTERFACE -fsanitize=address,undefined)
endif()
