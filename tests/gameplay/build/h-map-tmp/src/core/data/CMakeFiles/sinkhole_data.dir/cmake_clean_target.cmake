file(REMOVE_RECURSE
  "libsinkhole_data.a"
)
