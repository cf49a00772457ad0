file(REMOVE_RECURSE
  "libsinkhole_audio.a"
)
