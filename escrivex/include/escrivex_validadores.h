/*
 * escrivex_validadores.h: the list of the one-value validators that the library exports,
 * X(name). Included by escrivex.h; vInscEst, with two values, is declared there.
 */
#ifndef ESCRIVEX_VALIDADORES_H
#define ESCRIVEX_VALIDADORES_H

/* Identity and address. */
#define ESCRIVEX_VALIDADORES_IDENTIDADE(X) X(vCNPJ) X(vCPF) X(vCEP) X(vUF)

/* Code lists, grouped by how each reads its value. */
#define ESCRIVEX_VALIDADORES_CODIGOS(X)                                                           \
    X(vCod_Leiaute) X(vInd_tipo_titulo_credito) X(vCod_classific_item_4_4_2) X(vCOD_DET)          \
    X(vIND_ATIV_OP) X(vCOD_ATIV_ECON)                                                             \
    X(vTP_LIGACAO) X(vTP_ASSINANTE) X(vCOD_INC_TRIB) X(vIND_ST) X(vLOC_EXE_SERV) X(vIND_PROC)     \
    X(vIND_UTIL_BEM_IMOB) X(vIND_NR_PARC) X(vIND_CUS_INC) X(vIND_PROC_CO) X(vTIPO_MOV)            \
    X(vCOD_DISP) X(vCod_modelo_documento_fiscal_4_1_1) X(vCOD_GRUPO_TENSAO) X(vIND_NAT_PJ)        \
    X(vCOD_TAB) X(vCST_PIS) X(vCST_COFINS) X(vIDENT_BEM_IMOB) X(vIND_TIP_OPER) X(vUNID_IMOB)      \
    X(vIND_NAT_RET) X(vCOD_AJ) X(vCOD_CONT) X(vIND_TIP_COOP) X(vNAT_CRED_DESC) X(vIND_NAT_ACAO)   \
    X(vIND_NATUREZA_ACAO) X(vORIG_CRED) X(vCOD_CRED) X(vCod_classific_item_4_4_1)                 \
    X(vTIPO_ITEM) X(vCOD_NAT_CC) X(vTP_CHC)                                                       \
    X(vInd_emitente_titulo) X(vInd_tipo_referencia_base) X(vInd_tipo_veiculo_transportador)       \
    X(vInd_tipo_transporte_carga_coletada) X(vInd_tipo_servico_prestado) X(vIND_PGTO)             \
    X(vCOD_DOC_IMP) X(vTP_PROD) X(vIND_ARM) X(vIND_VEIC_OPER) X(vIND_FRT_RED) X(vIND_NAV)         \
    X(vIND_PROP) X(vIND_DOC_Informe_tipo_documento)                                               \
    X(vInd_origem_processo) X(vInd_natureza_frete) X(vInd_tipo_frete) X(vIND_MOV) X(vIDENT_MERC)  \
    X(vIND_APUR) X(vIND_TFA) X(vIND_MOV_ST) X(vIND_AJ) X(vIND_DOC) X(vIND_NAT_REC)                \
    X(vIND_NAT_DED) X(vIND_CRED_ORI) X(vIND_DESC_CRED) X(vIND_VINC_CRED) X(vIND_NAT_EMP)          \
    X(vIND_REG_CUM) X(vIND_INC_TRIB)                                                              \
    X(vIND_ORI_DED) X(vIND_NAT_EVEN) X(vInd_tipo_operacao) X(vInd_emitente_documento_fiscal)      \
    X(vIND_OPER) X(vTIPO_MEDICAO) X(vOPER) X(vIND_TIPO_OPER) X(vCod_situacao_documento_fiscal)    \
    X(vInd_tipo_transporte) X(vInd_origem) X(vCod_sit_doc_fiscal) X(vCOD_AJ_BC) X(vIND_APROP)     \
    X(vInd_tipo_receita) X(vIND_REC)                                                              \
    X(vMovimento) X(vTIPO_ESCRIT) X(vCOD_FIN) X(vIND_ATIV) X(vIND_CTA)                            \
    X(vCOD_TIPO_CONT) X(vIND_APRO_CRED) X(vIND_ORIG_CRED) X(vNAT_BC_CRED) X(vCST_IPI) X(vCST_ICMS)

/* Lookups in the reference tables of the input directory. */
#define ESCRIVEX_VALIDADORES_TABELAS(X) X(vCOD_CFOP) X(vCOD_NCM) X(vCOD_PAIS) X(vCod_Municipio)

/* The complete list that the library exports, built by expanding the three groups in turn:
   identity checks first, then code lists, then table lookups. Any table or declaration built from
   it follows that order. Each entry hands X only the validator's name, and the expansions stand
   side by side with nothing between them, so X must supply any comma or semicolon its use needs. A
   validator added to one of the three groups reaches every expansion of this list. vInscEst is
   declared apart and is never part of it. */
#define ESCRIVEX_VALIDADORES(X)                                                                   \
    ESCRIVEX_VALIDADORES_IDENTIDADE(X) ESCRIVEX_VALIDADORES_CODIGOS(X) ESCRIVEX_VALIDADORES_TABELAS(X)

#endif
