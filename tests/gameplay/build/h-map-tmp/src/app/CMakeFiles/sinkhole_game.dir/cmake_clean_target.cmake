file(REMOVE_RECURSE
  "libsinkhole_game.a"
)
