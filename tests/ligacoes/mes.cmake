cmake_policy(SET CMP0057 NEW)
# Runs the C host and another language's host (HOST, its command with "|" between the
# words), each into a fresh folder of PASTA, and compares what they write: the same files,
# each the same bytes. The number settings are unset, as in the C host's own test, so that
# log.txt takes the decimal comma.
string(REPLACE "|" ";" HOST "${HOST}")
file(REMOVE_RECURSE ${PASTA})
foreach(quem c outro)
  file(MAKE_DIRECTORY ${PASTA}/${quem})
endforeach()
function(roda pasta)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_NUMERIC --unset=LANG
                          LD_LIBRARY_PATH=${BIBLIOTECA_DIR} ${ARGN} ${pasta} ${TABELAS}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} terminou com ${rc}: ${saida}${erros}")
  endif()
endfunction()
roda(${PASTA}/c ${HOST_C})
roda(${PASTA}/outro ${HOST})
file(GLOB do_c RELATIVE ${PASTA}/c ${PASTA}/c/*)
file(GLOB do_outro RELATIVE ${PASTA}/outro ${PASTA}/outro/*)
if(NOT do_c STREQUAL do_outro)
  message(FATAL_ERROR "o host em C gravou ${do_c}; o outro, ${do_outro}")
endif()
foreach(arquivo Tributal.txt log.txt)
  if(NOT arquivo IN_LIST do_c)
    message(FATAL_ERROR "o host em C não gravou ${arquivo}")
  endif()
endforeach()
foreach(arquivo IN LISTS do_c)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PASTA}/c/${arquivo} ${PASTA}/outro/${arquivo}
                  RESULT_VARIABLE diferente)
  if(diferente)
    message(SEND_ERROR "${arquivo} difere do que o host em C gravou (${PASTA})")
  endif()
endforeach()
message(STATUS "${do_c}: iguais aos do host em C")
