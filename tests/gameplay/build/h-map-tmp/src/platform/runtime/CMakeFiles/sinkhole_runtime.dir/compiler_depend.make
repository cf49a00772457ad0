# Empty compiler generated dependencies file for sinkhole_runtime.
# This may be replaced when dependencies are built.
