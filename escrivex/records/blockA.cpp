// Block A, services under the municipal service tax (A010 to A170): the catalogue entries
// of the establishment, the service documents with their complementary information,
// process references, services contracted abroad and items. Labels are stored padded
// with blanks to each record's width. Records A001 and A990 open and close the block
// with the other blocks' framing records.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/esqueleto.hpp"
#include "records/catalogo_registros.hpp"
#include "validators/validacao.hpp"

namespace escrivex::catalogo {

namespace {
using enum Tipo;
using namespace validacao;
}  // namespace

// The establishment that opens each group of the block.
namespace {
constexpr Campo kA010[] = {
    // rótulo                                           tipo tamanho
    {"Número de inscrição do estabelecimento no CNPJ:", N,  14},  // 1
};
constexpr Verificacao kA010Verificacoes[] = {
    falso(vCNPJ, 1, "-1   CNPJ inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(A010, .largura = 48, .campos = kA010, .verificacoes = kA010Verificacoes);

// A service document reported on its own; its items follow in A170.
namespace {
constexpr Campo kA100[] = {
    // rótulo                                                          tipo tamanho
    {"Indicador do tipo de operação:",                                  C,   1},  // 1
    {"Indicador do emitente do documento fiscal:",                      C,   1},  // 2
    {"Código do participante (campo 02 do Registro 0150):",             C,  60},  // 3
    {"Código da situação do documento fiscal, conforme a Tabela 4.1.2", N,   2},  // 4
    {"Série do documento fiscal",                                       C,  20},  // 5
    {"Subsérie do documento fiscal",                                    C,  20},  // 6
    {"Número do documento fiscal",                                      C,  60},  // 7
    {"Chave/Código de Verificação da nota fiscal de serviço eletrônica", C,  60},  // 8
    {"Data da emissão do documento fiscal",                             D,   8},  // 9
    {"Data de Execução / Conclusão do Serviço",                         D,   8},  // 10
    {"Valor total do documento fiscal",                                 N, 255},  // 11
    {"Indicador do tipo de pagamento:",                                 C,   1},  // 12
    {"Valor total do desconto.",                                        N, 255},  // 13
    {"Valor da base de cálculo do PIS/PASEP",                           N, 255},  // 14
    {"Valor total do PIS",                                              N, 255},  // 15
    {"Valor da base de cálculo da COFINS",                              N, 255},  // 16
    {"Valor total da COFINS",                                           N, 255},  // 17
    {"Valor total do PIS retido na fonte",                              N, 255},  // 18
    {"Valor total da COFINS retido na fonte.",                          N, 255},  // 19
    {"Valor do ISS",                                                    N, 255},  // 20
};
constexpr int kSituacaoA100 = 4;
// Situation "02" of field 4 is a cancelled document: no dates or payment to check and
// no items to call for.
constexpr Condicao kNaoCancelado = nao({kSituacaoA100, "02|"});

// The messages keep the numbers they have always had, which do not follow the order in
// which the checks run.
constexpr Verificacao kA100Verificacoes[] = {
    falso(vIND_OPER, 1, "-3   Indicador do tipo de operação inválido: "),
    falso(vInd_emitente_documento_fiscal, 2, "-4   Indicador do emitente do documento fiscal inválido: "),
    falso(vCod_situacao_documento_fiscal, kSituacaoA100,
          "-6   Código da situação do documento fiscal 4.1.2 inválido: "),
    quando(kNaoCancelado, falso(ValidaData, 9, "-1   Data Final Inválida (AAAAMMDD) : ")),
    quando(kNaoCancelado, falso(ValidaData, 10, "-2   Data de Execução / Conclusão do Serviço Inválida (AAAAMMDD) : ")),
    quando(kNaoCancelado, falso(vIND_PGTO, 12, "-5   Indicador do tipo de pagamento inválido: ")),
};

// A document that is not cancelled calls for its items.
constexpr Efeito kA100Efeitos[] = {{.se = kNaoCancelado, .obrigatorios = {Reg::RA170}}};
}  // namespace
ESCRIVEX_ENTRADA(A100, .largura = 81, .campos = kA100, .verificacoes = kA100Verificacoes,
                 .efeitos = kA100Efeitos);

// Complementary information of the document: no checks.
namespace {
constexpr Campo kA110[] = {
    // rótulo                                                          tipo tamanho
    {"Código da informação complementar do documento fiscal (Campo 02 do Registro 0450)", C,   6},  // 1
    {"Informação Complementar do Documento Fiscal",                     C, 255},  // 2
};
}  // namespace
ESCRIVEX_ENTRADA(A110, .largura = 82, .campos = kA110);

// A process or concession act referred to by the document; a document may refer to
// several, one line each.
namespace {
constexpr Campo kA111[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo: 1 - Justiça Federal; 3 - Secretaria da Receita Federal do Brasil 9 - Outros.", C,   1},  // 2
};
constexpr Verificacao kA111Verificacoes[] = {
    falso(vIND_PROC, 2, "-2   Indicador da origem do processo inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(A111, .largura = 110, .campos = kA111, .verificacoes = kA111Verificacoes);

// A service contracted abroad, with the import contributions paid on it. The payment
// dates are numbers typed as DDMMYYYY, checked only when given.
namespace {
constexpr Campo kA120[] = {
    // rótulo                                                          tipo tamanho
    {"Valor total do serviço, prestado por pessoa física ou jurídica domiciliada no exterior.", N, 255},  // 1
    {"Valor da base de cálculo da Operação - PIS/PASEP - Importação",   N, 255},  // 2
    {"Valor pago/recolhido de PIS/PASEP - Importação",                  N, 255},  // 3
    {"Data de pagamento do PIS/PASEP - Importação",                     N,   8},  // 4
    {"Valor da base de cálculo da Operação - COFINS - Importação",      N, 255},  // 5
    {"Valor pago/recolhido de COFINS - Importação",                     N, 255},  // 6
    {"Data de pagamento do COFINS - Importação",                        N,   8},  // 7
    {"Local da execução do serviço: 0 - Executado no País; 1 - Executado no Exterior, cujo resultado se verifique no País.", C,   1},  // 8
};
// A numeric field holds digits and commas only: it was given when anything is left of it.
constexpr Verificacao kA120Verificacoes[] = {
    falso_com_numeros(ValidaData, 4, "-2   Data de pagamento do PIS/PASEP - Importação Inválida (AAAAMMDD) : "),
    falso_com_numeros(ValidaData, 7, "-3   Data de pagamento do COFINS - Importação Inválida (AAAAMMDD) : "),
    falso(vLOC_EXE_SERV, 8, "-4   Local da execução do serviço inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(A120, .largura = 117, .campos = kA120, .verificacoes = kA120Verificacoes);

// One item of the document.
namespace {
constexpr Campo kA170[] = {
    // rótulo                                                          tipo tamanho
    {"Número seqüencial do item no documento fiscal",                   N,   4},  // 1
    {"Código do item (campo 02 do Registro 0200)",                      C,  60},  // 2
    {"Descrição complementar do item como adotado no documento fiscal", C, 255},  // 3
    {"Valor total do item (mercadorias ou serviços)",                   N, 255},  // 4
    {"Valor do desconto do item / Exclusão",                            N, 255},  // 5
    {"Cód B Cálc Crédito, conf Tab indicada item 4.3.7, se informar cód repres créd Campo 09(CST_PIS)/13(CST_COFINS).", C,   2},  // 6
    {"Indicador da origem do crédito: 0 - Operação no Mercado Interno; 1 - Operação de Importação", C,   1},  // 7
    {"Código da Situação Tributária referente ao PIS/PASEP - Tabela 4.3.3.", N,   2},  // 8
    {"Valor da base de cálculo do PIS/PASEP.",                          N, 255},  // 9
    {"Alíquota do PIS/PASEP (em percentual)",                           N, 255},  // 10
    {"Valor do PIS/PASEP",                                              N, 255},  // 11
    {"Código da Situação Tributária referente ao COFINS - Tabela 4.3.4.", N,   2},  // 12
    {"Valor da base de cálculo da COFINS",                              N, 255},  // 13
    {"Alíquota do COFINS (em percentual)",                              N,   6},  // 14
    {"Valor da COFINS",                                                 N, 255},  // 15
    {"Código da conta analítica contábil debitada/creditada",           C,  60},  // 16
    {"Código do centro de custos",                                      C,  60},  // 17
};
constexpr Verificacao kA170Verificacoes[] = {
    falso(vNAT_BC_CRED, 6, "-2   Código da Base de Cálculo do Crédito Inválido : "),  // Inert: vNAT_BC_CRED refuses only a blank value
    falso(vIND_ORIG_CRED, 7, "-3   Indicador da origem do crédito Inválido : "),  // Inert: vIND_ORIG_CRED refuses only a blank value
    falso(vCST_PIS, 8, "-4   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 12, "-5   Código da Situação Tributária referente ao COFINS inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(A170, .largura = 111, .campos = kA170, .verificacoes = kA170Verificacoes);

}  // namespace escrivex::catalogo
