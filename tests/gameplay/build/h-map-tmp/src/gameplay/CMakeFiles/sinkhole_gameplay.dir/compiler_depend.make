# Empty compiler generated dependencies file for sinkhole_gameplay.
# This may be replaced when dependencies are built.
