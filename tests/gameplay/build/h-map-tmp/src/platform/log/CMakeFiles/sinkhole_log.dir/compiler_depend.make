# Empty compiler generated dependencies file for sinkhole_log.
# This may be replaced when dependencies are built.
