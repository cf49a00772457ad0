# Empty dependencies file for sinkhole_physics.
# This may be replaced when dependencies are built.
