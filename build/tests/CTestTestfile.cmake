# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build/tests/teste_motor[1]_include.cmake")
add_test([=[simbolos_exportados]=] "/usr/bin/cmake" "-DBIBLIOTECA=/work/main/build/escrivex/libescrivex.so.1.2.1" "-DCABECALHO_DIR=/work/main/escrivex/include" "-P" "/work/main/tests/cabecalho/simbolos.cmake")
set_tests_properties([=[simbolos_exportados]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;35;add_test;/work/main/tests/CMakeLists.txt;0;")
