// Block I, financial institutions, insurers and the entities grouped with them (I010 to
// I399): the catalogue entries of the entity, its consolidated revenue per situation
// code, the detail and the complement of those values, and their process references
// (I199 of the consolidated revenue, I299, I399).
// Labels are stored padded with blanks to each record's width. Records I001 and I990
// open and close the block with the other blocks' framing records.
#include "records/catalogo_registros.hpp"
#include "validators/validacao.hpp"

namespace escrivex::catalogo {

namespace {
using enum Tipo;
using namespace validacao;
}  // namespace

// The entity that opens each group of the block, with its indicator of operations.
namespace {
constexpr Campo kI010[] = {
    // rótulo                                           tipo tamanho
    {"Número de inscrição da pessoa jurídica no CNPJ.", J,  14},  // 1
    {"Indicador de operações realizadas no período",    N,   2},  // 2
    {"Informação Complementar",                         C, 255},  // 3
};
constexpr Verificacao kI010Verificacoes[] = {
    falso(vCNPJ, 1, "-1   CNPJ Inválido : "),
    falso(vIND_ATIV_OP, 2, "-2   Indicador de operações realizadas no período inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(I010, .cabecalho = "REGISTRO I010", .largura = 48, .campos = kI010,
                 .verificacoes = kI010Verificacoes);

// The revenue of the period for one situation code, with its deductions, bases and
// contributions.
namespace {
constexpr Campo kI100[] = {
    // rótulo                                                          tipo tamanho
    {"Valor Total do Faturamento/Receita Bruta no Período",             N, 255},  // 1
    {"Código de Situação Tributária referente à Receita informada no Campo 02 (Tabelas 4.3.3 e 4.3.4)", N,   2},  // 2
    {"Valor Total das Deduções e Exclusões de Caráter Geral",           N, 255},  // 3
    {"Valor Total das Deduções e Exclusões de Caráter Específico N",    N, 255},  // 4
    {"Valor da base de cálculo do PIS/PASEP",                           N, 255},  // 5
    {"Alíquota do PIS/PASEP (em percentual)",                           N,   8},  // 6
    {"Valor do PIS/PASEP",                                              N, 255},  // 7
    {"Valor da base de cálculo da Cofins",                              N, 255},  // 8
    {"Alíquota da COFINS (em percentual)",                              N,   8},  // 9
    {"Valor da COFINS",                                                 N, 255},  // 10
    {"Informação Complementar dos dados informados no registro",        C, 255},  // 11
};
constexpr Verificacao kI100Verificacoes[] = {
    falso(vCST_PIS, 2, "-1  Código de Situação Tributária inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(I100, .cabecalho = "REGISTRO I100", .largura = 96, .campos = kI100,
                 .verificacoes = kI100Verificacoes);

// The detail of a value of I100 by the codes of tables 7.1.1 and 7.1.2; checks the
// order of the file.
namespace {
constexpr Campo kI200[] = {
    // rótulo                                                          tipo tamanho
    {"Informar o número do campo do registro \"I100\" (Campos 02, 04 ou 05), objeto de informação neste registro.", C,   2},  // 1
    {"Código do tipo de detalhamento, conforme Tabelas 7.1.1 e/ou 7.1.2", C,   5},  // 2
    {"Valor detalhado referente ao campo 03 (COD_DET) deste registro",  N, 255},  // 3
    {"Código da conta contábil referente ao valor informado no campo 04 (DET_VALOR)", C, 255},  // 4
    {"Informação Complementar dos dados informados no registro",        C, 255},  // 5
};
}  // namespace
ESCRIVEX_ENTRADA(I200, .largura = 107, .campos = kI200, .ordem = true);

// The process references of the block (I299 of the detail, I399 of the complement): the
// same fields and check, each record with its own label width. A value may refer to
// several processes, one line each.
namespace {
constexpr Campo kProcessoI[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo",              C,   1},  // 2
};
constexpr Verificacao kProcessoIVerificacoes[] = {
    falso(vIND_PROC, 2, "-1   Indicador da origem do processo inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(I299, .largura = 107, .campos = kProcessoI, .verificacoes = kProcessoIVerificacoes);
// The process references of I100, with the same fields and check.
ESCRIVEX_ENTRADA(I199, .largura = 107, .campos = kProcessoI, .verificacoes = kProcessoIVerificacoes);

// The complement of a value by the codes of tables 7.1.3 and 7.1.4: no checks.
namespace {
constexpr Campo kI300[] = {
    // rótulo                                                          tipo tamanho
    {"Código das Tabelas 7.1.3 (Receitas - Visão Analítica/Referenciada) e/ou 7.1.4 (Deduções e exclusões - Visão Analítica/Referenciada), objeto de complemento neste registro.", C,  60},  // 1
    {"Valor da receita, dedução ou exclusão, objeto de complemento/detalhamento neste registro, conforme código informado no campo 02 (especificados nas tabelas analíticas 7.1.3 e 7.1.4) ou no campo 04 (código da conta contábil)", N, 255},  // 2
    {"Código da conta contábil referente ao valor informado no campo 03", C, 255},  // 3
    {"Informação Complementar dos dados informados no registro",        C, 255},  // 4
};
}  // namespace
ESCRIVEX_ENTRADA(I300, .largura = 225, .campos = kI300);

// Process references of I300; checks the order of the file.
ESCRIVEX_ENTRADA(I399, .largura = 225, .campos = kProcessoI, .verificacoes = kProcessoIVerificacoes,
                 .ordem = true);

}  // namespace escrivex::catalogo
