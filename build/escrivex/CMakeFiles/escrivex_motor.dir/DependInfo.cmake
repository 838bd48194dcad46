
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/escrivex/engine/esqueleto.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/engine/esqueleto.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/engine/esqueleto.cpp.o.d"
  "/work/main/escrivex/engine/exportacoes.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/engine/exportacoes.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/engine/exportacoes.cpp.o.d"
  "/work/main/escrivex/engine/geracao.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/engine/geracao.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/engine/geracao.cpp.o.d"
  "/work/main/escrivex/engine/normalizacao.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/engine/normalizacao.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/engine/normalizacao.cpp.o.d"
  "/work/main/escrivex/engine/registro.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/engine/registro.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/engine/registro.cpp.o.d"
  "/work/main/escrivex/engine/saida.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/engine/saida.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/engine/saida.cpp.o.d"
  "/work/main/escrivex/engine/texto.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/engine/texto.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/engine/texto.cpp.o.d"
  "/work/main/escrivex/platform/arquivos_posix.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/platform/arquivos_posix.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/platform/arquivos_posix.cpp.o.d"
  "/work/main/escrivex/platform/datas.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/platform/datas.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/platform/datas.cpp.o.d"
  "/work/main/escrivex/platform/mensagem.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/platform/mensagem.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/platform/mensagem.cpp.o.d"
  "/work/main/escrivex/platform/numeros_posix.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/platform/numeros_posix.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/platform/numeros_posix.cpp.o.d"
  "/work/main/escrivex/records/catalogo_registros.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/records/catalogo_registros.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/records/catalogo_registros.cpp.o.d"
  "/work/main/escrivex/records/exportacoes.cpp" "escrivex/CMakeFiles/escrivex_motor.dir/records/exportacoes.cpp.o" "gcc" "escrivex/CMakeFiles/escrivex_motor.dir/records/exportacoes.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
