// Block 0 (0000 to 0900): the catalogue entries of the opening record, the accountant,
// the taxation regime and its revenues, the exempt months, the partnerships, the
// establishments, and the registers that the other blocks point to (participants,
// units, items, natures, complementary texts, accounts, cost centres, revenues).
// Labels are stored padded with blanks to each record's width. Records 0001 and 0990
// open and close the block with the other blocks' framing records.
#include <string>
#include <string_view>

#include "engine/esqueleto.hpp"
#include "engine/normalizacao.hpp"
#include "records/catalogo_registros.hpp"
#include "validators/validacao.hpp"

namespace escrivex::catalogo {

namespace {
using enum Tipo;
using namespace validacao;
}  // namespace

// The opening record: period, company and layout version. Its occurrence in the
// registry is always "1", so its single-occurrence test always runs.
namespace {
constexpr Campo k0000[] = {
    // rótulo                                                                   tipo tamanho
    {"Código da versão do leiaute conforme a tabela 3.1.1.",                    N,   3},  // 1
    {"Tipo de escrituração: 0 - Original; 1 - Retificadora.",                   N,   1},  // 2
    {"Indicador de situação especial: 0 - Abertura; 1 - Cisão; 2 - Fusão; 3 - Incorporação; 4 - Encerramento", N,   1},  // 3
    {"Número do Recibo da Escrituração Anterior, a ser retificada. Utilizado quando TIPO_ESCRIT for igual a 1", C,  41},  // 4
    {"Data inicial das informações contidas no arquivo",                        D,   8},  // 5
    {"Data final das informações contidas no arquivo.",                         D,   8},  // 6
    {"Nome empresarial da pessoa juridica",                                     C, 100},  // 7
    {"Número de inscrição do estabelecimento matriz da pessoa jurídica no CNPJ:", J,  14},  // 8
    {"Sigla da unidade da federação da pessoa jurídica.:",                      C,   2},  // 9
    {"Código do município do domicílio fiscal da pessoa jurídica, conforme a tabela IBGE:", N,   7},  // 10
    {"Inscrição da pessoa jurídica na SUFRAMA:",                                C,   9},  // 11
    {"Indicador da natureza da pessoa jurídica:",                               N,   2},  // 12
    {"Indicador de tipo de atividade preponderante:",                           N,   1},  // 13
};
constexpr Verificacao k0000Verificacoes[] = {
    unico(ESCRIVEX_MENSAGEM_UNICO("0000")),
    falso_com_numeros(vCNPJ, 8, "-2   CNPJ Inválido : "),
    falso(vUF, 9, "-3   Unidade da Federação Inválida : "),
    falso(ValidaData, 5, "-5   Data Inicial Inválida (DDMMAAAA) : "),
    falso(ValidaData, 6, "-6   Data Final Inválida (DDMMAAAA) : "),
    falso(vCod_Leiaute, 1, "-7   Código da versão do leiaute Inválido : "),
    falso(vCod_Municipio, 10, "-8   Código do município do domicílio fiscal Inválido : "),
    falso(vIND_ATIV, 13, "-9   Indicador de tipo de atividade Inválido : "),
    falso(vTIPO_ESCRIT, 2, "-10   Tipo de escrituração Inválido : "),
    falso(vIND_NAT_PJ, 12, "-11  Indicador da natureza da pessoa jurídica Inválido : "),
};
// A company of nature "01" owes the contributions on payroll of M211 and M611.
constexpr Efeito k0000Efeitos[] = {{.se = {12, "01|"}, .obrigatorios = {Reg::RM211, Reg::RM611}}};
}  // namespace
ESCRIVEX_ENTRADA(0000, .cabecalho = "REGISTRO 0000 LFPD", .largura = 105, .campos = k0000,
                 .verificacoes = k0000Verificacoes, .efeitos = k0000Efeitos);

// A special partnership (SCP): no check beyond the order of the file. Its identification
// is the partnership's CNPJ, 14 digits in every layout, and its description has no limit
// there: the fields keep 14 and 255 characters, not 4 and 14, which would cut every real
// CNPJ short.
namespace {
constexpr Campo k0035[] = {
    // rótulo                   tipo tamanho
    {"Identificação da SCP",    C,  14},  // 1
    {"Descrição da SCP",        C, 255},  // 2
    {"Informação Complementar", C, 255},  // 3
};
}  // namespace
ESCRIVEX_ENTRADA(0035, .largura = 148, .campos = k0035, .ordem = true);

// The accountant; written once per file although the layout allows several.
namespace {
constexpr Campo k0100[] = {
    // rótulo                                                                   tipo tamanho
    {"Nome do contabilista.",                                                   C, 100},  // 1
    {"Número de inscrição do contabilista no CPF.",                             N,  11},  // 2
    {"Número de inscrição do contabilista no Conselho Regional de Contabilidade.", C,  15},  // 3
    {"Número de inscrição do escritório de contabilidade no CNPJ, se houver.",  J,  14},  // 4
    {"Código de Endereçamento Postal.",                                         N,   8},  // 5
    {"Logradouro e endereço do imóvel.",                                        C,  60},  // 6
    {"Número do imóvel.",                                                       C, 255},  // 7
    {"Dados complementares do endereço.",                                       C,  60},  // 8
    {"Bairro em que o imóvel está situado.",                                    C,  60},  // 9
    {"Número do telefone.",                                                     C,  11},  // 10
    {"Número do fax.",                                                          C,  11},  // 11
    {"Endereço do correio eletrônico.",                                         C, 255},  // 12
    {"Código do município, conforme tabela IBGE.",                              N,   7},  // 13
};
// A mandatory name on field 3. A normalised field always ends with "|", so once trimmed
// it is never empty and the message is never produced; the test stays as the record
// has always made it.
void nome_obrigatorio_0100(Chamada &ch) {
    std::string_view nome = ch.campo(3);
    while (!nome.empty() && static_cast<unsigned char>(nome.front()) <= 0x20) nome.remove_prefix(1);
    while (!nome.empty() && static_cast<unsigned char>(nome.back()) <= 0x20) nome.remove_suffix(1);
    if (nome.empty()) ch.erro("-4   Nome do Contribuinte Inválido: Preenchimento Obrigatório"_cp1252);
}
constexpr Verificacao k0100Verificacoes[] = {
    unico(ESCRIVEX_MENSAGEM_UNICO("0100")),
    falso(vCNPJ, 4, "-2   CNPJ Inválido : "),
    falso(vCPF, 2, "-3   Número de inscrição no CPF Inválida: "),
    gancho(nome_obrigatorio_0100),
    falso(vCEP, 5, "-5   Código de Endereçamento Postal Inválida: "),
    falso(vCod_Municipio, 13, "-6   Código do município, conforme tabela IBGE: "),
};
}  // namespace
ESCRIVEX_ENTRADA(0100, .cabecalho = "REGISTRO 0100", .largura = 75, .campos = k0100,
                 .verificacoes = k0100Verificacoes);

// The taxation regime. Registro0110_SEM_CAMPO05 writes the same record without its last
// field (the fifth of the layout), under the same code, so either export after a line
// of the other is rejected as a second 0110.
namespace {
constexpr Campo k0110[] = {
    // rótulo                                                                   tipo tamanho
    {"Código indicador da incidência tributária no período",                    N,   1},  // 1
    {"Código indicador de método de apropriação de créditos comuns, no caso de incidência no regime não-cumulativo", N,   1},  // 2
    {"Código indicador do Tipo de Contribuição Apurada no Período",             N,   1},  // 3
    {"Código indicador do critério de escrituração e apuração adotado",         N,   1},  // 4
};
constexpr Verificacao k0110Verificacoes[] = {
    unico(ESCRIVEX_MENSAGEM_UNICO("0110")),
    falso(vCOD_INC_TRIB, 1, "-2   Código indicador da incidência tributária Inválido : "),
    falso(vIND_APRO_CRED, 2, "-3   Código indicador de método de apropriação de créditos comuns Inválido: "),
    falso(vCOD_TIPO_CONT, 3, "-4   Código indicador do Tipo de Contribuição Apurada no Período Inválido: "),
    // The criterion of field 4 only matters under the cumulative regime.
    quando({1, "2|"}, falso(vIND_REG_CUM, 4, "-5   Código indicador do critério de escrituração e apuração adotado Inválido: ")),
};
// Non-cumulative incidence with proportional apportionment: the gross revenues of 0111.
constexpr Efeito k0110Efeitos[] = {{.se = {2, "2|"}, .e = {1, "1|"}, .obrigatorios = {Reg::R0111}}};
// Without field 4 (the layout's fifth) the export has three fields and the checks -1 to -4.
constexpr std::size_t kCamposSemCampo05 = 3, kVerificacoesSemCampo05 = 4;
}  // namespace
ESCRIVEX_ENTRADA(0110, .cabecalho = "REGISTRO 0110", .largura = 109, .campos = k0110,
                 .verificacoes = k0110Verificacoes, .efeitos = k0110Efeitos);
ESCRIVEX_ENTRADA(0110_SEM_CAMPO05, .cabecalho = "REGISTRO 0110", .largura = 109,
                 .campos = std::span(k0110).first(kCamposSemCampo05),
                 .verificacoes = std::span(k0110Verificacoes).first(kVerificacoesSemCampo05),
                 .efeitos = k0110Efeitos);

// The gross revenues that apportion the common credits.
namespace {
constexpr Campo k0111[] = {
    // rótulo                                                           tipo tamanho
    {"Receita Bruta Não-Cumulativa - Tributada no Mercado Interno",     N, 255},  // 1
    {"Receita Bruta Não-Cumulativa - Não Tributada no Mercado Interno", N, 255},  // 2
    {"Receita Bruta Não-Cumulativa - Exportação",                       N, 255},  // 3
    {"Receita Bruta Cumulativa",                                        N, 255},  // 4
    {"Receita Bruta Total",                                             N, 255},  // 5
};
constexpr Verificacao k0111Verificacoes[] = {
    unico(ESCRIVEX_MENSAGEM_UNICO("0111")),
};
}  // namespace
ESCRIVEX_ENTRADA(0111, .cabecalho = "REGISTRO 0111", .largura = 65, .campos = k0111,
                 .verificacoes = k0111Verificacoes);

// A month exempt from delivery: no check beyond the order of the file.
namespace {
constexpr Campo k0120[] = {
    // rótulo                                                                   tipo tamanho
    {"Mês de referência do ano-calendário da escrituração, dispensada da entrega. Campo a ser preenchido no formato \"mmaaaa\"", C,   6},  // 1
    {"Informação complementar do registro.",                                    C,  90},  // 2
};
}  // namespace
ESCRIVEX_ENTRADA(0120, .largura = 120, .campos = k0120, .ordem = true);

// An establishment of the company.
namespace {
constexpr Campo k0140[] = {
    // rótulo                                                                   tipo tamanho
    {"Código de identificação do estabelecimento",                              C,  60},  // 1
    {"Nome empresarial do estabelecimento",                                     C, 100},  // 2
    {"Número de inscrição do estabelecimento no CNPJ.",                         J,  14},  // 3
    {"Sigla da unidade da federação do estabelecimento.",                       C,   2},  // 4
    {"Inscrição Estadual do estabelecimento, se contribuinte de ICMS.",         C,  14},  // 5
    {"Código do município do domicílio fiscal do estabelecimento, conforme a tabela IBGE", N,   7},  // 6
    {"Inscrição Municipal do estabelecimento, se contribuinte do ISS.",         C, 255},  // 7
    {"Inscrição do estabelecimento na Suframa",                                 C,   9},  // 8
};
// The state registration of field 5 against the state of field 4; an exempt
// establishment writes ISENTO.
// Inert: vInscEst accepts every pair, so the message is never produced; the test stays
// as the record has always made it.
void inscricao_estadual_0140(Chamada &ch) {
    if (!vInscEst(ch.campo(5), ch.campo(4)) && ch.campo(5) != "ISENTO|")
        ch.erro(std::string("-4   Inscrição Estadual do estabelecimento Inválida : "_cp1252).append(ch.campo(5)));
}
constexpr Verificacao k0140Verificacoes[] = {
    falso_com_numeros(vCNPJ, 3, "-2   CNPJ Inválido : "),
    falso(vUF, 4, "-3   Sigla da unidade da federação do estabelecimento Inválida : "),
    gancho(inscricao_estadual_0140),
    falso(vCod_Municipio, 6, "-5   Código do município do domicílio fiscal Inválido : "),
};
}  // namespace
ESCRIVEX_ENTRADA(0140, .cabecalho = "REGISTRO 0140 LFPD", .largura = 82, .campos = k0140,
                 .verificacoes = k0140Verificacoes);

// The social-security contribution on gross revenue: it calls for block P.
namespace {
constexpr Campo k0145[] = {
    // rótulo                                                                   tipo tamanho
    {"Código indicador da incidência tributária no período:",                   N,   1},  // 1
    {"Valor da Receita Bruta Total da Pessoa Jurídica no Período.",             N, 255},  // 2
    {"Valor da Receita Bruta da(s) Atividade(s) Sujeita(s) à Contribuição Previdenciária sobre a Receita Bruta", N, 255},  // 3
    {"Valor da Receita Bruta da(s) Atividade(s) Sujeita(s) à Contribuição Previdenciária sobre a Remuneração (Incisos I e III do art. 22 da Lei nº 8.212, de 1991)", N, 255},  // 4
    {"Informação complementar",                                                 C, 255},  // 5
};
constexpr Verificacao k0145Verificacoes[] = {
    falso(vIND_INC_TRIB, 1, "-1   Código indicador da incidência tributária no período Inválido : "),
};
constexpr Efeito k0145Efeitos[] = {{.obrigatorios = {Reg::RP001, Reg::RP010, Reg::RP100, Reg::RP990}}};
}  // namespace
ESCRIVEX_ENTRADA(0145, .largura = 158, .campos = k0145, .verificacoes = k0145Verificacoes,
                 .efeitos = k0145Efeitos, .ordem = true);

// A participant: a company with its CNPJ (field 4) or a person with its CPF (field 5),
// never both on the line.
namespace {
constexpr Campo k0150[] = {
    // rótulo                                                        tipo tamanho
    {"Código de identificação do participante:",                     C,  60},  // 1
    {"Nome pessoal ou empresarial:",                                 C, 100},  // 2
    {"Código do país do participante:",                              N,   5},  // 3
    {"CNPJ do participante:",                                        J,  14},  // 4
    {"CPF do participante na unidade da federação do destinatário:", N,  11},  // 5
    {"Inscrição Estadual do participante:",                          C,  14},  // 6
    {"Código do município:",                                         N,   7},  // 7
    {"Número de inscrição na Suframa:",                              C,   9},  // 8
    {"Logradouro e endereço do imóvel:",                             C,  60},  // 9
    {"Número do imóvel:",                                            C, 255},  // 10
    {"Dados complementares do endereço:",                            C,  60},  // 11
    {"Bairro em que o imóvel está situado:",                         C,  60},  // 12
};
constexpr int kCNPJ = 4, kCPF = 5;

// A CPF passed empty leaves the CNPJ to be normalised (even an empty one, which the
// checks then reject for a Brazilian participant); a CPF alone leaves the CNPJ field
// untouched and empty. When both come, both are normalised and traced, the CNPJ is
// kept and the dropped CPF is reported, so that the line keeps one identifier and
// every field of the layout.
void normaliza_0150(Chamada &ch) {
    const bool com_cnpj = !ch.brutos[kCNPJ].empty();
    const bool com_cpf = !ch.brutos[kCPF].empty();
    for (int k = 1; k <= ch.n_campos(); ++k) {
        if (k == kCNPJ && com_cpf && !com_cnpj) continue;
        if (k == kCPF && !com_cpf) continue;
        ch.normaliza_campo(k);
        if (k == kCPF && com_cnpj)
            ch.observacao(rotulo_armazenado(*ch.registro, kCPF)
                              .append("\tCPF descartado: o participante tem CNPJ - Passado: ")
                              .append(ch.campo(kCPF)));
    }
}

// Only a field that was normalised is "not empty": it holds at least its "|".
void cnpj_0150(Chamada &ch) {
    const std::string_view cnpj = ch.campo(kCNPJ);
    if (!cnpj.empty() && (!vCNPJ(cnpj) || !tem_numerico(cnpj))) ch.erro(std::string("-1   CNPJ Inválido : "_cp1252).append(cnpj));
}
void cpf_0150(Chamada &ch) {
    const std::string_view cpf = ch.campo(kCPF);
    if (ch.campo(kCNPJ).empty() && (!vCPF(cpf) || !tem_numerico(cpf))) ch.erro(std::string("-2   CPF Inválido : "_cp1252).append(cpf));
}

// A Brazilian participant must be identified and placed; a foreign one only names its
// country.
constexpr Verificacao k0150Verificacoes[] = {
    quando({3, "1058|"}, gancho(cnpj_0150)),
    quando({3, "1058|"}, gancho(cpf_0150)),
    quando({3, "1058|"}, falso(vCod_Municipio, 7, "-3   Código do município do domicílio fiscal inválido: ")),
    falso(vCOD_PAIS, 3, "-4   Código do país do participante inválido: "),
};

// The identifier kept, the other position empty.
void linha_0150(Chamada &ch) {
    const bool com_cnpj = !ch.campo(kCNPJ).empty();
    ch.linha = "|0150|";
    for (int k = 1; k <= ch.n_campos(); ++k) {
        if (k == kCNPJ)
            ch.linha += com_cnpj ? ch.campo(kCNPJ) : std::string_view("|");
        else if (k == kCPF)
            ch.linha += com_cnpj ? std::string_view("|") : ch.campo(kCPF);
        else
            ch.linha += ch.campo(k);
    }
}
}  // namespace
ESCRIVEX_ENTRADA(0150, .cabecalho = "REGISTRO 0150", .largura = 61, .campos = k0150,
                 .verificacoes = k0150Verificacoes, .normaliza = normaliza_0150, .monta_linha = linha_0150);

// A unit of measure: no check.
namespace {
constexpr Campo k0190[] = {
    // rótulo                           tipo tamanho
    {"Código da unidade de medida:",    C,   6},  // 1
    {"Descrição da unidade de medida:", C, 255},  // 2
};
}  // namespace
ESCRIVEX_ENTRADA(0190, .cabecalho = "REGISTRO 0190", .largura = 31, .campos = k0190);

// An item: goods or service.
namespace {
constexpr Campo k0200[] = {
    // rótulo                                           tipo tamanho
    {"Código do item:",                                 C,  60},  // 1
    {"Descrição do item:",                              C, 255},  // 2
    {"Código de barra do produto, se houver:",          C, 255},  // 3
    {"Código anterior do item (ultima apresentado):",   C,  60},  // 4
    {"Unidade de medida do estoque:",                   C,   6},  // 5
    {"Tipo Item - Ativ. Ind, Com e Serviços:",          N,   2},  // 6
    {"Código da Nomenclatura Comum do Mercosul:",       C,   8},  // 7
    {"Código EX, conforme a TIPI:",                     C,   3},  // 8
    {"Código gênero item, tabela indicada item 4.2.1:", N,   2},  // 9
    {"Código serviço Anexo I - Lei nº116/03:",          N,   5},  // 10
    {"Alíquota ICMS aplicável (operações internas):",   N,   6},  // 11
};
constexpr Verificacao k0200Verificacoes[] = {
    falso(vTIPO_ITEM, 6, "-1   Tipo Item - Ativ. Ind, Com e Serviços inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(0200, .cabecalho = "REGISTRO 0200", .largura = 48, .campos = k0200,
                 .verificacoes = k0200Verificacoes);

// An earlier description or code of the item. The messages name AAAAMMDD, though the
// dates are written and checked as DDMMYYYY.
namespace {
constexpr Campo k0205[] = {
    // rótulo                                                                tipo tamanho
    {"Descrição anterior do item:",                                          C, 255},  // 1
    {"Data inicial de utilização do código:",                                D,   8},  // 2
    {"Data final de utilização do código:",                                  D,   8},  // 3
    {"Código anterior do item com relação à última informação apresentada.", C,  60},  // 4
};
constexpr Verificacao k0205Verificacoes[] = {
    falso(ValidaData, 2, "-1   Data Inicial Inválida (AAAAMMDD) : "),
    falso(ValidaData, 3, "-2   Data Final Inválida (AAAAMMDD) : "),
};
}  // namespace
ESCRIVEX_ENTRADA(0205, .cabecalho = "REGISTRO 0205", .largura = 70, .campos = k0205,
                 .verificacoes = k0205Verificacoes);

// The fuel code of the item: no check.
namespace {
constexpr Campo k0206[] = {
    // rótulo                                                      tipo tamanho
    {"Código do combustível, conforme tabela publicada pela ANP:", C, 255},  // 1
};
}  // namespace
ESCRIVEX_ENTRADA(0206, .cabecalho = "REGISTRO 0206", .largura = 59, .campos = k0206);

// The beverage classification of the item.
namespace {
constexpr Campo k0208[] = {
    // rótulo                                                                   tipo tamanho
    {"Código indicador da Tabela de Incidência, conforme Anexo III do Decreto nº 6.707/08:", C,   2},  // 1
    {"Código do grupo, conforme Anexo III do Decreto nº 6.707/08.",             C,   2},  // 2
    {"Marca Comercial",                                                         C,  60},  // 3
};
constexpr Verificacao k0208Verificacoes[] = {
    falso(vCOD_TAB, 1, "-1   Código indicador da Tabela de Incidência inválido: "),
};
}  // namespace
ESCRIVEX_ENTRADA(0208, .cabecalho = "REGISTRO 0208", .largura = 84, .campos = k0208,
                 .verificacoes = k0208Verificacoes);

// A nature of operation: no check.
namespace {
constexpr Campo k0400[] = {
    // rótulo                  tipo tamanho
    {"Código da natureza:",    C,  10},  // 1
    {"Descrição da natureza:", C, 255},  // 2
};
}  // namespace
ESCRIVEX_ENTRADA(0400, .cabecalho = "REGISTRO 0400", .largura = 23, .campos = k0400);

// A complementary text of documents: no check.
namespace {
constexpr Campo k0450[] = {
    // rótulo                                                  tipo tamanho
    {"Código da informação complementar do documento fiscal:", C,   6},  // 1
    {"Texto livre:",                                           C, 255},  // 2
};
}  // namespace
ESCRIVEX_ENTRADA(0450, .cabecalho = "REGISTRO 0450", .largura = 55, .campos = k0450);

// An account of the chart of accounts.
namespace {
constexpr Campo k0500[] = {
    // rótulo                                                                   tipo tamanho
    {"Data da inclusão/alteração",                                              D,   8},  // 1
    {"Cód. natureza da conta/grupo de contas:",                                 C,   2},  // 2
    {"Indicador do tipo de conta: S - Sintética (grupo de contas); A - Analítica (conta).", C,   1},  // 3
    {"Nível da conta analítica/grupo de contas.",                               N,   5},  // 4
    {"Código da conta analítica/grupo de contas.",                              C, 255},  // 5
    {"Nome da conta analítica/grupo de contas.",                                C,  60},  // 6
    {"Código da conta correlacionada no Plano de Contas Referenciado, publicado pela RFB.", C,  60},  // 7
    {"CNPJ, do estabelecimento, no caso da conta informada no campo COD_CTA ser específica de um estabelecimento.", J,  14},  // 8
};
constexpr Verificacao k0500Verificacoes[] = {
    falso(ValidaData, 1, "-1   Data da inclusão/alteração inválida(AAAAMMDD): "),
    falso(vCOD_NAT_CC, 2, "-2   Código da natureza da conta/grupo de contas inválida: "),
    falso(vIND_CTA, 3, "-3   Indicador do tipo de conta inválida: "),
};
}  // namespace
ESCRIVEX_ENTRADA(0500, .cabecalho = "REGISTRO 0500", .largura = 110, .campos = k0500,
                 .verificacoes = k0500Verificacoes);

// A cost centre.
namespace {
constexpr Campo k0600[] = {
    // rótulo                       tipo tamanho
    {"Data da inclusão/alteração.", D,   8},  // 1
    {"Código do centro de custos.", C, 255},  // 2
    {"Nome do centro de custos.",   C,  60},  // 3
};
constexpr Verificacao k0600Verificacoes[] = {
    falso(ValidaData, 1, "-1   Data da inclusão/alteração inválida(AAAAMMDD): "),
};
}  // namespace
ESCRIVEX_ENTRADA(0600, .cabecalho = "REGISTRO 0600", .largura = 28, .campos = k0600,
                 .verificacoes = k0600Verificacoes);

// The composition of the revenues per block. The sums that the labels of fields 13 and
// 14 describe are not verified, and a second line is not refused.
namespace {
constexpr Campo k0900[] = {
    // rótulo                                                                   tipo tamanho
    {"Receita total referente aos registros escriturados no Bloco A",           N, 255},  // 1
    {"Parcela da receita total escriturada no Bloco A (Campo 02), não classificada como receita bruta", N, 255},  // 2
    {"Receita total referente aos registros escriturados no Bloco C",           N, 255},  // 3
    {"Parcela da receita total escriturada no Bloco C (Campo 04), não classificada como receita bruta", N, 255},  // 4
    {"Receita total referente aos registros escriturados no Bloco D",           N, 255},  // 5
    {"Parcela da receita total escriturada no Bloco D (Campo 06), não classificada como receita bruta", N, 255},  // 6
    {"Receita total referente aos registros escriturados no Bloco F",           N, 255},  // 7
    {"Parcela da receita total escriturada no Bloco F (Campo 08), não classificada como receita bruta", N, 255},  // 8
    {"Receita total referente aos registros escriturados no Bloco I",           N, 255},  // 9
    {"Parcela da receita total escriturada no Bloco I (Campo 10) não classificada como receita bruta", N, 255},  // 10
    {"Receita total referente aos registros escriturados no Bloco 1 (RET)",     N, 255},  // 11
    {"Parcela da receita total escriturada no Bloco 1 (Campo 12), não classificada como receita bruta", N, 255},  // 12
    {"Receita bruta total (Soma dos Campos 02, 04, 06, 08, 10 e 12)",           N, 255},  // 13
    {"Parcela da receita total escriturada (Campo 14), não classificada como receita bruta", N, 255},  // 14
};
}  // namespace
ESCRIVEX_ENTRADA(0900, .cabecalho = "REGISTRO 0900", .largura = 96, .campos = k0900);

}  // namespace escrivex::catalogo
