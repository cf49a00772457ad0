# Packaging.cmake: what `cmake --install` lays out beside the game (desktop entry, the icon drawn by
# sinkhole_make_icon) and the Debian package CPack makes of it.
include(GNUInstallDirs)

add_executable(sinkhole_make_icon ${CMAKE_CURRENT_LIST_DIR}/MakeIcon.cpp)
target_link_libraries(sinkhole_make_icon PRIVATE PkgConfig::STB)
set(SINKHOLE_ICON ${CMAKE_BINARY_DIR}/packaging/sinkhole.png)
add_custom_command(OUTPUT ${SINKHOLE_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND sinkhole_make_icon ${SINKHOLE_ICON} 256
  DEPENDS sinkhole_make_icon
  COMMENT "Drawing the game's icon")
add_custom_target(sinkhole_icon ALL DEPENDS ${SINKHOLE_ICON})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/sinkhole.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SINKHOLE_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sinkhole)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Sinkhole developers <sinkhole@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual 3D game: steer a hole that swallows a town")
set(CPACK_PACKAGE_DESCRIPTION "Steer a hole across a town, swallow the props that fit, sell them, upgrade the hole and move on from map to map, in a portrait window. sinkhole --headless --bot --levels 1 lets the autopilot play the first level without one.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the executable links come from dpkg-shlibdeps; the fonts and Mesa's drivers are
# opened at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1-mesa-dri, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comfortaa")
set(CPACK_STRIP_FILES ON)
# Only the game: tests and benchmarks install nothing, so the package holds the executable, its data,
# the desktop entry and the icon.
include(CPack)
