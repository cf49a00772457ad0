# Empty compiler generated dependencies file for sinkhole_tune_level.
# This may be replaced when dependencies are built.
