/* Preprocessed by the build into the linker's version script of the shared library:
 * the exact list of the names it exports, made from the same lists as escrivex.h. */
#define ESCRIVEX_SO_LISTAS
#include "escrivex.h"
#define ESCRIVEX_NOME_FUNCAO(nome, n) nome;
#define ESCRIVEX_NOME_REGISTRO(codigo, n) Registro##codigo;
#define ESCRIVEX_NOME_VALIDADOR(nome) nome;
ESCRIVEX_1 {
  global:
    ESCRIVEX_FUNCOES(ESCRIVEX_NOME_FUNCAO)
    ESCRIVEX_REGISTROS(ESCRIVEX_NOME_REGISTRO)
    ESCRIVEX_VALIDADORES(ESCRIVEX_NOME_VALIDADOR)
  local: *;
};
