file(REMOVE_RECURSE
  "CMakeFiles/escrivex_motor.dir/engine/esqueleto.cpp.o"
  "CMakeFiles/escrivex_motor.dir/engine/esqueleto.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/engine/exportacoes.cpp.o"
  "CMakeFiles/escrivex_motor.dir/engine/exportacoes.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/engine/geracao.cpp.o"
  "CMakeFiles/escrivex_motor.dir/engine/geracao.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/engine/normalizacao.cpp.o"
  "CMakeFiles/escrivex_motor.dir/engine/normalizacao.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/engine/registro.cpp.o"
  "CMakeFiles/escrivex_motor.dir/engine/registro.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/engine/saida.cpp.o"
  "CMakeFiles/escrivex_motor.dir/engine/saida.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/engine/texto.cpp.o"
  "CMakeFiles/escrivex_motor.dir/engine/texto.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/platform/arquivos_posix.cpp.o"
  "CMakeFiles/escrivex_motor.dir/platform/arquivos_posix.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/platform/datas.cpp.o"
  "CMakeFiles/escrivex_motor.dir/platform/datas.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/platform/mensagem.cpp.o"
  "CMakeFiles/escrivex_motor.dir/platform/mensagem.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/platform/numeros_posix.cpp.o"
  "CMakeFiles/escrivex_motor.dir/platform/numeros_posix.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/records/catalogo_registros.cpp.o"
  "CMakeFiles/escrivex_motor.dir/records/catalogo_registros.cpp.o.d"
  "CMakeFiles/escrivex_motor.dir/records/exportacoes.cpp.o"
  "CMakeFiles/escrivex_motor.dir/records/exportacoes.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/escrivex_motor.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
