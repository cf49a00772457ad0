file(REMOVE_RECURSE
  "libsinkhole_runtime.a"
)
