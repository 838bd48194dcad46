# Sets `esperados` to every name that the library must export, as the headers in
# CABECALHO_DIR declare them: the prototypes of escrivex.h, the validators of
# escrivex_validadores.h and the records of escrivex_registros.h, whose prototypes must be
# exactly its list.
file(READ ${CABECALHO_DIR}/escrivex.h cabecalho)
file(READ ${CABECALHO_DIR}/escrivex_validadores.h validadores)
file(READ ${CABECALHO_DIR}/escrivex_registros.h registros)
string(REGEX MATCHALL "ESCRIVEX_CALL [A-Za-z_0-9]+\\(" declarados "${cabecalho}")
list(TRANSFORM declarados REPLACE "ESCRIVEX_CALL ([A-Za-z_0-9]+)\\(" "\\1")
list(REMOVE_ITEM declarados nome)
string(REGEX MATCHALL "ESCRIVEX_CALL Registro[A-Za-z_0-9]+\\(" prototipos "${registros}")
list(TRANSFORM prototipos REPLACE "ESCRIVEX_CALL (Registro[A-Za-z_0-9]+)\\(" "\\1")
string(REGEX MATCHALL "X\\(v[A-Za-z_0-9]+\\)" vs "${validadores}")
list(TRANSFORM vs REPLACE "X\\((v[A-Za-z_0-9]+)\\)" "\\1")
string(REGEX MATCHALL "X\\([0-9A-Z_]+, *[0-9]+\\)" rs "${registros}")
list(TRANSFORM rs REPLACE "X\\(([0-9A-Z_]+), *[0-9]+\\)" "Registro\\1")
if(NOT prototipos STREQUAL rs)
  message(SEND_ERROR "os protótipos de escrivex_registros.h diferem da sua lista")
endif()
set(esperados ${declarados} ${vs} ${rs})
list(FILTER esperados EXCLUDE REGEX "^\\(")
