file(REMOVE_RECURSE
  "libsinkhole_util.a"
)
