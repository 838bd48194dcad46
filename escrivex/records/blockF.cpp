// Block F, the operations that do not come from the documents of blocks A, C and D
// (F010 to F800): the catalogue entries of the establishment, other operations with
// contributions or credits, credits on fixed assets and opening inventory, real-estate
// activity, receipts of the cash basis, withholding at source, other deductions and
// credits received in succession events, with their process references.
// Labels are stored padded with blanks to each record's width; the one stored shorter
// than its record's width says so in its row.
#include <string_view>

#include "records/catalogo_registros.hpp"
#include "validators/validacao.hpp"

namespace escrivex::catalogo {

namespace {
using enum Tipo;
using namespace validacao;
}  // namespace

// The establishment that opens each group of the block.
namespace {
// The one field is the establishment's CNPJ, numeric and 14 wide. Every table in the block uses
// the same columns: label, type (N, C or D) and size. Rows are numbered from 1 in the trailing
// comments, and the checks refer to those numbers.
constexpr Campo kF010[] = {
    // rótulo                                          tipo tamanho
    {"Número de inscrição do estabelecimento no CNPJ:", N,  14},  // 1
};
// Each check names a validator, the 1-based row it screens (here row 1, the CNPJ) and a message.
// The leading "-n" of the message numbers the checks of the record in the order they are listed.
constexpr Verificacao kF010Verificacoes[] = {
    falso(vCNPJ, 1, "-1   CNPJ inválido: "),
};
}  // namespace
// The width of 48 is one above the 47 characters of the CNPJ label, the only label this record
// has.
ESCRIVEX_ENTRADA(F010, .largura = 48, .campos = kF010, .verificacoes = kF010Verificacoes);

// Another operation that generates contributions or credits.
namespace {
// Eighteen rows. Amounts are N of size 255 and rates N of size 8, and each contribution runs CST,
// base, rate, value, with PIS/PASEP first. Field numbers quoted inside labels count one above the
// rows here. Row 14 cites fields 07 and 11, which are the CST rows 6 and 10 below.
constexpr Campo kF100[] = {
    // rótulo                                                    tipo tamanho
    {"Indicador do tipo de operação: 0- Aquisição; 1- Prestação", C,   1},  // 1
    {"Cód. participante (campo 02 Reg 0150): - do prest. serv., caso aquisição serviço; - do tomador serv., caso prest. serviços.", C,  60},  // 2
    {"Código do item (campo 02 Registro 0200)",                   C,  60},  // 3
    {"Data da Operação (ddmmaaaa)",                               D,   8},  // 4
    {"Valor da Operação/Item",                                    N, 255},  // 5
    {"Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 6
    {"Valor da Base de cálculo do PIS/PASEP",                     N, 255},  // 7
    {"Alíquota do PIS/PASEP (em percentual)",                     N,   8},  // 8
    {"Valor do PIS/PASEP",                                        N, 255},  // 9
    {"Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 10
    {"Valor da Base de cálculo da COFINS",                        N, 255},  // 11
    {"Alíquota da COFINS (em percentual)",                        N,   8},  // 12
    {"Valor da COFINS",                                           N, 255},  // 13
    {"Cód. Base Cálc. Créditos, conf. tab. ind. item 4.3.7, caso inf. cód represent. crédito Campos 07(CST_PIS) e 11(CST_COFINS).", C,   2},  // 14
    {"Indicador da origem do crédito: 0 - Operação no Mercado Interno; 1 - Operação de Importação", C,   1},  // 15
    {"Código da conta analítica contábil debitada/creditada",     C,  60},  // 16
    {"Código do Centro de Custos",                                C,  60},  // 17
    {"Descrição  do Documento/Operação",                          C, 255},  // 18
};
// Only rows 1, 4, 6, 10, 14 and 15 are screened. The participant, item, amounts, rates, account,
// cost centre and description pass with no check. Row 4 goes to ValidaData in the ddmmaaaa form
// its label asks for.
constexpr Verificacao kF100Verificacoes[] = {
    falso(vIND_TIPO_OPER, 1, "-1   Indicador do Tipo da Operação InválidO: "),
    falso(ValidaData, 4, "-2   Data da Operação Inválida (DDMMAAAA): "),
    falso(vCST_PIS, 6, "-3   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 10, "-4   Código da Situação Tributária referente a COFINS inválido: "),
    falso(vNAT_BC_CRED, 14, "-5   Código da Base de Cálculo dos Créditos inválido: "),  // Inert: vNAT_BC_CRED refuses only a blank value
    falso(vIND_ORIG_CRED, 15, "-6   Indicador da origem do crédito inválido: "),  // Inert: vIND_ORIG_CRED refuses only a blank value
};
}  // namespace
// The longest labels of kF100, those of rows 2 and 14, fit within the width of 124. A longer label
// added to the table would outgrow it.
ESCRIVEX_ENTRADA(F100, .largura = 124, .campos = kF100, .verificacoes = kF100Verificacoes);

// The process references of the block: the judicial or administrative process behind
// their parent record, one or more per parent. F111 is the one of F100; the others,
// of F120, F130, F210, F500, F510, F550 and F560, have its fields and checks.
namespace {
// Two rows: the process or grant identifier, free text up to 20 characters, and a one-character
// origin indicator.
constexpr Campo kF111[] = {
    // rótulo                                       tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo",              C,   1},  // 2
};
// vIND_PROC screens row 2 alone. The identifier in row 1 is not checked in any of the eight
// records below, since all of them use this array.
constexpr Verificacao kF111Verificacoes[] = {
    falso(vIND_PROC, 2, "-1   Indicador da origem do processo inválido: "),
};
}  // namespace
// The width of 45 is one above the 44 characters of the longer label, "Identificação do processo
// ou ato concessório".
ESCRIVEX_ENTRADA(F111, .largura = 45, .campos = kF111, .verificacoes = kF111Verificacoes);
// This entry and the six after it take the same kF111 and kF111Verificacoes arrays at the same
// width. An edit to either array therefore changes all eight process references at once. A parent
// that needs a different field or check needs its own table.
ESCRIVEX_ENTRADA(F129, .largura = 45, .campos = kF111, .verificacoes = kF111Verificacoes);
ESCRIVEX_ENTRADA(F139, .largura = 45, .campos = kF111, .verificacoes = kF111Verificacoes);
ESCRIVEX_ENTRADA(F211, .largura = 45, .campos = kF111, .verificacoes = kF111Verificacoes);
ESCRIVEX_ENTRADA(F509, .largura = 45, .campos = kF111, .verificacoes = kF111Verificacoes);
ESCRIVEX_ENTRADA(F519, .largura = 45, .campos = kF111, .verificacoes = kF111Verificacoes);
ESCRIVEX_ENTRADA(F559, .largura = 45, .campos = kF111, .verificacoes = kF111Verificacoes);
ESCRIVEX_ENTRADA(F569, .largura = 45, .campos = kF111, .verificacoes = kF111Verificacoes);

// Credit on fixed assets, by depreciation or amortisation charge.
namespace {
// Label numbers run one above these rows. The credit bases of rows 8 and 12 cite "(06 - 07)",
// which are row 5, the charge incurred, less row 6, the part excluded. For example, a charge of
// 5,000.00 with 1,000.00 excluded gives a base of 4,000.00.
constexpr Campo kF120[] = {
    // rótulo                                                           tipo tamanho
    {"Cód. Base Cálc. Crédito sobre Bens Incorporados ao Ativo Imobilizado, conf. Tabela indic. no item 4.3.7", C,   2},  // 1
    {"Identificação dos Bens Incorporados ao Ativo Imobilizado",         N,   2},  // 2
    {"Indicador da origem do bem incorporado ao ativo imobilizado, gerador de crédito", C,   1},  // 3
    {"Indicador da Utilização dos Bens Incorporados ao Ativo Imobilizado", N,   1},  // 4
    {"Valor do Encargo de Depreciação/Amortização Incorrido no Período", N, 255},  // 5
    {"Parcela do Valor do Encargo de Depreciação/Amortização a excluir da base de cálculo de Crédito", N, 255},  // 6
    {"Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 7
    {"Base de cálculo do Crédito de PIS/PASEP no período (06 - 07)",     N, 255},  // 8
    {"Alíquota do PIS/PASEP (em percentual)",                            N,   8},  // 9
    {"Valor do Crédito de PIS/PASEP",                                    N, 255},  // 10
    {"Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 11
    {"Base de Cálculo do Crédito da COFINS no período (06 - 07)",        N, 255},  // 12
    {"Alíquota da COFINS (em percentual)",                               N,   8},  // 13
    {"Valor do crédito da COFINS",                                       N, 255},  // 14
    {"Código da conta analítica contábil debitada/creditada",            C,  60},  // 15
    {"Código do Centro de Custos",                                       C,  60},  // 16
    {"Desc. complementar do bem ou grupo de bens, com crédito apurado com base nos encargos de depreciação ou amortização.", C, 255},  // 17
};
// Six checks cover rows 1, 2, 3, 4, 7 and 11. The charges, bases, rates, credit values, account,
// cost centre and description pass unchecked.
constexpr Verificacao kF120Verificacoes[] = {
    falso(vNAT_BC_CRED, 1, "-1   Código da Base de Cálculo do Crédito sobre Bens Incorporados ao Ativo Imobilizado inválido: "),  // Inert: vNAT_BC_CRED refuses only a blank value
    falso(vIDENT_BEM_IMOB, 2, "-2   Identificação dos Bens Incorporados ao Ativo Imobilizado inválido: "),
    falso(vIND_ORIG_CRED, 3, "-3   Indicador da origem do bem incorporado ao ativo imobilizado inválido: "),  // Inert: vIND_ORIG_CRED refuses only a blank value
    falso(vIND_UTIL_BEM_IMOB, 4, "-4   Indicador da Utilização dos Bens Incorporados ao Ativo Imobilizado inválido: "),
    falso(vCST_PIS, 7, "-5   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 11, "-6   Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
// This entry has no fixed code, so row 1 is a credit-basis code that the caller supplies and check
// -1 screens. F130 and F150, by contrast, fix that code at position 1.
ESCRIVEX_ENTRADA(F120, .largura = 117, .campos = kF120, .verificacoes = kF120Verificacoes);

// Credit on fixed assets, by acquisition value.
namespace {
// The fixed "10" sits ahead of these rows, so label numbers run two above them. Row 7 cites "(07 -
// 08)", meaning row 5, the acquisition value, less row 6, the part excluded. For example,
// 12,000.00 acquired with 2,000.00 excluded gives a base of 10,000.00.
constexpr Campo kF130[] = {
    // rótulo                                                       tipo tamanho
    {"Identificação dos Bens Incorporados ao Ativo Imobilizado",     N,   2},  // 1
    {"Indicador da origem do bem incorporado ao ativo imobilizado, gerador de crédito", C,   1},  // 2
    {"Indicador da Utilização dos Bens Incorporados ao Ativo Imobilizado", N,   1},  // 3
    {"Mês/Ano de Aquisição dos Bens Incorporados ao Ativo Imobilizado, com apuração de crédito base no valor de aquisição.", N,   6},  // 4
    {"Valor de Aquisição dos Bens Incorporados ao Ativo Imobilizado - Crédito com base no valor de aquisição.", N, 255},  // 5
    {"Parcela do Valor do Encargo de Depreciação/Amortização a excluir da base de cálculo de Crédito", N, 255},  // 6
    {"Valor da Base de Cálculo do Crédito sobre Bens Incorporados ao Ativo Imobilizado (07 - 08)", N, 255},  // 7
    {"Indicador do Numero de Parcelas a serem apropriadas (Crédito sobre Valor de Aquisição)", N,   1},  // 8
    {"Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 9
    {"Base de cálculo do Crédito de PIS/PASEP no período (06 - 07)", N, 255},  // 10
    {"Alíquota do PIS/PASEP (em percentual)",                        N,   8},  // 11
    {"Valor do Crédito de PIS/PASEP",                                N, 255},  // 12
    {"Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 13
    {"Base de Cálculo do Crédito da COFINS no período (06 - 07)",    N, 255},  // 14
    {"Alíquota da COFINS (em percentual)",                           N,   8},  // 15
    {"Valor do crédito da COFINS",                                   N, 255},  // 16
    {"Código da conta analítica contábil debitada/creditada",        C,  60},  // 17
    {"Código do Centro de Custos",                                   C,  60},  // 18
    {"Desc. complementar do bem ou grupo de bens, com crédito apurado com base nos encargos de depreciação ou amortização.", C, 255},  // 19
};
// Row 8, the instalment-count indicator, is checked only in this record. Row 4, the month and year
// of acquisition, is N 6 and runs through no date check, unlike the D rows elsewhere in the block.
constexpr Verificacao kF130Verificacoes[] = {
    falso(vIDENT_BEM_IMOB, 1, "-1   Identificação dos Bens Incorporados ao Ativo Imobilizado inválido: "),
    falso(vIND_ORIG_CRED, 2, "-2   Indicador da origem do bem incorporado ao ativo imobilizado inválido: "),  // Inert: vIND_ORIG_CRED refuses only a blank value
    falso(vIND_UTIL_BEM_IMOB, 3, "-3   Indicador da Utilização dos Bens Incorporados ao Ativo Imobilizado inválido: "),
    falso(vIND_NR_PARC, 8, "-4   Indicador do Numero de Parcelas a serem apropriadas inválido: "),
    falso(vCST_PIS, 9, "-5   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 13, "-6   Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
// The basis of the credit is always that of assets by acquisition value (code 10), so it
// is written before the asset's identification and has no parameter.
ESCRIVEX_ENTRADA(F130, .largura = 117, .campos = kF130, .verificacoes = kF130Verificacoes,
                 .fixo = "10", .posicao_fixo = 1);

// Credit on the opening inventory.
namespace {
// The fixed "18" sits ahead of these rows, so label numbers run two above them. Row 3 is row 1
// less row 2. Row 4 is one twelfth of row 3, so a base of 12,000.00 gives 1,000.00 a month. Rows 7
// and 10 multiply row 4 by the rates of rows 6 and 9; at 1.65 percent that is 16.50. Row 1's
// fourth value, 34, is the length of "Valor Total do Estoque de Abertura" as stored.
constexpr Campo kF150[] = {
    // rótulo                                                        tipo tamanho
    {"Valor Total do Estoque de Abertura",                            N, 255, 34},  // 1, label stored 34 long
    {"Parcela estoque abertura ref. a bens, produtos e merc. importados, ou adquiridas mercado interno sem direito crédito", N, 255},  // 2
    {"Valor da Base de Cálculo do Crédito sobre o Estoque de Abertura (03 - 04)", N, 255},  // 3
    {"Valor da Base de Cálculo Mensal do Crédito sobre o Estoque de Abertura (1/12 avos do campo 05)", N, 255},  // 4
    {"Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 5
    {"Alíquota do PIS/PASEP (em percentual)",                         N,   8},  // 6
    {"Valor Mensal do Crédito Presumido Apurado -  PIS/PASEP  (06 x 08)", N, 255},  // 7
    {"Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 8
    {"Alíquota da COFINS (em percentual)",                            N,   8},  // 9
    {"Valor Mensal do Crédito Presumido Apurado -  COFINS (06 x 11)", N, 255},  // 10
    {"Descrição do estoque",                                          C, 100},  // 11
    {"Código da conta analítica contábil debitada/creditada",         C,  60},  // 12
};
// Only the CST codes of rows 5 and 8 are screened. Values, rates and the description are taken as
// given.
constexpr Verificacao kF150Verificacoes[] = {
    falso(vCST_PIS, 5, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 8, "-2   Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
// The basis of the credit is always that of opening inventory (code 18), so it is
// written before the inventory's value and has no parameter.
ESCRIVEX_ENTRADA(F150, .largura = 117, .campos = kF150, .verificacoes = kF150Verificacoes,
                 .fixo = "18", .posicao_fixo = 1);

// Real-estate activity: one unit sold; its costs follow in F205 and F210.
namespace {
// Twenty-one rows. The buyer's CPF or CNPJ in row 6 is C 14, so either number fits, and no check
// runs on it. Label numbers run one above the rows. Row 19's "(Campo 10 + Campo 11) / Campo 09" is
// rows 9 plus 10 over row 8. For example, 30,000 received before and 10,000 this month on a
// 200,000 unit give 20 percent, within its size of 6.
constexpr Campo kF200[] = {
    // rótulo                                             tipo tamanho
    {"Indicador do Tipo da Operação",                      N,   2},  // 1
    {"Indicador do tipo de unidade imobiliária Vendida",   N,   2},  // 2
    {"Identificação/Nome do Empreendimento",               C, 255},  // 3
    {"Descrição resumida da unidade imobiliária vendida",  C,  90},  // 4
    {"Número do Contrato/Documento que formaliza a Venda da Unidade Imobiliária", C,  90},  // 5
    {"Identificação da pessoa física (CPF) ou da pessoa jurídica (CNPJ) adquirente da unidade imobiliária", C,  14},  // 6
    {"Data da operação de venda da unidade imobiliária",   D,   8},  // 7
    {"Valor total da unidade imobiliária vendida",         N, 255},  // 8
    {"Valor recebido acumulado até o mês anterior.",       N, 255},  // 9
    {"Valor total recebido no mês da escrituração",        N, 255},  // 10
    {"Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 11
    {"Base de Cálculo do PIS/PASEP",                       N, 255},  // 12
    {"Alíquota do PIS/PASEP (em percentual)",              N,   8},  // 13
    {"Valor do PIS/PASEP",                                 N, 255},  // 14
    {"Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 15
    {"Base de Cálculo da COFINS",                          N, 255},  // 16
    {"Alíquota da COFINS (em percentual)",                 N,   8},  // 17
    {"Valor da COFINS",                                    N, 255},  // 18
    {"Percentual receita total recebida até mês, un imobiliária vendida ((Campo 10 + Campo 11) / Campo 09)", N,   6},  // 19
    {"Indicador da Natureza Específica do Empreendimento", N,   1},  // 20
    {"Informações Complementares",                         C,  90},  // 21
};
// Row 1 goes to vIND_TIP_OPER, not the vIND_TIPO_OPER used by F100, so the two operation-type
// indicators are screened by separate validators. The sale date in row 7 is checked as ddmmaaaa.
constexpr Verificacao kF200Verificacoes[] = {
    falso(vIND_TIP_OPER, 1, "-1   Indicador do Tipo da Operação Inválido: "),
    falso(vUNID_IMOB, 2, "-2   Indicador do tipo de unidade imobiliária Vendida Inválido: "),
    falso(ValidaData, 7, "-3   Data da operação de venda da unidade imobiliária Inválida (DDMMAAAA): "),
    falso(vCST_PIS, 11, "-4   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 15, "-5   Código da Situação Tributária referente a COFINS inválido: "),
    falso(vIND_NAT_EMP, 20, "-6   Indicador da Natureza Específica do Empreendimento inválido; "),
};
}  // namespace
// The longest label of kF200, row 19's, fits within the width of 101.
ESCRIVEX_ENTRADA(F200, .largura = 101, .campos = kF200, .verificacoes = kF200Verificacoes);

// Real-estate activity: the cost incurred of the unit sold.
namespace {
// Label numbers run one above these rows. Row 3 is rows 1 plus 2, and row 5 is row 3 less row 4.
// The accumulated credits of rows 8 and 14 are row 5 times the rates of rows 7 and 13. Rows 11 and
// 17 are those totals less the parts taken before and now; for example, 1,000 less 600 less 100
// leaves 300 for future periods.
constexpr Campo kF205[] = {
    // rótulo                                tipo tamanho
    {"Valor Total do Custo Incorrido da unidade imobiliária acumulado até o mês anterior ao da escrituração", N, 255},  // 1
    {"Valor Total do Custo Incorrido da unidade imobiliária no mês da escrituração", N, 255},  // 2
    {"Valor Total do Custo Incorrido da unidade imobiliária acumulado até o mês da escrituração (Campo 02 + 03)", N, 255},  // 3
    {"Parcela do Custo Incorrido sem direito ao crédito da atividade imobiliária, acumulado até o período.", N, 255},  // 4
    {"Valor da Base de Cálculo do Crédito sobre o Custo Incorrido, acumulado até o período da escrituração (Campo 04 - 05)", N, 255},  // 5
    {"Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 6
    {"Alíquota do PIS/PASEP (em percentual)", N,   8},  // 7
    {"Valor Total do Crédito Acumulado sobre o custo incorrido - PIS/PASEP (Campo 06 x 08)", N, 255},  // 8
    {"Parcela do crédito descontada até o período anterior da escrituração - PIS/PASEP (proporcional à receita recebida até o mês anterior).", N, 255},  // 9
    {"Parcela a descontar no período da escrituração  - PIS/PASEP (proporcional à receita recebida no mês).", N, 255},  // 10
    {"Parcela a descontar em períodos futuros  - PIS/PASEP (Campo 09 - 10 - 11).", N, 255},  // 11
    {"Código da Situação Tributária referente ao COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 12
    {"Alíquota do COFINS (em percentual)",    N,   8},  // 13
    {"Valor Total do Crédito Acumulado sobre o custo incorrido - COFINS (Campo 06 x 14)", N, 255},  // 14
    {"Parcela do crédito descontada até o período anterior da escrituração - COFINS (proporcional à receita recebida até o mês anterior).", N, 255},  // 15
    {"Parcela a descontar no período da escrituração  - COFINS (proporcional à receita recebida no mês).", N, 255},  // 16
    {"Parcela a descontar em períodos futuros  - COFINS (Campo 15 - 16 - 17).", N, 255},  // 17
};
// Only the CST codes of rows 6 and 12 are screened. The accumulated and parcelled credits are not
// compared with one another.
constexpr Verificacao kF205Verificacoes[] = {
    falso(vCST_PIS, 6, "-1  Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 12, "-2  Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
// The width of 135 has to hold the long credit-parcel labels of kF205, such as those of rows 9 and
// 15.
ESCRIVEX_ENTRADA(F205, .largura = 135, .campos = kF205, .verificacoes = kF205Verificacoes);

// Real-estate activity: the budgeted cost of the unit sold.
namespace {
// Ten rows. Row 4 is the one credit base, and the PIS/PASEP rows 5 to 7 and the COFINS rows 8 to
// 10 each carry only a CST, a rate and a credit value.
constexpr Campo kF210[] = {
    // rótulo                                                        tipo tamanho
    {"Valor Total do Custo Orçado para Conclusão da Unidade Vendida", N, 255},  // 1
    {"Valores Referentes a Pagamentos a Pessoas Físicas, Encargos Trabalhistas, Sociais e Previdenciários.", N, 255},  // 2
    {"Valor do Custo Orçado Ajustado (04 - 05).",                     N, 255},  // 3
    {"Valor da Base de Cálculo do Crédito sobre o Custo Orçado no Período", N, 255},  // 4
    {"Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.", N,   2},  // 5
    {"Alíquota do PIS/PASEP (em percentual)",                         N,   8},  // 6
    {"Vlr Crédito a ser Utilizado sobre Custo Orçado Unidade Imob. Vendida, no período da escrituração (07 x 11)", N, 255},  // 7
    {"Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", N,   2},  // 8
    {"Alíquota da COFINS (em percentual)",                            N,   8},  // 9
    {"Vlr Crédito a ser Utilizado sobre Custo Orçado Unid Imob. Vendida, no período da escrituração (07 x 15)", N, 255},  // 10
};
// Only the CST codes of rows 5 and 8 are checked, the same pattern as F150 and F205.
constexpr Verificacao kF210Verificacoes[] = {
    falso(vCST_PIS, 5, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 8, "-2   Código da Situação Tributária referente a COFINS inválido: "),
};
}  // namespace
// F210 keeps its own table apart from F205, although both hold costs of the unit sold, so an edit
// to one leaves the other as it is.
ESCRIVEX_ENTRADA(F210, .largura = 106, .campos = kF210, .verificacoes = kF210Verificacoes);

// Receipts of the cash basis, taxed by rate in percent.
namespace {
constexpr Campo kF500[] = {
    // rótulo                                                        tipo tamanho
    {"Valor total da receita recebida, referente à combinação de CST e Alíquota.", N, 255},  // 1
    {"Código da Situação Tributária referente ao PIS/PASEP",          N,   2},  // 2
    {"Valor do desconto / exclusão da base de cálculo",               N, 255},  // 3
    {"Valor da base de cálculo do PIS/PASEP",                         N, 255},  // 4
    {"Alíquota do PIS/PASEP (em percentual)",                         N,   8},  // 5
    {"Valor do PIS/PASEP",                                            N, 255},  // 6
    {"Código da Situação Tributária referente a COFINS",              N,   2},  // 7
    {"Valor do desconto / exclusão da base de cálculo",               N, 255},  // 8
    {"Valor da base de cálculo da COFINS",                            N, 255},  // 9
    {"Alíquota da COFINS (em percentual)",                            N,   8},  // 10
    {"Valor da COFINS",                                               N, 255},  // 11
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1", C,   2},  // 12
    {"Código fiscal de operação e prestação",                         N,   4},  // 13
    {"Código da conta analítica contábil debitada/creditada",         C,  60},  // 14
    {"Informação complementar",                                       C, 255},  // 15
};
// These checks screen rows 2, 7, 12 and 13, the same rows that kF510Verificacoes screens from its
// own array. Keeping the cash-basis records screened alike takes an edit to both lists.
constexpr Verificacao kF500Verificacoes[] = {
    falso(vCST_PIS, 2, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 7, "-2   Código da Situação Tributária referente ao COFINS inválido: "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 12, "-3   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
    falso(vCOD_CFOP, 13, "-4   Numero de CFOP inválido: "),
};
}  // namespace
// The width of 82 is set here alone. F509 takes the shared process-reference table, not kF500.
ESCRIVEX_ENTRADA(F500, .largura = 82, .campos = kF500, .verificacoes = kF500Verificacoes);

// Receipts of the cash basis, taxed by quantity. F550 and F560, the receipts of the
// accrual basis, are written with its fields and checks.
namespace {
// The rows sit where F500's do, but rows 4 and 9 are bases in quantity and row 5's rate is in
// reais. The PIS/PASEP value is then the quantity times that amount; for example, 1,000 units at
// 0.50 give 500.00.
constexpr Campo kF510[] = {
    // rótulo                                                        tipo tamanho
    {"Valor total da receita recebida, referente à combinação de CST e Alíquota.", N, 255},  // 1
    {"Código da Situação Tributária referente ao PIS/PASEP",          N,   2},  // 2
    {"Valor do desconto / exclusão",                                  N, 255},  // 3
    {"Base de cálculo em quantidade - PIS/PASEP",                     N, 255},  // 4
    {"Alíquota do PIS/PASEP (em reais)",                              N,   8},  // 5
    {"Valor do PIS/PASEP",                                            N, 255},  // 6
    {"Código da Situação Tributária referente a COFINS",              N,   2},  // 7
    {"Valor do desconto / exclusão",                                  N, 255},  // 8
    {"Base de cálculo em quantidade - COFINS",                        N, 255},  // 9
    {"Alíquota da COFINS (em percentual)",                            N,   8},  // 10
    {"Valor da COFINS",                                               N, 255},  // 11
    {"Código do modelo do documento fiscal, conforme a Tabela 4.1.1", C,   2},  // 12
    {"Código fiscal de operação e prestação",                         N,   4},  // 13
    {"Código da conta analítica contábil debitada/creditada",         C,  60},  // 14
    {"Informação complementar",                                       C, 255},  // 15
};
// This array has the same four checks on the same rows as kF500Verificacoes, but it is a separate
// array.
constexpr Verificacao kF510Verificacoes[] = {
    falso(vCST_PIS, 2, "-1   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 7, "-2   Código da Situação Tributária referente ao COFINS inválido: "),
    falso(vCod_modelo_documento_fiscal_4_1_1, 12, "-3   Codigo do modelo do documento fiscal 4.1.1 inválido: "),
    falso(vCOD_CFOP, 13, "-4   Numero de CFOP inválido: "),
};
}  // namespace
// Each of these three entries sets the width of 80 on its own line. A label in kF510 that outgrows
// it means raising the width in all three.
ESCRIVEX_ENTRADA(F510, .largura = 80, .campos = kF510, .verificacoes = kF510Verificacoes);
ESCRIVEX_ENTRADA(F550, .largura = 80, .campos = kF510, .verificacoes = kF510Verificacoes);
ESCRIVEX_ENTRADA(F560, .largura = 80, .campos = kF510, .verificacoes = kF510Verificacoes);

// Composition of the receipts of the cash basis.
namespace {
// The composition codes that the code list accepts, and "99" (other receipts), a code of
// the layout's table that the list lacks.
bool composicao_da_receita(std::string_view valor) { return vIND_REC(valor) || valor == "99|"; }

// Row 2 is two characters wide and screened by composicao_da_receita, which adds "99" to what
// vIND_REC accepts. That literal ends in '|', so only a value passed with that trailing separator
// matches it, and a bare "99" is left to vIND_REC. Label numbers run one above the rows: row 1
// cites "campo 03" for row 2, and row 6 cites rows 3 to 5.
constexpr Campo kF525[] = {
    // rótulo                                                    tipo tamanho
    {"Valor total da receita recebida, correspondente ao indicador informado no campo 03 (IND_REC)", N, 255},  // 1
    {"Indicador da composição da receita recebida no período (Campo 02)", C,   2},  // 2
    {"CNPJ/CPF do participante ou da administradora de cartões.", C,  14},  // 3
    {"Número do título de crédito ou do documento fiscal.",       C,  60},  // 4
    {"Código do item (campo 02 do Registro 0200).",               C,  60},  // 5
    {"Valor da receita detalhada, correspondente ao conteúdo informado no campo 04, 05 ou 06.", N, 255},  // 6
    {"Código da Situação Tributária do PIS/Pasep",                N,   2},  // 7
    {"Código da Situação Tributária da Cofins",                   N,   2},  // 8
    {"Informação complementar",                                   C, 255},  // 9
    {"Código da conta analítica contábil representativa da receita recebida", C,  60},  // 10
};
// The composition row goes through the local wrapper, not vIND_REC directly, so that "99" passes.
// The CST codes of rows 7 and 8 follow.
constexpr Verificacao kF525Verificacoes[] = {
    falso(composicao_da_receita, 2, "-1   Indicador do tipo de receita inválido : "),
    falso(vCST_PIS, 7, "-2   Código da Situação Tributária referente ao PIS/PASEP inválido: "),
    falso(vCST_COFINS, 8, "-3   Código da Situação Tributária referente ao COFINS inválido: "),
};
}  // namespace
// The participant's CNPJ or CPF in row 3 is C 14 and unchecked, like the buyer's in F200.
ESCRIVEX_ENTRADA(F525, .largura = 101, .campos = kF525, .verificacoes = kF525Verificacoes);

// Contributions withheld at source.
namespace {
// Rows 1, 6 and 10 are one- or two-digit indicators. Rows 3, 4, 8 and 9 are amounts. The paying
// source's CNPJ in row 7 is N 14.
constexpr Campo kF600[] = {
    // rótulo                                                         tipo tamanho
    {"Indicador de Natureza da Retenção na Fonte:",                    N,   2},  // 1
    {"Data da Retenção",                                               D,   8},  // 2
    {"Valor da base de calculo da retenção ou do recolhimento (sociedade cooperativa)", N, 255},  // 3
    {"Valor Total Retido na Fonte / Recolhido (sociedade cooperativa", N, 255},  // 4
    {"Código da Receita",                                              C,   4},  // 5
    {"Indicador da Natureza da Receita:",                              N,   1},  // 6
    {"CNPJ da Fonte Pagadora",                                         N,  14},  // 7
    {"Valor Retido na Fonte - Parcela Referente ao PIS/Pasep",         N, 255},  // 8
    {"Valor Retido na Fonte - Parcela Referente a COFINS",             N, 255},  // 9
    {"Indicador da condição da pessoa jurídica declarante.",           N,   1},  // 10
};
// No check compares the PIS/PASEP and COFINS parts of rows 8 and 9 with the total withheld in row
// 4.
constexpr Verificacao kF600Verificacoes[] = {
    falso(vIND_NAT_RET, 1, "-1   Indicador de Natureza da Retenção na Fonte inválido: "),
    falso(ValidaData, 2, "-2   Data do Recebimento e Retenção Inválida (DDMMAAAA): "),
    falso(vIND_NAT_REC, 6, "-3   Indicador da Natureza da Receita inválido: "),
    // The paying source's CNPJ is checked only when one is given.
    falso_com_numeros(vCNPJ, 7, "-4   CNPJ Inválido : "),
    falso(vInd_condicao_declarante, 10, "-5   Indicador da condição da pessoa jurídica declarante inválido : "),
};
}  // namespace
ESCRIVEX_ENTRADA(F600, .largura = 80, .campos = kF600, .verificacoes = kF600Verificacoes);

// Other deductions.
namespace {
// Rows 3 and 4 are the amounts to deduct from each contribution, and row 5 is the base of the
// operation behind them. Label numbers run one above the rows, so "Campos 04 e 05" are rows 3 and
// 4.
constexpr Campo kF700[] = {
    // rótulo                                   tipo tamanho
    {"Indicador de Origem de Deduções Diversas", N,   2},  // 1
    {"Indicador da Natureza da Dedução",         N,   1},  // 2
    {"Valor a Deduzir - PIS/PASEP",              N, 255},  // 3
    {"Valor a Deduzir - Cofins",                 N, 255},  // 4
    {"Valor da Base de Cálculo da Operação que ensejou o Valor a Deduzir informado nos Campos 04 e 05", N, 255},  // 5
    {"CNPJ Pessoa Jurídica relacionada à Operação que ensejou o Valor a Deduzir informado nos Campos 04 e 05.", N,  14},  // 6
    {"Informações Complementares Documento/Operação que ensejou o Valor a Deduzir informado nos Campos 04 e 05.", C,  90},  // 7
};
// Row 6's CNPJ goes through falso, not the falso_com_numeros used in F600. Whether a blank CNPJ
// passes here therefore rests on how falso and vCNPJ treat an empty value.
constexpr Verificacao kF700Verificacoes[] = {
    falso(vIND_ORI_DED, 1, "-1   Indicador de Origem de Deduções Diversas Inválido : "),
    falso(vIND_NAT_DED, 2, "-2   Indicador da Natureza da Dedução inválido: "),
    falso(vCNPJ, 6, "-3   CNPJ inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(F700, .largura = 107, .campos = kF700, .verificacoes = kF700Verificacoes);

// Credits received in a succession event (merger, incorporation, division).
namespace {
// The predecessor's CNPJ in row 3 and the month and year in row 4 are numeric and carry no check.
// Row 8, the share of the credit transferred on a division, is six wide, like the percentage in
// row 19 of F200.
constexpr Campo kF800[] = {
    // rótulo                                               tipo tamanho
    {"Indicador da Natureza do Evento de Sucessão:",         N,   2},  // 1
    {"Data do Evento",                                       D,   8},  // 2
    {"CNPJ da Pessoa Jurídica Sucedida",                     N,  14},  // 3
    {"Período de Apuração do Crédito - Mês/Ano (MM/AAAA)",   N,   6},  // 4
    {"Código do crédito transferido, conforme Tabela 4.3.6", N,   3},  // 5
    {"Valor do Crédito Transferido de PIS/Pasep",            N, 255},  // 6
    {"Valor do Crédito Transferido de Cofins",               N, 255},  // 7
    {"Percentual do crédito original transferido, no caso de evento de Cisão.", N,   6},  // 8
};
// Rows 1, 2 and 5 are screened: the event type, the event date through ValidaData, and the code of
// the credit transferred. The CNPJ, the period and the credit values pass unchecked.
constexpr Verificacao kF800Verificacoes[] = {
    falso(vIND_NAT_EVEN, 1, "-1   Indicador da Natureza do Evento de Sucessão inválido: "),
    falso(ValidaData, 2, "-2   Data do Evento Inválida (DDMMAAAA) : "),
    falso(vCOD_CRED, 5, "-1   Código do crédito transferido inválido: "),
};
}  // namespace
// The width of 72 is set here alone. No process reference shares kF800.
ESCRIVEX_ENTRADA(F800, .largura = 72, .campos = kF800, .verificacoes = kF800Verificacoes);

}  // namespace escrivex::catalogo
