cmake_policy(SET CMP0057 NEW)
# The window binds the library by name at load time: it imports every export but the
# ones that no control calls (the host's own line, and validators of fields that no
# button checks) and the library's Escrivex_ extensions, and each one it imports is
# called by some control.
set(nao_chamadas Trata_SPED vCST_ICMS vIND_CRED_ORI vIND_NAT_EMP vIND_REG_CUM vTIPO_ESCRIT)

function(simbolos arquivo opcao saida)
  execute_process(COMMAND nm -D ${opcao} ${arquivo} OUTPUT_VARIABLE texto RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm falhou em ${arquivo}: ${rc}")
  endif()
  # The type letter stands between blanks: an address may end in a hex letter too.
  string(REGEX MATCHALL " [A-Za-z] [A-Za-z_0-9]+" linhas "${texto}")
  list(TRANSFORM linhas REPLACE "^ [A-Za-z] " "")
  set(${saida} ${linhas} PARENT_SCOPE)
endfunction()

simbolos(${BIBLIOTECA} --defined-only exportados)
simbolos(${PROGRAMA} --undefined-only importados)
list(REMOVE_ITEM exportados ESCRIVEX_1)
foreach(nome IN LISTS exportados)
  # The library's own extensions (texts, message function, master list, last call) are
  # tools of a host, not functions that the window demonstrates.
  if(nome MATCHES "^Escrivex_")
    continue()
  endif()
  if(nome IN_LIST nao_chamadas)
    if(nome IN_LIST importados)
      message(SEND_ERROR "importada sem botão que a chame: ${nome}")
    endif()
  elseif(NOT nome IN_LIST importados)
    message(SEND_ERROR "não importada: ${nome}")
  endif()
endforeach()
