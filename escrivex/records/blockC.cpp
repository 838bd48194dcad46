// Block C (C010 to C890): the catalogue entries of the establishment, the fiscal
// documents with their complements, items and consolidations, the consolidations of
// electronic sales and purchase documents, and then the daily consolidations of sales
// notes, the fiscal printers and their coupons, the energy, water, gas and
// telecommunication bills, and the electronic coupons of SAT equipment.
// Labels are stored padded with blanks to each record's width; a few are stored
// longer than their record's width, and their rows say so.
#include "records/catalogo_registros.hpp"
#include "validators/validacao.hpp"

namespace escrivex::catalogo {

namespace {
using enum Tipo;
using namespace validacao;
}  // namespace

// The establishment that opens each group of the block.
namespace {
// The trailing numbers are the 1-based field indices that check rows and effects name. Field 1,
// the CNPJ, is the only one kC010Verificacoes tests; the apuration indicator at field 2 goes
// unchecked.
constexpr Campo kC010[] = {
    // rótulo                                                          tipo tamanho
    {"Número de inscrição do estabelecimento no CNPJ.",                 N,  14},  // 1
    {"Indicador da apuração das contribuições e créditos, na escrituração das operações por NF-e e ECF, no período", C,   1},  // 2
};
// The CNPJ message carries -2 even though it is C010's only row. The number is part of the message
// text and does not come from the row's position, so adding or reordering rows leaves it
// unchanged.
constexpr Verificacao kC010Verificacoes[] = {
    falso(vCNPJ, 1, "-2   CNPJ inválido: "),
};
}  // namespace
// Each C010 label is stored padded with blanks to 111 characters. A longer label would need either
// this width raised or its own stored length as the row's fourth member, as C170 field 6 has.
ESCRIVEX_ENTRADA(C010, .largura = 111, .campos = kC010, .verificacoes = kC010Verificacoes);

// A fiscal document reported on its own; its items follow in C170.
namespace {
// The conditional checks name three fields: field 5, the situation code, decides whether the
// payment indicator at 12 and the freight indicator at 16 are checked. The two D fields at 9 and
// 10 have no check in this record.
constexpr Campo kC100[] = {
    // rótulo                                                          tipo tamanho
    {"Indicador do tipo de operação:",                                  C,   1},  // 1
    {"Indicador do emitente do documento fiscal:",                      C,   1},  // 2
    {"Código do participante (campo 02 do Registro 0150):",             C,  60},  // 3
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1",   C,   2},  // 4
    {"Código da situação do documento fiscal, conforme a Tabela 4.1.2", N,   2},  // 5
    {"Série do documento fiscal",                                       C,   3},  // 6
    {"Número do documento fiscal",                                      N,   9},  // 7
    {"Chave da Nota Fiscal Eletrônica",                                 N,  44},  // 8
    {"Data da emissão do documento fiscal",                             D,   8},  // 9
    {"Data da entrada ou da saída",                                     D,   8},  // 10
    {"Valor total do documento fiscal",                                 N, 255},  // 11
    {"Indicador do tipo de pagamento:",                                 C,   1},  // 12
    {"Valor total do desconto",                                         N, 255},  // 13
    {"Abatimento não tributado e não comercial Ex. desconto ICMS nas remessas para ZFM:", N, 255},  // 14
    {"Valor total das mercadorias e serviços",                          N, 255},  // 15
    {"Indicador do tipo do frete:",                                     C,   1},  // 16
    {"Valor do frete indicado no documento fiscal",                     N, 255},  // 17
    {"Valor do seguro indicado no documento fiscal",                    N, 255},  // 18
    {"Valor de outras despesas acessórias",                             N, 255},  // 19
    {"Valor da base de cálculo do ICMS",                                N, 255},  // 20
    {"Valor do ICMS",                                                   N, 255},  // 21
    {"Valor da base de cálculo do ICMS substituição tributária",        N, 255},  // 22
    {"Valor do ICMS retido por substituição tributária",                N, 255},  // 23
    {"Valor total do IPI",                                              N, 255},  // 24
    {"Valor total do PIS",                                              N, 255},  // 25
    {"Valor total da COFINS",                                           N, 255},  // 26
    {"Valor total do PIS retido por substituição tributária",           N, 255},  // 27
    {"Valor total da COFINS retido por substituição tributária",        N, 255},  // 28
};
// Rows run in the listed order, not field order: fields 1 and 2 first, then 12 and 16 only when
// field 5 holds "00", then the model at 4 and the situation at 5. For example, a line with
// situation "02" and an invalid freight indicator reports nothing for field 16, but a bad model
// code still reports -7.
constexpr Verificacao kC100Verificacoes[] = {
    falso(vInd_tipo_operacao, 1, "-3   Indicador do tipo de operação inválido: "),
    falso(vInd_emitente_documento_fiscal, 2, "-4   Indicador do emitente do documento fiscal inválido: "),
    quando({5, "00|"}, falso(vIND_PGTO, 12, "-5   Indicador do tipo de pagamento inválido: ")),
    quando({5, "00|"}, falso(vInd_tipo_frete, 16, "-6   Indicador do tipo de frete inválido : ")),
    falso(vCod_modelo_documento_fiscal_4_1_1, 4, "-7   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
    falso(vCod_situacao_documento_fiscal, 5, "-8   Código da situação do documento fiscal 4.1.2 inválido: "),
};
// Unlike A100's effect, this one has no .se condition. Every C100 line therefore calls for C170
// items whatever its situation code, including the "02" situation that A100 treats as cancelled.
constexpr Efeito kC100Efeitos[] = {{.obrigatorios = {Reg::RC170}}};
}  // namespace
// The entry ties the code C100 to its fields padded to 81, its six check rows and its item rule.
// Renumbering a field in kC100 means renumbering the matching indices in both arrays.
ESCRIVEX_ENTRADA(C100, .largura = 81, .campos = kC100, .verificacoes = kC100Verificacoes,
                 .efeitos = kC100Efeitos);

// Complementary information of the document: no checks.
namespace {
// Neither field has a check, and the entry below registers no verificacoes. Whatever C110's two
// fields hold is therefore never reported.
constexpr Campo kC110[] = {
    // rótulo                                                          tipo tamanho
    {"Código da informação complementar do documento fiscal (campo 02 do Registro 0450)", C,   6},  // 1
    {"Descrição complementar do código de referência.",                 C, 255},  // 2
};
}  // namespace
// C110 is registered with fields only: no checks, no effects, and labels padded to 82.
ESCRIVEX_ENTRADA(C110, .largura = 82, .campos = kC110);

// Process or concession act referred to by the document.
namespace {
// These are the same two fields as C188, C198 and C499, each kept in its own array. Changing the
// process fields in one of these records leaves the others as they are.
constexpr Campo kC111[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo:",             C,   1},  // 2
};
// Only the origin indicator at field 2 is checked, under -1. A111 runs the same validator on the
// same field under -2, so the number follows the record, not the validator.
constexpr Verificacao kC111Verificacoes[] = {
    falso(vIND_PROC, 2, "-1   Indicador da origem do processo inválido: "),
};
}  // namespace
// The width of 46 is far below A111's 110 because C111's origin label is the short form without
// the list of allowed codes.
ESCRIVEX_ENTRADA(C111, .largura = 46, .campos = kC111, .verificacoes = kC111Verificacoes);

// Import document of the goods of the document.
namespace {
// Only field 1, the import document type, has a check. The two PIS and COFINS values and the
// drawback act number at 5 go unchecked.
constexpr Campo kC120[] = {
    // rótulo                                        tipo tamanho
    {"Documento de importação:",                      C,   1},  // 1
    {"Número do documento de Importação.",            C,  10},  // 2
    {"Valor pago de PIS na importação",               N, 255},  // 3
    {"Valor pago de COFINS na importação",            N, 255},  // 4
    {"Número do Ato Concessório do regime Drawback.", C,  20},  // 5
};
// The document-type message keeps the wording "Inválida"; the same row appears again for C199.
constexpr Verificacao kC120Verificacoes[] = {
    falso(vCOD_DOC_IMP, 1, "-1   Documento de importação Inválida: "),
};
}  // namespace
// C120 has no effect of its own. It is the record that C170's import rule calls for, so it matters
// only under items whose CFOP begins with 3.
ESCRIVEX_ENTRADA(C120, .largura = 53, .campos = kC120, .verificacoes = kC120Verificacoes);

// One item of the document.
namespace {
// Field 6 is the one label of C170 stored longer than the record's width: 115 characters against
// 89. Field 10 (the CFOP) is read both by the first check and by the effect below.
constexpr Campo kC170[] = {
    // rótulo                                                          tipo tamanho
    {"Número seqüencial do item no documento fiscal",                   N,   3},  // 1
    {"Código do item (campo 02 do Registro 0200)",                      C,  60},  // 2
    {"Descrição complementar do item como adotado no documento fiscal", C, 255},  // 3
    {"Quantidade do item",                                              N, 255},  // 4
    {"Unidade do item(Campo 02 do registro 0190)",                      C,   6},  // 5
    {"Valor total do item (mercadorias ou serviços)",                   N, 255, 115},  // 6, label stored 115 long
    {"Valor do desconto comercial",                                     N, 255},  // 7
    {"Movimentação física do ITEM/PRODUTO:",                            C,   1},  // 8
    {"Código da Situação Tributária referente ao ICMS, conforme a Tabela indicada no item 4.3.1", N,   3},  // 9
    {"Código Fiscal de Operação e Prestação",                           N,   4},  // 10
    {"Código da natureza da operação (campo 02 do Registro 0400)",      C,  10},  // 11
    {"Valor da base de cálculo do ICMS",                                N, 255},  // 12
    {"Alíquota do ICMS",                                                N,   6},  // 13
    {"Valor do ICMS creditado/debitado",                                N, 255},  // 14
    {"Valor da base de cálculo referente à substituição tributária",    N, 255},  // 15
    {"Alíquota do ICMS da substituição tributária na unidade da federação de destino", N,   6},  // 16
    {"Valor do ICMS referente à substituição tributária",               N, 255},  // 17
    {"Indicador de período de apuração do IPI:",                        C,   1},  // 18
    {"Código da Situação Tributária referente ao IPI, conforme a Tabela indicada no item 4.3.2.", C,   2},  // 19
    {"Código de enquadramento legal do IPI, conforme tabela indicada no item 4.5.3.", C,   3},  // 20
    {"Valor da base de cálculo do IPI",                                 N, 255},  // 21
    {"Alíquota do IPI",                                                 N,   6},  // 22
    {"Valor do IPI creditado/debitado",                                 N, 255},  // 23
    {"Código da Situação Tributária referente ao PIS.",                 N,   2},  // 24
    {"Valor da base de cálculo do PIS",                                 N, 255},  // 25
    {"Alíquota do PIS (em percentual)",                                 N,   8},  // 26
    {"Quantidade – Base de cálculo PIS",                                N, 255},  // 27
    {"Alíquota do PIS (em reais)",                                      N, 255},  // 28
    {"Valor do PIS",                                                    N, 255},  // 29
    {"Código da Situação Tributária referente ao COFINS.",              N,   2},  // 30
    {"Valor da base de cálculo da COFINS",                              N, 255},  // 31
    {"Alíquota do COFINS (em percentual)",                              N,   8},  // 32
    {"Quantidade - Base de cálculo COFINS",                             N, 255},  // 33
    {"Alíquota da COFINS (em reais)",                                   N, 255},  // 34
    {"Valor da COFINS",                                                 N, 255},  // 35
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 36
};
// Rows run and are numbered in list order, not field order: fields 10, 8, 18, 9, 24, 30 and 19
// give messages -1 to -7. A bad IPI CST at field 19 is therefore reported last, as -7, although it
// sits between 18 and 24.
constexpr Verificacao kC170Verificacoes[] = {
    falso(vCOD_CFOP, 10, "-1   Numero de CFOP inválido: "),
    falso(vIND_MOV, 8, "-2   Movimentação física do ITEM/PRODUTO inválido:  "),
    falso(vIND_APUR, 18, "-3   Indicador de período de apuração do IPI inválido: "),
    falso(vCST_ICMS, 9, "-4   Código da Situação Tributária referente ao ICMS inválido: "),
    falso(vCST_PIS, 24, "-5   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 30, "-6   Código da Situação Tributária referente ao COFINS inválido: "),
    falso(vCST_IPI, 19, "-7   Código da Situação Tributária referente ao IPI inválido: "),
};
// The effect reads field 10, the same CFOP field that the first check row tests. Moving the CFOP
// within kC170 means changing both the 10 here and the 10 in kC170Verificacoes.
constexpr Efeito kC170Efeitos[] = {
    // An imported item (CFOP 3xxx) calls for its import document.
    {.se = {10, "3", true}, .obrigatorios = {Reg::RC120}},
};
}  // namespace
// C170 is registered with both its checks and the import rule, padded to 89 except field 6, which
// keeps its 115-character stored label.
ESCRIVEX_ENTRADA(C170, .largura = 89, .campos = kC170, .verificacoes = kC170Verificacoes,
                 .efeitos = kC170Efeitos);

// Per-operation consolidation of the document: no checks.
namespace {
// Seventeen fields are kept for the per-operation consolidation, all without checks. The long
// label of field 2 is why the width below is the largest of block C.
constexpr Campo kC175[] = {
    // rótulo                                                          tipo tamanho
    {"Código fiscal de operação e prestação",                           N,   4},  // 1
    {"Valor da operação na combinação de CFOP, CST e alíquotas, correspondente ao somatório do valor das mercadorias e produtos constantes no documento.", N, 255},  // 2
    {"Valor do desconto comercial / Exclusão",                          N, 255},  // 3
    {"Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 4
    {"Valor da base de cálculo do PIS/PASEP (em valor)",                N, 255},  // 5
    {"Alíquota do PIS/PASEP (em percentual)",                           N,   8},  // 6
    {"Base de cálculo PIS/PASEP (em quantidade)",                       N, 255},  // 7
    {"Alíquota do PIS (em reais)",                                      N, 255},  // 8
    {"Valor do PIS/PASEP",                                              N, 255},  // 9
    {"Código da Situação Tributária referente a Cofins, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 10
    {"Valor da base de cálculo da Cofins",                              N, 255},  // 11
    {"Alíquota da Cofins (em percentual)",                              N,   8},  // 12
    {"Base de cálculo COFINS (em quantidade)",                          N, 255},  // 13
    {"Alíquota da COFINS (em reais)",                                   N, 255},  // 14
    {"Valor da Cofins",                                                 N, 255},  // 15
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 16
    {"Informação complementar",                                         C, 255},  // 17
};
}  // namespace
// At 148, this is the widest record of block C; it has no check list and no effect.
ESCRIVEX_ENTRADA(C175, .largura = 148, .campos = kC175);

// Electronic sales documents consolidated by item; details in C181 and C185.
namespace {
// The label of field 1 is stored 84 long against the record's width of 44, and it holds quoted
// text. The dates at 2 and 3 and the NCM at 5 are what kC180Verificacoes tests.
constexpr Campo kC180[] = {
    // rótulo                                                          tipo tamanho
    {"Texto fixo contendo \"55\" ou “65”(Código da NF-e ou da NFCe, conforme a Tabela 4.1.1)", C,   2, 84},  // 1, label stored 84 long
    {"Data de Emissão Inicial dos Documentos",                          D,   8},  // 2
    {"Data de Emissão Final dos Documentos",                            D,   8},  // 3
    {"Código do Item (campo 02 do Registro 0200)",                      C,  60},  // 4
    {"Código da Nomenclatura Comum do Mercosul",                        C,   8},  // 5
    {"Código EX, conforme a TIPI",                                      C,   3},  // 6
    {"Valor Total do Item",                                             N, 255},  // 7
};
// Both dates are checked before the NCM, each under its own number. An empty check list would
// leave the NCM code at field 5 as given.
constexpr Verificacao kC180Verificacoes[] = {
    falso(ValidaData, 2, "-1   Data de Emissão Inicial dos Documentos Inválida (AAAAMMDD) : "),
    falso(ValidaData, 3, "-2   Data de Emissão Final dos Documentos Inválida (AAAAMMDD) : "),
    falso(vCOD_NCM, 5, "-3   Código da Nomenclatura Comum do Mercosul inválido: "),
};
// With no .se, each C180 line calls for both C181 and C185. C380, by contrast, calls for its
// details only when its field 6 is above zero.
constexpr Efeito kC180Efeitos[] = {{.obrigatorios = {Reg::RC181, Reg::RC185}}};
}  // namespace
// The entry joins C180's checks and its unconditional call for both details.
ESCRIVEX_ENTRADA(C180, .largura = 44, .campos = kC180, .verificacoes = kC180Verificacoes,
                 .efeitos = kC180Efeitos);

// PIS/PASEP detail of C180.
namespace {
// The CST at field 1 and the CFOP at field 2 are the only checked fields. The remaining values and
// the account code pass as given.
constexpr Campo kC181[] = {
    // rótulo                                                          tipo tamanho
    {"Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 1
    {"Código fiscal de operação e prestação",                           N,   4},  // 2
    {"Valor do item",                                                   N, 255},  // 3
    {"Valor do desconto comercial / Exclusão",                          N, 255},  // 4
    {"Valor da base de cálculo do PIS/PASEP",                           N, 255},  // 5
    {"Alíquota do PIS/PASEP (em percentual)",                           N,   8},  // 6
    {"Quantidade - Base de cálculo PIS/PASEP",                          N, 255},  // 7
    {"Alíquota do PIS/PASEP (em reais)",                                N, 255},  // 8
    {"Valor do PIS/PASEP",                                              N, 255},  // 9
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 10
};
// The CST is checked before the CFOP, and each keeps its number whatever the other finds.
constexpr Verificacao kC181Verificacoes[] = {
    falso(vCST_PIS, 1, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCOD_CFOP, 2, "-2   Código fiscal de operação e prestação  inválido "),
};
}  // namespace
// C181 has no effect, so a CFOP beginning with 3 here calls for no import document. Only C170,
// C191 and C195 carry that rule.
ESCRIVEX_ENTRADA(C181, .largura = 96, .campos = kC181, .verificacoes = kC181Verificacoes);

// COFINS detail of C180.
namespace {
// This holds the same ten positions as C181 with COFINS in place of PIS/PASEP. Fields 1 and 2 are
// again the only checked ones.
constexpr Campo kC185[] = {
    // rótulo                                                          tipo tamanho
    {"Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 1
    {"Código fiscal de operação e prestação",                           N,   4},  // 2
    {"Valor do item / Exclusão",                                        N, 255},  // 3
    {"Valor do desconto comercial / Exclusão",                          N, 255},  // 4
    {"Valor da base de cálculo da COFINS",                              N, 255},  // 5
    {"Alíquota da COFINS (em percentual)",                              N,   8},  // 6
    {"Quantidade - Base de cálculo da COFINS",                          N, 255},  // 7
    {"Alíquota da COFINS (em reais)",                                   N, 255},  // 8
    {"Valor da COFINS",                                                 N, 255},  // 9
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 10
};
// The layout mirrors kC181Verificacoes with the COFINS validator on field 1. Keep both lists in
// step if a field moves in either record.
constexpr Verificacao kC185Verificacoes[] = {
    falso(vCST_COFINS, 1, "-1   Código da Situação Tributária referente ao COFINS inválido: "),
    falso(vCOD_CFOP, 2, "-2   Código fiscal de operação e prestação  inválido "),
};
}  // namespace
// C185 is registered with checks only, padded to 92.
ESCRIVEX_ENTRADA(C185, .largura = 92, .campos = kC185, .verificacoes = kC185Verificacoes);

// Process references of C180.
namespace {
// The process reference of C180 uses the same two fields as C111, in an array of its own.
constexpr Campo kC188[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo:",             C,   1},  // 2
};
// The origin indicator at field 2 is the one check, numbered -1.
constexpr Verificacao kC188Verificacoes[] = {
    falso(vIND_PROC, 2, "-1   Indicador da origem do processo: "),
};
}  // namespace
// No effect; a C180 may carry any number of these lines, since nothing here tests for a single
// occurrence.
ESCRIVEX_ENTRADA(C188, .largura = 46, .campos = kC188, .verificacoes = kC188Verificacoes);

// Electronic purchase documents consolidated by item; details in C191 and C195.
namespace {
// The fields are numbered by parameter. The model "55" that the entry writes first takes no index,
// so check row 1 names the initial date and row 4 names the NCM.
constexpr Campo kC190[] = {
    // rótulo                                     tipo tamanho
    {"Data Inicial de Referencia da Consolidação", D,   8},  // 1
    {"Data Final de Referencia da Consolidação",   D,   8},  // 2
    {"Código do Item (campo 02 do Registro 0200)", C,  60},  // 3
    {"Código da Nomenclatura Comum do Mercosul",   C,   8},  // 4
    {"Código EX, conforme a TIPI",                 C,   3},  // 5
    {"Valor Total do Item",                        N, 255},  // 6
};
// The indices 1, 2 and 4 count parameters, not written positions. Because of the fixed model,
// field 1 is the second value on the written line.
constexpr Verificacao kC190Verificacoes[] = {
    falso(ValidaData, 1, "-1   Data Inicial de Referencia da Consolidação Inválida (AAAAMMDD) : "),
    falso(ValidaData, 2, "-2   Data Final de Referencia da Consolidação Inválida (AAAAMMDD) : "),
    falso(vCOD_NCM, 4, "-3   Código da Nomenclatura Comum do Mercosul inválido: "),
};
// Like C180, each C190 line calls for both its PIS/PASEP and COFINS details, without condition.
constexpr Efeito kC190Efeitos[] = {{.obrigatorios = {Reg::RC191, Reg::RC195}}};
}  // namespace
// Only electronic invoices (model 55) are consolidated here, so the model is written
// before the dates and has no parameter.
ESCRIVEX_ENTRADA(C190, .largura = 45, .campos = kC190, .verificacoes = kC190Verificacoes,
                 .efeitos = kC190Efeitos,
                 .fixo = "55", .posicao_fixo = 1);

// PIS/PASEP detail of C190.
namespace {
// Field 1, the participant's CNPJ or CPF, is typed C and has no check. The CST at 2 and the CFOP
// at 3 are checked, and field 3 also drives the effect below.
constexpr Campo kC191[] = {
    // rótulo                                                          tipo tamanho
    {"CNPJ/CPF do Participante a que se referem as operações consolidadas neste registro.", C,  14},  // 1
    {"Código da Situação Tributária referente a PIS/PASEP, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 2
    {"Código fiscal de operação e prestação",                           N,   4},  // 3
    {"Valor do item",                                                   N, 255},  // 4
    {"Valor do desconto comercial / Exclusão",                          N, 255},  // 5
    {"Valor da base de cálculo da PIS/PASEP",                           N, 255},  // 6
    {"Alíquota da PIS/PASEP (em percentual)",                           N,   8},  // 7
    {"Quantidade - Base de cálculo da PIS/PASEP",                       N, 255},  // 8
    {"Alíquota da PIS/PASEP (em reais)",                                N, 255},  // 9
    {"Valor da PIS/PASEP",                                              N, 255},  // 10
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 11
};
// Because the participant code takes field 1, the CST and CFOP sit one place later than in C181: 2
// and 3 instead of 1 and 2.
constexpr Verificacao kC191Verificacoes[] = {
    falso(vCST_PIS, 2, "-1   Código da Situação Tributária referente ao PIS inválido: "),
    falso(vCOD_CFOP, 3, "-2   Código fiscal de operação e prestação  inválido "),
};
// An imported operation (CFOP 3xxx) calls for its import document.
constexpr Efeito kC191Efeitos[] = {{.se = {3, "3", true}, .obrigatorios = {Reg::RC199}}};
}  // namespace
// The entry carries both the checks and the import rule on field 3, which calls for C199.
ESCRIVEX_ENTRADA(C191, .largura = 95, .campos = kC191, .verificacoes = kC191Verificacoes,
                 .efeitos = kC191Efeitos);

// COFINS detail of C190.
namespace {
// This has the same layout as C191, with COFINS values. The participant code at 1 again shifts the
// CST and CFOP to 2 and 3.
constexpr Campo kC195[] = {
    // rótulo                                                          tipo tamanho
    {"CNPJ/CPF do Participante a que se referem as operações consolidadas neste registro", C,  14},  // 1
    {"Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 2
    {"Código fiscal de operação e prestação",                           N,   4},  // 3
    {"Valor do item",                                                   N, 255},  // 4
    {"Valor do desconto comercial / Exclusão",                          N, 255},  // 5
    {"Valor da base de cálculo da COFINS",                              N, 255},  // 6
    {"Alíquota da COFINS (em percentual)",                              N,   8},  // 7
    {"Quantidade - Base de cálculo da COFINS",                          N, 255},  // 8
    {"Alíquota da COFINS (em reais)",                                   N, 255},  // 9
    {"Valor da COFINS",                                                 N, 255},  // 10
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 11
};
// The checks are the same as C191's apart from the COFINS validator. Each field index must follow
// kC195 if its fields move.
constexpr Verificacao kC195Verificacoes[] = {
    falso(vCST_COFINS, 2, "-1   Código da Situação Tributária referente ao COFINS inválido: "),
    falso(vCOD_CFOP, 3, "-2   Código fiscal de operação e prestação  inválido "),
};
// An imported operation (CFOP 3xxx) calls for its import document.
constexpr Efeito kC195Efeitos[] = {{.se = {3, "3", true}, .obrigatorios = {Reg::RC199}}};
}  // namespace
// C191 and C195 both call for C199 on a CFOP beginning with 3. An imported operation reported in
// either detail therefore calls for the same import record.
ESCRIVEX_ENTRADA(C195, .largura = 111, .campos = kC195, .verificacoes = kC195Verificacoes,
                 .efeitos = kC195Efeitos);

// Process references of C190.
namespace {
// The process reference of C190 is a separate array with the same shape as C188's.
constexpr Campo kC198[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo:",             C,   1},  // 2
};
// The origin check at field 2, numbered -1.
constexpr Verificacao kC198Verificacoes[] = {
    falso(vIND_PROC, 2, "-1   Indicador da origem do processo inválido: "),
};
}  // namespace
// C198 is registered with its single check and no effect.
ESCRIVEX_ENTRADA(C198, .largura = 46, .campos = kC198, .verificacoes = kC198Verificacoes);

// Import documents of C190.
namespace {
// The fields match C120's one for one. The labels differ only in the final period of field 5, and
// each record keeps its own array and width.
constexpr Campo kC199[] = {
    // rótulo                                       tipo tamanho
    {"Documento de importação:",                     C,   1},  // 1
    {"Número do documento de Importação.",           C,  10},  // 2
    {"Valor pago de PIS na importação",              N, 255},  // 3
    {"Valor pago de COFINS na importação",           N, 255},  // 4
    {"Número do Ato Concessório do regime Drawback", C,  20},  // 5
};
// Only the document type at field 1 is checked, with the same message as C120.
constexpr Verificacao kC199Verificacoes[] = {
    falso(vCOD_DOC_IMP, 1, "-1   Documento de importação Inválida: "),
};
}  // namespace
// C199 has no effect of its own; it is called for by C191 and C195.
ESCRIVEX_ENTRADA(C199, .largura = 44, .campos = kC199, .verificacoes = kC199Verificacoes);

// Sales notes of model 02 consolidated by day; PIS/PASEP detail in C381, COFINS in C385.
namespace {
// Field 1 is the model here, where C180 uses a fixed text. Field 6 holds the regular documents'
// total, which decides the effect below, while the cancelled total at 7 takes no part in it.
constexpr Campo kC380[] = {
    // rótulo                                                        tipo tamanho
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1", C,   2},  // 1
    {"Data de Emissão Inicial dos Documentos",                        D,   8},  // 2
    {"Data de Emissão Final dos Documentos",                          D,   8, 62},  // 3, label stored 62 long
    {"Número do documento fiscal inicial",                            N,   6},  // 4
    {"Número do documento fiscal final",                              N,   6},  // 5
    {"Valor total dos documentos regulares",                          N, 255},  // 6
    {"Valor total dos documentos cancelados",                         N, 255},  // 7
};
// The model at field 1 is checked last, after the two dates, so its message is -3 although it is
// the first field.
constexpr Verificacao kC380Verificacoes[] = {
    falso(ValidaData, 2, "-1   Data de Emissão Inicial dos Documentos Inválida (DDMMAAAA) : "),
    falso(ValidaData, 3, "-2   Data de Emissão Final dos Documentos Inválida (DDMMAAAA) : "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 1, "-3   Código do modelo do documento fiscal, Tabela 4.1.1, inválido : "),
};
// Regular documents worth more than zero call for their PIS/PASEP and COFINS details.
constexpr Efeito kC380Efeitos[] = {{.se = maior_que_zero(6), .obrigatorios = {Reg::RC381, Reg::RC385}}};
}  // namespace
// The effect depends on field 6 alone. A day whose notes were all cancelled, with zero at field 6
// and a positive value at field 7, calls for neither C381 nor C385.
ESCRIVEX_ENTRADA(C380, .largura = 64, .campos = kC380, .verificacoes = kC380Verificacoes,
                 .efeitos = kC380Efeitos);

// PIS/PASEP detail of C380.
namespace {
// Only the CST at field 1 is checked; the item code at 2 follows it, unlike C481, where the item
// code comes near the end.
constexpr Campo kC381[] = {
    // rótulo                                                tipo tamanho
    {"Código da Situação Tributária referente a PIS/PASEP, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 1
    {"Código do item (campo 02 do Registro 0200)",            C,  60},  // 2
    {"Valor do item",                                         N, 255},  // 3
    {"Valor da base de cálculo da PIS/PASEP",                 N, 255},  // 4
    {"Alíquota da PIS/PASEP (em percentual)",                 N,   8},  // 5
    {"Quantidade - Base de cálculo da PIS/PASEP",             N, 255},  // 6
    {"Alíquota da PIS/PASEP (em reais)",                      N, 255},  // 7
    {"Valor da PIS/PASEP",                                    N, 255},  // 8
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 9
};
// There is no CFOP in this record, so the CST is the only check.
constexpr Verificacao kC381Verificacoes[] = {
    falso(vCST_PIS, 1, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
};
}  // namespace
// C381 is registered with its CST check, padded to 95.
ESCRIVEX_ENTRADA(C381, .largura = 95, .campos = kC381, .verificacoes = kC381Verificacoes);

// COFINS detail of C380.
namespace {
// This matches C381 position for position, with COFINS values. Its CST at field 1 is the sole
// checked field.
constexpr Campo kC385[] = {
    // rótulo                                                tipo tamanho
    {"Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 1
    {"Código do item (campo 02 do Registro 0200)",            C,  60},  // 2
    {"Valor total dos itens",                                 N, 255},  // 3
    {"Valor da base de cálculo da COFINS",                    N, 255},  // 4
    {"Alíquota da COFINS (em percentual)",                    N,   8},  // 5
    {"Quantidade - Base de cálculo da COFINS",                N, 255},  // 6
    {"Alíquota da COFINS (em reais)",                         N, 255},  // 7
    {"Valor da COFINS",                                       N, 255},  // 8
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 9
};
// The COFINS CST check mirrors C381's.
constexpr Verificacao kC385Verificacoes[] = {
    falso(vCST_COFINS, 1, "-1   Código da Situação Tributária referente ao COFINS inválido: "),
};
}  // namespace
// C385 is registered with a single check and no effect.
ESCRIVEX_ENTRADA(C385, .largura = 92, .campos = kC385, .verificacoes = kC385Verificacoes);

// Sales to buyers who are not taxpayers; their items follow in C396.
namespace {
// The document number at field 5 is typed C here, while C100 types its number N. The date at 6 and
// the model at 1 are the checked fields.
constexpr Campo kC395[] = {
    // rótulo                                                   tipo tamanho
    {"Cód. modelo do documento fiscal, conforme a Tabela 4.1.1", C,   2},  // 1
    {"Cód. participante (campo 02 do Registro 0150):",           C,  60},  // 2
    {"Série do documento fiscal",                                C,   3},  // 3
    {"Subsérie do documento fiscal",                             C,   3},  // 4
    {"Número do documento fiscal",                               C,   6},  // 5
    {"Data da emissão do documento fiscal",                      D,   8},  // 6
    {"Valor total do documento fiscal",                          N, 255},  // 7
};
// The date is checked before the model, so the model at field 1 reports as -2.
constexpr Verificacao kC395Verificacoes[] = {
    falso(ValidaData, 6, "-1   Data Inválida (DDMMAAAA) :: "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 1, "-2   Codigo do domodelo do documento fiscal 4.1.1 inválido: "),
};
// With no condition, every C395 line calls for C396 items.
constexpr Efeito kC395Efeitos[] = {{.obrigatorios = {Reg::RC396}}};
}  // namespace
// The entry links C395 to its checks and its unconditional call for items.
ESCRIVEX_ENTRADA(C395, .largura = 91, .campos = kC395, .verificacoes = kC395Verificacoes,
                 .efeitos = kC395Efeitos);

// One item of C395.
namespace {
// The credit base code at 4 and the two CSTs at 5 and 9 are the checked fields. The credit values
// for PIS/PASEP and COFINS sit in two parallel groups of four.
constexpr Campo kC396[] = {
    // rótulo                                                tipo tamanho
    {"Código do item (campo 02 do Registro 0200)",            C,  60},  // 1
    {"Valor total do item (mercadorias ou serviços)",         N, 255},  // 2
    {"Valor do desconto comercial do item",                   N, 255},  // 3
    {"Código da Base de Cálculo do Crédito, conforme a Tabela indicada no item 4.3.7.", C,   2},  // 4
    {"Código da Situação Tributária referente ao PIS/PASEP",  N,   2},  // 5
    {"Valor da base de cálculo do crédito de PIS/PASEP",      N, 255},  // 6
    {"Alíquota do PIS/PASEP (em percentual)",                 N,   8},  // 7
    {"Valor do crédito de PIS/PASEP",                         N, 255},  // 8
    {"Código da Situação Tributária referente a COFINS",      N,   2},  // 9
    {"Valor da base de cálculo do crédito de COFINS",         N, 255},  // 10
    {"Alíquota da COFINS (em percentual)",                    N,   8},  // 11
    {"Valor do crédito de COFINS   //if Quebra_Sequencia(IdxOfReg(tipo)+1) then", N, 255},  // 12
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 13
};
// Rows run 4, 5, 9 as numbered -1 to -3. The CST checks report independently of the first row.
constexpr Verificacao kC396Verificacoes[] = {
    falso(vNAT_BC_CRED, 4, "-1   Código da Base de Cálculo do Crédito inválido: "),  // Inert: vNAT_BC_CRED refuses only a blank value
    falso(vCST_PIS, 5, "-2   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 9, "-3   Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
// C396 is registered with checks only, padded to 81.
ESCRIVEX_ENTRADA(C396, .largura = 81, .campos = kC396, .verificacoes = kC396Verificacoes);

// A fiscal printer (ECF); its daily reductions follow in C405.
namespace {
// Only the model code at field 1 is checked. The equipment model, serial number and till number
// pass as given.
constexpr Campo kC400[] = {
    // rótulo                               tipo tamanho
    {"Código   do   modelo   do   documento   fiscal, conforme a Tabela 4.1.1", C,   2},  // 1
    {"Modelo do equipamento",                C,  20},  // 2
    {"Número de série de fabricação do ECF", C,  21},  // 3
    {"Número do caixa atribuído ao ECF",     N,   3},  // 4
};
// The single model check. C400 registers no effect, so its reductions in C405 are not called for
// by it.
constexpr Verificacao kC400Verificacoes[] = {
    falso(vCod_modelo_documento_fiscal_4_1_1, 1, "-1   Codigo do domodelo do documento fiscal 4.1.1 inválido: "),
};
}  // namespace
// C400 is registered padded to 73, with one check.
ESCRIVEX_ENTRADA(C400, .largura = 73, .campos = kC400, .verificacoes = kC400Verificacoes);

// The daily reduction Z of a fiscal printer; its summaries follow in C481 and C485.
namespace {
// Only the movement date at field 1 is checked. The counters and totals are numeric fields without
// checks.
constexpr Campo kC405[] = {
    // rótulo                                        tipo tamanho
    {"Data do movimento a que se refere a Redução Z", D,   8},  // 1
    {"Posição do Contador de Reinício de Operação",   N,   3},  // 2
    {"Posição do Contador de Redução Z",              N,   6},  // 3
    {"Número Contador Ordem de Operação último documento emitido no dia. (Número do COO na Redução Z)", N,   6},  // 4
    {"Valor do Grande Total final",                   N, 255},  // 5
    {"Valor da venda bruta",                          N, 255},  // 6
};
// The date check is C405's only row, numbered -1.
constexpr Verificacao kC405Verificacoes[] = {
    falso(ValidaData, 1, "-1   Data Inválida (DDMMAAAA) : "),
};
}  // namespace
// C405 has no effect, so neither C481 nor C485 is called for by a reduction line.
ESCRIVEX_ENTRADA(C405, .largura = 95, .campos = kC405, .verificacoes = kC405Verificacoes);

// PIS/PASEP summary of the daily reduction by item.
namespace {
// Only the CST at field 1 is checked, and the item code comes at 8, near the end, unlike C381.
constexpr Campo kC481[] = {
    // rótulo                                                tipo tamanho
    {"Código da Situação Tributária referente a PIS/PASEP",   N,   2},  // 1
    {"Valor do item",                                         N, 255},  // 2
    {"Valor da base de cálculo da COFINS",                    N, 255},  // 3
    {"Alíquota da COFINS (em percentual)",                    N,   8},  // 4
    {"Quantidade - Base de cálculo da COFINS",                N, 255},  // 5
    {"Alíquota da COFINS (em reais)",                         N, 255},  // 6
    {"Valor da COFINS",                                       N, 255},  // 7
    {"Código do item (campo 02 do Registro 0200)",            C,  60},  // 8
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 9
};
// The single PIS/PASEP CST check, on field 1.
constexpr Verificacao kC481Verificacoes[] = {
    falso(vCST_PIS, 1, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
};
}  // namespace
// C481 is registered with one check and no effect, padded to 58.
ESCRIVEX_ENTRADA(C481, .largura = 58, .campos = kC481, .verificacoes = kC481Verificacoes);

// COFINS summary of the daily reduction by item.
namespace {
// This has the same layout as C481 for COFINS, with the item code at 8 and the account at 9.
constexpr Campo kC485[] = {
    // rótulo                                                tipo tamanho
    {"Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 1
    {"Valor total dos itens",                                 N, 255},  // 2
    {"Valor da base de cálculo da COFINS",                    N, 255},  // 3
    {"Alíquota da COFINS (em percentual)",                    N,   8},  // 4
    {"Quantidade - Base de cálculo da COFINS",                N, 255},  // 5
    {"Alíquota da COFINS (em reais)",                         N, 255},  // 6
    {"Valor da COFINS",                                       N, 255},  // 7
    {"Código do item (campo 02 do Registro 0200)",            C,  60},  // 8
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 9
};
// The COFINS CST at field 1 is the only check.
constexpr Verificacao kC485Verificacoes[] = {
    falso(vCST_COFINS, 1, "-1   Código da Situação Tributária referente ao COFINS inválido: "),
};
}  // namespace
// C485 is registered with one check, padded to 92.
ESCRIVEX_ENTRADA(C485, .largura = 92, .campos = kC485, .verificacoes = kC485Verificacoes);

// Process references of a fiscal printer. C489, C509 and C609 are the same record
// under three codes and share its fields and check. A parent may refer to several
// processes, so there is no single-occurrence test; the origin's message keeps its
// number, -2.
namespace {
// These two fields are also the fields of C509 and C609, which register this same array. Any
// change here changes all three records, while C890 keeps its own copy.
constexpr Campo kC489[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo: 1 - Justiça Federal; 3 - Secretaria da Receita Federal do Brasil 9 - Outros.", C,   1},  // 2
};
// The origin check is shared as well. Its -2 appears in the messages of C489, C509 and C609 alike.
constexpr Verificacao kC489Verificacoes[] = {
    falso(vIND_PROC, 2, "-2   Indicador da origem do processo inválido: "),
};
}  // namespace
// The width of 110 comes with the shared array. C509 and C609 repeat 110 in their own entries, so
// a change here must be made there too.
ESCRIVEX_ENTRADA(C489, .largura = 110, .campos = kC489, .verificacoes = kC489Verificacoes);

// Coupons of fiscal printers consolidated; details in C491 and C495.
namespace {
// The dates at 1 and 2 and the model at 3 are the checked fields.
constexpr Campo kC490[] = {
    // rótulo                                                        tipo tamanho
    {"Data de Emissão Inicial dos Documentos",                        D,   8},  // 1
    {"Data de Emissão Final dos Documentos",                          D,   8},  // 2
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1", C,   2},  // 3
};
// The rows follow field order here, so the message numbers -1 to -3 match fields 1 to 3.
constexpr Verificacao kC490Verificacoes[] = {
    falso(ValidaData, 1, "-1   Data de Emissão Inicial dos Documentos Inválida (AAAAMMDD) : "),
    falso(ValidaData, 2, "-2   Data de Emissão Final dos Documentos Inválida (AAAAMMDD) : "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 3, "-3   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
};
}  // namespace
// C490 registers no effect. Its details in C491 and C495 are not called for by it, unlike C180 and
// C190.
ESCRIVEX_ENTRADA(C490, .largura = 62, .campos = kC490, .verificacoes = kC490Verificacoes);

// PIS/PASEP detail of C490.
namespace {
// The item code takes field 1, so the CST and CFOP fall at 2 and 3, the indices kC491Verificacoes
// uses.
constexpr Campo kC491[] = {
    // rótulo                                                tipo tamanho
    {"Código do item (campo 02 do Registro 0200)",            C,  60},  // 1
    {"Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 2
    {"Código fiscal de operação e prestação",                 N,   4},  // 3
    {"Valor do item",                                         N, 255},  // 4
    {"Valor da base de cálculo do PIS/PASEP",                 N, 255},  // 5
    {"Alíquota do PIS/PASEP (em percentual)",                 N,   8},  // 6
    {"Quantidade - Base de cálculo PIS/PASEP",                N, 255},  // 7
    {"Alíquota do PIS/PASEP (em reais)",                      N, 255},  // 8
    {"Valor do PIS/PASEP",                                    N, 255},  // 9
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 10
};
// The CST at 2 and the CFOP at 3 are checked in that order.
constexpr Verificacao kC491Verificacoes[] = {
    falso(vCST_PIS, 2, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCOD_CFOP, 3, "-2   Código fiscal de operação e prestação  inválido "),
};
}  // namespace
// C491 is registered with checks only, padded to 96.
ESCRIVEX_ENTRADA(C491, .largura = 96, .campos = kC491, .verificacoes = kC491Verificacoes);

// COFINS detail of C490.
namespace {
// Field 1's label is stored 96 long against the record's width of 92. The CST and CFOP sit at 2
// and 3 as in C491.
constexpr Campo kC495[] = {
    // rótulo                                                tipo tamanho
    {"Código do item (campo 02 do Registro 0200)",            C,  60, 96},  // 1, label stored 96 long
    {"Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 2
    {"Código fiscal de operação e prestação",                 N,   4},  // 3
    {"Valor do item",                                         N, 255},  // 4
    {"Valor da base de cálculo da COFINS",                    N, 255},  // 5
    {"Alíquota da COFINS (em percentual)",                    N,   8},  // 6
    {"Quantidade - Base de cálculo da COFINS",                N, 255},  // 7
    {"Alíquota da COFINS (em reais)",                         N, 255},  // 8
    {"Valor da COFINS",                                       N, 255},  // 9
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 10
};
// The checks mirror C491's on the same positions, with the COFINS validator.
constexpr Verificacao kC495Verificacoes[] = {
    falso(vCST_COFINS, 2, "-1   Código da Situação Tributária referente ao COFINS inválido: "),
    falso(vCOD_CFOP, 3, "-2   Código fiscal de operação e prestação  inválido "),
};
}  // namespace
// C495 is registered with checks only; field 1 keeps its longer stored label.
ESCRIVEX_ENTRADA(C495, .largura = 92, .campos = kC495, .verificacoes = kC495Verificacoes);

// Process references of C490.
namespace {
// The process reference of C490 is a separate two-field array.
constexpr Campo kC499[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo",              C,   1},  // 2
};
// The origin check at field 2, numbered -1.
constexpr Verificacao kC499Verificacoes[] = {
    falso(vIND_PROC, 2, "-1   Indicador da origem do processo inválido: "),
};
}  // namespace
// C499 is registered with one check and no effect, padded to 45.
ESCRIVEX_ENTRADA(C499, .largura = 45, .campos = kC499, .verificacoes = kC499Verificacoes);

// An energy, water, gas or telecommunication bill acquired; PIS/PASEP detail in C501,
// COFINS in C505.
namespace {
// The participant code comes first here, so the model and situation sit at 2 and 3. The dates at 7
// and 8 are also checked.
constexpr Campo kC500[] = {
    // rótulo                                                           tipo tamanho
    {"Cód. participante (campo 02 do Registro 0150):",                   C,  60},  // 1
    {"Cód. modelo do documento fiscal, conforme a Tabela 4.1.1",         C,   2},  // 2
    {"Cód. situação   do   documento   fiscal, conforme a Tabela 4.1.2", N,   2},  // 3
    {"Série do documento fiscal",                                        C,   4},  // 4
    {"Subsérie do documento fiscal",                                     N,   3},  // 5
    {"Número do documento fiscal",                                       N,   9},  // 6
    {"Data da emissão do documento fiscal",                              D,   8},  // 7
    {"Data da entrada ou da saída",                                      D,   8},  // 8
    {"Valor total do documento fiscal",                                  N, 255},  // 9
    {"Valor acumulado do ICMS",                                          N, 255},  // 10
    {"Código da informação complementar do documento fiscal (campo 02 do Registro 0450)", C,   6},  // 11
    {"Valor do PIS",                                                     N, 255},  // 12
    {"Valor da COFINS",                                                  N, 255},  // 13
    {"Chave do Documento Fiscal Eletrônico",                             N,  44},  // 14
};
// Both date rows share the text "Data Inválida", so only -1 and -2 tell the issue date at 7 from
// the entry date at 8. The model and situation follow as -3 and -4.
constexpr Verificacao kC500Verificacoes[] = {
    falso(ValidaData, 7, "-1   Data Inválida (DDMMAAAA) :: "),
    falso(ValidaData, 8, "-2   Data Inválida (DDMMAAAA) :: "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 2, "-3   Codigo do domodelo do documento fiscal 4.1.1 inválido: "),
    falso(vCod_situacao_documento_fiscal, 3, "-4   Código da situação do documento fiscal 4.1.2 inválido: "),
};
// With no condition, every C500 line calls for both C501 and C505.
constexpr Efeito kC500Efeitos[] = {{.obrigatorios = {Reg::RC501, Reg::RC505}}};
}  // namespace
// The entry ties C500 to its four checks and its two required details.
ESCRIVEX_ENTRADA(C500, .largura = 91, .campos = kC500, .verificacoes = kC500Verificacoes,
                 .efeitos = kC500Efeitos);

// PIS/PASEP detail of C500.
namespace {
// The CST at field 1 and the credit base code at 3 carry checks. The value, base, rate and amount
// pass as given.
constexpr Campo kC501[] = {
    // rótulo                                                tipo tamanho
    {"Código da Situação Tributária referente ao PIS/PASEP",  N,   2},  // 1
    {"Valor total dos itens",                                 N, 255},  // 2
    {"Código da Base de Cálculo do Crédito, conforme a Tabela indicada no item 4.3.7.", C,   2},  // 3
    {"Valor da base de cálculo do PIS/PASEP",                 N, 255},  // 4
    {"Alíquota do PIS/PASEP (em percentual)",                 N,   8},  // 5
    {"Valor do PIS/PASEP",                                    N, 255},  // 6
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 7
};
// Two rows, CST first. The second row is the one already marked inert.
constexpr Verificacao kC501Verificacoes[] = {
    falso(vCST_PIS, 1, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vNAT_BC_CRED, 3, "-2   Código da Base de Cálculo do Crédito inválido: "),  // Inert: vNAT_BC_CRED refuses only a blank value
};
}  // namespace
// C501 is registered padded to 80, with no effect.
ESCRIVEX_ENTRADA(C501, .largura = 80, .campos = kC501, .verificacoes = kC501Verificacoes);

// COFINS detail of C500.
namespace {
// This matches C501's layout for COFINS, but only the CST at field 1 is checked here. The credit
// base code at 3 has no row.
constexpr Campo kC505[] = {
    // rótulo                                                tipo tamanho
    {"Código da Situação Tributária referente a COFINS",      N,   2},  // 1
    {"Valor total dos itens",                                 N, 255},  // 2
    {"Código da Base de Cálculo do Crédito, conforme a Tabela indicada no item 4.3.7.", C,   2},  // 3
    {"Valor da base de cálculo do COFINS",                    N, 255},  // 4
    {"Alíquota do COFINS (em percentual)",                    N,   8},  // 5
    {"Valor do COFINS",                                       N, 255},  // 6
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 7
};
// The single COFINS CST check.
constexpr Verificacao kC505Verificacoes[] = {
    falso(vCST_COFINS, 1, "-1   Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
// C505 is registered with one check, padded to 80.
ESCRIVEX_ENTRADA(C505, .largura = 80, .campos = kC505, .verificacoes = kC505Verificacoes);

// Process references of C500: the fields and the check of C489.
ESCRIVEX_ENTRADA(C509, .largura = 110, .campos = kC489, .verificacoes = kC489Verificacoes);

// Energy, water or gas bills issued, consolidated; PIS/PASEP detail in C601, COFINS in C605.
namespace {
// Twenty-one fields are kept. Only the model at 1 and the date at 8 are checked, and the two
// document counts at 6 and 7 are numeric fields without checks.
constexpr Campo kC600[] = {
    // rótulo                                                        tipo tamanho
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1", C,   2},  // 1
    {"Código do município dos pontos de consumo, conforme a tabela IBGE", N,   7},  // 2
    {"Série do documento fiscal",                                     C,   4},  // 3
    {"Subsérie do documento fiscal",                                  N,   3},  // 4
    {"Cód. classe cons. en. elétrica ou Cód. Cons Forn. D´água ou Cód. classe cons. gás canalizado", N,   2},  // 5
    {"Quantidade de documentos consolidados neste registro",          N, 255},  // 6
    {"Quantidade de documentos cancelados",                           N, 255},  // 7
    {"Data dos documentos consolidados",                              D,   8},  // 8
    {"Valor total dos documentos",                                    N, 255},  // 9
    {"Valor acumulado dos descontos",                                 N, 255},  // 10
    {"Consumo total acumulado, em kWh (Código 06)",                   N, 255},  // 11
    {"Valor acumulado do fornecimento",                               N, 255},  // 12
    {"Valor acumulado dos serviços não-tributados pelo ICMS",         N, 255},  // 13
    {"Valores cobrados em nome de terceiros",                         N, 255},  // 14
    {"Valor acumulado das despesas acessórias",                       N, 255},  // 15
    {"Valor acumulado da base de cálculo do ICMS",                    N, 255},  // 16
    {"Valor acumulado do ICMS",                                       N, 255},  // 17
    {"Valor acumulado da base de  cálculo do  ICMS substituição",     N, 255},  // 18
    {"Valor acumulado do ICMS retido por substituição tributária",    N, 255},  // 19
    {"Valor acumulado do PIS",                                        N, 255},  // 20
    {"Valor acumulado COFINS",                                        N, 255},  // 21
};
// The date at field 8 is checked first, as -1, then the model at field 1, as -2.
constexpr Verificacao kC600Verificacoes[] = {
    falso(ValidaData, 8, "-1   Data Inicial Inválida (DDMMAAAA) : "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 1, "-2   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
};
// With no condition, every C600 line calls for C601 and C605.
constexpr Efeito kC600Efeitos[] = {{.obrigatorios = {Reg::RC601, Reg::RC605}}};
}  // namespace
// The entry links C600 to its two checks and its two required details.
ESCRIVEX_ENTRADA(C600, .largura = 93, .campos = kC600, .verificacoes = kC600Verificacoes,
                 .efeitos = kC600Efeitos);

// PIS/PASEP detail of C600.
namespace {
// Only the CST at field 1 is checked among the six fields.
constexpr Campo kC601[] = {
    // rótulo                                                tipo tamanho
    {"Código da Situação Tributária referente ao PIS/PASEP",  N,   2},  // 1
    {"Valor total dos itens",                                 N, 255},  // 2
    {"Valor da base de cálculo do PIS/PASEP",                 N, 255},  // 3
    {"Alíquota do PIS/PASEP (em percentual)",                 N,   8},  // 4
    {"Valor do PIS/PASEP",                                    N, 255},  // 5
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 6
};
// The PIS/PASEP CST check on field 1.
constexpr Verificacao kC601Verificacoes[] = {
    falso(vCST_PIS, 1, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
};
}  // namespace
// C601 is registered with one check, padded to 80.
ESCRIVEX_ENTRADA(C601, .largura = 80, .campos = kC601, .verificacoes = kC601Verificacoes);

// COFINS detail of C600.
namespace {
// This has the same six positions as C601, with COFINS values.
constexpr Campo kC605[] = {
    // rótulo                                                tipo tamanho
    {"Código da Situação Tributária referente a COFINS",      N,   2},  // 1
    {"Valor total dos itens",                                 N, 255},  // 2
    {"Valor da base de cálculo do COFINS",                    N, 255},  // 3
    {"Alíquota do COFINS (em percentual)",                    N,   8},  // 4
    {"Valor do COFINS",                                       N, 255},  // 5
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 6
};
// The COFINS CST check on field 1.
constexpr Verificacao kC605Verificacoes[] = {
    falso(vCST_COFINS, 1, "-1   Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
// C605 is registered with one check and no effect.
ESCRIVEX_ENTRADA(C605, .largura = 80, .campos = kC605, .verificacoes = kC605Verificacoes);

// Process references of C600: the fields and the check of C489.
ESCRIVEX_ENTRADA(C609, .largura = 110, .campos = kC489, .verificacoes = kC489Verificacoes);

// Electronic coupons of a SAT equipment for one day; summaries in C870 and C880.
namespace {
// The serial number at 2 and the document range at 4 and 5 are numeric fields without checks. Only
// the date at 3 is tested.
constexpr Campo kC860[] = {
    // rótulo                                                        tipo tamanho
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1", C,   2},  // 1
    {"Número de Série do equipamento SAT",                            N,   9},  // 2
    {"Data de emissão dos documentos fiscais",                        D,   8},  // 3
    {"Número do documento inicial",                                   N,   9},  // 4
    {"Número do documento final",                                     N,   9},  // 5
};
// The one row is numbered -2. The number is part of the text, so it does not change with the row's
// position.
constexpr Verificacao kC860Verificacoes[] = {
    falso(ValidaData, 3, "-2   Data Inválida (DDMMAAAA) :: "),
};
}  // namespace
// C860 has no effect, so its summaries in C870 and C880 are not called for by it.
ESCRIVEX_ENTRADA(C860, .largura = 62, .campos = kC860, .verificacoes = kC860Verificacoes);

// PIS/PASEP and COFINS of the SAT coupons by item, on the value.
namespace {
// PIS/PASEP and COFINS share one line here. The CFOP at 2, the PIS/PASEP CST at 5 and the COFINS
// CST at 9 are the checked fields.
constexpr Campo kC870[] = {
    // rótulo                                                tipo tamanho
    {"Código do item (campo 02 do Registro 0200)",            C,  60},  // 1
    {"Código fiscal de operação e prestação",                 N,   4},  // 2
    {"Valor total dos itens",                                 N, 255},  // 3
    {"Valor da exclusão/desconto comercial dos itens",        N, 255},  // 4
    {"Código da Situação Tributária referente ao PIS/PASEP",  N,   2},  // 5
    {"Valor da base de cálculo do PIS/PASEP",                 N, 255},  // 6
    {"Alíquota do PIS/PASEP (em percentual)",                 N,   8},  // 7
    {"Valor do PIS/PASEP",                                    N, 255},  // 8
    {"Código da Situação Tributária referente a COFINS",      N,   2},  // 9
    {"Valor da base de cálculo da COFINS",                    N, 255},  // 10
    {"Alíquota da COFINS (em percentual)",                    N,   8},  // 11
    {"Valor da COFINS",                                       N, 255},  // 12
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 13
};
// Three rows in field order, numbered -2 to -4.
constexpr Verificacao kC870Verificacoes[] = {
    falso(vCOD_CFOP, 2, "-2   Numero de CFOP inválido: "),
    falso(vCST_PIS, 5, "-3   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 9, "-4   Código da Situação Tributária referente ao COFINS inválido: "),
};
}  // namespace
// C870 is registered with checks only, padded to 54.
ESCRIVEX_ENTRADA(C870, .largura = 54, .campos = kC870, .verificacoes = kC870Verificacoes);

// PIS/PASEP and COFINS of the SAT coupons by item, on the quantity.
namespace {
// This has the same positions as C870, but fields 6, 7, 10 and 11 hold quantity bases and rates in
// reais instead of value bases and percentages.
constexpr Campo kC880[] = {
    // rótulo                                                tipo tamanho
    {"Código do item (campo 02 do Registro 0200)",            C,  60},  // 1
    {"Código fiscal de operação e prestação",                 N,   4},  // 2
    {"Valor total dos itens",                                 N, 255},  // 3
    {"Valor da exclusão/desconto comercial dos itens",        N, 255},  // 4
    {"Código da Situação Tributária referente ao PIS/PASEP",  N,   2},  // 5
    {"Base de cálculo em quantidade - PIS/PASEP",             N, 255},  // 6
    {"Alíquota do PIS/PASEP (em reais)",                      N, 255},  // 7
    {"Valor do PIS/PASEP",                                    N, 255},  // 8
    {"Código da Situação Tributária referente a COFINS",      N,   2},  // 9
    {"Base de cálculo em quantidade - COFINS",                N, 255},  // 10
    {"Alíquota da COFINS (em reais)",                         N, 255},  // 11
    {"Valor da COFINS",                                       N, 255},  // 12
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 13
};
// The rows are the same as C870's on the same fields and numbers. A field moved in one record
// leaves the other's indices untouched.
constexpr Verificacao kC880Verificacoes[] = {
    falso(vCOD_CFOP, 2, "-2   Numero de CFOP inválido: "),
    falso(vCST_PIS, 5, "-3   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 9, "-4   Código da Situação Tributária referente ao COFINS inválido: "),
};
}  // namespace
// C880 is registered padded to 109, with no effect.
ESCRIVEX_ENTRADA(C880, .largura = 109, .campos = kC880, .verificacoes = kC880Verificacoes);

// Process references of C860.
namespace {
// The rows match kC489 in type and size, but this is a separate array. Changes to the fields
// shared by C489, C509 and C609 do not reach C890.
constexpr Campo kC890[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo:1 - Justiça Federal;3 - Secretaria da Receita Federal do Brasil 9 - Outros.", C,   1},  // 2
};
// The origin check at field 2, numbered -2 like C489's.
constexpr Verificacao kC890Verificacoes[] = {
    falso(vIND_PROC, 2, "-2   Indicador da origem do processo inválido: "),
};
}  // namespace
// The C entries above are all registered inside escrivex::catalogo, after catalogo_registros.hpp,
// the header block 9 includes first for the extern declarations that give such entries external
// linkage.
ESCRIVEX_ENTRADA(C890, .largura = 109, .campos = kC890, .verificacoes = kC890Verificacoes);

}  // namespace escrivex::catalogo
