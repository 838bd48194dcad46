# Empty dependencies file for escrivex.
# This may be replaced when dependencies are built.
