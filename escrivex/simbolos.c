/* Preprocessed by the build into the linker's version script of the shared library:
 * the exact list of the names it exports, made from the same lists as escrivex.h. */
#define ESCRIVEX_SO_LISTAS
#include "escrivex_registros.h"
#include "escrivex_validadores.h"
#define ESCRIVEX_NOME_REGISTRO(codigo, n) Registro##codigo;
#define ESCRIVEX_NOME_VALIDADOR(nome) nome;
ESCRIVEX_1 {
  global:
    Escrivex_NovoTexto; Escrivex_LiberaTexto; Escrivex_DefineCaixaMensagem;
    Inicia_SPED; Finaliza_SPED; Info_Versao; Trata_SPED; vInscEst;
    Escrivex_QuantidadeRegistros; Escrivex_NomeRegistro; Escrivex_ParametrosRegistro;
    Escrivex_NomeParametro; Escrivex_CampoParametro; Escrivex_DecimaisParametro;
    Escrivex_LarguraParametro;
    Escrivex_QuantidadeValidadores; Escrivex_NomeValidador; Escrivex_ParametrosValidador;
    Escrivex_UltimoRetorno; Escrivex_QuantidadeErros; Escrivex_Erro;
    Escrivex_QuantidadeObservacoes; Escrivex_Observacao; Escrivex_UltimasLinhas;
    ESCRIVEX_REGISTROS(ESCRIVEX_NOME_REGISTRO)
    ESCRIVEX_VALIDADORES(ESCRIVEX_NOME_VALIDADOR)
  local: *;
};
