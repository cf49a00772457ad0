file(REMOVE_RECURSE
  "libsinkhole_widgets.a"
)
