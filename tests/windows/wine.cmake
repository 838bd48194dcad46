# Runs the Windows programs under Wine, in a prefix of their own (PREFIXO), without a
# display and with Wine's messages off. ACAO:
#   prepara  makes the prefix anew;
#   mes      runs HOST (the example host bound to escrivex.dll) into PASTA/saida in the
#            locale LOCALIDADE and compares its three files with the Linux ones in
#            ESPERADO: the same bytes, but for the decimal separator SEPARADOR of the
#            percentages of log.txt, which is the locale's;
#   sem_saida runs HOST with an output folder that does not exist: the generation is not
#            opened, and the message (shown by the host's message function on standard
#            error) names the folder as Windows does, with its separator;
#   encerra  stops the prefix's Wine processes and removes it.
set(ambiente --unset=DISPLAY --unset=WAYLAND_DISPLAY WINEPREFIX=${PREFIXO} WINEARCH=win32 WINEDEBUG=-all
             "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=")

# roda_no_wine(SEGUNDOS command...): the command in the prefix's environment, stopped
# after SEGUNDOS. No terminal for Wine to take over: its input is empty, its output read.
function(roda_no_wine segundos)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ambiente} ${ARGN} INPUT_FILE /dev/null TIMEOUT ${segundos}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  set(rc "${rc}" PARENT_SCOPE)
  set(saida "${saida}" PARENT_SCOPE)
  set(erros "${erros}" PARENT_SCOPE)
endfunction()

# A path of this system as a Windows program names it, through drive Z:, which Wine maps
# to the root.
function(caminho_windows variavel caminho)
  string(REPLACE "/" "\\" c "${caminho}")
  set(${variavel} "Z:${c}" PARENT_SCOPE)
endfunction()

if(ACAO STREQUAL "prepara")
  # Making a prefix takes well under a minute; one that hangs is made once more.
  foreach(tentativa 1 2)
    roda_no_wine(30 ${WINESERVER} -k)
    file(REMOVE_RECURSE ${PREFIXO})
    roda_no_wine(240 ${WINE} wineboot.exe --init)
    if(rc EQUAL 0 AND EXISTS ${PREFIXO}/system.reg)
      break()
    endif()
    message(STATUS "tentativa ${tentativa}: o prefixo do Wine não foi criado (${rc}): ${saida}${erros}")
  endforeach()
  if(NOT rc EQUAL 0 OR NOT EXISTS ${PREFIXO}/system.reg)
    message(FATAL_ERROR "o prefixo do Wine não foi criado")
  endif()
  roda_no_wine(120 ${WINESERVER} -w)

elseif(ACAO STREQUAL "mes")
  file(REMOVE_RECURSE ${PASTA})
  file(MAKE_DIRECTORY ${PASTA}/saida)
  caminho_windows(saida_w ${PASTA}/saida)
  caminho_windows(tabelas_w ${TABELAS})
  roda_no_wine(240 LC_ALL=${LOCALIDADE} ${WINE} ${HOST} ${saida_w} ${tabelas_w})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "o programa terminou com ${rc}:\n${saida}${erros}")
  endif()
  foreach(arquivo Tributal.txt erro.txt log.txt)
    file(READ ${ESPERADO}/${arquivo} esperado)
    if(arquivo STREQUAL "log.txt")
      string(REGEX REPLACE "([0-9]),([0-9][0-9]%)" "\\1${SEPARADOR}\\2" esperado "${esperado}")
    endif()
    if(NOT EXISTS ${PASTA}/saida/${arquivo})
      message(SEND_ERROR "${arquivo} não foi escrito")
      continue()
    endif()
    file(READ ${PASTA}/saida/${arquivo} escrito)
    if(NOT escrito STREQUAL esperado)
      file(WRITE ${PASTA}/esperado_${arquivo} "${esperado}")
      message(SEND_ERROR "${arquivo} difere de ${PASTA}/esperado_${arquivo}")
    endif()
  endforeach()
  if(erros)
    message(STATUS "saída de erro do programa:\n${erros}")
  endif()

elseif(ACAO STREQUAL "sem_saida")
  caminho_windows(saida_w ${PASTA}/nao_existe)
  caminho_windows(tabelas_w ${TABELAS})
  file(REMOVE_RECURSE ${PASTA})
  roda_no_wine(240 ${WINE} ${HOST} ${saida_w} ${tabelas_w})
  # The library's texts are Windows-1252: "ó" and "í" are the bytes 0xF3 and 0xED.
  string(ASCII 243 o_agudo)
  string(ASCII 237 i_agudo)
  set(mensagem "Erro. Diret${o_agudo}rio de sa${i_agudo}da informado inexistente. ${saida_w}\\")
  string(FIND "${erros}" "[mensagem] ${mensagem}
" achou)
  if(rc EQUAL 0 OR achou LESS 0)
    message(FATAL_ERROR "esperada a mensagem '${mensagem}' e um código diferente de 0; veio ${rc}:
${erros}")
  endif()

elseif(ACAO STREQUAL "encerra")
  roda_no_wine(60 ${WINESERVER} -k)
  file(REMOVE_RECURSE ${PREFIXO})

else()
  message(FATAL_ERROR "ACAO desconhecida: ${ACAO}")
endif()
