// Block C, documents one by one and their items (C010 to C199): the catalogue entries
// of the establishment, the fiscal documents with their complements, items and
// consolidations, and the consolidations of electronic sales and purchase documents.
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
constexpr Campo kC010[] = {
    // rótulo                                                          tipo tamanho
    {"Número de inscrição do estabelecimento no CNPJ.",                 N,  14},  // 1
    {"Indicador da apuração das contribuições e créditos, na escrituração das operações por NF-e e ECF, no período", C,   1},  // 2
};
constexpr Verificacao kC010Verificacoes[] = {
    falso(vCNPJ, 1, "-2   CNPJ inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(C010, .largura = 111, .campos = kC010, .verificacoes = kC010Verificacoes);

// A fiscal document reported on its own; its items follow in C170.
namespace {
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
constexpr Verificacao kC100Verificacoes[] = {
    falso(vInd_tipo_operacao, 1, "-3   Indicador do tipo de operação inválido: "),
    falso(vInd_emitente_documento_fiscal, 2, "-4   Indicador do emitente do documento fiscal inválido: "),
    quando({5, "00|"}, falso(vIND_PGTO, 12, "-5   Indicador do tipo de pagamento inválido: ")),
    quando({5, "00|"}, falso(vInd_tipo_frete, 16, "-6   Indicador do tipo de frete inválido : ")),
    falso(vCod_modelo_documento_fiscal_4_1_1, 4, "-7   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
    falso(vCod_situacao_documento_fiscal, 5, "-8   Código da situação do documento fiscal 4.1.2 inválido: "),
};
constexpr Efeito kC100Efeitos[] = {{.obrigatorios = {Reg::RC170}}};
}  // namespace
ESCRIVEX_ENTRADA(C100, .largura = 81, .campos = kC100, .verificacoes = kC100Verificacoes,
                 .efeitos = kC100Efeitos);

// Complementary information of the document: no checks.
namespace {
constexpr Campo kC110[] = {
    // rótulo                                                          tipo tamanho
    {"Código da informação complementar do documento fiscal (campo 02 do Registro 0450)", C,   6},  // 1
    {"Descrição complementar do código de referência.",                 C, 255},  // 2
};
}  // namespace
ESCRIVEX_ENTRADA(C110, .largura = 82, .campos = kC110);

// Process or concession act referred to by the document.
namespace {
constexpr Campo kC111[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo:",             C,   1},  // 2
};
constexpr Verificacao kC111Verificacoes[] = {
    falso(vIND_PROC, 2, "-1   Indicador da origem do processo inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(C111, .largura = 46, .campos = kC111, .verificacoes = kC111Verificacoes);

// Import document of the goods of the document.
namespace {
constexpr Campo kC120[] = {
    // rótulo                                        tipo tamanho
    {"Documento de importação:",                      C,   1},  // 1
    {"Número do documento de Importação.",            C,  10},  // 2
    {"Valor pago de PIS na importação",               N, 255},  // 3
    {"Valor pago de COFINS na importação",            N, 255},  // 4
    {"Número do Ato Concessório do regime Drawback.", C,  20},  // 5
};
constexpr Verificacao kC120Verificacoes[] = {
    falso(vCOD_DOC_IMP, 1, "-1   Documento de importação Inválida: "),
};
}  // namespace
ESCRIVEX_ENTRADA(C120, .largura = 53, .campos = kC120, .verificacoes = kC120Verificacoes);

// One item of the document.
namespace {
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
constexpr Verificacao kC170Verificacoes[] = {
    falso(vCOD_CFOP, 10, "-1   Numero de CFOP inválido: "),
    falso(vIND_MOV, 8, "-2   Movimentação física do ITEM/PRODUTO inválido:  "),
    falso(vIND_APUR, 18, "-3   Indicador de período de apuração do IPI inválido: "),
    falso(vCST_ICMS, 9, "-4   Código da Situação Tributária referente ao ICMS inválido: "),
    falso(vCST_PIS, 24, "-5   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 30, "-6   Código da Situação Tributária referente ao COFINS inválido: "),
    falso(vCST_IPI, 19, "-7   Código da Situação Tributária referente ao IPI inválido: "),
};
constexpr Efeito kC170Efeitos[] = {
    // An imported item (CFOP 3xxx) calls for its import document.
    {.se = {10, "3", true}, .obrigatorios = {Reg::RC120}},
};
}  // namespace
ESCRIVEX_ENTRADA(C170, .largura = 89, .campos = kC170, .verificacoes = kC170Verificacoes,
                 .efeitos = kC170Efeitos);

// Per-operation consolidation of the document: no checks.
namespace {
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
ESCRIVEX_ENTRADA(C175, .largura = 148, .campos = kC175);

// Electronic sales documents consolidated by item; details in C181 and C185.
namespace {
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
constexpr Verificacao kC180Verificacoes[] = {
    falso(ValidaData, 2, "-1   Data de Emissão Inicial dos Documentos Inválida (AAAAMMDD) : "),
    falso(ValidaData, 3, "-2   Data de Emissão Final dos Documentos Inválida (AAAAMMDD) : "),
    falso(vCOD_NCM, 5, "-3   Código da Nomenclatura Comum do Mercosul inválido: "),
};
constexpr Efeito kC180Efeitos[] = {{.obrigatorios = {Reg::RC181, Reg::RC185}}};
}  // namespace
ESCRIVEX_ENTRADA(C180, .largura = 44, .campos = kC180, .verificacoes = kC180Verificacoes,
                 .efeitos = kC180Efeitos);

// PIS/PASEP detail of C180.
namespace {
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
constexpr Verificacao kC181Verificacoes[] = {
    falso(vCST_PIS, 1, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCOD_CFOP, 2, "-2   Código fiscal de operação e prestação  inválido "),
};
}  // namespace
ESCRIVEX_ENTRADA(C181, .largura = 96, .campos = kC181, .verificacoes = kC181Verificacoes);

// COFINS detail of C180.
namespace {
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
constexpr Verificacao kC185Verificacoes[] = {
    falso(vCST_COFINS, 1, "-1   Código da Situação Tributária referente ao COFINS inválido: "),
    falso(vCOD_CFOP, 2, "-2   Código fiscal de operação e prestação  inválido "),
};
}  // namespace
ESCRIVEX_ENTRADA(C185, .largura = 92, .campos = kC185, .verificacoes = kC185Verificacoes);

// Process references of C180.
namespace {
constexpr Campo kC188[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo:",             C,   1},  // 2
};
constexpr Verificacao kC188Verificacoes[] = {
    falso(vIND_PROC, 2, "-1   Indicador da origem do processo: "),
};
}  // namespace
ESCRIVEX_ENTRADA(C188, .largura = 46, .campos = kC188, .verificacoes = kC188Verificacoes);

// Electronic purchase documents consolidated by item; details in C191 and C195.
namespace {
constexpr Campo kC190[] = {
    // rótulo                                     tipo tamanho
    {"Data Inicial de Referencia da Consolidação", D,   8},  // 1
    {"Data Final de Referencia da Consolidação",   D,   8},  // 2
    {"Código do Item (campo 02 do Registro 0200)", C,  60},  // 3
    {"Código da Nomenclatura Comum do Mercosul",   C,   8},  // 4
    {"Código EX, conforme a TIPI",                 C,   3},  // 5
    {"Valor Total do Item",                        N, 255},  // 6
};
constexpr Verificacao kC190Verificacoes[] = {
    falso(ValidaData, 1, "-1   Data Inicial de Referencia da Consolidação Inválida (AAAAMMDD) : "),
    falso(ValidaData, 2, "-2   Data Final de Referencia da Consolidação Inválida (AAAAMMDD) : "),
    falso(vCOD_NCM, 4, "-3   Código da Nomenclatura Comum do Mercosul inválido: "),
};
constexpr Efeito kC190Efeitos[] = {{.obrigatorios = {Reg::RC191, Reg::RC195}}};
}  // namespace
// Only electronic invoices (model 55) are consolidated here, so the model is written
// before the dates and has no parameter.
ESCRIVEX_ENTRADA(C190, .largura = 45, .campos = kC190, .verificacoes = kC190Verificacoes,
                 .efeitos = kC190Efeitos,
                 .fixo = "55", .posicao_fixo = 1);

// PIS/PASEP detail of C190.
namespace {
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
constexpr Verificacao kC191Verificacoes[] = {
    falso(vCST_PIS, 2, "-1   Código da Situação Tributária referente ao PIS inválido: "),
    falso(vCOD_CFOP, 3, "-2   Código fiscal de operação e prestação  inválido "),
};
// An imported operation (CFOP 3xxx) calls for its import document.
constexpr Efeito kC191Efeitos[] = {{.se = {3, "3", true}, .obrigatorios = {Reg::RC199}}};
}  // namespace
ESCRIVEX_ENTRADA(C191, .largura = 95, .campos = kC191, .verificacoes = kC191Verificacoes,
                 .efeitos = kC191Efeitos);

// COFINS detail of C190.
namespace {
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
constexpr Verificacao kC195Verificacoes[] = {
    falso(vCST_COFINS, 2, "-1   Código da Situação Tributária referente ao COFINS inválido: "),
    falso(vCOD_CFOP, 3, "-2   Código fiscal de operação e prestação  inválido "),
};
// An imported operation (CFOP 3xxx) calls for its import document.
constexpr Efeito kC195Efeitos[] = {{.se = {3, "3", true}, .obrigatorios = {Reg::RC199}}};
}  // namespace
ESCRIVEX_ENTRADA(C195, .largura = 111, .campos = kC195, .verificacoes = kC195Verificacoes,
                 .efeitos = kC195Efeitos);

// Process references of C190.
namespace {
constexpr Campo kC198[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo:",             C,   1},  // 2
};
constexpr Verificacao kC198Verificacoes[] = {
    falso(vIND_PROC, 2, "-1   Indicador da origem do processo inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(C198, .largura = 46, .campos = kC198, .verificacoes = kC198Verificacoes);

// Import documents of C190.
namespace {
constexpr Campo kC199[] = {
    // rótulo                                       tipo tamanho
    {"Documento de importação:",                     C,   1},  // 1
    {"Número do documento de Importação.",           C,  10},  // 2
    {"Valor pago de PIS na importação",              N, 255},  // 3
    {"Valor pago de COFINS na importação",           N, 255},  // 4
    {"Número do Ato Concessório do regime Drawback", C,  20},  // 5
};
constexpr Verificacao kC199Verificacoes[] = {
    falso(vCOD_DOC_IMP, 1, "-1   Documento de importação Inválida: "),
};
}  // namespace
ESCRIVEX_ENTRADA(C199, .largura = 44, .campos = kC199, .verificacoes = kC199Verificacoes);

}  // namespace escrivex::catalogo
