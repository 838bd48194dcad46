# Empty compiler generated dependencies file for teste_cabecalho_c.
# This may be replaced when dependencies are built.
