file(REMOVE_RECURSE
  "libsinkhole_app.a"
)
