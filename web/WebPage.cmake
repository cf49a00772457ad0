# The page for phone browsers: link flags of the WebAssembly game, its packed data and fonts, and the hand-written page.
function(sinkhole_web_page target)
  # The game's two faces, at the paths the desktop reads them from. DejaVu (760 KB, only the F1 overlay's
  # face) stays out: the overlay falls back to ImGui's built-in font on the web.
  set(fonts
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf
    /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
  set(packed "--preload-file=${PROJECT_SOURCE_DIR}/data@/data")
  foreach(font IN LISTS fonts)
    list(APPEND packed "--preload-file=${font}@${font}")
  endforeach()
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_sinkhole_report
    --js-library=${PROJECT_SOURCE_DIR}/web/library_sinkhole.js
    -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,addRunDependency,removeRunDependency
    ${packed})
  # Relinks when the data changes.
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${data_files} ${PROJECT_SOURCE_DIR}/web/library_sinkhole.js)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/web/index.html
            $<TARGET_FILE_DIR:${target}>/index.html)
endfunction()
