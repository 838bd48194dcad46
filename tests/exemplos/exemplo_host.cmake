# Runs the example host into a fresh folder and compares its three files with the
# reviewed ones, byte for byte.
set(pasta ${SAIDA_DIR}/exemplo_host)
file(REMOVE_RECURSE ${pasta})
file(MAKE_DIRECTORY ${pasta})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_NUMERIC --unset=LANG
                        ${HOST} ${pasta} ${TABELAS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exemplo_host terminou com ${rc}: ${saida}${erros}")
endif()
foreach(arquivo Tributal.txt erro.txt log.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${pasta}/${arquivo} ${ESPERADO}/${arquivo}
                  RESULT_VARIABLE diferente)
  if(diferente)
    message(SEND_ERROR "${arquivo} difere de ${ESPERADO}/${arquivo}")
  endif()
endforeach()
