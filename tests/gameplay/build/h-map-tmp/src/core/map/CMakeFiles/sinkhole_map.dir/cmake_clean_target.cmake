file(REMOVE_RECURSE
  "libsinkhole_map.a"
)
