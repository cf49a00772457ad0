file(REMOVE_RECURSE
  "libsinkhole_haptics.a"
)
