# Empty dependencies file for sinkhole_widgets.
# This may be replaced when dependencies are built.
