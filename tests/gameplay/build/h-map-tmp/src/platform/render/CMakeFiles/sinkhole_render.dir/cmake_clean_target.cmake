file(REMOVE_RECURSE
  "libsinkhole_render.a"
)
