# Empty dependencies file for exemplo_host.
# This may be replaced when dependencies are built.
