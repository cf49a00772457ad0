file(REMOVE_RECURSE
  "libsinkhole_scene.a"
)
