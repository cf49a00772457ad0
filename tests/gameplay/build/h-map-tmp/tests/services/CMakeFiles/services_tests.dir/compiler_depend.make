# Empty compiler generated dependencies file for services_tests.
# This may be replaced when dependencies are built.
