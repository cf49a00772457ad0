file(REMOVE_RECURSE
  "libsinkhole_log.a"
)
