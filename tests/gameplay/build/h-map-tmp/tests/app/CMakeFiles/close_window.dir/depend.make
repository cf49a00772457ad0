# Empty dependencies file for close_window.
# This may be replaced when dependencies are built.
