// Block D, documents of transport and communication services (D010 to D609): the
// establishment, transport documents one by one and their daily summaries, ticket and
// fiscal-printer summaries, communication documents acquired and the consolidation of
// those issued, each with its PIS/PASEP and COFINS details and process references.
// Labels are stored padded with blanks to each record's width; a few are stored
// shorter than their record's width, and their rows say so.
#include "records/catalogo_registros.hpp"
#include "validators/validacao.hpp"

namespace escrivex::catalogo {

namespace {
using enum Tipo;
using namespace validacao;
}  // namespace

// The establishment that opens each group of the block.
namespace {
// Each Campo row gives a label, a type letter and a size, in that order, and its trailing comment
// is the field's 1-based number, which is the number every check uses to point at the field. The
// type letters appear bare because of the using enum above. Every unnamed namespace block in this
// file joins one and the same unnamed namespace, so each table name must be unique across the
// whole file, and none of them is visible outside it.
constexpr Campo kD010[] = {
    // rótulo                                          tipo tamanho
    {"Número de inscrição do estabelecimento no CNPJ.", N,  14},  // 1
};
// A check pairs a validator with a field number and a message. Here field 1, the 14-digit
// registration number, goes to vCNPJ. Each message opens with its own code, "-1" here, so the
// checks of one record can be told apart.
constexpr Verificacao kD010Verificacoes[] = {
    falso(vCNPJ, 1, "-1   CNPJ inválido: "),
};
}  // namespace
// Registers D010 with its field and check tables. .largura is the width its labels are padded to
// with blanks, 91 here, so the single label above is filled out to 91 characters.
ESCRIVEX_ENTRADA(D010, .largura = 91, .campos = kD010, .verificacoes = kD010Verificacoes);

// A transport document acquired or issued; its PIS/PASEP and COFINS in D101 and D105.
namespace {
// Twenty-two fields. Fields 9 and 13 are each 44 long, and fields 10 and 11 are dates of size 8.
// The row comments number fields by position, so a row inserted mid-table shifts every later
// number, and each check that names one of those numbers must be moved with it.
constexpr Campo kD100[] = {
    // rótulo                                                          tipo tamanho
    {"Indicador do tipo de operação: 0- Aquisição;",                    C,   1},  // 1
    {"Indicador do emitente do documento fiscal: 0- Emissão própria; 1- Emissão por Terceiros", C,   1},  // 2
    {"Cód. part. (campo 02 Reg 0150): prest. serv., aquisição serviço; tomador serv., prest. serv.", C,  60},  // 3
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1",   C,   2},  // 4
    {"Código da situação do documento fiscal, conforme a Tabela 4.1.2", N,   2},  // 5
    {"Série do documento fiscal",                                       C,   4},  // 6
    {"Subsérie do documento fiscal",                                    C,   3},  // 7
    {"Número do documento fiscal",                                      N,   9},  // 8
    {"Chave do Conhecimento de Transporte Eletrônico",                  N,  44},  // 9
    {"Data da emissão do documento fiscal",                             D,   8},  // 10
    {"Data da aquisição ou da prestação do serviço",                    D,   8},  // 11
    {"Tipo de Conhecimento de Transporte Eletrônico conforme definido no Manual Integração do CT-e", N,   1},  // 12
    {"Chave CT-e ref. cujos vl foram complementados (opção 1) ou cujo débito anulado(opção 2).", N,  44},  // 13
    {"Valor total do documento fiscal",                                 N, 255},  // 14
    {"Valor total do desconto",                                         N, 255},  // 15
    {"Indicador do tipo do frete",                                      C,   1},  // 16
    {"Valor total da prestação de serviço",                             N, 255},  // 17
    {"Valor da base de cálculo do ICMS",                                N, 255},  // 18
    {"Valor do ICMS",                                                   N, 255},  // 19
    {"Valor não-tributado",                                             N, 255},  // 20
    {"Código da informação complementar do documento fiscal (campo 02 do Registro 0450)", C,   6},  // 21
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 22
};
// The code in each message follows its place in this list, not the field it checks. The first
// entry checks field 10 and carries "-1", while the fourth checks field 1 and carries "-4". Fields
// 3 and 8 are not checked, and neither is any of the value fields 14, 15 and 17 to 20.
constexpr Verificacao kD100Verificacoes[] = {
    falso(ValidaData, 10, "-1   Data Inicial Inválida (DDMMAAAA): "),
    falso(ValidaData, 11, "-2   Data Final Inválida (DDMMAAAA): "),
    falso(vInd_tipo_frete, 16, "-3   Indicador do tipo de frete invaido: "),
    falso(vInd_tipo_operacao, 1, "-4   Indicador do tipo de operação inválido: "),
    falso(vInd_emitente_documento_fiscal, 2, "-5   Indicador do emitente do documento fiscal inválido: "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 4, "-6   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
    falso(vCod_situacao_documento_fiscal, 5, "-7   Código da situação do documento fiscal 4.1.2 inválido: "),
};
}  // namespace
// D100 is registered with width 93, while its children D101 and D105 use 130, so each record
// carries its own width rather than one per group.
ESCRIVEX_ENTRADA(D100, .largura = 93, .campos = kD100, .verificacoes = kD100Verificacoes);

// PIS/PASEP of a transport document.
namespace {
// Eight fields, with the freight nature indicator first and the tax situation code third. In D201
// that code is field 1, so the same code has a different field number in the two families, and a
// check copied between them must have its number changed.
constexpr Campo kD101[] = {
    // rótulo                                                          tipo tamanho
    {"Indicador da Natureza do Frete, referente a:",                    C,   1},  // 1
    {"Valor total dos itens",                                           N, 255},  // 2
    {"Código da Situação Tributária referente ao PIS/PASEP",            N,   2},  // 3
    {"Código da Base de Cálculo do Crédito, conforme a Tabela indicada no item 4.3.7.", C,   2},  // 4
    {"Valor da base de cálculo do PIS/PASEP",                           N, 255},  // 5
    {"Alíquota do PIS/PASEP (em percentual)",                           N,   8},  // 6
    {"Valor do PIS/PASEP",                                              N, 255},  // 7
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 8
};
// Checks fields 1, 3 and 4 in that order, with codes -1 to -3. The value fields 2, 5 and 7 and the
// rate in field 6 are not checked.
constexpr Verificacao kD101Verificacoes[] = {
    falso(vInd_natureza_frete, 1, "-1   Indicador da Natureza do Frete inválido: "),
    falso(vCST_PIS, 3, "-2   Código da Situação Tributária referente a PIS/PASEP inválido: "),
    falso(vNAT_BC_CRED, 4, "-3   Código da base de Cálculo do Crédito inválido: "),  // Inert: vNAT_BC_CRED refuses only a blank value
};
}  // namespace
// Width 130, the same as D105, D201 and D205, the four PIS/PASEP and COFINS records of transport
// documents.
ESCRIVEX_ENTRADA(D101, .largura = 130, .campos = kD101, .verificacoes = kD101Verificacoes);

// COFINS of a transport document.
namespace {
// Same sizes and types as kD101, with COFINS in place of PIS/PASEP. Rows 3, 5, 6 and 7 carry a
// fourth value, 127, the length their label is stored at. The other four rows take the record's
// width of 130, so adding or dropping that fourth value on a row changes its stored label length
// by 3.
constexpr Campo kD105[] = {
    // rótulo                                                          tipo tamanho
    {"Indicador da Natureza do Frete, referente a:",                    C,   1},  // 1
    {"Valor total dos itens",                                           N, 255},  // 2
    {"Código da Situação Tributária referente ao COFINS",               N,   2, 127},  // 3, label stored 127 long
    {"Código da Base de Cálculo do Crédito, conforme a Tabela indicada no item 4.3.7.", C,   2},  // 4
    {"Valor da base de cálculo do COFINS",                              N, 255, 127},  // 5, label stored 127 long
    {"Alíquota do COFINS (em percentual)",                              N,   8, 127},  // 6, label stored 127 long
    {"Valor do COFINS",                                                 N, 255, 127},  // 7, label stored 127 long
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 8
};
// Mirrors kD101Verificacoes field for field and code for code, with vCST_COFINS in place of
// vCST_PIS on field 3.
constexpr Verificacao kD105Verificacoes[] = {
    falso(vInd_natureza_frete, 1, "-1   Indicador da Natureza do Frete inválido: "),
    falso(vCST_COFINS, 3, "-2   Código da Situação Tributária referente a COFINS inválido: "),
    falso(vNAT_BC_CRED, 4, "-3   Código da base de Cálculo do Crédito inválido: "),  // Inert: vNAT_BC_CRED refuses only a blank value
};
}  // namespace
// Registered with the same width, 130, as D101, even though four of its labels are stored at 127.
// The fourth value in a row sets the length for that label alone.
ESCRIVEX_ENTRADA(D105, .largura = 130, .campos = kD105, .verificacoes = kD105Verificacoes);

// Process or concession act behind a transport document. A document may rest on several
// processes, so the record is written as often as it is called. D209, D309, D359, D509
// and D609 are this same record under their own codes.
namespace {
// One width serves all six process records: D111, D209, D309, D359, D509 and D609 each name
// kLarguraProcesso, so changing 110 changes every one of them.
constexpr int16_t kLarguraProcesso = 110;
// Two fields, shared by the same six records. A field added or reordered here shows up in all six,
// and the field number in kProcessoVerificacoes must follow it.
constexpr Campo kProcesso[] = {
    // rótulo                                                          tipo tamanho
    {"Identificação do processo ou ato concessório",                    C,  20},  // 1
    {"Indicador da origem do processo: 1 - Justiça Federal; 3 - Secretaria da Receita Federal do Brasil 9 - Outros.", C,   1},  // 2
};
// Only field 2, the origin indicator, is checked, and its code -2 matches that field's number.
// Field 1, the process identification, has no check.
constexpr Verificacao kProcessoVerificacoes[] = {
    falso(vIND_PROC, 2, "-2   Indicador da origem do processo inválido: "),
};
}  // namespace
// First of the six registrations that name kProcesso, kLarguraProcesso and kProcessoVerificacoes.
// All six point at these same three tables, so no record of the group can be changed on its own
// without its own tables.
ESCRIVEX_ENTRADA(D111, .largura = kLarguraProcesso, .campos = kProcesso, .verificacoes = kProcessoVerificacoes);

// Daily summary of transport documents issued; its PIS/PASEP and COFINS in D201 and D205.
namespace {
// Ten fields. Fields 5 and 6 bound a range of document numbers of the same model, series and
// subseries, each 9 long, and field 8 is the day summarised. Field 4, the subseries, is type N
// here but type C in D100.
constexpr Campo kD200[] = {
    // rótulo                                                          tipo tamanho
    {"Cód. modelo do documento fiscal, conforme a Tabela 4.1.1",        C,   2},  // 1
    {"Cód. situação   do   documento   fiscal, conforme a Tabela 4.1.2", N,   2},  // 2
    {"Série do documento fiscal",                                       C,   4},  // 3
    {"Subsérie do documento fiscal",                                    N,   3},  // 4
    {"Número do documento fiscal inicial (mesmo modelo, série e subsérie).", N,   9},  // 5
    {"Número do documento fiscal final (mesmo modelo, série e subsérie).", N,   9},  // 6
    {"Código Fiscal de Operação e Prestação conforme tabela indicada no item 4.2.2", N,   4},  // 7
    {"Data do dia de referência do resumo diário",                      D,   8},  // 8
    {"Valor total do documento fiscal",                                 N, 255},  // 9
    {"Valor total dos descontos",                                       N, 255},  // 10
};
// Codes again follow list order: field 8, the date, is checked first as -1, then fields 1, 2 and 7
// as -2 to -4. The number range in fields 5 and 6 and the two values are not checked.
constexpr Verificacao kD200Verificacoes[] = {
    falso(ValidaData, 8, "-1   Data Inválida (DDMMAAAA) :: "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 1, "-2   Codigo do domodelo do documento fiscal 4.1.1 inválido: "),
    falso(vCod_situacao_documento_fiscal, 2, "-3   Código da situação do documento fiscal 4.1.2 inválido: "),
    falso(vCOD_CFOP, 7, "-4   Código Fiscal de Operação e Prestação inválido: "),
};
}  // namespace
// Width 91, the same as D010.
ESCRIVEX_ENTRADA(D200, .largura = 91, .campos = kD200, .verificacoes = kD200Verificacoes);

// PIS/PASEP of a daily summary.
namespace {
// Six fields with the tax situation code first. Its COFINS twin kD205 has the same sizes and types
// row for row.
constexpr Campo kD201[] = {
    // rótulo                                                          tipo tamanho
    {"Código da Situação Tributária referente ao PIS/PASEP",            N,   2},  // 1
    {"Valor total dos itens",                                           N, 255},  // 2
    {"Valor da base de cálculo do PIS/PASEP",                           N, 255},  // 3
    {"Alíquota do PIS/PASEP (em percentual)",                           N,   8},  // 4
    {"Valor do PIS/PASEP",                                              N, 255},  // 5
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 6
};
// One check, on field 1. The total, base, rate and value go unchecked.
constexpr Verificacao kD201Verificacoes[] = {
    falso(vCST_PIS, 1, "-1   Código da Situação Tributária referente a PIS/PASEP inválido: "),
};
}  // namespace
// Width 130, shared with D101, D105 and D205.
ESCRIVEX_ENTRADA(D201, .largura = 130, .campos = kD201, .verificacoes = kD201Verificacoes);

// COFINS of a daily summary.
namespace {
// Row for row the same sizes and types as kD201. Only the tax named in the labels differs.
constexpr Campo kD205[] = {
    // rótulo                                                          tipo tamanho
    {"Código da Situação Tributária referente ao COFINS",               N,   2},  // 1
    {"Valor total dos itens",                                           N, 255},  // 2
    {"Valor da base de cálculo do COFINS",                              N, 255},  // 3
    {"Alíquota do COFINS (em percentual)",                              N,   8},  // 4
    {"Valor do COFINS",                                                 N, 255},  // 5
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 6
};
// One check, vCST_COFINS on field 1, with code -1.
constexpr Verificacao kD205Verificacoes[] = {
    falso(vCST_COFINS, 1, "-1   Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
// Width 130 like D201. No row here carries a fourth value, so all six labels are padded to 130.
ESCRIVEX_ENTRADA(D205, .largura = 130, .campos = kD205, .verificacoes = kD205Verificacoes);

// Process references of a daily summary: the record of D111 under its own code.
ESCRIVEX_ENTRADA(D209, .largura = kLarguraProcesso, .campos = kProcesso, .verificacoes = kProcessoVerificacoes);

// Summary of transport tickets issued, with its PIS/PASEP and COFINS.
namespace {
// Eighteen fields. PIS/PASEP sits in fields 10 to 13 and COFINS in 14 to 17, inside the record
// itself rather than in child records as with D200. Fields 4 and 5 are 6 long here, against 9 for
// the matching range in D200.
constexpr Campo kD300[] = {
    // rótulo                                                          tipo tamanho
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1",   C,   2},  // 1
    {"Série do documento fiscal",                                       C,   4},  // 2
    {"Subsérie do documento fiscal",                                    N,   3},  // 3
    {"Número do primeiro documento fiscal emitido (mesmo modelo, série e subsérie)", N,   6},  // 4
    {"Número do último documento fiscal emitido (mesmo modelo, série e subsérie)", N,   6},  // 5
    {"Código Fiscal de Operação e Prestação conforme tabela indicada no item 4.2.2", N,   4},  // 6
    {"Data do dia de referência do resumo diário",                      D,   8},  // 7
    {"Valor total dos documentos fiscais emitidos",                     N, 255},  // 8
    {"Valor total dos descontos",                                       N, 255},  // 9
    {"Código da Situação Tributária referente ao PIS/PASEP",            N,   2},  // 10
    {"Valor da base de cálculo do PIS/PASEP",                           N, 255},  // 11
    {"Alíquota do PIS/PASEP (em percentual)",                           N,   8},  // 12
    {"Valor do PIS/PASEP",                                              N, 255},  // 13
    {"Código da Situação Tributária referente a COFINS",                N,   2},  // 14
    {"Valor da base de cálculo da COFINS",                              N, 255},  // 15
    {"Alíquota da COFINS (em percentual)",                              N,   8},  // 16
    {"Valor da COFINS",                                                 N, 255},  // 17
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 18
};
// The CFOP in field 6 comes first as -1 and the date in field 7 second, then fields 1, 10 and 14
// as -3 to -5. The first and last numbers in fields 4 and 5 are not checked.
constexpr Verificacao kD300Verificacoes[] = {
    falso(vCOD_CFOP, 6, "-1   Numero de CFOP inválido: "),
    falso(ValidaData, 7, "-2   Data do dia de referência do resumo diário Inválida (DDMMAAAA) : "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 1, "-3   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
    falso(vCST_PIS, 10, "-4   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 14, "-5   Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
// Width 83.
ESCRIVEX_ENTRADA(D300, .largura = 83, .campos = kD300, .verificacoes = kD300Verificacoes);

// Process references of a ticket summary: the record of D111 under its own code.
ESCRIVEX_ENTRADA(D309, .largura = kLarguraProcesso, .campos = kProcesso, .verificacoes = kProcessoVerificacoes);

// Daily summary of a fiscal printer that issues transport tickets (its Z reduction).
namespace {
// Twenty-two fields. Fields 11 to 15 hold PIS/PASEP and 17 to 21 COFINS, each with a percentage
// rate of size 8 and a quantity base and a rate in reais of size 255. Field 5, 3 long, and fields
// 6 and 7, 6 long each, are the printer's counters.
constexpr Campo kD350[] = {
    // rótulo                                                          tipo tamanho
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1",   C,   2},  // 1
    {"Modelo do equipamento",                                           C,  20},  // 2
    {"Número de série de fabricação do ECF",                            C,  21},  // 3
    {"Data do movimento a que se refere a Redução Z",                   D,   8},  // 4
    {"Posição do Contador de Reinício de Operação",                     N,   3},  // 5
    {"Posição do Contador de Redução Z",                                N,   6},  // 6
    {"Número do Contador de Ordem de Operação do último documento emitido no dia.", N,   6},  // 7
    {"Valor do Grande Total final",                                     N, 255},  // 8
    {"Valor da venda bruta",                                            N, 255},  // 9
    {"Código da Situação Tributária referente ao PIS/PASEP",            N,   2},  // 10
    {"Valor da base de cálculo do PIS/PASEP",                           N, 255},  // 11
    {"Alíquota do PIS/PASEP (em percentual)",                           N,   8},  // 12
    {"Quantidade - Base de cálculo PIS/PASEP",                          N, 255},  // 13
    {"Alíquota do PIS/PASEP (em reais)",                                N, 255},  // 14
    {"Valor do PIS/PASEP",                                              N, 255},  // 15
    {"Código da Situação Tributária referente a COFINS",                N,   2},  // 16
    {"Valor da base de cálculo da COFINS",                              N, 255},  // 17
    {"Alíquota da COFINS (em percentual)",                              N,   8},  // 18
    {"Quantidade - Base de cálculo da COFINS",                          N, 255},  // 19
    {"Alíquota da COFINS (em reais)",                                   N, 255},  // 20
    {"Valor da COFINS",                                                 N, 255},  // 21
    // An account code is text, as everywhere else: "1.01.01.001" keeps its points.
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 22
};
// Checks fields 1, 4, 10 and 16 in that order, as -1 to -4. The counters, the totals, and the
// equipment and serial fields in 2 and 3 are not checked.
constexpr Verificacao kD350Verificacoes[] = {
    falso(vCod_modelo_documento_fiscal_4_1_1, 1, "-1   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
    falso(ValidaData, 4, "-2   Data do movimento a que se refere a Redução Z Inválida (DDMMAAAA) : "),
    falso(vCST_PIS, 10, "-3   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 16, "-4   Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
// Width 76.
ESCRIVEX_ENTRADA(D350, .largura = 76, .campos = kD350, .verificacoes = kD350Verificacoes);

// Process references of a fiscal printer's summary: the record of D111 under its own code.
ESCRIVEX_ENTRADA(D359, .largura = kLarguraProcesso, .campos = kProcesso, .verificacoes = kProcessoVerificacoes);

// A communication or telecommunication document acquired; its PIS/PASEP and COFINS in
// D501 and D505.
namespace {
// Twenty-one fields. Unlike D100 there is no account code. Fields 20 and 21 carry PIS and COFINS
// values on the document itself, besides the detail in D501 and D505.
constexpr Campo kD500[] = {
    // rótulo                                                          tipo tamanho
    {"Indicador do tipo de operação: 0- Aquisição; 1- Prestação",       C,   1},  // 1
    {"Indicador do emitente do documento fiscal:",                      C,   1},  // 2
    {"Código do participante (campo 02 do Registro 0150):",             C,  60},  // 3
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1",   C,   2},  // 4
    {"Código da situação do documento fiscal, conforme a Tabela 4.1.2", N,   2},  // 5
    {"Série do documento fiscal",                                       C,   4},  // 6
    {"Subsérie do documento fiscal",                                    N,   3},  // 7
    {"Número do documento fiscal",                                      N,   9},  // 8
    {"Data da emissão do documento fiscal",                             D,   8},  // 9
    {"Data da entrada (aquisição) ou da saída (prestação do serviço)",  D,   8},  // 10
    {"Valor total do documento fiscal",                                 N, 255},  // 11
    {"Valor total do desconto",                                         N, 255},  // 12
    {"Valor da prestação de serviços",                                  N, 255},  // 13
    {"Valor total dos serviços não-tributados pelo ICMS",               N, 255},  // 14
    {"Valores cobrados em nome de terceiros",                           N, 255},  // 15
    {"Valor de outras despesas indicadas no documento fiscal",          N, 255},  // 16
    {"Valor da base de cálculo do ICMS",                                N, 255},  // 17
    {"Valor do ICMS",                                                   N, 255},  // 18
    {"Código da informação complementar (campo 02 do Registro 0450)",   C,   6},  // 19
    {"Valor do PIS",                                                    N, 255},  // 20
    {"Valor da COFINS",                                                 N, 255},  // 21
};
// Six checks, on fields 1, 2, 9, 10, 4 and 5, coded -1 to -6 in that order. None of the value
// fields 11 to 18, 20 and 21 is checked.
constexpr Verificacao kD500Verificacoes[] = {
    falso(vInd_tipo_operacao, 1, "-1   Indicador do tipo de operação inválido: "),
    falso(vInd_emitente_documento_fiscal, 2, "-2   Indicador do emitente do documento fiscal inválido: "),
    // Both dates carry the same text: the number and the value tell them apart.
    falso(ValidaData, 9, "-3   Data Final Inválida (AAAAMMDD) : "),
    falso(ValidaData, 10, "-4   Data Final Inválida (AAAAMMDD) : "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 4, "-5   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
    falso(vCod_situacao_documento_fiscal, 5, "-6   Código da situação do documento fiscal 4.1.2 inválido: "),
};
}  // namespace
// Width 66, the smallest of the block, so every label of kD500 is padded up to 66 characters.
ESCRIVEX_ENTRADA(D500, .largura = 66, .campos = kD500, .verificacoes = kD500Verificacoes);

// PIS/PASEP of a communication document.
namespace {
// Seven fields. Field 3, the credit base code, is type N here but type C in D101 and D105, where
// vNAT_BC_CRED checks it as well.
constexpr Campo kD501[] = {
    // rótulo                                                          tipo tamanho
    {"Código da Situação Tributária referente ao PIS/PASEP",            N,   2},  // 1
    {"Valor Total dos Itens (Serviços)",                                N, 255},  // 2
    {"Código da Base de Cálculo do Crédito, conforme a Tabela indicada no item 4.3.7.", N,   2},  // 3
    {"Valor da base de cálculo do PIS/PASEP",                           N, 255},  // 4
    {"Alíquota do PIS/PASEP (em percentual)",                           N,   8},  // 5
    {"Valor do PIS/PASEP",                                              N, 255},  // 6
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 7
};
// Checks field 1 with vCST_PIS and field 3 with vNAT_BC_CRED, coded -1 and -2.
constexpr Verificacao kD501Verificacoes[] = {
    falso(vCST_PIS, 1, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vNAT_BC_CRED, 3, "-2   Código da Base de Cálculo do Crédito inválido: "),  // Inert: vNAT_BC_CRED refuses only a blank value
};
}  // namespace
// Width 85. Its COFINS twin D505 uses 80, although both tables have the same sizes and types row
// for row.
ESCRIVEX_ENTRADA(D501, .largura = 85, .campos = kD501, .verificacoes = kD501Verificacoes);

// COFINS of a communication document; its credit base code goes unchecked.
namespace {
// Same seven sizes and types as kD501, with COFINS in the labels.
constexpr Campo kD505[] = {
    // rótulo                                                          tipo tamanho
    {"Código da Situação Tributária referente a COFINS",                N,   2},  // 1
    {"Valor Total dos Itens (Serviços)",                                N, 255},  // 2
    {"Código da Base de Cálculo do Crédito, conforme a Tabela indicada no item 4.3.7.", N,   2},  // 3
    {"Valor da base de cálculo do COFINS",                              N, 255},  // 4
    {"Alíquota do COFINS (em percentual)",                              N,   8},  // 5
    {"Valor do COFINS",                                                 N, 255},  // 6
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 7
};
constexpr Verificacao kD505Verificacoes[] = {
    falso(vCST_COFINS, 1, "-1   Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(D505, .largura = 80, .campos = kD505, .verificacoes = kD505Verificacoes);

// Process references of a communication document: the record of D111 under its own code.
ESCRIVEX_ENTRADA(D509, .largura = kLarguraProcesso, .campos = kProcesso, .verificacoes = kProcessoVerificacoes);

// Consolidation of the communication and telecommunication services rendered; its
// PIS/PASEP and COFINS in D601 and D605.
namespace {
// Eighteen fields. Field 2 is a 7-digit municipality code, field 6 the count of documents
// consolidated, and fields 7 and 8 bound the period those documents cover.
constexpr Campo kD600[] = {
    // rótulo                                                          tipo tamanho
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1",   C,   2},  // 1
    {"Código do município dos terminais faturados, conforme a tabela IBGE", N,   7},  // 2
    {"Série do documento fiscal",                                       C,   4},  // 3
    {"Subsérie do documento fiscal",                                    N,   3},  // 4
    {"Indicador do tipo de receita",                                    N,   1},  // 5
    {"Quantidade de documentos consolidados neste registro",            N, 255},  // 6
    {"Data Inicial dos documentos consolidados",                        D,   8},  // 7
    {"Data Final dos documentos consolidados",                          D,   8},  // 8
    {"Valor total acumulado dos documentos fiscais",                    N, 255},  // 9
    {"Valor acumulado dos descontos",                                   N, 255},  // 10
    {"Valor acumulado das prestações de serviços tributados pelo ICMS", N, 255},  // 11
    {"Valor acumulado dos serviços não-tributados pelo ICMS",           N, 255},  // 12
    {"Valores cobrados em nome de terceiros",                           N, 255},  // 13
    {"Valor acumulado das despesas acessórias",                         N, 255},  // 14
    {"Valor acumulado da base de cálculo do ICMS",                      N, 255},  // 15
    {"Valor acumulado do ICMS",                                         N, 255},  // 16
    {"Valor do PIS/COFINS",                                             N, 255},  // 17
    {"Valor da COFINS",                                                 N, 255},  // 18
};
// Checks fields 5, 1, 2, 7 and 8 in that order, so the revenue indicator in field 5 gets code -1.
// The count in field 6 and every value field are not checked.
constexpr Verificacao kD600Verificacoes[] = {
    falso(vIND_REC, 5, "-1   Indicador do tipo de receita inválido : "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 1, "-2   Código do modelo do documento fiscal, conforme a Tabela 4.1.1 inválido: "),
    falso(vCod_Municipio, 2, "-3   Código do município dos terminais faturados, conforme a tabela IBGE inválido: "),
    falso(ValidaData, 7, "-4   Data Inicial dos documentos consolidados Inválida (AAAAMMDD) : "),
    falso(ValidaData, 8, "-5   Data Final dos documentos consolidados Inválida (AAAAMMDD) : "),
};
}  // namespace
// Width 98.
ESCRIVEX_ENTRADA(D600, .largura = 98, .campos = kD600, .verificacoes = kD600Verificacoes);

// PIS/PASEP of a consolidation, per service item.
namespace {
// Eight fields keyed by the 4-digit service item code in field 1, so a consolidation carries one
// such record per item. The layout is the same as kD605.
constexpr Campo kD601[] = {
    // rótulo                                                          tipo tamanho
    {"Código de classificação do item do serviço de comunicação ou de telecomunicação, conforme a Tabela 4.4.1", N,   4},  // 1
    {"Valor acumulado do item",                                         N, 255},  // 2
    {"Valor acumulado dos descontos",                                   N, 255},  // 3
    {"Código da Situação Tributária referente ao PIS/PASEP",            N,   2},  // 4
    {"Valor da base de cálculo do PIS/PASEP",                           N, 255},  // 5
    {"Alíquota do PIS/PASEP (em percentual)",                           N,   8},  // 6
    {"Valor do PIS/PASEP",                                              N, 255},  // 7
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 8
};
// The first message is split over two lines only for length. Both codes here, -1 and -2, are
// followed by two blanks, where kD605Verificacoes and the other lists in this block use three.
constexpr Verificacao kD601Verificacoes[] = {
    falso(vCod_classific_item_4_4_1, 1,
          "-1  Código de classificação do item do serviço de comunicação ou de telecomunicação, Tabela 4.4.1, inválido: "),
    falso(vCST_PIS, 4, "-2  Código da Situação Tributária referente ao PIS/PASEP inválido: "),
};
}  // namespace
// Width 105, the same as D605.
ESCRIVEX_ENTRADA(D601, .largura = 105, .campos = kD601, .verificacoes = kD601Verificacoes);

// COFINS of a consolidation, per service item.
namespace {
// Same sizes and types as kD601, with COFINS in place of PIS/PASEP.
constexpr Campo kD605[] = {
    // rótulo                                                          tipo tamanho
    {"Código de classificação do item do serviço de comunicação ou de telecomunicação, conforme a Tabela 4.4.1", N,   4},  // 1
    {"Valor acumulado do item",                                         N, 255},  // 2
    {"Valor acumulado dos descontos",                                   N, 255},  // 3
    {"Código da Situação Tributária referente ao COFINS",               N,   2},  // 4
    {"Valor da base de cálculo do COFINS",                              N, 255},  // 5
    {"Alíquota do COFINS (em percentual)",                              N,   8},  // 6
    {"Valor do COFINS",                                                 N, 255},  // 7
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 8
};
// Checks field 1 with the Table 4.4.1 validator and field 4 with vCST_COFINS, coded -1 and -2.
constexpr Verificacao kD605Verificacoes[] = {
    falso(vCod_classific_item_4_4_1, 1,
          "-1   Código de classificação do item do serviço de comunicação ou de telecomunicação, Tabela 4.4.1, inválido: "),
    falso(vCST_COFINS, 4, "-2   Código da Situação Tributária referente ao COFINS inválido: "),
};
}  // namespace
// Width 105 like D601. The process record that follows shares its layout with the other five
// process registrations.
ESCRIVEX_ENTRADA(D605, .largura = 105, .campos = kD605, .verificacoes = kD605Verificacoes);

// Process references of a consolidation: the record of D111 under its own code.
ESCRIVEX_ENTRADA(D609, .largura = kLarguraProcesso, .campos = kProcesso, .verificacoes = kProcessoVerificacoes);

}  // namespace escrivex::catalogo
