file(REMOVE_RECURSE
  "libsinkhole_tune_level.a"
)
