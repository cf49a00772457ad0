file(REMOVE_RECURSE
  "libsinkhole_physics.a"
)
