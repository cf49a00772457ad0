# Empty dependencies file for sinkhole_tween.
# This may be replaced when dependencies are built.
