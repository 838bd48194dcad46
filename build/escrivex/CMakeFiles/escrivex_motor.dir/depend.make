# Empty dependencies file for escrivex_motor.
# This may be replaced when dependencies are built.
