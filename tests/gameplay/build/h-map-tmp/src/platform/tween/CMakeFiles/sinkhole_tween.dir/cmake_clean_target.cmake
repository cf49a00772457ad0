file(REMOVE_RECURSE
  "libsinkhole_tween.a"
)
