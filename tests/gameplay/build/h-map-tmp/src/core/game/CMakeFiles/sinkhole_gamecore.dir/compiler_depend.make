# Empty compiler generated dependencies file for sinkhole_gamecore.
# This may be replaced when dependencies are built.
