# Empty dependencies file for sinkhole_map_content.
# This may be replaced when dependencies are built.
