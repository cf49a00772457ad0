file(REMOVE_RECURSE
  "libsinkhole_input.a"
)
