# Empty dependencies file for sinkhole_audio.
# This may be replaced when dependencies are built.
