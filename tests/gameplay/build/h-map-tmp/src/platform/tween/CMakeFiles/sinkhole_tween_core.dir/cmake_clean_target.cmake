file(REMOVE_RECURSE
  "libsinkhole_tween_core.a"
)
