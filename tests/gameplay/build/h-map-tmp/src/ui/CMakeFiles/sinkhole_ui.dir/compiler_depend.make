# Empty compiler generated dependencies file for sinkhole_ui.
# This may be replaced when dependencies are built.
