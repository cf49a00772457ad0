# Empty dependencies file for sinkhole_util.
# This may be replaced when dependencies are built.
