# Empty dependencies file for sinkhole.
# This may be replaced when dependencies are built.
