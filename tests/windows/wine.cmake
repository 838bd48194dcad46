# Runs the Windows programs under Wine, in a prefix of their own (PREFIXO), without a
# display and with Wine's messages off. ACAO:
#   prepara  makes the prefix anew;
#   mes      runs HOST (the example host bound to escrivex.dll) into PASTA/saida in the
#            locale LOCALIDADE and compares its three files with the Linux ones in
#            ESPERADO: the same bytes, but for the decimal separator SEPARADOR of the
#            percentages of log.txt, which is the locale's;
#   falhas   runs HOST where the files cannot be written: an output folder that does
#            not exist, then an erro.txt that is a folder; the messages (which the
#            host's message function writes on standard error) name them as Windows
#            does, with its separator;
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
  foreach(arquivo Tributal.txt erro.txt log.txt conferencia.txt)
    # A file the Linux build does not write (erro.txt of a month without faults) must
    # not be written here either.
    if(NOT EXISTS ${ESPERADO}/${arquivo})
      if(EXISTS ${PASTA}/saida/${arquivo})
        message(SEND_ERROR "${arquivo} foi escrito, e o Linux não o escreve")
      endif()
      continue()
    endif()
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

elseif(ACAO STREQUAL "falhas")
  caminho_windows(tabelas_w ${TABELAS})
  file(REMOVE_RECURSE ${PASTA})
  # The library's texts are Windows-1252: "ó" and "í" are the bytes 0xF3 and 0xED.
  string(ASCII 243 o_agudo)
  string(ASCII 237 i_agudo)

  # An output folder that does not exist: no generation, and the folder named with the
  # separator after it.
  caminho_windows(saida_w ${PASTA}/nao_existe)
  roda_no_wine(240 ${WINE} ${HOST} ${saida_w} ${tabelas_w})
  set(mensagem "Erro. Diret${o_agudo}rio de sa${i_agudo}da informado inexistente. ${saida_w}\\")
  string(FIND "${erros}" "[mensagem] ${mensagem}\n" achou)
  if(rc EQUAL 0 OR achou LESS 0)
    message(SEND_ERROR "sem pasta: esperada a mensagem '${mensagem}' e um código diferente de 0; veio ${rc}:\n${erros}")
  endif()

  # log.txt taken by a folder: the failed write is reported with the file's path, and
  # the bookkeeping file is written whole all the same.
  file(MAKE_DIRECTORY ${PASTA}/saida/log.txt)
  caminho_windows(saida_w ${PASTA}/saida)
  roda_no_wine(240 ${WINE} ${HOST} ${saida_w} ${tabelas_w})
  set(mensagem "Erro ao tentar escrever no arquivo ${saida_w}\\log.txt")
  string(FIND "${erros}" "[mensagem] ${mensagem}\n" achou)
  if(NOT rc EQUAL 0 OR achou LESS 0)
    message(SEND_ERROR "log.txt bloqueado: esperada a mensagem '${mensagem}' e o código 0; veio ${rc}:\n${erros}")
  endif()
  file(READ ${ESPERADO}/Tributal.txt esperado)
  file(READ ${PASTA}/saida/Tributal.txt escrito)
  if(NOT escrito STREQUAL esperado)
    message(SEND_ERROR "log.txt bloqueado: Tributal.txt difere de ${ESPERADO}/Tributal.txt")
  endif()

elseif(ACAO STREQUAL "encerra")
  roda_no_wine(60 ${WINESERVER} -k)
  file(REMOVE_RECURSE ${PREFIXO})

else()
  message(FATAL_ERROR "ACAO desconhecida: ${ACAO}")
endif()
