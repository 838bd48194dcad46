// The buttons of the page "Funções Adicionais": each calls one export with a fixed sample
// and shows its verdict, a description of the value followed by " Válido" or " Inválido",
// under a title that names the check.
#include "botoes.hpp"

namespace provix {
namespace {

// The state registration is checked with its state; the button passes its sample and an
// empty state.
bool ESCRIVEX_CALL inscricao_estadual(EscrivexTexto inscricao) { return vInscEst(inscricao, nullptr); }

// Expands one export name into two initializers: the name as a string and the function's address.
// These fill the export-name and function fields of `BotaoValidador` together, so the name shown
// can never differ from the function called. For example, `EXPORTACAO(vCEP)` gives `"vCEP",
// &vCEP`. Rows that call something else write the two fields out by hand: the state registration
// row pairs `"vInscEst"` with the local wrapper, and the `Info_Versao` row pairs its name with
// `nullptr`. The macro is undefined after the table, so it cannot reach other files.
#define EXPORTACAO(nome) #nome, &nome

// clang-format off
constexpr BotaoValidador kValidadores[] = {
    // legenda                     exportação                                        amostra           descrição                                                       título                        texto quando inválido
    {"CEP",                        EXPORTACAO(vCEP),                                 "70040010",       "Integridade de CEP",                                           "Verifica_CEP",               nullptr},
    {"UF",                         EXPORTACAO(vUF),                                  "DF",             "Unidade da Federação",                                         "Verifica_UF",                nullptr},
    {"CPF",                        EXPORTACAO(vCPF),                                 "123.456.789-09", "Integridade de CPF",                                           "Verifica_CPF",               nullptr},
    {"CNPJ",                       EXPORTACAO(vCNPJ),                                "11.222.333/0001-81", "Integridade de CNPJ",                                      "Verifica_CNPJ",              nullptr},
    {"Insc. Est.",                 "vInscEst", &inscricao_estadual,                  "",               "Inscrição Estadual",                                           "Verifica_InscEst",           nullptr},
    {"Tipo Operação",              EXPORTACAO(vInd_tipo_operacao),                   "0",              "Indicador do tipo de operação",                                nullptr,                      nullptr},
    {"Movimento",                  EXPORTACAO(vMovimento),                           "0",              "Indicador de movimento",                                       "Verifica_Movimento",         nullptr},
    {"Código do Município",        EXPORTACAO(vCod_Municipio),                       "11002050",       " Código do Município",                                         "Verifica_Codigo_Municipio",  nullptr},
    {"Origem",                     EXPORTACAO(vInd_origem),                          "0|",             "Indicador de origem",                                          nullptr,                      nullptr},
    {"Codigo do NCM",              EXPORTACAO(vCOD_NCM),                             "22030000",       "Código da Nomenclatura Comum do Mercosul",                     "Verifica_Codigo_NCM",        nullptr},
    {"Codigo do PAIS",             EXPORTACAO(vCOD_PAIS),                            "1058",           "Código do país",                                               nullptr,                      nullptr},
    {"CFOP",                       EXPORTACAO(vCOD_CFOP),                            "5301",           "Numero de CFOP",                                               "Verifica_CFOP",              nullptr},
    {"Versão da DLL",              "Info_Versao", nullptr,                           "",               "",                                                             nullptr,                      nullptr},
    {"Ind Emit Titulo",            EXPORTACAO(vInd_emitente_titulo),                 "0",              "Indicador do emitente do título",                              nullptr,                      nullptr},
    {"Ind Tipo Ref de base",       EXPORTACAO(vInd_tipo_referencia_base),            "0",              "Indicador do tipo de referência da base de cálculo",           nullptr,                      nullptr},
    {"Cod mod doc fisc 4.1.1",     EXPORTACAO(vCod_modelo_documento_fiscal_4_1_1),   "55",             "Código do modelo do documento fiscal, Tabela 4.1.1",           nullptr,                      nullptr},
    {"Cod classific item 4.4.2",   EXPORTACAO(vCod_classific_item_4_4_2),            "01",             "Código de classificação do item, Tabela 4.4.2",                nullptr,                      nullptr},
    {"Ind natureza frete",         EXPORTACAO(vInd_natureza_frete),                  "0",              "Indicador da natureza do frete",                               nullptr,                      nullptr},
    {"Ind Emit Doc Fiscal",        EXPORTACAO(vInd_emitente_documento_fiscal),       "0",              "Indicador do emitente do documento fiscal",                    nullptr,                      nullptr},
    {"Cod Sit Doc Fiscal",         EXPORTACAO(vCod_situacao_documento_fiscal),       "00|",            "Código da situação do documento fiscal, Tabela 4.1.2",         nullptr,                      nullptr},
    {"Ind Tipo Receita",           EXPORTACAO(vInd_tipo_receita),                    "0",              "Indicador do tipo de receita",                                 nullptr,                      nullptr},
    {"Codigo do Leiaute",          EXPORTACAO(vCod_Leiaute),                         "003",            "Código da versão do leiaute",                                  nullptr,                      nullptr},
    {"Ind tipo transporte",        EXPORTACAO(vInd_tipo_transporte),                 "05",             "Indicador do tipo de transporte",                              nullptr,                      "Indicador do tipo de transporte inválido"},
    {"Origem do processo",         EXPORTACAO(vInd_origem_processo),                 "1",              "Indicador da origem do processo",                              nullptr,                      nullptr},
    {"Ind tipo titulo credito",    EXPORTACAO(vInd_tipo_titulo_credito),             "00",             "Indicador do tipo de título de crédito",                       nullptr,                      nullptr},
    {"Ind tip veiculo transp",     EXPORTACAO(vInd_tipo_veiculo_transportador),      "0",              "Indicador do tipo do veículo transportador",                   nullptr,                      nullptr},
    {"transp carga coletada",      EXPORTACAO(vInd_tipo_transporte_carga_coletada),  "0",              "Indicador do tipo de transporte da carga coletada",            nullptr,                      nullptr},
    {"Ind tipo servi prestado",    EXPORTACAO(vInd_tipo_servico_prestado),           "0",              "Indicador do tipo de serviço prestado",                        nullptr,                      nullptr},
    {"IND_ATIV",                   EXPORTACAO(vIND_ATIV),                            "0",              "Indicador de tipo de atividade preponderante",                 nullptr,                      nullptr},
    {"Indicador_Tipo_Frete",       EXPORTACAO(vInd_tipo_frete),                      "0",              "Indicador do tipo de frete",                                   nullptr,                      nullptr},
    {"COD_FIN",                    EXPORTACAO(vCOD_FIN),                             "0",              "Código da finalidade do arquivo",                              nullptr,                      nullptr},
    {"IND_MOV",                    EXPORTACAO(vIND_MOV),                             "0",              "Indicador de movimento",                                       nullptr,                      nullptr},
    {"TIPO_ITEM",                  EXPORTACAO(vTIPO_ITEM),                           "00",             "Tipo do item",                                                 nullptr,                      nullptr},
    {"IND_OPER",                   EXPORTACAO(vIND_OPER),                            "0",              "Indicador do tipo de operação",                                nullptr,                      nullptr},
    {"IND_PGTO",                   EXPORTACAO(vIND_PGTO),                            "0",              "Indicador do tipo de pagamento",                               nullptr,                      nullptr},
    {"COD_DOC_IMP",                EXPORTACAO(vCOD_DOC_IMP),                         "0",              "Documento de importação",                                      nullptr,                      nullptr},
    {"IND_APUR",                   EXPORTACAO(vIND_APUR),                            "0",              "Indicador de período de apuração do IPI",                      nullptr,                      nullptr},
    {"TP_PROD",                    EXPORTACAO(vTP_PROD),                             "0",              "Tipo de produto",                                              nullptr,                      nullptr},
    {"IND_ARM",                    EXPORTACAO(vIND_ARM),                             "0",              "Indicador do tipo de armazenamento",                           nullptr,                      nullptr},
    {"IND_VEIC_OPER",              EXPORTACAO(vIND_VEIC_OPER),                       "0",              "Indicador do tipo do veículo",                                 nullptr,                      nullptr},
    {"IND_FRT_RED",                EXPORTACAO(vIND_FRT_RED),                         "0",              "Indicador do tipo do frete da operação de redespacho",         nullptr,                      nullptr},
    {"IND_NAV",                    EXPORTACAO(vIND_NAV),                             "0",              "Indicador do tipo da navegação",                               nullptr,                      nullptr},
    {"IND_TFA",                    EXPORTACAO(vIND_TFA),                             "0",              "Indicador do tipo de tarifa aplicada",                         nullptr,                      nullptr},
    {"IND_REC",                    EXPORTACAO(vIND_REC),                             "0",              "Indicador do tipo de receita",                                 nullptr,                      nullptr},
    {"IND_MOV_ST",                 EXPORTACAO(vIND_MOV_ST),                          "0",              "Indicador de movimento de substituição tributária",            nullptr,                      nullptr},
    {"IND_AJ",                     EXPORTACAO(vIND_AJ),                              "1",              "Indicador do tipo de ajuste",                                  nullptr,                      nullptr},
    {"IND_DOC",                    EXPORTACAO(vIND_DOC),                             "0",              "Indicador do documento",                                       nullptr,                      nullptr},
    {"IND_PROP",                   EXPORTACAO(vIND_PROP),                            "0",              "Indicador de propriedade",                                     nullptr,                      nullptr},
    {"IND_DOC_Inform_tipo",        EXPORTACAO(vIND_DOC_Informe_tipo_documento),      "0",              "Indicador do tipo de documento informado",                     nullptr,                      nullptr},
    {"TP_CHC",                     EXPORTACAO(vTP_CHC),                              "01",             "Código do tipo TP_CHC",                                        nullptr,                      nullptr},
    {"TIPO_MEDICAO",               EXPORTACAO(vTIPO_MEDICAO),                        "0",              "Tipo de medição",                                              nullptr,                      nullptr},
    {"IDENT_MERC",                 EXPORTACAO(vIDENT_MERC),                          "1",              "Identificação da mercadoria",                                  nullptr,                      nullptr},
    {"COD_NAT_CC",                 EXPORTACAO(vCOD_NAT_CC),                          "01",             "Código da natureza da conta/grupo de contas",                  nullptr,                      nullptr},
    {"IND_CTA",                    EXPORTACAO(vIND_CTA),                             "A",              "Indicador do tipo de conta",                                   nullptr,                      nullptr},
    {"TIPO_MOV",                   EXPORTACAO(vTIPO_MOV),                            "SI",             "Tipo de movimentação",                                         nullptr,                      nullptr},
    {"COD_DISP",                   EXPORTACAO(vCOD_DISP),                            "00",             "Código do dispositivo autorizado",                             nullptr,                      nullptr},
    {"TP_LIGACAO",                 EXPORTACAO(vTP_LIGACAO),                          "1",              "Código do tipo de ligação",                                    nullptr,                      nullptr},
    {"Cod_Grupo_Tensao",           EXPORTACAO(vCOD_GRUPO_TENSAO),                    "01",             "Código do grupo de tensão",                                    nullptr,                      nullptr},
    {"TP_ASSINANTE",               EXPORTACAO(vTP_ASSINANTE),                        "1",              "Código do tipo de assinante",                                  nullptr,                      nullptr},
    {"OPER",                       EXPORTACAO(vOPER),                                "0",              "Indicador da operação",                                        nullptr,                      nullptr},
    {"IND_NAT_PJ",                 EXPORTACAO(vIND_NAT_PJ),                          "00",             "Indicador da natureza da pessoa jurídica",                     nullptr,                      nullptr},
    {"COD_INC_TRIB",               EXPORTACAO(vCOD_INC_TRIB),                        "1",              "Código indicador da incidência tributária",                    nullptr,                      nullptr},
    {"COD_TIPO_CONT",              EXPORTACAO(vCOD_TIPO_CONT),                       "1",              "Código indicador do tipo de contribuição apurada",             nullptr,                      nullptr},
    {"IND_APRO_CRED",              EXPORTACAO(vIND_APRO_CRED),                       "1",              "Código indicador de método de apropriação de créditos comuns", nullptr,                      nullptr},
    {"IND_ST",                     EXPORTACAO(vIND_ST),                              "3",              "Indicador da situação",                                        nullptr,                      nullptr},
    {"COD_TAB",                    EXPORTACAO(vCOD_TAB),                             "01",             "Código indicador da tabela de incidência",                     nullptr,                      nullptr},
    {"LOC_EXE_SERV",               EXPORTACAO(vLOC_EXE_SERV),                        "0",              "Local da execução do serviço",                                 nullptr,                      nullptr},
    {"NAT_BC_CRED",                EXPORTACAO(vNAT_BC_CRED),                         "01",             "Código da base de cálculo do crédito",                         nullptr,                      nullptr},
    {"IND_ORIG_CRED",              EXPORTACAO(vIND_ORIG_CRED),                       "0",              "Indicador da origem do crédito",                               nullptr,                      nullptr},
    {"CST_PIS",                    EXPORTACAO(vCST_PIS),                             "01",             "Código da Situação Tributária referente ao PIS/PASEP",         nullptr,                      nullptr},
    {"CST_COFINS",                 EXPORTACAO(vCST_COFINS),                          "01",             "Código da Situação Tributária referente a COFINS",             nullptr,                      nullptr},
    {"CST_IPI",                    EXPORTACAO(vCST_IPI),                             "50",             "Código da Situação Tributária referente ao IPI",               nullptr,                      nullptr},
    {"IND_PROC",                   EXPORTACAO(vIND_PROC),                            "1",              "Indicador da origem do processo",                              nullptr,                      nullptr},
    {"IND_TIPO_OPER",              EXPORTACAO(vIND_TIPO_OPER),                       "0",              "Indicador do tipo da operação",                                nullptr,                      nullptr},
    {"IDENT_BEM_IMOB",             EXPORTACAO(vIDENT_BEM_IMOB),                      "01",             "Identificação dos bens incorporados ao ativo imobilizado",     nullptr,                      nullptr},
    {"Ind_Util_Bem_Imob",          EXPORTACAO(vIND_UTIL_BEM_IMOB),                   "1",              "Indicador da utilização dos bens incorporados ao ativo imobilizado", nullptr,                nullptr},
    {"IND_NR_PARC",                EXPORTACAO(vIND_NR_PARC),                         "1",              "Indicador do número de parcelas a serem apropriadas",          nullptr,                      nullptr},
    {"IND_TIP_OPER",               EXPORTACAO(vIND_TIP_OPER),                        "01",             "Indicador do tipo da operação",                                nullptr,                      nullptr},
    {"UNID_IMOB",                  EXPORTACAO(vUNID_IMOB),                           "01",             "Indicador do tipo de unidade imobiliária vendida",             nullptr,                      nullptr},
    {"IND_CUS_INC",                EXPORTACAO(vIND_CUS_INC),                         "1",              "Indicador da natureza do custo incorrido",                     nullptr,                      nullptr},
    {"IND_PROC_CO",                EXPORTACAO(vIND_PROC_CO),                         "1",              "Indicador do procedimento de contabilização",                  nullptr,                      nullptr},
    {"IND_NAT_RET",                EXPORTACAO(vIND_NAT_RET),                         "01",             "Indicador de natureza da retenção na fonte",                   nullptr,                      nullptr},
    {"IND_NAT_REC",                EXPORTACAO(vIND_NAT_REC),                         "0",              "Indicador da natureza da receita",                             nullptr,                      nullptr},
    {"IND_ORI_DED",                EXPORTACAO(vIND_ORI_DED),                         "01",             "Indicador de origem de deduções diversas",                     nullptr,                      nullptr},
    {"IND_NAT_DED",                EXPORTACAO(vIND_NAT_DED),                         "0",              "Indicador da natureza da dedução",                             nullptr,                      nullptr},
    {"IND_NAT_EVEN",               EXPORTACAO(vIND_NAT_EVEN),                        "01",             "Indicador da natureza do evento de sucessão",                  "vCOD_CRED",                  nullptr},
    {"COD_CRED",                   EXPORTACAO(vCOD_CRED),                            "101",            "Código do tipo do crédito",                                    nullptr,                      nullptr},
    {"IND_CRED_ORI",               EXPORTACAO(vIND_DESC_CRED),                       "0",              "Indicador de crédito oriundo",                                 nullptr,                      nullptr},
    {"IND_VINC_CRED",              EXPORTACAO(vIND_VINC_CRED),                       "0",              "Indicador da vinculação do crédito",                           nullptr,                      nullptr},
    {"COD_AJ",                     EXPORTACAO(vCOD_AJ),                              "01",             "Código do ajuste",                                             nullptr,                      nullptr},
    {"COD_CONT",                   EXPORTACAO(vCOD_CONT),                            "01",             "Código da contribuição social apurada",                        nullptr,                      nullptr},
    {"IND_TIP_COOP",               EXPORTACAO(vIND_TIP_COOP),                        "01",             "Indicador do tipo de sociedade cooperativa",                   nullptr,                      nullptr},
    {"NAT_CRED_DESC",              EXPORTACAO(vNAT_CRED_DESC),                       "01",             "Natureza do crédito diferido",                                 nullptr,                      nullptr},
    {"IND_NAT_ACAO",               EXPORTACAO(vIND_NAT_ACAO),                        "01",             "Indicador da natureza da ação judicial",                       nullptr,                      nullptr},
    {"Ind_Natureza_Acao",          EXPORTACAO(vIND_NATUREZA_ACAO),                   "01",             "Indicador da natureza da ação judicial",                       nullptr,                      nullptr},
    {"ORIG_CRED",                  EXPORTACAO(vORIG_CRED),                           "01",             "Indicador da origem do crédito",                               nullptr,                      nullptr},
    {"IND_DESC_CRED",              EXPORTACAO(vIND_DESC_CRED),                       "0",              "Indicador de utilização do crédito disponível no período",     nullptr,                      nullptr},
    {"Cod classif item 4.4.1",     EXPORTACAO(vCod_classific_item_4_4_1),            "0101",           "Código de classificação do item, Tabela 4.4.1",                nullptr,                      nullptr},
    {"Cod Ind Incidência",         EXPORTACAO(vIND_INC_TRIB),                        "1",              "Código indicador da incidência tributária no período",         nullptr,                      nullptr},
    {"COD_ATIV_ECON",              EXPORTACAO(vCOD_ATIV_ECON),                       "00000010",       "Código indicador da atividade econômica",                      nullptr,                      nullptr},
    {"COD_DET",                    EXPORTACAO(vCOD_DET),                             "001",            "Código do detalhamento",                                       nullptr,                      nullptr},
    {"IND_ATIV_OP",                EXPORTACAO(vIND_ATIV_OP),                         "01",             "Indicador de operações realizadas no período",                 nullptr,                      nullptr},
    {"Cod_sit_doc_fiscal",         EXPORTACAO(vCod_sit_doc_fiscal),                  "02|",            "Código da situação do documento fiscal",                       nullptr,                      nullptr},
    {"COD_AJ_BC",                  EXPORTACAO(vCOD_AJ_BC),                           "01",             "Código do ajuste:",                                            nullptr,                      nullptr},
    {"IND_APROP",                  EXPORTACAO(vIND_APROP),                           "1|",             "Indicador de apropriação do ajuste",                           nullptr,                      nullptr},
};
// clang-format on
static_assert(std::size(kValidadores) == 105, "the page holds 105 buttons");

#undef EXPORTACAO

}  // namespace

// Returns a span over the static constexpr table, so the span stays valid for the whole run. Its
// 105 rows, a count the static_assert enforces, come in the table's order, which is the order the
// page lays them out. The `Info_Versao` row carries a null function pointer, so an element of the
// span cannot be assumed callable.
std::span<const BotaoValidador> botoes_validador() { return kValidadores; }

// A null title column falls back to the export name. The CEP row shows "Verifica_CEP", while the
// "Tipo Operação" row, whose title is null, shows "vInd_tipo_operacao". Both columns are decoded
// as UTF-8 because the table's literals are written as UTF-8 source text.
QString titulo(const BotaoValidador &b) { return QString::fromUtf8(b.titulo ? b.titulo : b.exportacao); }

// Builds the sentence shown under the title once an export has returned its verdict. The result
// depends only on the row and on `valido`; no library state is read here.
QString texto_do_veredito(const BotaoValidador &b, bool valido) {
    // A row's own invalid text replaces the whole verdict, with no suffix added. Only the "Ind
    // tipo transporte" row has one, so an invalid result there reads "Indicador do tipo de
    // transporte inválido". Its valid result still takes the ordinary path below.
    if (!valido && b.texto_invalido) return QString::fromUtf8(b.texto_invalido);
    // The description is used verbatim and is followed by the suffix with its leading space. For
    // example, the CEP row gives "Integridade de CEP Válido" or "Integridade de CEP Inválido". An
    // empty description, such as the `Info_Versao` row's, leaves only " Válido" or " Inválido".
    return QString::fromUtf8(b.descricao) + (valido ? QStringLiteral(" Válido") : QStringLiteral(" Inválido"));
}

}  // namespace provix
