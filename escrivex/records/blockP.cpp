// Block P (P010 to P210): the catalogue entries of the social-security contribution
// levied on gross revenue: the establishment, the contribution per economic activity
// with its detail and process references, and the consolidation of the period with its
// adjustments. Every record of the block checks the order of the file and none limits
// its number of lines. Labels are stored padded with blanks to 158 characters.
#include "records/catalogo_registros.hpp"
#include "validators/validacao.hpp"

namespace escrivex::catalogo {

namespace {
using enum Tipo;
using namespace validacao;
constexpr int16_t kLarguraP = 158;
}  // namespace

// The establishment that opens each group of the block.
namespace {
constexpr Campo kP010[] = {
    // rótulo                                           tipo tamanho
    {"Número de inscrição do estabelecimento no CNPJ.", J,  14},  // 1
};
constexpr Verificacao kP010Verificacoes[] = {
    falso(vCNPJ, 1, "-2   CNPJ Inválido :: "),
};
}  // namespace
ESCRIVEX_ENTRADA(P010, .largura = kLarguraP, .campos = kP010, .verificacoes = kP010Verificacoes,
                 .ordem = true);

// The contribution computed for one economic activity of the establishment: no check can
// reject it, and every line calls for the consolidation of the period. The first and
// last days of the period are dates, written DDMMYYYY as every date field.
namespace {
constexpr Campo kP100[] = {
    // rótulo                                                              tipo tamanho
    {"Data inicial a que a apuração se refere",                            D,   8},  // 1
    {"Data final a que a apuração se refere",                              D,   8},  // 2
    {"Valor da Receita Bruta Total do Estabelecimento no Período",         N, 255},  // 3
    {"Código indicador correspondente à atividade sujeita a incidência da Contribuição Previdenciária sobre a Receita Bruta, conforme Tabela 5.1.1.", C,   8},  // 4
    {"Valor da Receita Bruta do Estabelecimento, correspondente às atividades referidas no Campo 05 (COD_ATIV_ECON)", N, 255},  // 5
    {"Valor das Exclusões da Receita Bruta informada no Campo 06",         N, 255},  // 6
    {"Valor da Base de Cálculo da Contribuição Previdenciária sobre a Receita Bruta", N, 255},  // 7
    {"Alíquota da Contribuição Previdenciária sobre a Receita Bruta",      N,   8},  // 8
    {"Valor da Contribuição Previdenciária Apurada sobre a Receita Bruta", N, 255},  // 9
    {"Código da conta analítica contábil referente à Contribuição Previdenciária sobre a Receita Bruta", C, 255},  // 10
    {"Informação complementar do registro",                                C, 255},  // 11
};
constexpr Efeito kP100Efeitos[] = {{.obrigatorios = {Reg::RP200}}};
}  // namespace
ESCRIVEX_ENTRADA(P100, .largura = kLarguraP, .campos = kP100, .efeitos = kP100Efeitos, .ordem = true);

// The detail of one value of P100: no check.
namespace {
constexpr Campo kP110[] = {
    // rótulo                                                 tipo tamanho
    {"Informar o número do campo do registro “P100”, objeto de detalhamento neste registro.", C,   2},  // 1
    {"Código do tipo de detalhamento, conforme Tabela 5.1.2", C,   8},  // 2
    {"Valor detalhado referente ao campo 02 deste registro",  N, 255},  // 3
    {"Informação complementar do detalhamento.",              C, 255},  // 4
};
}  // namespace
ESCRIVEX_ENTRADA(P110, .largura = kLarguraP, .campos = kP110, .ordem = true);

// A process or concession act that P100 refers to; one or more per contribution.
namespace {
constexpr Campo kP199[] = {
    // rótulo                                        tipo tamanho
    {"Identificação do processo ou ato concessório", C,  20},  // 1
    {"Indicador da origem do processo:",             C,   1},  // 2
};
constexpr Verificacao kP199Verificacoes[] = {
    falso(vIND_PROC, 2, "-2   Indicador da origem do processo Inválido :: "),
};
}  // namespace
ESCRIVEX_ENTRADA(P199, .largura = kLarguraP, .campos = kP199, .verificacoes = kP199Verificacoes,
                 .ordem = true);

// The consolidation of the contribution for the period: no check.
namespace {
constexpr Campo kP200[] = {
    // rótulo                                          tipo tamanho
    {"Período de referencia da escrituração (MMAAAA)", N,   6},  // 1
    {"Valor total apurado da Contribuição Previdenciária sobre a Receita Bruta (Somatório do Campo 10 \"VL_CONT_APU\", do Registro P100)", N, 255},  // 2
    {"Valor total de \"Ajustes de redução\" (Registro P210, Campo 03, quando Campo 02 = \"0\")", N, 255},  // 3
    {"Valor total de \"Ajustes de acréscimo\" (Registro P210, Campo 03, quando Campo 02 = \"1\")", N, 255},  // 4
    {"Valor total da Contribuição Previdenciária sobre a Receita Bruta a recolher (Campo 03 - Campo 04 + Campo 05)", N, 255},  // 5
    {"Código de Receita referente à Contribuição Previdenciária, conforme informado em DCTF", C,   6},  // 6
};
}  // namespace
ESCRIVEX_ENTRADA(P200, .largura = kLarguraP, .campos = kP200, .ordem = true);

// An adjustment of the consolidated contribution. Its reference date is a date field:
// written DDMMYYYY, and a value that does not read as a date is written empty.
namespace {
constexpr Campo kP210[] = {
    // rótulo                                                       tipo tamanho
    {"Indicador do tipo de ajuste:",                                C,   1},  // 1
    {"Valor do ajuste",                                             N, 255},  // 2
    {"Código do ajuste, conforme a Tabela indicada no item 4.3.8.", C,   2},  // 3
    {"Número do processo, documento ou ato concessório ao qual o ajuste está vinculado, se houver.", C, 255},  // 4
    {"Descrição resumida do ajuste.",                               C, 255},  // 5
    {"Data de referência do ajuste (ddmmaaaa)",                     D,   8},  // 6
};
constexpr Verificacao kP210Verificacoes[] = {
    falso(vIND_AJ, 1, "-2   Indicador do tipo de ajuste Inválido ::"),
    falso(vCOD_AJ, 3, "-3   Código do ajuste Inválido ::"),
};
}  // namespace
ESCRIVEX_ENTRADA(P210, .largura = kLarguraP, .campos = kP210, .verificacoes = kP210Verificacoes,
                 .ordem = true);

}  // namespace escrivex::catalogo
