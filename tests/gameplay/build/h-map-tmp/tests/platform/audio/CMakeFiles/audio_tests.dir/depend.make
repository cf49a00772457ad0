# Empty dependencies file for audio_tests.
# This may be replaced when dependencies are built.
