# Empty dependencies file for sinkhole_game.
# This may be replaced when dependencies are built.
