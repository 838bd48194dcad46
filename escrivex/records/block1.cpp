// Block 1 (1010 to 1900): the catalogue entries of the complements of the bookkeeping:
// judicial and administrative processes, contributions suspended by a judicial decision,
// adjustments of the calculation base, the control of PIS/PASEP and COFINS credits
// carried between periods with their extemporaneous credits, the extemporaneous
// contributions, the contributions withheld at source, the unified payment of
// real-estate developments and the documents that generate revenue. Labels are stored
// padded with blanks to each record's width; a few are stored at a width of their own,
// and their rows say so.
#include <array>

#include "records/catalogo_registros.hpp"
#include "validators/validacao.hpp"

namespace escrivex::catalogo {

namespace {
using enum Tipo;
using namespace validacao;

// The situation codes of a credit shared between revenues (53 to 56 and 63 to 66): a
// credit line with one of them calls for its apportionment record `rateio`.
constexpr std::array<Efeito, 8> apropriacao_rateada(uint8_t campo, Reg rateio) {
    // Entry i of the result takes kCodigos[i], so the list must hold exactly eight codes to match
    // the std::array size. The loop runs over efeitos.size() and indexes kCodigos, so a shorter
    // list would read past its end and a longer one would have its extra codes dropped. Each code
    // keeps its trailing '|' as part of the value stored in `se`.
    constexpr const char *kCodigos[] = {"53|", "54|", "55|", "56|", "63|", "64|", "65|", "66|"};
    // Value-initialization leaves every member that the loop does not set at its default,
    // including each obrigatorios slot after the first. Each entry therefore names exactly one
    // required record: `rateio`.
    std::array<Efeito, 8> efeitos{};
    for (std::size_t i = 0; i < efeitos.size(); ++i) {
        // Example: apropriacao_rateada(13, Reg::R1102) sets efeitos[0].se to {13, "53|"} and so on
        // through efeitos[7].se = {13, "66|"}, all on field 13.
        efeitos[i].se = {campo, kCodigos[i]};
        efeitos[i].obrigatorios[0] = rateio;
    }
    // The function is evaluated in constant expressions for k1101Efeitos and k1501Efeitos, so its
    // body must stay constexpr-evaluable.
    return efeitos;
}
}  // namespace

// A judicial process of the company.
namespace {
// Each row is {label, tipo, tamanho}, with an optional fourth value for a label stored at its own
// width. The trailing number is the 1-based field number that the checks below name, so inserting
// or moving a row means renumbering those checks.
constexpr Campo k1010[] = {
    // rótulo                                        tipo tamanho
    {"Identificação do Numero do Processo Judicial", C,  20},  // 1
    {"Identificação da Seção Judiciária",            C, 255},  // 2
    {"Identificação da Vara",                        C,   2},  // 3
    {"Indicador da Natureza da Ação Judicial, impetrada na Justiça Federal:", C,   2},  // 4
    {"Descrição Resumida dos Efeitos Tributários abrangidos pela Decisão Judicial proferida.", C, 100},  // 5
    {"Data da Sentença/Decisão Judicial",            D,   8},  // 6
};
// Each entry pairs a validator with a field number and a message whose leading -n counts this
// record's checks in list order. Here field 4 goes to vIND_NAT_ACAO and field 6, the only D field,
// goes to ValidaData. Fields 1, 2, 3 and 5 get no check.
constexpr Verificacao k1010Verificacoes[] = {
    falso(vIND_NAT_ACAO, 4, "-1   Indicador da Natureza da Ação Judicial inválido: "),
    falso(ValidaData, 6, "-2   Data da Sentença/Decisão Judicial Inválida (AAAAMMDD) : "),
};
}  // namespace
// largura is the width to which this record's labels are padded. This entry declares no efeitos,
// so a judicial process names no child record here.
ESCRIVEX_ENTRADA(1010, .largura = 87, .campos = k1010, .verificacoes = k1010Verificacoes);

// An operation whose contributions a judicial decision suspended: as booked and as
// decided.
namespace {
// Fields 7 to 10 give PIS/PASEP as booked and 11 to 14 give COFINS as booked. Fields 15 to 18 and
// 19 to 22 repeat the same four columns as decided: a CST of N 2, a base, a rate of N 12 and a
// value. A layout change to one quartet usually calls for the same change to its mirror.
constexpr Campo k1011[] = {
    // rótulo                                                   tipo tamanho
    {"Registro da escrituração que terá o detalhamento das contribuições sociais com exigibilidade suspensa", C,   4},  // 1
    {"Chave do documento eletrônico",                           C,  90},  // 2
    {"Código do participante (Campo 02 do Registro 0150)",      C,  60},  // 3
    {"Código do item (campo 02 do Registro 0200)",              C,  60},  // 4
    {"Data da Operação (ddmmaaaa)",                             D,   8},  // 5
    {"Valor da Operação/Item",                                  N, 255},  // 6
    {"Código da Situação Tributária conforme escrituração, referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 7
    {"Base de cálculo do PIS/PASEP, conforme escrituração",     N, 255},  // 8
    {"Alíquota do PIS/PASEP, conforme escrituração",            N,  12},  // 9
    {"Valor do PIS/PASEP, conforme escrituração",               N, 255},  // 10
    {"Código da Situação Tributária conforme escrituração, referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 11
    {"Base de cálculo da COFINS, conforme escrituração",        N, 255},  // 12
    {"Alíquota da COFINS, conforme escrituração",               N,  12},  // 13
    {"Valor da COFINS, conforme escrituração",                  N, 255},  // 14
    {"Código da Situação Tributária conforme decisão judicial, referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2, 122},  // 15, label stored 122 long
    {"Base de cálculo do PIS/PASEP, conforme decisão judicial", N, 255},  // 16
    {"Alíquota do PIS/PASEP, conforme decisão judicial",        N,  12},  // 17
    {"Valor do PIS/PASEP, conforme decisão judicial",           N, 255},  // 18
    {"Código da Situação Tributária conforme decisão judicial, referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 19
    {"Base de cálculo da COFINS, conforme decisão judicial",    N, 255},  // 20
    {"Alíquota da COFINS, conforme decisão judicial",           N,  12},  // 21
    {"Valor da COFINS, conforme decisão judicial",              N, 255},  // 22
    {"Código da conta analítica contábil debitada/creditada",   C, 255},  // 23
    {"Código do Centro de Custos",                              C, 255},  // 24
    {"Descrição do Documento/Operação",                         C, 255},  // 25
};
// Only the operation date and the four CSTs are checked: vCST_PIS on fields 7 and 15, and
// vCST_COFINS on fields 11 and 19. Bases, rates, values and the document key pass unchecked.
constexpr Verificacao k1011Verificacoes[] = {
    falso(ValidaData, 5, "-1   Data da Operação Inválida (AAAAMMDD) : "),
    falso(vCST_PIS, 7, "-2   Código da Situação Tributária conforme escrituração, referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 11, "-3   Código da Situação Tributária conforme escrituração, referente a COFINS inválido: "),
    falso(vCST_PIS, 15, "-4   Código da Situação Tributária conforme decisão judicial, referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 19, "-5   Código da Situação Tributária conforme decisão judicial, referente a COFINS inválido: "),
};
}  // namespace
// 1011 declares no efeitos and no ordem. Its width of 118 applies to every label except field
// 15's, which carries its own.
ESCRIVEX_ENTRADA(1011, .largura = 118, .campos = k1011, .verificacoes = k1011Verificacoes);

// An administrative process before the federal revenue.
namespace {
// Field 2 is validated by vIND_NATUREZA_ACAO, a different validator from the vIND_NAT_ACAO used on
// field 4 of 1010.
constexpr Campo k1020[] = {
    // rótulo                                        tipo tamanho
    {"Identificação do Numero do Processo Judicial", C,  20},  // 1
    {"Indicador Natureza Ação, decorrente Processo Admi na Secretaria Receita Federal Brasil:", C,   2},  // 2
    {"Data do Despacho/Decisão Administrativa",      D,   8},  // 3
};
// The messages reuse the wording of 1010's checks, but their -1 and -2 count this record's own
// checks, on fields 2 and 3.
constexpr Verificacao k1020Verificacoes[] = {
    falso(vIND_NATUREZA_ACAO, 2, "-1   Indicador da Natureza da Ação Judicial inválido: "),
    falso(ValidaData, 3, "-2   Data da Sentença/Decisão Judicial Inválida (AAAAMMDD) : "),
};
}  // namespace
// Like 1010, this entry declares neither efeitos nor ordem.
ESCRIVEX_ENTRADA(1020, .largura = 88, .campos = k1020, .verificacoes = k1020Verificacoes);

// An adjustment of the calculation base, apportioned per situation code. Its nature
// (field 2) is a code of the table of base adjustments; the CNPJ may be left empty.
namespace {
// Fields 5 to 15 split the total of field 4 into eleven shares, one per CST named in each label:
// 01 to 09, then 49 and 99. Field 16 says whether the adjustment applies to PIS/PASEP, COFINS or
// both.
constexpr Campo k1050[] = {
    // rótulo                                                     tipo tamanho
    {"Data de referência do ajuste (ddmmaaaa)",                   D,   8},  // 1
    {"Indicador da natureza do ajuste da base de cálculo, conforme Tabela Externa 4.3.18", C,   2},  // 2
    {"CNPJ do estabelecimento a que se refere o ajuste",          N,  14},  // 3
    {"Valor total do ajuste",                                     N, 255},  // 4
    {"Parcela do ajuste a apropriar na base de cálculo referente ao CST 01", N, 255},  // 5
    {"Parcela do ajuste a apropriar na base de cálculo referente ao CST 02", N, 255},  // 6
    {"Parcela do ajuste a apropriar na base de cálculo referente ao CST 03", N, 255},  // 7
    {"Parcela do ajuste a apropriar na base de cálculo referente ao CST 04", N, 255},  // 8
    {"Parcela do ajuste a apropriar na base de cálculo referente ao CST 05", N, 255},  // 9
    {"Parcela do ajuste a apropriar na base de cálculo referente ao CST 06", N, 255},  // 10
    {"Parcela do ajuste a apropriar na base de cálculo referente ao CST 07", N, 255},  // 11
    {"Parcela do ajuste a apropriar na base de cálculo referente ao CST 08", N, 255},  // 12
    {"Parcela do ajuste a apropriar na base de cálculo referente ao CST 09", N, 255},  // 13
    {"Parcela do ajuste a apropriar na base de cálculo referente ao CST 49", N, 255},  // 14
    {"Parcela do ajuste a apropriar na base de cálculo referente ao CST 99", N, 255},  // 15
    {"Indicador de apropriação do ajuste: 01 - Referente ao PIS/Pasep e a Cofins;  02 - Referente unicamente ao PIS/Pasep; 03 - Referente unicamente à Cofins", C,   2},  // 16
    {"Número do recibo da escrituração a que se refere o ajuste", C,  80},  // 17
    {"Informação complementar do registro",                       C, 255},  // 18
};
// Field 3 is the only one here checked through falso_com_numeros. That wrapper is used only here
// and on field 1 of 1900; every other CNPJ check in this block uses falso.
constexpr Verificacao k1050Verificacoes[] = {
    falso(ValidaData, 1, "-1   Data de referência do ajuste Inválida (DDMMAAAA) : "),
    falso(vCOD_AJ_BC, 2, "-2  Indicador de tipo de atividade Inválido :: "),
    falso_com_numeros(vCNPJ, 3, "-3   CNPJ Inválido : "),
    falso(vIND_APROP, 16, "-4   Indicador de apropriação do ajuste Inválido :: "),
};
}  // namespace
// This is the only entry in the block that sets .ordem = true.
ESCRIVEX_ENTRADA(1050, .largura = 153, .campos = k1050, .verificacoes = k1050Verificacoes, .ordem = true);

// The control of one PIS/PASEP credit carried between periods. An extemporaneous credit
// (field 6 above zero) calls for its documents in 1101.
namespace {
// The sums quoted in labels 7, 11 and 17 count one above this array's numbering. For example, "(06
// + 07)" in field 7 names fields 5 and 6 here, and "(08 - 09 - 10 - 11)" in field 11 names fields
// 7 to 10. Field 1, a period of N 6, has no date check: ValidaData is applied only to D fields in
// this block.
constexpr Campo k1100[] = {
    // rótulo                                                           tipo tamanho
    {"Período de Apuração do Crédito (MM/AAAA)",                        N,   6},  // 1
    {"Indicador da origem do crédito:",                                 N,   2},  // 2
    {"CNPJ da pessoa jurídica cedente do crédito (se ORIG_CRED = 02).", N,  14},  // 3
    {"Código do Tipo do Crédito, conforme Tabela 4.3.6.",               N,   3},  // 4
    {"Valor total do crédito apurado na Escrituração Fiscal Digital(Registro M100) ou em demonstrativo DACON (Fichas 06A e 06B) de período anterior.", N, 255},  // 5
    {"Vlr Créd Extemporâneo Apurado (Reg 1101), referente Período Anterior, Informado Campo 02 - PER_APU_CRED", N, 255},  // 6
    {"Valor Total do Crédito Apurado (06 + 07)",                        N, 255},  // 7
    {"Valor do Crédito utilizado mediante Desconto, em Período(s)  Anterior(es).", N, 255},  // 8
    {"Valor do Crédito utilizado mediante Pedido de Ressarcimento, em Período(s) Anterior(es).", N, 255},  // 9
    {"Vlr Créd utilizado mediante Declaração Compensação Intermediária (Créd Exportação), Período Anterir(es).", N, 255},  // 10
    {"Saldo do Crédito Disponível para Utilização neste Período de Escrituração (08 - 09 - 10 - 11).", N, 255},  // 11
    {"Valor do Crédito descontado neste período de escrituração.",      N, 255},  // 12
    {"Valor do Crédito objeto de Pedido de Ressarcimento (PER) neste período de escrituração.", N, 255},  // 13
    {"Valor do Crédito utilizado mediante Declaração de Compensação Intermediária neste período de escrituração.", N, 255},  // 14
    {"Valor do crédito transferido em evento de cisão, fusão ou incorporação.", N, 255},  // 15
    {"Valor do crédito utilizado por outras formas.",                   N, 255},  // 16
    {"Saldo de créditos a utilizar em período de apuração futuro (12 - 13 - 14 - 15 - 16 - 17).", N, 255},  // 17
};
// The three checks cover fields 2, 3 and 4, in field order. The value fields 5 to 17 are not
// checked against the sums their labels quote.
constexpr Verificacao k1100Verificacoes[] = {
    falso(vORIG_CRED, 2, "-1   Indicador da origem do crédito inválido "),
    falso(vCNPJ, 3, "-2   CNPJ da pessoa jurídica cedente do crédito Inválido  : "),
    falso(vCOD_CRED, 4, "-3   Código do Tipo do Crédito inválido "),
};
// The 6 is this array's field number, the extemporaneous credit value, which the label numbering
// calls 07. If a row is inserted before it, this argument must move with it.
constexpr Efeito k1100Efeitos[] = {{.se = maior_que_zero(6), .obrigatorios = {Reg::R1101}}};
}  // namespace
// This entry and 1500 are the only ones whose efeitos carry a condition built by maior_que_zero.
ESCRIVEX_ENTRADA(1100, .largura = 146, .campos = k1100, .verificacoes = k1100Verificacoes,
                 .efeitos = k1100Efeitos);

// A document of an extemporaneous PIS/PASEP credit.
namespace {
// Field 13, the PIS/PASEP CST, is the field the apportionment effects test. Field 12 is a
// one-character indicator, and field 20, a month/year of N 6, is not checked.
constexpr Campo k1101[] = {
    // rótulo                                                          tipo tamanho
    {"Código do participante (Campo 02 do Registro 0150)",             C,  60},  // 1
    {"Código do item (campo 02 do Registro 0200)",                     C,  60},  // 2
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1.", C,   2},  // 3
    {"Série do documento fiscal",                                      C,   4},  // 4
    {"Subsérie do documento fiscal",                                   C,   3},  // 5
    {"Número do documento fiscal",                                     N,   9},  // 6
    {"Data da Operação (ddmmaaaa)",                                    D,   8},  // 7
    {"Chave da Nota Fiscal Eletrônica",                                N,  44},  // 8
    {"Valor da Operação",                                              N, 255},  // 9
    {"Código fiscal de operação e prestação",                          N,   4},  // 10
    {"Código da Base de Cálculo do Crédito, conforme a Tabela indicada no item 4.3.7.", C,   2},  // 11
    {"Indicador da origem do crédito: 0 - Operação no Mercado Interno; 1 - Operação de Importação", C,   1},  // 12
    {"Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 13
    {"Base de Cálculo do Crédito de PIS/PASEP (em valor ou em quantidade).", N, 255},  // 14
    {"Alíquota do PIS/PASEP (em percentual ou em reais).",             N, 255},  // 15
    {"Valor do Crédito de PIS/PASEP.",                                 N, 255},  // 16
    {"Código da conta analítica contábil debitada/creditada.",         C,  60},  // 17
    {"Código do Centro de Custos.",                                    C,  60},  // 18
    {"Descrição complementar do Documento/Operação.",                  C, 255},  // 19
    {"Mês/Ano Escrituração em que foi registrado documento/operação (Crédito pelo método Apropriação Direta).", N,   6},  // 20
    {"CNPJ do estabelecimento gerador do crédito extemporâneo (Campo 04  do Registro 0140)", N,  14},  // 21
};
// The seven checks run from -1 to -7 in field order. The document number, the NF-e key of N 44,
// the amounts and the account fields pass unchecked.
constexpr Verificacao k1101Verificacoes[] = {
    falso(vCod_modelo_documento_fiscal_4_1_1, 3, "-1   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
    falso(ValidaData, 7, "-2   Data da Operação Inválida (AAAAMMDD) : "),
    falso(vCOD_CFOP, 10, "-3   Código fiscal de operação e prestação inválido: "),
    falso(vNAT_BC_CRED, 11, "-4   Código da Base de Cálculo do Crédito inválido: "),  // Inert: vNAT_BC_CRED refuses only a blank value
    falso(vIND_ORIG_CRED, 12, "-5   Indicador da origem do crédito inválido: "),  // Inert: vIND_ORIG_CRED refuses only a blank value
    falso(vCST_PIS, 13, "-6   Código da Situação Tributária referente ao PIS/PASEP inválido : "),
    falso(vCNPJ, 21, "-7   CNPJ inválido: "),
};
// Example: a 1101 line whose field 13 holds 56 meets efeitos[3] = {13, "56|"}, which calls for
// 1102. A CST of 50 is not among the eight codes, so no entry here names 1102 for it.
constexpr auto k1101Efeitos = apropriacao_rateada(13, Reg::R1102);
}  // namespace
// 1501 is built the same way for COFINS, with R1502 as the apportionment record.
ESCRIVEX_ENTRADA(1101, .largura = 104, .campos = k1101, .verificacoes = k1101Verificacoes,
                 .efeitos = k1101Efeitos);

// The apportionment of an extemporaneous PIS/PASEP credit between revenues: no check.
namespace {
// The three fields split the credit of a 1101 line into taxed domestic, non-taxed domestic and
// export revenue. Nothing in this entry ties their sum to field 16 of 1101.
constexpr Campo k1102[] = {
    // rótulo                                                              tipo tamanho
    {"Parcela do Crédito de PIS/PASEP, vinculada a Receita Tributada no Mercado Interno", N, 255},  // 1
    {"Parcela do Crédito de PIS/PASEP, vinculada a Receita Não Tributada no Mercado Interno", N, 255},  // 2
    {"Parcela do Crédito de PIS/PASEP, vinculada a Receita de Exportação", N, 255},  // 3
};
}  // namespace
ESCRIVEX_ENTRADA(1102, .largura = 86, .campos = k1102);

// An extemporaneous PIS/PASEP contribution; its operations follow in 1210.
namespace {
// Field 1 is a period of N 6 and is not checked. Field 2 is a C 2 nature code. Fields 3 to 9 are
// amounts, and field 10 is the payment date.
constexpr Campo k1200[] = {
    // rótulo                                                             tipo tamanho
    {"Período de Apuração da Contribuição Social Extemporânea (MMAAAA).", N,   6},  // 1
    {"Natureza da Contribuição a Recolher, conforme Tabela 4.3.5.",       C,   2},  // 2
    {"Valor da Contribuição Apurada.",                                    N, 255},  // 3
    {"Valor do Crédito de PIS/PASEP a Descontar, da Contribuição Social Extemporânea.", N, 255},  // 4
    {"Valor da Contribuição Social Extemporânea Devida.",                 N, 255},  // 5
    {"Valor de Outras Deduções.",                                         N, 255},  // 6
    {"Valor da Contribuição Social Extemporânea a pagar.",                N, 255},  // 7
    {"Valor da Multa.",                                                   N, 255},  // 8
    {"Valor dos Juros.",                                                  N, 255},  // 9
    {"Data do Recolhimento.",                                             D,   8},  // 10
};
// The message numbers follow this list, not field order: -1 refers to field 10 and -2 to field 2.
// 1600 keeps the same order.
constexpr Verificacao k1200Verificacoes[] = {
    falso(ValidaData, 10, "-1   Data do Recolhimento Inválida (DDMMAAAA) : "),
    falso(vCOD_CONT, 2, "-2   Natureza da Contribuição a Recolher Inválida  : "),
};
// The requirement for 1210 is given without a .se condition, unlike the effects of 1100 and 1500.
constexpr Efeito k1200Efeitos[] = {{.obrigatorios = {Reg::R1210}}};
}  // namespace
// 1600 repeats this layout and width for COFINS, requiring R1610 instead.
ESCRIVEX_ENTRADA(1200, .largura = 79, .campos = k1200, .verificacoes = k1200Verificacoes,
                 .efeitos = k1200Efeitos);

// An operation of the extemporaneous PIS/PASEP contribution. Its establishment is a
// CNPJ, numeric as in 1610.
namespace {
// Field 1 is a CNPJ of N 14 checked with falso. The rate in field 7 is N 255, where the rates of
// 1011 are N 12.
constexpr Campo k1210[] = {
    // rótulo                                                    tipo tamanho
    {"Número de inscrição do estabelecimento no CNPJ (Campo 04 do Registro 0140).", N,  14},  // 1
    {"Código Sit Tributária referente ao PIS/PASEP, conf a Tabela indicada item 4.3.3.", N,   2},  // 2
    {"Código do participante (Campo 02 do Registro 0150)",       C,  60},  // 3
    {"Data da Operação (ddmmaaaa)",                              D,   8},  // 4
    {"Valor da Operação",                                        N, 255},  // 5
    {"Base de cálculo do PIS/PASEP (em valor ou em quantidade)", N, 255},  // 6
    {"Alíquota da PIS (em percentual ou em reais)",              N, 255},  // 7
    {"Valor do PIS/PASEP",                                       N, 255},  // 8
    {"Código da conta analítica contábil debitada/creditada",    C,  60},  // 9
    {"Descrição complementar do Documento/Operação",             C, 255},  // 10
};
// Three checks in field order: CNPJ, CST and date. The participant, the amounts and the account
// are not checked.
constexpr Verificacao k1210Verificacoes[] = {
    falso(vCNPJ, 1, "-1   CNPJ inválido: "),
    falso(vCST_PIS, 2, "-2   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(ValidaData, 4, "-3   Data da Operação Inválida (DDMMAAAA): "),
};
}  // namespace
// 1210 declares no efeitos, so it names no further record.
ESCRIVEX_ENTRADA(1210, .largura = 81, .campos = k1210, .verificacoes = k1210Verificacoes);

// A credit deducted from the extemporaneous contribution; 1620 is its COFINS twin.
namespace {
// k1220 also supplies the fields of 1620 further down. Editing a row here changes the layout of
// both records.
constexpr Campo k1220[] = {
    // rótulo                                             tipo tamanho
    {"Período de Apuração do Crédito (MM/AAAA)",          N,   6},  // 1
    {"Indicador da origem do crédito:",                   N,   2},  // 2
    {"Código do Tipo do Crédito, conforme Tabela 4.3.6.", N,   3},  // 3
    {"Valor do Crédito a Descontar",                      N, 255},  // 4
};
// Fields 2 and 3 use the same validators as fields 2 and 4 of 1100, one position earlier because
// this record has no CNPJ. k1220Verificacoes is likewise shared with 1620.
constexpr Verificacao k1220Verificacoes[] = {
    falso(vORIG_CRED, 2, "-1   Indicador da origem do crédito Inválido : "),
    falso(vCOD_CRED, 3, "-2   Código do Tipo do Crédito Inválido : "),
};
}  // namespace
// 1620 gives the same width, 53, because it pads these same labels.
ESCRIVEX_ENTRADA(1220, .largura = 53, .campos = k1220, .verificacoes = k1220Verificacoes);

// The control of PIS/PASEP withheld at source; 1700 is its COFINS twin.
namespace {
// k1300 also supplies the fields of 1700, so any change here applies to both the PIS/PASEP and
// COFINS withholding records.
constexpr Campo k1300[] = {
    // rótulo                                                           tipo tamanho
    {"Indicador de Natureza da Retenção na Fonte:",                     N,   2},  // 1
    {"Período do Recebimento e da Retenção (MM/AAAA)",                  N,   6},  // 2
    {"Valor Total da Retenção",                                         N, 255},  // 3
    {"Valor da Retenção deduzida da Contribuição devida",               N, 255},  // 4
    {"Valor da Retenção utilizada mediante Pedido de Ressarcimento.",   N, 255},  // 5
    {"Valor da Retenção utilizada mediante Declaração de Compensação.", N, 255},  // 6
    {"Saldo de Retenção a utilizar em períodos de apuração futuros.",   N, 255},  // 7
};
// Only field 1 is checked. The period in field 2 and the amounts in fields 3 to 7 pass, and no
// check ties field 7 to the others.
constexpr Verificacao k1300Verificacoes[] = {
    falso(vIND_NAT_RET, 1, "-1   Indicador de Natureza da Retenção na Fonte inválido "),
};
}  // namespace
// 1700 repeats this width, 65, for the same shared labels.
ESCRIVEX_ENTRADA(1300, .largura = 65, .campos = k1300, .verificacoes = k1300Verificacoes);

// The control of one COFINS credit carried between periods. An extemporaneous credit
// (field 6 above zero) calls for its documents in 1501. Both messages carry
// "(DDMMAAAA)" although neither field is a date.
namespace {
// The rows mirror 1100 one for one and keep its one-above numbering in the labels. Field 6 is
// again the extemporaneous credit value that the effect below tests.
constexpr Campo k1500[] = {
    // rótulo                                                           tipo tamanho
    {"Período de Apuração do Crédito (MM/AAAA)",                        N,   6},  // 1
    {"Indicador da origem do crédito:",                                 N,   2},  // 2
    {"CNPJ da pessoa jurídica cedente do crédito (se ORIG_CRED = 02).", N,  14},  // 3
    {"Código do Tipo do Crédito, conforme Tabela 4.3.6.",               N,   3},  // 4
    {"Valor Total do crédito apurado na Escrituração Fiscal Digital (Registro M500) ou em demonstrativo DACON (Fichas 16A e 16B) de período anterior.", N, 255},  // 5
    {"Vlr Crédito Extemporâneo Apurado (Reg 1101), ref Período Anterior, Informado Campo 02 - PER_APU_CRED", N, 255},  // 6
    {"Valor Total do Crédito Apurado (06 + 07)",                        N, 255},  // 7
    {"Valor do Crédito utilizado mediante Desconto, em Período(s)  Anterior(es)", N, 255},  // 8
    {"Valor do Crédito utilizado mediante Pedido de Ressarcimento, em Período(s) Anterior(es).", N, 255},  // 9
    {"Vlr Créd util mediante Declaração Compensação Intermediária (Crédito Exportação), Período Anterior(es)", N, 255},  // 10
    {"Saldo do Crédito Disponível para Utilização neste Período de Escrituração (08-09-10-11)", N, 255},  // 11
    {"Valor do Crédito descontado neste período de escrituração",       N, 255},  // 12
    {"Valor do Crédito objeto de Pedido de Ressarcimento (PER) neste período de escrituração", N, 255},  // 13
    {"Vlr Crédito utilizado mediante Declaração de Compensação Intermediária neste período de escrituração", N, 255},  // 14
    {"Valor do crédito transferido em evento de cisão, fusão ou incorporação", N, 255},  // 15
    {"Valor do crédito utilizado por outras formas",                    N, 255},  // 16
    {"Saldo de créditos a utilizar em período de apuração futuro (12-13-14-15-16-17).", N, 255},  // 17
};
// Unlike 1100, this list has no check on the field 3 CNPJ. Fields 2 and 4 use the same validators
// as in 1100.
constexpr Verificacao k1500Verificacoes[] = {
    falso(vORIG_CRED, 2, "-1   Indicador da origem do crédito Inválida (DDMMAAAA) : "),
    falso(vCOD_CRED, 4, "-2   Código do Tipo do Crédito Inválida (DDMMAAAA) : "),
};
// Same shape as 1100's effect: the condition is on field 6, and the record it calls for is R1501.
constexpr Efeito k1500Efeitos[] = {{.se = maior_que_zero(6), .obrigatorios = {Reg::R1501}}};
}  // namespace
ESCRIVEX_ENTRADA(1500, .largura = 144, .campos = k1500, .verificacoes = k1500Verificacoes,
                 .efeitos = k1500Efeitos);

// A document of an extemporaneous COFINS credit.
namespace {
// The rows mirror 1101. Here field 13 is the COFINS CST that the apportionment effects test.
constexpr Campo k1501[] = {
    // rótulo                                                            tipo tamanho
    {"Código do participante (Campo 02 do Registro 0150)",               C,  60},  // 1
    {"Código do item (campo 02 do Registro 0200)",                       C,  60},  // 2
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1.",   C,   2},  // 3
    {"Série do documento fiscal",                                        C,   4},  // 4
    {"Subsérie do documento fiscal",                                     C,   3},  // 5
    {"Número do documento fiscal",                                       N,   9},  // 6
    {"Data da Operação (ddmmaaaa)",                                      D,   8},  // 7
    {"Chave da Nota Fiscal Eletrônica",                                  N,  44},  // 8
    {"Valor da Operação",                                                N, 255},  // 9
    {"Código fiscal de operação e prestação",                            N,   4},  // 10
    {"Código da Base de Cálculo do Crédito, conforme a Tabela indicada no item 4.3.7.", C,   2},  // 11
    {"Indicador da origem do crédito:",                                  C,   1},  // 12
    {"Código da Situação Tributária referente ao COFINS, conforme Tabela indicada no item 4.3.4.", N,   2},  // 13
    {"Base de Cálculo do Crédito de COFINS (em valor ou em quantidade)", N, 255},  // 14
    {"Alíquota do COFINS (em percentual ou em reais)",                   N, 255},  // 15
    {"Valor do Crédito de COFINS",                                       N, 255},  // 16
    {"Código da conta analítica contábil debitada/creditada",            C,  60},  // 17
    {"Código do Centro de Custos",                                       C,  60},  // 18
    {"Descrição complementar do Documento/Operação",                     C, 255},  // 19
    {"Mês/Ano Escrituração que foi registrado documento/operação (Créd método Apropriação Direta).", N,   6},  // 20
    {"CNPJ do estabelecimento gerador do crédito extemporâneo (Campo 04  do Registro 0140)", N,  14},  // 21
};
// Identical to 1101's list except that field 13 is checked with vCST_COFINS.
constexpr Verificacao k1501Verificacoes[] = {
    falso(vCod_modelo_documento_fiscal_4_1_1, 3, "-1   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
    falso(ValidaData, 7, "-2   Data da Operação Inválida (AAAAMMDD) : "),
    falso(vCOD_CFOP, 10, "-3   Código fiscal de operação e prestação inválido: "),
    falso(vNAT_BC_CRED, 11, "-4   Código da Base de Cálculo do Crédito inválido: "),  // Inert: vNAT_BC_CRED refuses only a blank value
    falso(vIND_ORIG_CRED, 12, "-5   Indicador da origem do crédito inválido: "),  // Inert: vIND_ORIG_CRED refuses only a blank value
    falso(vCST_COFINS, 13, "-6   Código da Situação Tributária referente a COFINS inválido : "),
    falso(vCNPJ, 21, "-7   CNPJ inválido: "),
};
// Example: a 1501 line with 63 in field 13 meets efeitos[4] = {13, "63|"}, which calls for R1502.
constexpr auto k1501Efeitos = apropriacao_rateada(13, Reg::R1502);
}  // namespace
ESCRIVEX_ENTRADA(1501, .largura = 93, .campos = k1501, .verificacoes = k1501Verificacoes,
                 .efeitos = k1501Efeitos);

// The apportionment of an extemporaneous COFINS credit between revenues: no check.
namespace {
// These are the same three revenue shares as 1102, for a COFINS credit of 1501. No field is
// checked and none is tied to that credit.
constexpr Campo k1502[] = {
    // rótulo                                                           tipo tamanho
    {"Parcela do Crédito de COFINS, vinculada a Receita Tributada no Mercado Interno", N, 255},  // 1
    {"Parcela do Crédito de COFINS, vinculada a Receita Não Tributada no Mercado Interno", N, 255},  // 2
    {"Parcela do Crédito de COFINS, vinculada a Receita de Exportação", N, 255},  // 3
};
}  // namespace
ESCRIVEX_ENTRADA(1502, .largura = 83, .campos = k1502);

// An extemporaneous COFINS contribution; its operations follow in 1610.
namespace {
// The rows match 1200 one for one. The difference is that field 4's label names COFINS and carries
// its own stored width.
constexpr Campo k1600[] = {
    // rótulo                                                             tipo tamanho
    {"Período de Apuração da Contribuição Social Extemporânea (MMAAAA).", N,   6},  // 1
    {"Natureza da Contribuição a Recolher, conforme Tabela 4.3.5.",       C,   2},  // 2
    {"Valor da Contribuição Apurada.",                                    N, 255},  // 3
    {"Valor do Crédito a COFINS a Descontar, da Contribuição Social Extemporânea.", N, 255, 75},  // 4, label stored 75 long
    {"Valor da Contribuição Social Extemporânea Devida.",                 N, 255},  // 5
    {"Valor de Outras Deduções.",                                         N, 255},  // 6
    {"Valor da Contribuição Social Extemporânea a pagar.",                N, 255},  // 7
    {"Valor da Multa.",                                                   N, 255},  // 8
    {"Valor dos Juros.",                                                  N, 255},  // 9
    {"Data do Recolhimento.",                                             D,   8},  // 10
};
// The order matches 1200: -1 is the date in field 10 and -2 is the nature code in field 2.
constexpr Verificacao k1600Verificacoes[] = {
    falso(ValidaData, 10, "-1   Data do Recolhimento Inválida (DDMMAAAA) : "),
    falso(vCOD_CONT, 2, "-2   Natureza da Contribuição a Recolher Inválida  : "),
};
// As with 1200, there is no .se; the required record is R1610.
constexpr Efeito k1600Efeitos[] = {{.obrigatorios = {Reg::R1610}}};
}  // namespace
ESCRIVEX_ENTRADA(1600, .largura = 79, .campos = k1600, .verificacoes = k1600Verificacoes,
                 .efeitos = k1600Efeitos);

// An operation of the extemporaneous COFINS contribution.
namespace {
// The rows mirror 1210, with COFINS in the labels of fields 2 and 6 to 8.
constexpr Campo k1610[] = {
    // rótulo                                                 tipo tamanho
    {"Número de inscrição do estabelecimento no CNPJ (Campo 04 do Registro 0140).", N,  14},  // 1
    {"Código Sit Tributária referente ao COFINS, conf a Tabela indicada item 4.3.3.", N,   2},  // 2
    {"Código do participante (Campo 02 do Registro 0150)",    C,  60},  // 3
    {"Data da Operação (ddmmaaaa)",                           D,   8},  // 4
    {"Valor da Operação",                                     N, 255},  // 5
    {"Base de cálculo do COFINS (em valor ou em quantidade)", N, 255},  // 6
    {"Alíquota da COFINS (em percentual ou em reais)",        N, 255},  // 7
    {"Valor do COFINS",                                       N, 255},  // 8
    {"Código da conta analítica contábil debitada/creditada", C,  60},  // 9
    {"Descrição complementar do Documento/Operação",          C, 255},  // 10
};
// These are the same three checks as 1210, with vCST_COFINS on field 2.
constexpr Verificacao k1610Verificacoes[] = {
    falso(vCNPJ, 1, "-1   CNPJ inválido: "),
    falso(vCST_COFINS, 2, "-2   Código da Situação Tributária referente a COFINS inválido: "),
    falso(ValidaData, 4, "-3   Data da Operação Inválida (DDMMAAAA): "),
};
}  // namespace
ESCRIVEX_ENTRADA(1610, .largura = 78, .campos = k1610, .verificacoes = k1610Verificacoes);

// A credit deducted from the extemporaneous COFINS contribution: the fields, labels and
// checks of 1220.
ESCRIVEX_ENTRADA(1620, .largura = 53, .campos = k1220, .verificacoes = k1220Verificacoes);

// The control of COFINS withheld at source: the fields, labels and checks of 1300.
ESCRIVEX_ENTRADA(1700, .largura = 65, .campos = k1300, .verificacoes = k1300Verificacoes);

// The unified payment of a real-estate development under the special regime.
namespace {
// Field 1 identifies the development (C 90). Fields 2 and 3 are revenues, field 4 the base, field
// 5 a rate of N 6, field 6 the payment value, field 7 its date and field 8 a revenue code of N 4.
constexpr Campo k1800[] = {
    // rótulo                                     tipo tamanho
    {"Empreendimento objeto de Incorporação Imobiliária, optante pelo RET.", C,  90},  // 1
    {"Receitas recebidas pela incorporadora na venda das unidades imobiliárias que compõem a incorporação.", N, 255},  // 2
    {"Receitas Financeiras e Variações Monetárias decorrentes das vendas submetidas ao RET.", N, 255},  // 3
    {"Base de Cálculo do Recolhimento Unificado", N, 255},  // 4
    {"Alíquota do Recolhimento Unificado.",       N,   6},  // 5
    {"Valor do Recolhimento Unificado.",          N, 255},  // 6
    {"Data do recolhimento unificado",            D,   8},  // 7
    {"Código da Receita",                         N,   4},  // 8
};
// Only the date is checked. The revenue code in field 8 passes unchecked, and nothing here ties
// the base in field 4 to fields 2 and 3 or the value in field 6 to the rate.
constexpr Verificacao k1800Verificacoes[] = {
    falso(ValidaData, 7, "-1   Data do recolhimento unificado Inválida (DDMMAAAA): "),
};
}  // namespace
// 1800 declares no efeitos, so this entry does not name 1809 as required.
ESCRIVEX_ENTRADA(1800, .largura = 102, .campos = k1800, .verificacoes = k1800Verificacoes);

// A process or concession act that 1800 refers to; one or more per development. Its
// checks are numbered from -2.
namespace {
// Field 1 is the process or act identifier (C 20), and field 2 is a one-character origin
// indicator.
constexpr Campo k1809[] = {
    // rótulo                                        tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo: 1 - Justiça Federal; 3 - Secretaria da Receita Federal do Brasil 9 - Outros.", C,   1},  // 2
};
// The single check applies vIND_PROC to field 2; field 1 is not checked.
constexpr Verificacao k1809Verificacoes[] = {
    falso(vIND_PROC, 2, "-2   Indicador da origem do processo inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(1809, .largura = 110, .campos = k1809, .verificacoes = k1809Verificacoes);

// The documents that generate revenue, consolidated; the CNPJ may be left empty.
namespace {
// Field 1 is the issuing CNPJ. Fields 2 and 5 hold the document model and situation, 8 and 9 the
// PIS/PASEP and COFINS CSTs, and 10 the CFOP.
constexpr Campo k1900[] = {
    // rótulo                                                        tipo tamanho
    {"CNPJ do estabelecimento da pessoa jurídica, emitente dos documentos geradores de receita", N,  14},  // 1
    {"Código do modelo do documento fiscal conforme a Tabela 4.1.1", C,   2},  // 2
    {"Série do documento fiscal",                                    C,   4},  // 3
    {"Subserie do documento fiscal",                                 N,  20},  // 4
    {"Código da situação do documento fiscal:",                      N,   2},  // 5
    {"Valor total da receita, conforme os documentos emitidos no período, representativos da venda de bens e serviços", N, 255},  // 6
    {"Quantidade total de documentos emitidos no período",           N, 255},  // 7
    {"Código da Situação Tributária do PIS/Pasep",                   N,   2},  // 8
    {"Código da Situação Tributária da Cofins",                      N,   2},  // 9
    {"Código fiscal de operação e prestação",                        N,   4},  // 10
    {"Informações complementares",                                   C, 255},  // 11
    {"Código da conta analítica contábil representativa da receita", C,  60},  // 12
};
// Six checks, numbered -1 to -6 in field order. The series, subseries, total revenue, document
// count, complementary information and account (fields 3, 4, 6, 7, 11 and 12) pass unchecked.
constexpr Verificacao k1900Verificacoes[] = {
    falso_com_numeros(vCNPJ, 1, "-1   CNPJ Inválido : "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 2, "-2   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
    falso(vCod_sit_doc_fiscal, 5, "-3   Código da situação do documento fiscal inválido: "),
    falso(vCST_PIS, 8, "-4   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 9, "-5   Código da Situação Tributária referente ao COFINS inválido: "),
    falso(vCOD_CFOP, 10, "-6   Numero de CFOP inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(1900, .largura = 112, .campos = k1900, .verificacoes = k1900Verificacoes);

}  // namespace escrivex::catalogo
