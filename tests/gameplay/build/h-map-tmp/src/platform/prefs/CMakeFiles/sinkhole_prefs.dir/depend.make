# Empty dependencies file for sinkhole_prefs.
# This may be replaced when dependencies are built.
