# Empty dependencies file for sinkhole_haptics.
# This may be replaced when dependencies are built.
