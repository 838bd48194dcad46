file(REMOVE_RECURSE
  "CMakeFiles/teste_motor.dir/motor/esqueleto_test.cpp.o"
  "CMakeFiles/teste_motor.dir/motor/esqueleto_test.cpp.o.d"
  "CMakeFiles/teste_motor.dir/motor/geracao_test.cpp.o"
  "CMakeFiles/teste_motor.dir/motor/geracao_test.cpp.o.d"
  "CMakeFiles/teste_motor.dir/motor/normalizacao_test.cpp.o"
  "CMakeFiles/teste_motor.dir/motor/normalizacao_test.cpp.o.d"
  "CMakeFiles/teste_motor.dir/motor/saida_test.cpp.o"
  "CMakeFiles/teste_motor.dir/motor/saida_test.cpp.o.d"
  "CMakeFiles/teste_motor.dir/motor/texto_test.cpp.o"
  "CMakeFiles/teste_motor.dir/motor/texto_test.cpp.o.d"
  "teste_motor"
  "teste_motor.pdb"
  "teste_motor[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/teste_motor.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
