file(REMOVE_RECURSE
  "libsinkhole_time.a"
)
