# Empty compiler generated dependencies file for sinkhole_time.
# This may be replaced when dependencies are built.
