file(REMOVE_RECURSE
  "libsinkhole_gameplay.a"
)
