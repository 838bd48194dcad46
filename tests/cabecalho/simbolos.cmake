cmake_policy(SET CMP0057 NEW)
# Lists the dynamic symbols of the library and compares them with the names that
# escrivex.h declares: every declared export is there, and nothing else is.
execute_process(COMMAND nm -D --defined-only ${BIBLIOTECA} OUTPUT_VARIABLE saida RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm falhou: ${rc}")
endif()
# Every defined dynamic symbol counts, whatever its kind (functions, weak instances of
# templates, data); only the version node itself is left aside.
string(REGEX MATCHALL "[0-9a-f]+ [A-Za-z] [^\n]+" linhas "${saida}")
set(exportados "")
foreach(l IN LISTS linhas)
  string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" nome "${l}")
  string(REGEX REPLACE "@.*$" "" nome "${nome}")
  if(NOT nome STREQUAL "ESCRIVEX_1")
    list(APPEND exportados ${nome})
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/nomes_declarados.cmake)

confere_com_declarados("${exportados}")
list(LENGTH exportados n)
message(STATUS "${n} símbolos exportados conferidos")
