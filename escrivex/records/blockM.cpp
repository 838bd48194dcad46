// Block M (M100 to M810): the catalogue entries of the computation of the period,
// PIS/PASEP first (credits, contribution, deferrals, payroll, revenue without
// contribution), then COFINS. Each COFINS record repeats a PIS/PASEP record: its field
// table is built from its twin's, with only the rows that differ written out, and it
// reuses its twin's checks where they are the same. Labels are stored padded with
// blanks to each record's width; a few are stored longer, and their rows say so.
// Records M001 and M990 open and close the block with the other blocks' framing records.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "records/catalogo_registros.hpp"
#include "validators/validacao.hpp"

namespace escrivex::catalogo {

namespace {
using enum Tipo;
using namespace validacao;

}  // namespace

// ---- PIS/PASEP

// The credit computed in the period, by credit type; its bases follow in M105.
namespace {
constexpr Campo kM100[] = {
    // rótulo                                                          tipo tamanho
    {"Código de Tipo de Crédito apurado no período, conforme a Tabela 4.3.6.", C,   3},  // 1
    {"Indicador Crédito Oriundo de: 0 - Operações próprias; 1 - Evento de incorporação, cisão ou fusão", N,   1},  // 2
    {"Valor da Base de Cálculo do Crédito",                             N, 255},  // 3
    {"Alíquota do PIS/PASEP (em percentual)",                           N,   8},  // 4
    {"Quantidade - Base de cálculo PIS",                                N, 255},  // 5
    {"Alíquota do PIS (em reais)",                                      N, 255},  // 6
    {"Valor total do crédito apurado no período",                       N, 255},  // 7
    {"Valor total dos ajustes de acréscimo",                            N, 255},  // 8
    {"Valor total dos ajustes de redução",                              N, 255},  // 9
    {"Valor total do crédito diferido no período",                      N, 255},  // 10
    {"Valor Total do Crédito Disponível relativo ao Período (08 + 09 - 10 - 11)", N, 255},  // 11
    {"Indicador de opção de utilização do crédito disponível no período:", C,   1},  // 12
    {"Valor do Crédito disponível, a descontar, da contribuição apurada no próprio período.", N, 255},  // 13
    {"Saldo de créditos a utilizar em períodos futuros (12 - 14)",      N, 255},  // 14
};
constexpr Verificacao kM100Verificacoes[] = {
    falso(vCOD_CRED, 1, "-1   Código de Tipo de Crédito apurado no período inválido: "),
    falso(vIND_CRED_ORI, 2, "-2   Indicador de Crédito inválido: "),
    falso(vIND_DESC_CRED, 12, "-3   Indicador de opção de utilização do crédito disponível no período inválida: "),
};
}  // namespace
ESCRIVEX_ENTRADA(M100, .cabecalho = "REGISTRO M100", .largura = 97, .campos = kM100,
                 .verificacoes = kM100Verificacoes);

// A base of calculation of the credit, by base code and CST. The straight quotes
// belong to the labels.
namespace {
constexpr Campo kM105[] = {
    // rótulo                                                          tipo tamanho
    {"Código da Base de Cálculo do Crédito apurado no período, conforme a Tabela 4.3.7.", C,   2},  // 1
    {"Código da Situação Tributária referente ao crédito de PIS/Pasep (Tabela 4.3.3): -Códigos 50 a 56 (Créditos Básicos) -Códigos 60 a 66 (Créditos Presumidos)", N,   2},  // 2
    {"Valor Total da Base de Cálculo escriturada nos documentos e operações (Blocos \"A\", \"C\", \"D\" e \"F\"), referente ao CST_PIS informado no Campo 03.", N, 255},  // 3
    {"Parcela do Valor Total da Base de Cálculo informada no Campo 04, vinculada a receitas com incidência cumulativa. Campo de preenchimento específico para a", N, 255},  // 4
    {"Valor Total da Base de Cálculo do Crédito, vinculada a receitas com incidência não-cumulativa (Campo 04 - Campo 05).", N, 255},  // 5
    {"Valor da Base de Cálculo do Crédito, vinculada ao tipo de Crédito escriturado em M100. - Para os CST_PIS = \"50\", \"51\", \"52\", \"60\", \"61\" e \"62\": Informar o", N, 255},  // 6
    {"Quantidade Total da Base de Cálculo do Crédito apurado em Unidade de Medida de Produto, escriturada nos documentos e operações (Blocos \"A\", \"C\", \"D\" e \"F\")", N, 255},  // 7
    {"Quantidade Total da Base de cálculo do crédito apurado por Unidade de Medida de Produto, referente às operações e documentos escriturados no Bloco C.", N, 255},  // 8
    {"Descrição do crédito",                                            C,  60},  // 9
};
constexpr Verificacao kM105Verificacoes[] = {
    falso(vNAT_BC_CRED, 1, "-1   Código da Base de Cálculo do Crédito apurado no período inválido: "),  // Inert: vNAT_BC_CRED refuses only a blank value
    falso(vCST_PIS, 2, "-2   Código da Situação Tributária referente ao crédito de PIS/Pasep inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(M105, .cabecalho = "REGISTRO M105", .largura = 155, .campos = kM105,
                 .verificacoes = kM105Verificacoes);

// An adjustment of the credit. The reference date of field 6 is typed as eight digits
// (DDMMYYYY) and kept as a number: it is not read as a date.
namespace {
constexpr Campo kM110[] = {
    // rótulo                                                          tipo tamanho
    {"Indicador do tipo de ajuste: 0- Ajuste de redução; 1- Ajuste de acréscimo.", C,   1},  // 1
    {"Valor do ajuste",                                                 N, 255},  // 2
    {"Código do ajuste, conforme a Tabela indicada no item 4.3.8.",     C,   2},  // 3
    {"Número do processo, documento ou ato concessório ao qual o ajuste está vinculado, se houver.", C, 255},  // 4
    {"Descrição resumida do ajuste.",                                   C, 255},  // 5
    {"Data de referência do ajuste (ddmmaaaa).",                        N,   8},  // 6
};
constexpr Verificacao kM110Verificacoes[] = {
    falso(vIND_AJ, 1, "-1   Indicador do tipo de ajuste inválido: "),
    falso(vCOD_AJ, 3, "-2   Código do ajuste inválido: "),
    falso(ValidaData, 6, "-3   Data Inicial Inválida (DDMMAAAA) : "),
};
}  // namespace
ESCRIVEX_ENTRADA(M110, .cabecalho = "REGISTRO M110", .largura = 93, .campos = kM110,
                 .verificacoes = kM110Verificacoes);

// The detail of a credit adjustment: no checks beyond the order of the file. The date of
// field 5 is kept as a number, as in M110.
namespace {
constexpr Campo kM115[] = {
    // rótulo                                                          tipo tamanho
    {"Detalhamento do valor do crédito reduzido ou acrescido, informado no Campo 03 (VL_AJ) do registro M110.", N, 255},  // 1
    {"Código de Situação Tributária referente à operação detalhada neste registro.", N,   2},  // 2
    {"Detalhamento da base de cálculo geradora de ajuste de crédito",   N, 255},  // 3
    {"Detalhamento da alíquota a que se refere o ajuste de crédito",    N,   8},  // 4
    {"Data da operação a que se refere o ajuste informado neste registro.", N,   8},  // 5
    {"Descrição da(s) operação(ões) a que se refere o valor informado no Campo 02 (DET_VALOR_AJ)", C, 255},  // 6
    {"Código da conta contábil debitada/creditada",                     C, 255},  // 7
    {"Informação complementar",                                         C, 255},  // 8
};
}  // namespace
ESCRIVEX_ENTRADA(M115, .largura = 166, .campos = kM115, .ordem = true);

// The consolidation of the contribution of the period: no checks, and no limit on its
// lines.
namespace {
constexpr Campo kM200[] = {
    // rótulo                                                          tipo tamanho
    {"Valor Total da Contribuição Não Cumulativa do Período (campo 12 do Registro M210)", N, 255},  // 1
    {"Valor do Crédito Descontado, Apurado no Próprio Período da Escrituração (campo 14 do Registro M100)", N, 255},  // 2
    {"Valor do Crédito Descontado, Apurado em Período de Apuração Anterior (campo 13 do Registro 1100)", N, 255},  // 3
    {"Valor Total da Contribuição Não Cumulativa Devida (02 - 03 - 04)", N, 255},  // 4
    {"Valor Retido na Fonte Deduzido no Período",                       N, 255},  // 5
    {"Outras Deduções no Período",                                      N, 255},  // 6
    {"Valor da Contribuição Não Cumulativa a Recolher/Pagar (05 - 06 - 07)", N, 255},  // 7
    {"Valor Total da Contribuição Cumulativa do Período  (campo 12 do Registro M210)", N, 255},  // 8
    {"Valor Retido na Fonte Deduzido no Período",                       N, 255},  // 9
    {"Outras Deduções no Período",                                      N, 255},  // 10
    {"Valor da Contribuição Cumulativa a Recolher/Pagar (09 - 10 - 11)", N, 255},  // 11
    {"Valor Total da Contribuição a Recolher/Pagar no Período (08 + 12)", N, 255},  // 12
};
}  // namespace
ESCRIVEX_ENTRADA(M200, .cabecalho = "REGISTRO M200", .largura = 103, .campos = kM200);

// The contribution to be paid, by revenue code: no checks beyond the order of the file.
// The label of field 1 quotes the record with typographic quotes.
namespace {
constexpr Campo kM205[] = {
    // rótulo                                                          tipo tamanho
    {"Informar o número do campo do registro “M200” (Campo 08 (contribuição não cumulativa) ou Campo 12 (contribuição cumulativa)), objeto de detalhamento neste registro.", C,   2},  // 1
    {"Informar o código da receita referente à contribuição a recolher, detalhada neste registro.", C,   6},  // 2
    {"Valor do Débito correspondente ao código do Campo 03, conforme informação na DCTF.", N, 255},  // 3
};
}  // namespace
ESCRIVEX_ENTRADA(M205, .largura = 166, .campos = kM205, .ordem = true);

// The contribution of the period, by contribution code.
namespace {
constexpr Campo kM210[] = {
    // rótulo                                                          tipo tamanho
    {"Código da contribuição social apurada no período, conforme a Tabela 4.3.5.", C,   2},  // 1
    {"Valor da Receita Bruta",                                          N, 255},  // 2
    {"Valor da Base de Cálculo da Contribuição",                        N, 255},  // 3
    {"Valor do total dos ajustes de acréscimo da base de cálculo da contribuição a que se refere o Campo 04", N, 255, 103},  // 4, label stored 103 long
    {"Valor do total dos ajustes de redução da base de cálculo da contribuição a que se refere o Campo 04", N, 255, 103},  // 5, label stored 103 long
    {"Valor da Base de Cálculo da Contribuição, após os ajustes. (Campo 07 = Campo 04 + Campo 05 - Campo 06)", N, 255, 103},  // 6, label stored 103 long
    {"Alíquota do PIS/PASEP (em percentual)",                           N,   8},  // 7
    {"Quantidade - Base de cálculo PIS",                                N, 255},  // 8
    {"Alíquota do PIS (em reais)",                                      N, 255},  // 9
    {"Valor total da contribuição social apurada",                      N, 255},  // 10
    {"Valor total dos ajustes de acréscimo",                            N, 255},  // 11
    {"Valor total dos ajustes de redução",                              N, 255},  // 12
    {"Valor da contribuição a diferir no período",                      N, 255},  // 13
    {"Valor da contribuição diferida em períodos anteriores",           N, 255},  // 14
    {"Valor Total da Contribuição do Período (08 + 09 - 10 - 11+12)",   N, 255},  // 15
};
constexpr Verificacao kM210Verificacoes[] = {
    falso(vCOD_CONT, 1, "-1   Código da contribuição social apurada no período inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(M210, .cabecalho = "REGISTRO M210", .largura = 75, .campos = kM210,
                 .verificacoes = kM210Verificacoes);

// The exclusions of a cooperative society from its base of calculation. Whether it is
// mandatory is decided by the nature of the company in 0000.
namespace {
constexpr Campo kM211[] = {
    // rótulo                                                          tipo tamanho
    {"Indicador do Tipo de Sociedade Cooperativa:",                     N,   2},  // 1
    {"Vlr Base Cálculo Contribuição, conf. Registros escriturados nos Blocos A, C, D e F, antes Exclusões Cooperativas.", N, 255},  // 2
    {"Vlr Exclusão Espec. Cooperativas em Geral, decorrente Sobras Apuradas DRE, dest. constituição Fundo Reserva e FATES.", N, 255},  // 3
    {"Valor das Exclusões da Base de Cálculo Especifica do Tipo da Sociedade Cooperativa, conforme Campo 02 (IND_TIP_COOP)", N, 255},  // 4
    {"Vlr Base de Cálculo, Após as Exclusões Especificas Sociedade Cooperativa (04 - 05 - 06) - Transportar para M210.", N, 255},  // 5
};
constexpr Verificacao kM211Verificacoes[] = {
    falso(vIND_TIP_COOP, 1, "-1   Indicador do Tipo de Sociedade Cooperativa inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(M211, .cabecalho = "REGISTRO M211", .largura = 116, .campos = kM211,
                 .verificacoes = kM211Verificacoes);

// An adjustment of the base of calculation, checked after the order of the file. The
// CNPJ of field 8 is checked only when given; the date of field 6 is kept as a number
// and not checked.
namespace {
constexpr Campo kM215[] = {
    // rótulo                                                          tipo tamanho
    {"Indicador do tipo de ajuste da base de cálculo: 0 - Ajuste de redução; 1 - Ajuste de acréscimo", C,   1},  // 1
    {"Valor do ajuste de base de cálculo",                              N, 255},  // 2
    {"Código do ajuste, conforme a Tabela indicada no item 4.3.18",     C,   2},  // 3
    {"Número do processo, documento ou ato concessório ao qual o ajuste está vinculado, se houver", C, 255},  // 4
    {"Descrição resumida do ajuste na base de cálculo.",                C, 255},  // 5
    {"Data de referência do ajuste (ddmmaaaa)",                         N,   8},  // 6
    {"Código da conta analítica contábil debitada/creditada",           C, 255},  // 7
    {"CNPJ do estabelecimento a que se refere o ajuste",                J,  14},  // 8
    {"Informação complementar do registro",                             C, 255},  // 9
};
constexpr Verificacao kM215Verificacoes[] = {
    falso_com_numeros(vCNPJ, 8, "-1   CNPJ Inválido : "),
    falso(vIND_AJ, 1, "-2  Indicador de tipo de atividade Inválido :: "),
    falso(vCOD_AJ_BC, 3, "-3   Indicador de movimento Inválido :: "),
};
}  // namespace
ESCRIVEX_ENTRADA(M215, .largura = 96, .campos = kM215, .verificacoes = kM215Verificacoes, .ordem = true);

// An adjustment of the contribution: the fields and checks of the credit's adjustment
// (M110).
ESCRIVEX_ENTRADA(M220, .cabecalho = "REGISTRO M220", .largura = 93, .campos = kM110,
                 .verificacoes = kM110Verificacoes);

// The detail of a contribution adjustment: M115's fields, its first label naming M220.
namespace {
constexpr auto kM225 = gemeo(kM115, {
    {1, "Detalhamento do valor do crédito reduzido ou acrescido, informado no Campo 03 (VL_AJ) do registro M220."},
});
}  // namespace
ESCRIVEX_ENTRADA(M225, .largura = 166, .campos = kM225, .ordem = true);

// The contribution and credit deferred in the period, per public buyer.
namespace {
constexpr Campo kM230[] = {
    // rótulo                                                          tipo tamanho
    {"CNPJ da pessoa jurídica de direito público, empresa pública, sociedade de economia mista ou suas subsidiárias.", J,  14},  // 1
    {"Valor Total das vendas no período",                               N, 255},  // 2
    {"Valor Total não recebido no período",                             N, 255},  // 3
    {"Valor da Contribuição diferida no período",                       N, 255},  // 4
    {"Valor do Crédito diferido no período",                            N, 255},  // 5
    {"Código de Tipo de Crédito diferido no período, conforme a Tabela 4.3.6.", N,   3},  // 6
};
constexpr Verificacao kM230Verificacoes[] = {
    falso(vCNPJ, 1, "-1   CNPJ inválido: "),
    falso(vCOD_CRED, 6, "-2   Código de Tipo de Crédito diferido no período inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(M230, .cabecalho = "REGISTRO M230", .largura = 111, .campos = kM230,
                 .verificacoes = kM230Verificacoes);

// The contribution deferred in earlier periods. Its parameter 5 is the period (layout
// field 7) and its parameter 6 the value (layout field 6): fields are normalised,
// traced and written in the layout's order, the value before the period.
namespace {
constexpr Campo kM300[] = {
    // rótulo                                                          tipo tamanho
    {"Código da contribuição social diferida em períodos anteriores, conforme a Tabela 4.3.5.", C,   2},  // 1
    {"Valor da Contribuição Apurada, diferida em períodos anteriores.", N, 255},  // 2
    {"Natureza do Crédito Diferido, vinculado a receita tributada no mercado interno, a descontar:", C,   2},  // 3
    {"Valor do Crédito a Descontar vinculado à contribuição diferida",  N, 255},  // 4
    {"Período de apuração da contribuição social e dos créditos diferidos (MMAAAA)", N,   6},  // 5, layout field 7
    {"Valor da Contribuição a Recolher, diferida em períodos anteriores (Campo 03 - Campo 05)", N, 255},  // 6, layout field 6
    {"Data de recebimento da receita, objeto de diferimento",           D,   8},  // 7
};
constexpr uint8_t kM300Leiaute[] = {2, 3, 4, 5, 7, 6, 8};
constexpr Verificacao kM300Verificacoes[] = {
    falso(vCOD_CONT, 1, "-1   Código da contribuição social diferida em períodos anteriores inválido: "),
    falso(vNAT_CRED_DESC, 3, "-2   Natureza do Crédito Diferido inválido: "),
    falso(ValidaData, 7, "-3   Data de recebimento da receita Inválida (DDMMAAAA) : "),
};
}  // namespace
ESCRIVEX_ENTRADA(M300, .cabecalho = "REGISTRO M300", .largura = 93, .campos = kM300,
                 .verificacoes = kM300Verificacoes, .leiaute = kM300Leiaute);

// The contribution on the payroll: no checks, and no limit on its lines.
namespace {
constexpr Campo kM350[] = {
    // rótulo                                                          tipo tamanho
    {"Valor Total da Folha de Salários",                                N, 255},  // 1
    {"Valor Total das Exclusões à Base de Cálculo",                     N, 255},  // 2
    {"Valor Total da Base de Cálculo",                                  N, 255},  // 3
    {"Alíquota do PIS/PASEP - Folha de Salários",                       N,   6},  // 4
    {"Valor Total da Contribuição Social sobre a Folha de Salários",    N, 255},  // 5
};
}  // namespace
ESCRIVEX_ENTRADA(M350, .cabecalho = "REGISTRO M350", .largura = 61, .campos = kM350);

// Revenue without contribution, by CST; its natures of revenue follow in M410.
namespace {
constexpr Campo kM400[] = {
    // rótulo                                                          tipo tamanho
    {"Código Situação Tributária - CST demais receitas auferidas no período, sem incidência contrib., ou sem contrib. apurada a pagar", C,   2},  // 1
    {"Valor total da receita bruta no período.",                        N, 255},  // 2
    {"Código da conta analítica contábil debitada/creditada.",          C, 255},  // 3
    {"Descrição Complementar da Natureza da Receita.",                  C, 255},  // 4
};
constexpr Verificacao kM400Verificacoes[] = {
    falso(vCST_PIS, 1, "-1   Código de Situação Tributária inválido: "),
};
constexpr Efeito kM400Efeitos[] = {{.obrigatorios = {Reg::RM410}}};
}  // namespace
ESCRIVEX_ENTRADA(M400, .cabecalho = "REGISTRO M400", .largura = 128, .campos = kM400,
                 .verificacoes = kM400Verificacoes, .efeitos = kM400Efeitos);

// The revenue without contribution by nature of revenue: no checks.
namespace {
constexpr Campo kM410[] = {
    // rótulo                                                          tipo tamanho
    {"Natureza da Receita, conforme relação constante nas Tabelas de Detalhamento da Natureza da Receita por Situação Tributária abaixo:", C,   3},  // 1
    {"Valor da receita bruta no período, relativo a natureza da receita (NAT_REC)", N, 255},  // 2
    {"Código da conta analítica contábil debitada/creditada.",          C, 255},  // 3
    {"Descrição Complementar da Natureza da Receita.",                  C, 255},  // 4
};
}  // namespace
ESCRIVEX_ENTRADA(M410, .cabecalho = "REGISTRO M410", .largura = 131, .campos = kM410);

// ---- COFINS

// The credit computed in the period (as M100).
namespace {
constexpr auto kM500 = gemeo(kM100, {
    // campo rótulo
    {2,  "Indicador de Crédito Oriundo de:"},
    {4,  "Alíquota da COFINS (em percentual)"},
    {5,  "Quantidade - Base de cálculo COFINS"},
    {6,  "Alíquota da COFINS (em reais)"},
    {12, "Indicador de utilização do crédito disponível no período:"},
});
constexpr Verificacao kM500Verificacoes[] = {
    kM100Verificacoes[0],
    falso(vIND_CRED_ORI, 2, "-2   Indicador de Crédito Oriundo inválido: "),
    falso(vIND_DESC_CRED, 12, "-3   Indicador de utilização do crédito disponível no período inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(M500, .cabecalho = "REGISTRO M500", .largura = 86, .campos = kM500,
                 .verificacoes = kM500Verificacoes);

// A base of calculation of the credit (as M105), its CST checked as a COFINS one.
namespace {
constexpr auto kM505 = gemeo(kM105, {
    // campo rótulo
    {2, "Código da Situação Tributária referente ao crédito de COFINS (Tabela 4.3.4):"},
    {3, "Valor Total Base Cálculo escriturada nos docs e operações (Blocos \"A\", \"C\", \"D\" e \"F\"), ref ao CST_COFINS informado Campo 03."},
    {4, "Parcela do Valor Total da Base de Cálculo informada no Campo 04, vinculada a receitas com incidência cumulativa."},
    {5, "Valor Total da Base de Cálculo do Crédito, vinc a receitas com incidência não-cumulativa (Campo 04 - Campo 05)."},
    {6, "Valor da Base de Cálculo do Crédito, vinculada ao tipo de Crédito escriturado em M500."},
    {7, "Quant Total Base Cálculo Crédito apurado em Unidade de Medida de Produto, escriturada nos doc e operações"},
    {8, "Parcela da base de cálculo do crédito em quantidade (campo 08) vinculada ao tipo de crédito escriturado em M500."},
    {9, "Descrição do crédito."},
});
constexpr Verificacao kM505Verificacoes[] = {
    kM105Verificacoes[0],
    falso(vCST_COFINS, 2, "-2   Código da Situação Tributária referente ao crédito de COFINS inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(M505, .cabecalho = "REGISTRO M505", .largura = 126, .campos = kM505,
                 .verificacoes = kM505Verificacoes);

// An adjustment of the credit (as M110), with its own date label and message.
namespace {
constexpr auto kM510 = gemeo(kM110, {
    {6, "Data de referência do ajuste (ddmmaaaa)"},
});
constexpr Verificacao kM510Verificacoes[] = {
    kM110Verificacoes[0],
    kM110Verificacoes[1],
    falso(ValidaData, 6, "-3   Data Inválida (DDMMAAAA) :: "),
};
}  // namespace
ESCRIVEX_ENTRADA(M510, .cabecalho = "REGISTRO M510", .largura = 93, .campos = kM510,
                 .verificacoes = kM510Verificacoes);

// The detail of a credit adjustment (as M115), its first label naming M510.
namespace {
constexpr auto kM515 = gemeo(kM115, {
    {1, "Detalhamento do valor do crédito reduzido ou acrescido, informado no Campo 03 (VL_AJ) do registro M510."},
});
}  // namespace
ESCRIVEX_ENTRADA(M515, .largura = 166, .campos = kM515, .ordem = true);

// The consolidation of the contribution of the period (as M200).
namespace {
constexpr auto kM600 = gemeo(kM200, {
    // campo rótulo
    {1, "Valor Total da Contribuição Não Cumulativa do Período (campo 12 do Registro M610)"},
    {2, "Valor do Crédito Descontado, Apurado no Próprio Período da Escrituração (campo 14 do Registro M500)"},
    {3, "Valor do Crédito Descontado, Apurado em Período de Apuração Anterior (campo 13 do Registro 1500)"},
    {8, "Valor Total da Contribuição Cumulativa do Período (campo 12 do Registro M610)"},
});
}  // namespace
ESCRIVEX_ENTRADA(M600, .cabecalho = "REGISTRO M600", .largura = 99, .campos = kM600);

// The contribution to be paid, by revenue code (as M205), its first label quoting M600.
namespace {
constexpr auto kM605 = gemeo(kM205, {
    {1, "Informar o número do campo do registro “M600” (Campo 08 (contribuição não cumulativa) ou Campo 12 (contribuição cumulativa)), objeto de detalhamento neste registro."},
});
}  // namespace
ESCRIVEX_ENTRADA(M605, .largura = 166, .campos = kM605, .ordem = true);

// The contribution of the period (as M210); its code is read as a number.
namespace {
constexpr auto kM610 = gemeo(kM210, {
    // campo rótulo / tipo
    {.campo = 1, .tipo = N},
    {7,  "Alíquota do COFINS (em percentual)"},
    {8,  "Quantidade - Base de cálculo COFINS"},
    {9,  "Alíquota do COFINS (em reais)"},
    {15, "Valor Total da Contribuição do Período (08 + 09 - 10 - 11 +12)"},
});
}  // namespace
ESCRIVEX_ENTRADA(M610, .cabecalho = "REGISTRO M610", .largura = 75, .campos = kM610,
                 .verificacoes = kM210Verificacoes);

// The exclusions of a cooperative society: M211's fields and check.
ESCRIVEX_ENTRADA(M611, .cabecalho = "REGISTRO M611", .largura = 116, .campos = kM211,
                 .verificacoes = kM211Verificacoes);

// An adjustment of the base of calculation: M215's fields and checks.
ESCRIVEX_ENTRADA(M615, .largura = 96, .campos = kM215, .verificacoes = kM215Verificacoes, .ordem = true);

// An adjustment of the contribution: the fields and checks of M510.
ESCRIVEX_ENTRADA(M620, .cabecalho = "REGISTRO M620", .largura = 93, .campos = kM510,
                 .verificacoes = kM510Verificacoes);

// The detail of a contribution adjustment (as M225), its first label naming M620.
namespace {
constexpr auto kM625 = gemeo(kM115, {
    {1, "Detalhamento do valor do crédito reduzido ou acrescido, informado no Campo 03 (VL_AJ) do registro M620."},
});
}  // namespace
ESCRIVEX_ENTRADA(M625, .largura = 166, .campos = kM625, .ordem = true);

// The contribution and credit deferred in the period: M230's fields and checks.
ESCRIVEX_ENTRADA(M630, .cabecalho = "REGISTRO M630", .largura = 111, .campos = kM230,
                 .verificacoes = kM230Verificacoes);

// The contribution deferred in earlier periods (as M300), but with its parameters in the
// layout's order: parameter 5 is the value, parameter 6 the period. The label of
// field 1 reads as a value although the field is the contribution code.
namespace {
constexpr Campo kM700[] = {
    // rótulo                                                          tipo tamanho
    {"Valor da Contribuição Apurada, diferida em períodos anteriores.", C,   2},  // 1
    {"Valor da Contribuição a Recolher, diferida em períodos anteriores.", N, 255},  // 2
    kM300[2],                                                           // 3, M300's field 3
    {"Valor do Crédito a Descontar vinculado à contribuição diferida.", N, 255},  // 4
    kM300[5],                                                           // 5, M300's field 6: the value
    kM300[4],                                                           // 6, M300's field 5: the period
    kM300[6],                                                           // 7, M300's field 7
};
}  // namespace
ESCRIVEX_ENTRADA(M700, .cabecalho = "REGISTRO M700", .largura = 93, .campos = kM700,
                 .verificacoes = kM300Verificacoes);

// Revenue without contribution, by CST (as M400), checked as a COFINS CST; its natures
// of revenue follow in M810.
namespace {
constexpr Verificacao kM800Verificacoes[] = {
    falso(vCST_COFINS, 1, "-1   Código de Situação Tributária inválido: "),
};
constexpr Efeito kM800Efeitos[] = {{.obrigatorios = {Reg::RM810}}};
}  // namespace
ESCRIVEX_ENTRADA(M800, .cabecalho = "REGISTRO M800", .largura = 128, .campos = kM400,
                 .verificacoes = kM800Verificacoes, .efeitos = kM800Efeitos);

// The revenue without contribution by nature of revenue: M410's fields.
ESCRIVEX_ENTRADA(M810, .cabecalho = "REGISTRO M810", .largura = 131, .campos = kM410);

}  // namespace escrivex::catalogo
