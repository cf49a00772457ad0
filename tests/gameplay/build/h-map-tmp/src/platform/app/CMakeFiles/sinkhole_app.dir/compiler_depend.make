# Empty compiler generated dependencies file for sinkhole_app.
# This may be replaced when dependencies are built.
