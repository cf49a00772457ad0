# Empty compiler generated dependencies file for sinkhole_config.
# This may be replaced when dependencies are built.
