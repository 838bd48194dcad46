file(REMOVE_RECURSE
  "CMakeFiles/teste_cabecalho_c.dir/cabecalho/cabecalho.c.o"
  "CMakeFiles/teste_cabecalho_c.dir/cabecalho/cabecalho.c.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang C)
  include(CMakeFiles/teste_cabecalho_c.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
