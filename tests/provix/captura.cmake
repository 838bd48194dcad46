# Shows the window on a virtual X server, saves a picture of it (PROGRAMA --captura) and
# checks it with CONFERE. 77 (skipped) when xvfb-run is missing.
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("xvfb-run ausente: captura não feita")
  cmake_language(EXIT 77)
endif()
file(REMOVE ${IMAGEM})
execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x800x24" ${PROGRAMA} --captura ${IMAGEM}
                RESULT_VARIABLE rc TIMEOUT 90)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "provix --captura terminou com ${rc}")
endif()
execute_process(COMMAND ${CONFERE} ${IMAGEM} 1002 674 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "captura não confere: ${IMAGEM}")
endif()
