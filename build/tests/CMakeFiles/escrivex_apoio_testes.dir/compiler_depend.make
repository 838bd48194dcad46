# Empty compiler generated dependencies file for escrivex_apoio_testes.
# This may be replaced when dependencies are built.
