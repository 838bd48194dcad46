# Empty dependencies file for teste_motor.
# This may be replaced when dependencies are built.
