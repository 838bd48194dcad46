# Runs the example host into a fresh folder and compares its files with the reviewed
# ones, byte for byte; a file that the reviewed folder lacks must not be written at all
# (a month without rejections or observations leaves no erro.txt, and one that the review
# between records passes leaves no conferencia.txt).
#
# The host writes the month of examples/rascunho-empresa.txt call for call, so its files
# must also be those that `escrivex gerar` leaves for that draft (the CLI case
# gerar_exemplo): the two examples tell one story.
set(pasta ${SAIDA_DIR}/exemplo_host)
set(gerar_exemplo ${CMAKE_CURRENT_LIST_DIR}/../cli/casos/gerar_exemplo/esperado)
file(REMOVE_RECURSE ${pasta})
file(MAKE_DIRECTORY ${pasta})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_NUMERIC --unset=LANG
                        ${HOST} ${pasta} ${TABELAS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exemplo_host terminou com ${rc}: ${saida}${erros}")
endif()
foreach(esperado ${ESPERADO} ${gerar_exemplo})
  foreach(arquivo Tributal.txt erro.txt log.txt conferencia.txt)
    if(NOT EXISTS ${esperado}/${arquivo})
      if(EXISTS ${pasta}/${arquivo})
        message(SEND_ERROR "${arquivo} foi gravado; ${esperado} não o tem")
      endif()
      continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${pasta}/${arquivo} ${esperado}/${arquivo}
                    RESULT_VARIABLE diferente)
    if(diferente)
      message(SEND_ERROR "${arquivo} difere de ${esperado}/${arquivo}")
    endif()
  endforeach()
endforeach()
