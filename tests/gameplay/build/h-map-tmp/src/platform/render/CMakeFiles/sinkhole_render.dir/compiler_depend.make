# Empty compiler generated dependencies file for sinkhole_render.
# This may be replaced when dependencies are built.
