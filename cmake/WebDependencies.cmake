# Wraps the WebAssembly builds of the libraries (made by scripts/web-deps.sh) as the targets the native build uses.
if(NOT SINKHOLE_WEB_PREFIX OR NOT EXISTS "${SINKHOLE_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "SINKHOLE_WEB_PREFIX must name the folder scripts/web-deps.sh printed")
endif()
set(_web_inc "${SINKHOLE_WEB_PREFIX}/include")
set(_web_lib "${SINKHOLE_WEB_PREFIX}/lib")

function(sinkhole_web_target name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARG_INCLUDES)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
                                             INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${ARG_INCLUDES}")
  endif()
  if(ARG_LIBS)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARG_LIBS}")
  endif()
  if(ARG_OPTIONS)
    set_target_properties(${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "${ARG_OPTIONS}")
  endif()
endfunction()

sinkhole_web_target(SDL2::SDL2 INCLUDES "${_web_inc}/SDL2" LIBS "${_web_lib}/libSDL2.a")
sinkhole_web_target(SDL2_mixer::SDL2_mixer INCLUDES "${_web_inc}/SDL2" LIBS "${_web_lib}/libSDL2_mixer.a;SDL2::SDL2")
sinkhole_web_target(glm::glm INCLUDES "${_web_inc}")
sinkhole_web_target(nlohmann_json::nlohmann_json INCLUDES "${_web_inc}")
sinkhole_web_target(SQLite::SQLite3 INCLUDES "${_web_inc}" LIBS "${_web_lib}/libsqlite3.a")
sinkhole_web_target(Threads::Threads)
# OpenGL ES 3 (WebGL 2) comes with emscripten; a small epoxy/gl.h stands in for libepoxy.
sinkhole_web_target(PkgConfig::EPOXY INCLUDES "${PROJECT_SOURCE_DIR}/cmake/web/include")
sinkhole_web_target(PkgConfig::BULLET INCLUDES "${_web_inc}/bullet"
  LIBS "${_web_lib}/libBulletDynamics.a;${_web_lib}/libBulletCollision.a;${_web_lib}/libLinearMath.a")
sinkhole_web_target(PkgConfig::IMGUI INCLUDES "${_web_inc}/imgui" LIBS "${_web_lib}/libimgui.a;SDL2::SDL2")
# Debian's libstb.so holds stb's implementations on the desktop; the web build compiles them itself.
add_library(sinkhole_stb_impl STATIC ${PROJECT_SOURCE_DIR}/cmake/web/StbImplementation.c)
target_include_directories(sinkhole_stb_impl SYSTEM PUBLIC "${_web_inc}/stb")
sinkhole_web_target(PkgConfig::STB INCLUDES "${_web_inc}/stb" LIBS sinkhole_stb_impl)

add_library(sinkhole_cli11 INTERFACE)
target_include_directories(sinkhole_cli11 SYSTEM INTERFACE "${_web_inc}")
