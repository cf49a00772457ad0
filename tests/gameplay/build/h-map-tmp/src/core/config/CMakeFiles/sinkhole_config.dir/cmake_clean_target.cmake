file(REMOVE_RECURSE
  "libsinkhole_config.a"
)
