
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/motor/esqueleto_test.cpp" "tests/CMakeFiles/teste_motor.dir/motor/esqueleto_test.cpp.o" "gcc" "tests/CMakeFiles/teste_motor.dir/motor/esqueleto_test.cpp.o.d"
  "/work/main/tests/motor/geracao_test.cpp" "tests/CMakeFiles/teste_motor.dir/motor/geracao_test.cpp.o" "gcc" "tests/CMakeFiles/teste_motor.dir/motor/geracao_test.cpp.o.d"
  "/work/main/tests/motor/normalizacao_test.cpp" "tests/CMakeFiles/teste_motor.dir/motor/normalizacao_test.cpp.o" "gcc" "tests/CMakeFiles/teste_motor.dir/motor/normalizacao_test.cpp.o.d"
  "/work/main/tests/motor/saida_test.cpp" "tests/CMakeFiles/teste_motor.dir/motor/saida_test.cpp.o" "gcc" "tests/CMakeFiles/teste_motor.dir/motor/saida_test.cpp.o.d"
  "/work/main/tests/motor/texto_test.cpp" "tests/CMakeFiles/teste_motor.dir/motor/texto_test.cpp.o" "gcc" "tests/CMakeFiles/teste_motor.dir/motor/texto_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build/tests/CMakeFiles/escrivex_apoio_testes.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
