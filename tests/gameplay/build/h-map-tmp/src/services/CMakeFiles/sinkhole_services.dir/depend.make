# Empty dependencies file for sinkhole_services.
# This may be replaced when dependencies are built.
