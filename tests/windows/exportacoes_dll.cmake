cmake_policy(SET CMP0057 NEW)
# The tables of escrivex.dll as objdump reads them. Its exports: exactly the names that
# the headers declare, undecorated, and besides them one entry without a name, ordinal
# 207, which reaches the same function as vIND_INC_TRIB at ordinal 206. Its imports: the
# system's own DLLs alone (the C++ and C runtimes are linked in).
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE saida RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump falhou: ${rc}")
endif()

include(${NOMES})

# "[ 205] +base[ 206] 118d0 Export RVA": ordinal 206 at address 118d0.
string(REGEX MATCHALL "\\+base\\[ *[0-9]+\\] [0-9a-f]+ Export RVA" entradas "${saida}")
set(ordinais "")
foreach(e IN LISTS entradas)
  string(REGEX REPLACE "\\+base\\[ *([0-9]+)\\] ([0-9a-f]+) .*" "\\1;\\2" par "${e}")
  list(GET par 0 ordinal)
  list(GET par 1 endereco)
  list(APPEND ordinais ${ordinal})
  set(endereco_${ordinal} ${endereco})
endforeach()

# The name table follows its heading, one "[ 205] vIND_INC_TRIB" a line, up to an empty
# line; the number in brackets is the ordinal less the base.
string(REGEX MATCH "Ordinal Base[ \t]+([0-9]+)" _ "${saida}")
set(base ${CMAKE_MATCH_1})
string(FIND "${saida}" "[Ordinal/Name Pointer] Table" inicio)
if(inicio LESS 0 OR NOT base)
  message(FATAL_ERROR "a DLL não tem tabela de exportação")
endif()
string(SUBSTRING "${saida}" ${inicio} -1 resto)
string(FIND "${resto}" "\n\n" fim)
string(SUBSTRING "${resto}" 0 ${fim} tabela)
string(REGEX MATCHALL "\\[ *[0-9]+\\] [^\n]+" linhas "${tabela}")
set(exportados "")
set(ordinais_com_nome "")
foreach(l IN LISTS linhas)
  string(REGEX REPLACE "\\[ *([0-9]+)\\] (.+)" "\\1;\\2" par "${l}")
  list(GET par 0 indice)
  list(GET par 1 nome)
  math(EXPR ordinal "${indice} + ${base}")
  list(APPEND exportados ${nome})
  list(APPEND ordinais_com_nome ${ordinal})
  set(ordinal_de_${nome} ${ordinal})
endforeach()

confere_com_declarados("${exportados}")

set(sem_nome ${ordinais})
list(REMOVE_ITEM sem_nome ${ordinais_com_nome})
if(NOT sem_nome STREQUAL "207")
  message(SEND_ERROR "ordinais sem nome: '${sem_nome}' (esperado: 207)")
endif()
if(NOT "${ordinal_de_vIND_INC_TRIB}" STREQUAL "206")
  message(SEND_ERROR "vIND_INC_TRIB no ordinal '${ordinal_de_vIND_INC_TRIB}' (esperado: 206)")
elseif(NOT "${endereco_206}" STREQUAL "${endereco_207}")
  message(SEND_ERROR "os ordinais 206 (${endereco_206}) e 207 (${endereco_207}) levam a funções diferentes")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" importadas "${saida}")
list(TRANSFORM importadas REPLACE "DLL Name: " "")
set(do_sistema kernel32.dll user32.dll msvcrt.dll)
foreach(dll IN LISTS importadas)
  string(TOLOWER "${dll}" minuscula)
  if(NOT minuscula IN_LIST do_sistema)
    message(SEND_ERROR "depende de ${dll}, que não é do sistema")
  endif()
endforeach()

list(LENGTH exportados n)
list(LENGTH ordinais total)
list(JOIN importadas ", " dependencias)
message(STATUS "${n} nomes e ${total} entradas exportados; importa ${dependencias}")
