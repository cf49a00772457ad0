# Empty compiler generated dependencies file for sinkhole_tween_core.
# This may be replaced when dependencies are built.
