# Installs the build into a fresh prefix, then:
#  - builds and runs a host that finds the library through find_package;
#  - builds the Python package's wheel as `pip install ./python` does and imports it, away
#    from the source tree and without ESCRIVEX_BIBLIOTECA: it must load the library where
#    the build installed it (python_instalado.py);
#  - moves the prefix elsewhere and builds and runs a host with pkg-config alone: the
#    pkg-config file finds its prefix from where it lies.
set(prefixo ${PASTA}/prefixo)
set(movido ${PASTA}/outro-lugar)
set(consumidor ${PASTA}/consumidor)
file(REMOVE_RECURSE ${PASTA})
function(roda)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}\n${saida}${erros}")
  endif()
  set(saida "${saida}" PARENT_SCOPE)
endfunction()
roda(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefixo})
roda(${CMAKE_COMMAND} -S ${FONTE} -B ${consumidor} -DCMAKE_PREFIX_PATH=${prefixo} -DVERSAO=${VERSAO})
roda(${CMAKE_COMMAND} --build ${consumidor})
roda(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${prefixo}/lib ${consumidor}/consumidor)
if(NOT saida STREQUAL "ok\n")
  message(FATAL_ERROR "consumidor: ${saida}")
endif()

# (the manifest of this install tells the wheel where the library went)
roda(${CMAKE_COMMAND} -E env --unset=ESCRIVEX_BIBLIOTECA --unset=LD_LIBRARY_PATH ESCRIVEX_CONSTRUCAO=${BUILD}
     ${PYTHON} ${CMAKE_CURRENT_LIST_DIR}/python_instalado.py ${prefixo} ${PASTA}/python)
message(STATUS "${saida}")

file(RENAME ${prefixo} ${movido})
set(pc ${CMAKE_COMMAND} -E env PKG_CONFIG_LIBDIR=${movido}/lib/pkgconfig --unset=PKG_CONFIG_PATH pkg-config)
roda(${pc} --cflags escrivex)
separate_arguments(cflags UNIX_COMMAND "${saida}")
roda(${pc} --libs escrivex)
separate_arguments(libs UNIX_COMMAND "${saida}")
if(NOT libs MATCHES "-lescrivex")
  message(FATAL_ERROR "pkg-config: ${libs}")
endif()
roda(${pc} --variable=libdir escrivex)
string(STRIP "${saida}" libdir)
file(REAL_PATH ${libdir} libdir)
if(NOT libdir STREQUAL "${movido}/lib")
  message(FATAL_ERROR "pkg-config põe a biblioteca em ${libdir}, não em ${movido}/lib")
endif()
roda(${CC} -std=c99 -DVERSAO_ESPERADA=${VERSAO} ${cflags} ${FONTE}/consumidor.c ${libs} -o ${PASTA}/consumidor_pc)
roda(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${PASTA}/consumidor_pc)
if(NOT saida STREQUAL "ok\n")
  message(FATAL_ERROR "consumidor_pc: ${saida}")
endif()
