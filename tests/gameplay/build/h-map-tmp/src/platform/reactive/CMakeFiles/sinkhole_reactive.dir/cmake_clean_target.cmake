file(REMOVE_RECURSE
  "libsinkhole_reactive.a"
)
