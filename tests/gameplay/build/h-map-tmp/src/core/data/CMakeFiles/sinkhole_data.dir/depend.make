# Empty dependencies file for sinkhole_data.
# This may be replaced when dependencies are built.
