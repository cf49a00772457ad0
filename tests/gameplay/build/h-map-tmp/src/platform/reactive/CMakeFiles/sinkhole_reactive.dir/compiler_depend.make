# Empty compiler generated dependencies file for sinkhole_reactive.
# This may be replaced when dependencies are built.
