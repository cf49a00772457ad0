file(REMOVE_RECURSE
  "libsinkhole_prefs.a"
)
