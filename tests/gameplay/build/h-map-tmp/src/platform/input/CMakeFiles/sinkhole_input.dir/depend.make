# Empty dependencies file for sinkhole_input.
# This may be replaced when dependencies are built.
