file(REMOVE_RECURSE
  "libsinkhole_services.a"
)
