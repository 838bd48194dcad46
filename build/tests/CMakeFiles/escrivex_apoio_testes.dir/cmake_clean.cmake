file(REMOVE_RECURSE
  "CMakeFiles/escrivex_apoio_testes.dir/apoio/apoio.cpp.o"
  "CMakeFiles/escrivex_apoio_testes.dir/apoio/apoio.cpp.o.d"
  "libescrivex_apoio_testes.a"
  "libescrivex_apoio_testes.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/escrivex_apoio_testes.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
