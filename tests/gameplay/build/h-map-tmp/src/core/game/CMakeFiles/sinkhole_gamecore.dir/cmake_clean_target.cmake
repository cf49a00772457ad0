file(REMOVE_RECURSE
  "libsinkhole_gamecore.a"
)
