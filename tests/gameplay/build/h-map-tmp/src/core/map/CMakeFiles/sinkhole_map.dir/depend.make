# Empty dependencies file for sinkhole_map.
# This may be replaced when dependencies are built.
