file(REMOVE_RECURSE
  "libsinkhole_ui.a"
)
