# Empty dependencies file for sinkhole_scene.
# This may be replaced when dependencies are built.
