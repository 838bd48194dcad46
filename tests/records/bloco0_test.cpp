// Block 0 records: the lines they write, the messages that reject them, their effects
// on the mandatory flags, and erro.txt byte for byte for the calls that log something.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "apoio/apoio.hpp"
#include "apoio/leiaute.hpp"
#include "engine/geracao.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

using namespace catalogo;

using Bloco0 = ComGeracao;

// ---------------------------------------------------------------------------------------
// Accepted calls and their lines.

struct Chamado {
    // Points to a catalog entry shared by the tests; the entry's exportacao and codigo are what
    // failures print and what registro_de looks up.
    const Registro *registro;
    // Raw inputs in field order, before normalization: for example, "01/07/2012" is written as
    // "01072012" and "12.345.678/0001-95" as "12345678000195".
    Valores valores;
    // The exact line expected for the call, without the line break that crlf adds.
    std::string_view linha;
};

// Block 0 in file order, every call valid and free of observations.
const std::vector<Chamado> kBlocoValido = {
    {&R0000, {"003", "0", "0", "", "01/07/2012", "31/07/2012", "EMPRESA TESTE LTDA", "12.345.678/0001-95", "SP",
              "3550308", "", "00", "1"},
     "|0000|003|0|0||01072012|31072012|EMPRESA TESTE LTDA|12345678000195|SP|3550308||00|1|"},
    {&R0035, {"SCP1", "SCP TESTE", "INFORMAÇÃO"}, "|0035|SCP1|SCP TESTE|INFORMAÇÃO|"},
    // A partnership's CNPJ and a description beyond 14 characters are kept whole.
    {&R0035, {"98765432000198", "SCP do empreendimento Aurora", ""}, "|0035|98765432000198|SCP do empreendimento Aurora||"},
    {&R0100, {"FULANO DE TAL", "123.456.789-09", "1SP123456", "", "01310-100", "RUA A", "100", "", "CENTRO",
              "1133334444", "", "fulano@exemplo.com", "3550308"},
     "|0100|FULANO DE TAL|12345678909|1SP123456||01310100|RUA A|100||CENTRO|1133334444||fulano@exemplo.com|3550308|"},
    {&R0110, {"1", "2", "1", ""}, "|0110|1|2|1||"},
    {&R0111, {"1000,00", "0", "500,00", "0", "1500,00"}, "|0111|1000,00|0|500,00|0|1500,00|"},
    {&R0120, {"012012", "SEM MOVIMENTO"}, "|0120|012012|SEM MOVIMENTO|"},
    {&R0140, {"EST02", "EMPRESA TESTE LTDA FILIAL", "12345678000276", "BA", "ISENTO", "2927408", "", ""},
     "|0140|EST02|EMPRESA TESTE LTDA FILIAL|12345678000276|BA|ISENTO|2927408|||"},
    {&R0145, {"1", "1000,00", "600,00", "400,00", ""}, "|0145|1|1000,00|600,00|400,00||"},
    {&R0150, {"PART01", "FORNECEDOR LTDA", "1058", "11222333000181", "", "123456", "5300108", "", "RUA B", "200",
              "", "CENTRO"},
     "|0150|PART01|FORNECEDOR LTDA|1058|11222333000181||123456|5300108||RUA B|200||CENTRO|"},
    {&R0190, {"UN", "UNIDADE"}, "|0190|UN|UNIDADE|"},
    {&R0200, {"ITEM01", "CERVEJA", "7891234567895", "", "UN", "00", "22030000", "", "", "", "18,00"},
     "|0200|ITEM01|CERVEJA|7891234567895||UN|00|22030000||||18,00|"},
    {&R0205, {"CERVEJA ANTIGA", "01/01/2012", "30/06/2012", "ITEM00"}, "|0205|CERVEJA ANTIGA|01012012|30062012|ITEM00|"},
    {&R0206, {"810101001"}, "|0206|810101001|"},
    {&R0208, {"01", "01", "MARCA X"}, "|0208|01|01|MARCA X|"},
    {&R0400, {"NAT01", "VENDA"}, "|0400|NAT01|VENDA|"},
    {&R0450, {"INF01", "TEXTO LIVRE"}, "|0450|INF01|TEXTO LIVRE|"},
    {&R0500, {"01/01/2012", "01", "A", "5", "1.01.01", "CAIXA", "", ""}, "|0500|01012012|01|A|5|1.01.01|CAIXA|||"},
    {&R0600, {"01/01/2012", "CC01", "ADMINISTRATIVO"}, "|0600|01012012|CC01|ADMINISTRATIVO|"},
    {&R0900, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"},
     "|0900|1|2|3|4|5|6|7|8|9|10|11|12|13|14|"},
};

// One fixture runs the whole block, so each call sees the records written before it; kBlocoValido
// is therefore in file order, so that no order observation is produced.
TEST_F(Bloco0, EscreveOBlocoEmOrdemSemObservacoes) {
    std::string esperado;
    for (const Chamado &c : kBlocoValido) {
        // On failure the record's exportacao is streamed, which names the call that was rejected.
        EXPECT_EQ(chama(*c.registro, c.valores), 0) << c.registro->exportacao;
        // Expected output is built as the concatenation of each accepted line followed by crlf's
        // line ending, in call order.
        esperado += crlf({c.linha});
    }
    // The whole output must match, so any extra, missing or reordered line fails the test.
    EXPECT_EQ(tributal(), esperado);
    // No observation and no error means erro.txt must never have been created.
    EXPECT_FALSE(existe(saida / "erro.txt"));
    // Each of these four records is called exactly once in kBlocoValido, so each must be counted
    // exactly once.
    for (const char *codigo : {"0000", "0110", "0150", "0900"}) EXPECT_EQ(registro_de(codigo).Quantidade, 1) << codigo;
}

// The four ways a participant is identified, and the foreign one without identifier.
struct Participante {
    // Case name for failure messages, and the country code, CNPJ and CPF placed in fields 3, 4 and
    // 5 of the 0150 call.
    std::string_view nome, pais, cnpj, cpf;
    // Return code expected from chama: 0 when accepted, -1 when rejected.
    int32_t resultado;
    // With a CNPJ present, the expected line keeps only the CNPJ. A CPF's punctuation is stripped,
    // so "123.456.789-09" becomes "12345678909".
    std::string_view linha;  // empty when rejected
};
// Country "1058" requires a CNPJ or a CPF, while "2496" is accepted with neither. This table only
// covers those two country codes.
const Participante kParticipantes[] = {
    {"so_cnpj", "1058", "12345678000195", "", 0,
     "|0150|P1|NOME|1058|12345678000195||IE|3550308||RUA|1||BAIRRO|"},
    {"so_cpf", "1058", "", "123.456.789-09", 0, "|0150|P1|NOME|1058||12345678909|IE|3550308||RUA|1||BAIRRO|"},
    {"ambos_fica_o_cnpj", "1058", "12345678000195", "12345678909", 0,
     "|0150|P1|NOME|1058|12345678000195||IE|3550308||RUA|1||BAIRRO|"},
    {"nenhum", "1058", "", "", -1, ""},
    {"estrangeiro_sem_identificador", "2496", "", "", 0, "|0150|P1|NOME|2496|||IE|3550308||RUA|1||BAIRRO|"},
};

// All five cases share one fixture, so output accumulates. Each case snapshots tributal() first
// and compares only what its own call appended.
TEST_F(Bloco0, ParticipanteTemCNPJOuCPFNuncaOsDois) {
    for (const Participante &p : kParticipantes) {
        // The snapshot lets a rejected case prove it appended nothing, even after earlier cases
        // wrote lines.
        const std::string antes = tributal();
        EXPECT_EQ(chama(R0150, {"P1", "NOME", p.pais, p.cnpj, p.cpf, "IE", "3550308", "", "RUA", "1", "", "BAIRRO"}),
                  p.resultado)
            << p.nome;
        // An empty linha means no output is expected from this call, so the output must equal the
        // snapshot.
        EXPECT_EQ(tributal(), antes + (p.linha.empty() ? "" : crlf({p.linha}))) << p.nome;
    }
}

// Every accepted line of both tables is passed through fora_do_leiaute, which must report no line
// whose fields disagree with the layout.
TEST_F(Bloco0, LinhasTemOsCamposDoLeiaute) {
    // ASSERT stops the test on the first rejection, because the later line count assumes every
    // sample was accepted.
    for (const Chamado &c : kBlocoValido) ASSERT_EQ(chama(*c.registro, c.valores), 0) << c.registro->exportacao;
    // Return codes are ignored here. The "nenhum" case is rejected and writes nothing, so four of
    // the five participants add a line.
    for (const Participante &p : kParticipantes)
        chama(R0150, {"P1", "NOME", p.pais, p.cnpj, p.cpf, "IE", "3550308", "", "RUA", "1", "", "BAIRRO"});

    // An empty vector means no line was reported as outside the layout.
    EXPECT_EQ(fora_do_leiaute(tributal()), std::vector<std::string>{});
    // For example, 20 samples plus 4 accepted participants gives 24 lines.
    EXPECT_EQ(linhas(tributal()).size(), kBlocoValido.size() + 4);
}

// ---------------------------------------------------------------------------------------
// Rejected calls: every message, in order.

struct Rejeitado {
    // Used both as the test-name suffix and by PrintTo, so a failing case is reported by this
    // name.
    const char *nome;
    // The record under test; its codigo selects the counters checked after the rejection.
    const Registro *registro;
    // Each value set is built so that every listed check fails at once, or only the targeted one
    // does.
    Valores valores;
    // All messages of the call, in the order produced. Each has a negative number, padding, the
    // text and a trailing "|" after the offending value.
    std::vector<std::string_view> mensagens;
};

// Each entry runs in a fresh fixture through Rejeicao, so no earlier record affects the messages
// or counters.
const std::vector<Rejeitado> kRejeitados = {
    {"R0000_tudo_invalido", &R0000,
     {"007", "2", "0", "", "", "", "EMPRESA", "12345678000194", "XX", "1234567", "", "06", "5"},
     {"-2   CNPJ Inválido : 12345678000194|", "-3   Unidade da Federação Inválida : XX|",
      "-5   Data Inicial Inválida (DDMMAAAA) : |", "-6   Data Final Inválida (DDMMAAAA) : |",
      "-7   Código da versão do leiaute Inválido : 007|",
      "-8   Código do município do domicílio fiscal Inválido : 1234567|",
      "-9   Indicador de tipo de atividade Inválido : 5|", "-10   Tipo de escrituração Inválido : 2|",
      "-11  Indicador da natureza da pessoa jurídica Inválido : 06|"}},
    {"R0100_tudo_invalido", &R0100,
     {"FULANO", "12345678900", "", "12345678000194", "01000000", "", "", "", "", "", "", "", "9999999"},
     {"-2   CNPJ Inválido : 12345678000194|", "-3   Número de inscrição no CPF Inválida: 12345678900|",
      "-5   Código de Endereçamento Postal Inválida: 01000000|",
      "-6   Código do município, conforme tabela IBGE: 9999999|"}},
    {"R0110_incidencia", &R0110, {"4", "2", "1", "7"},
     {"-2   Código indicador da incidência tributária Inválido : 4|"}},
    {"R0110_cumulativo_criterio_invalido", &R0110, {"2", "2", "1", "5"},
     {"-5   Código indicador do critério de escrituração e apuração adotado Inválido: 5|"}},
    {"R0110_SEM_CAMPO05_incidencia", &R0110_SEM_CAMPO05, {"4", "2", "1"},
     {"-2   Código indicador da incidência tributária Inválido : 4|"}},
    {"R0140_tudo_invalido", &R0140, {"EST", "FILIAL", "12345678000194", "XX", "", "1234567", "", ""},
     {"-2   CNPJ Inválido : 12345678000194|", "-3   Sigla da unidade da federação do estabelecimento Inválida : XX|",
      "-5   Código do município do domicílio fiscal Inválido : 1234567|"}},
    {"R0145_incidencia", &R0145, {"3", "", "", "", ""},
     {"-1   Código indicador da incidência tributária no período Inválido : 3|"}},
    {"R0150_cpf_invalido", &R0150, {"P", "N", "1058", "", "12345678900", "", "3550308", "", "", "", "", ""},
     {"-2   CPF Inválido : 12345678900|"}},
    {"R0150_cpf_sem_digitos", &R0150, {"P", "N", "1058", "", "sem cpf", "", "3550308", "", "", "", "", ""},
     {"-2   CPF Inválido : |"}},
    {"R0150_municipio", &R0150, {"P", "N", "1058", "12345678000195", "", "", "1234567", "", "", "", "", ""},
     {"-3   Código do município do domicílio fiscal inválido: 1234567|"}},
    // A foreign participant is checked for its country only.
    {"R0150_pais", &R0150, {"P", "N", "9999", "", "", "", "", "", "", "", "", ""},
     {"-4   Código do país do participante inválido: 9999|"}},
    {"R0200_tipo_item", &R0200, {"I", "D", "", "", "UN", "11", "", "", "", "", ""},
     {"-1   Tipo Item - Ativ. Ind, Com e Serviços inválido: 11|"}},
    {"R0205_datas", &R0205, {"D", "", "", "C"},
     {"-1   Data Inicial Inválida (AAAAMMDD) : |", "-2   Data Final Inválida (AAAAMMDD) : |"}},
    {"R0208_tabela", &R0208, {"13", "01", "M"}, {"-1   Código indicador da Tabela de Incidência inválido: 13|"}},
    {"R0500_tudo_invalido", &R0500, {"", "06", "a", "1", "C", "N", "", ""},
     {"-1   Data da inclusão/alteração inválida(AAAAMMDD): |",
      "-2   Código da natureza da conta/grupo de contas inválida: 06|", "-3   Indicador do tipo de conta inválida: a|"}},
    {"R0600_data", &R0600, {"", "CC", "N"}, {"-1   Data da inclusão/alteração inválida(AAAAMMDD): |"}},
};

// Named in test listings by its case.
void PrintTo(const Rejeitado &r, std::ostream *os) { *os << r.nome; }

// Combining the file's fixture with WithParamInterface gives each entry of kRejeitados a fresh
// generation environment.
class Rejeicao : public Bloco0, public ::testing::WithParamInterface<Rejeitado> {};

// One rejected call must leave no written line, count one error and not increase the record's
// Quantidade.
TEST_P(Rejeicao, RejeitaComAsMensagensEmOrdem) {
    // GetParam returns the current kRejeitados entry.
    const Rejeitado &r = GetParam();
    // -1 is the rejection code; 0 is acceptance.
    EXPECT_EQ(chama(*r.registro, r.valores), -1);
    // This is the only call in a fresh fixture, so a rejected call must not even create the output
    // file.
    EXPECT_FALSE(existe(saida / "Tributal.txt"));
    // The expected string_views are converted to strings so both sides are vectors of the same
    // type.
    EXPECT_EQ(ultima_chamada().erros, std::vector<std::string>(r.mensagens.begin(), r.mensagens.end()));
    // Erros counts rejected calls of the record, not messages: R0000_tudo_invalido has nine
    // messages but still counts 1.
    EXPECT_EQ(registro_de(r.registro->codigo).Erros, 1);
    // A rejected call is not counted among the record's written entries.
    EXPECT_EQ(registro_de(r.registro->codigo).Quantidade, 0);
}

// The name generator uses each case's nome, so each instantiated test is listed by its case.
INSTANTIATE_TEST_SUITE_P(Bloco0, Rejeicao, ::testing::ValuesIn(kRejeitados),
                         [](const ::testing::TestParamInfo<Rejeitado> &i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------------------------------
// Record 0000.

const Valores k0000 = {"003", "0", "0", "", "01/07/2012", "31/07/2012", "EMPRESA TESTE LTDA", "12345678000195",
                       "SP", "3550308", "", "00", "1"};

// The second call of 0000 is rejected with one message. Quantidade stays at the first call's 1 and
// Erros becomes 1.
TEST_F(Bloco0, Registro0000SoUmaVez) {
    // ASSERT, because the rest of the test assumes that exactly one 0000 was accepted.
    ASSERT_EQ(chama(R0000, k0000), 0);
    // k0000 is itself valid, so only the repetition can cause this rejection.
    EXPECT_EQ(chama(R0000, k0000), -1);
    EXPECT_EQ(ultima_chamada().erros,
              std::vector<std::string>{"-1   Só deve haver 1(um) Registro0000 no arquivo do SPED : Função "
                                       "Registro0000 chamada mais de 1(uma) vez"});
    // The rejected repetition does not increase the count.
    EXPECT_EQ(registro_de("0000").Quantidade, 1);
    EXPECT_EQ(registro_de("0000").Erros, 1);
}

// Both values have no digits. Each is accepted and written as an empty eighth field, between the
// name and "SP".
TEST_F(Bloco0, Registro0000AceitaCNPJSemDigitos) {
    // reinicia clears the previous iteration's output and counters, so each tributal() holds one
    // line.
    for (std::string_view cnpj : {"", "NAO TEM"}) {
        reinicia();
        Valores v = k0000;
        // Index 7 of Valores is the CNPJ; index 3 is the previous receipt number; index 11 is the
        // nature of the legal entity.
        v[7] = cnpj;
        EXPECT_EQ(chama(R0000, v), 0) << cnpj;
        EXPECT_EQ(tributal(), crlf({"|0000|003|0|0||01072012|31072012|EMPRESA TESTE LTDA||SP|3550308||00|1|"}));
    }
}

// A CNPJ whose check digit does not match, "…94" instead of "…95", produces the full field trace
// in erro.txt followed by the single error.
TEST_F(Bloco0, Registro0000RejeitadoPorCNPJ) {
    Valores v = k0000;
    v[7] = "12345678000194";
    // Spaces, "|" and "!" are removed, so the receipt appears as "  recibo|anterior!" on the input
    // side and "reciboanterior|" on the written side of its trace line.
    v[3] = "  recibo|anterior!";
    EXPECT_EQ(chama(R0000, v), -1);
    // The same L is passed to every rastro call of record 0000.
    constexpr std::size_t L = 105;
    EXPECT_EQ(
        erro(),
        crlf({"", "REGISTRO 0000 LFPD",
              rastro("Código da versão do leiaute conforme a tabela 3.1.1.", L, "003", "003|"),
              rastro("Tipo de escrituração: 0 - Original; 1 - Retificadora.", L, "0", "0|"),
              rastro("Indicador de situação especial: 0 - Abertura; 1 - Cisão; 2 - Fusão; 3 - Incorporação; 4 - "
                     "Encerramento",
                     L, "0", "0|"),
              rastro("Número do Recibo da Escrituração Anterior, a ser retificada. Utilizado quando TIPO_ESCRIT for "
                     "igual a 1",
                     L, "  recibo|anterior!", "reciboanterior|"),
              rastro("Data inicial das informações contidas no arquivo", L, "01072012", "01072012|"),
              rastro("Data final das informações contidas no arquivo.", L, "31072012", "31072012|"),
              rastro("Nome empresarial da pessoa juridica", L, "EMPRESA TESTE LTDA", "EMPRESA TESTE LTDA|"),
              rastro("Número de inscrição do estabelecimento matriz da pessoa jurídica no CNPJ:", L, "12345678000194",
                     "12345678000194|"),
              rastro("Sigla da unidade da federação da pessoa jurídica.:", L, "SP", "SP|"),
              rastro("Código do município do domicílio fiscal da pessoa jurídica, conforme a tabela IBGE:", L,
                     "3550308", "3550308|"),
              rastro("Inscrição da pessoa jurídica na SUFRAMA:", L, "", "|"),
              rastro("Indicador da natureza da pessoa jurídica:", L, "00", "00|"),
              rastro("Indicador de tipo de atividade preponderante:", L, "1", "1|"), "", "\tErro(s) do Registro:",
              "\t  -2   CNPJ Inválido : 12345678000194|"}));
}

// Nature "01" owes the contributions on payroll: M211 and M611 become mandatory.
TEST_F(Bloco0, Registro0000Natureza01ExigeM211eM611) {
    // Each pair gives the nature code placed at index 11 and whether M211 and M611 must end up
    // mandatory.
    for (const auto &[natureza, exige] : {std::pair{"01", true}, std::pair{"00", false}}) {
        // Reset so that a flag raised by the "01" iteration cannot carry over into the "00" check.
        reinicia();
        Valores v = k0000;
        v[11] = natureza;
        ASSERT_EQ(chama(R0000, v), 0);
        // The natureza is streamed on failure to show which iteration failed.
        EXPECT_EQ(registro_de("M211").Obrigatorio, exige) << natureza;
        EXPECT_EQ(registro_de("M611").Obrigatorio, exige) << natureza;
    }
}

// ---------------------------------------------------------------------------------------
// Record 0110 and its export without the fifth field.

const char *const kSegundo0110 =
    "-1   Só deve haver 1(um) Registro0110 no arquivo do SPED : Função Registro0110 chamada mais de 1(uma) vez";

// R0110 and R0110_SEM_CAMPO05 share the 0110 counters: after either one is accepted, a second call
// through either one is rejected as a repetition.
TEST_F(Bloco0, Registro0110ComOuSemCampo05ContaComoUmSo) {
    // Per case: the export accepted first, the one attempted second, and the values for the second
    // call.
    struct {
        const Registro *primeiro, *segundo;
        Valores valores_segundo;
    } const casos[] = {
        {&R0110, &R0110_SEM_CAMPO05, {"1", "2", "1"}},
        {&R0110_SEM_CAMPO05, &R0110, {"1", "2", "1", "1"}},
        {&R0110_SEM_CAMPO05, &R0110_SEM_CAMPO05, {"1", "2", "1"}},
    };
    // Each case starts clean, so only its own first call counts toward the limit of one 0110.
    for (const auto &c : casos) {
        reinicia();
        // R0110 takes four values, the fourth empty here, while R0110_SEM_CAMPO05 takes three. The
        // ternary picks the set that matches the first export.
        ASSERT_EQ(chama(*c.primeiro, c.primeiro == &R0110 ? Valores{"1", "2", "1", ""} : Valores{"1", "2", "1"}), 0);
        // The second call is valid on its own; only the repetition rejects it.
        EXPECT_EQ(chama(*c.segundo, c.valores_segundo), -1);
        // The repetition yields exactly this single message, whichever export makes the second
        // call.
        EXPECT_EQ(ultima_chamada().erros, std::vector<std::string>{kSegundo0110});
        // Both exports are counted under the code "0110", not under separate codes.
        EXPECT_EQ(registro_de("0110").Quantidade, 1);
        EXPECT_EQ(registro_de("0110").Erros, 1);
    }
}

// Three values give a line with three fields after the code, with no trailing empty fifth field.
TEST_F(Bloco0, Registro0110SemCampo05EscreveTresCampos) {
    EXPECT_EQ(chama(R0110_SEM_CAMPO05, {"2", "1", "1"}), 0);
    EXPECT_EQ(tributal(), crlf({"|0110|2|1|1|"}));
    // A valid call records nothing, so erro.txt is not created.
    EXPECT_FALSE(existe(saida / "erro.txt"));
}

// Non-cumulative incidence with proportional apportionment calls for 0111.
TEST_F(Bloco0, Registro0110ExigeO0111) {
    // Per case: the export used, its values, and whether 0111 must become mandatory.
    struct {
        const Registro *registro;
        Valores valores;
        bool exige;
    } const casos[] = {
        {&R0110, {"1", "2", "1", ""}, true},
        {&R0110_SEM_CAMPO05, {"1", "2", "1"}, true},
        {&R0110, {"1", "1", "1", ""}, false},
        {&R0110, {"3", "2", "1", ""}, false},
        {&R0110, {"2", "2", "1", "9"}, false},
    };
    // reinicia clears the 0111 flag between cases, so a case expecting false is not affected by an
    // earlier true.
    for (const auto &c : casos) {
        reinicia();
        // The first two values are streamed on failure because they identify the case.
        ASSERT_EQ(chama(*c.registro, c.valores), 0) << c.valores[0] << c.valores[1];
        // Only the first two cases, where the first two values are "1" and "2", raise the flag,
        // whichever export is used. "1","1", "3","2" and "2","2" with fifth value "9" all leave it
        // unraised.
        EXPECT_EQ(registro_de("0111").Obrigatorio, c.exige) << c.valores[0] << c.valores[1];
    }
}

// ---------------------------------------------------------------------------------------
// Checks kept although they can never fire.

TEST_F(Bloco0, VerificacoesInertesNaoRejeitam) {
    // 0100: the mandatory-name test sees field 3 with its "|", never empty.
    EXPECT_EQ(chama(R0100, {"", "12345678909", "", "", "01310100", "", "", "", "", "", "", "", "3550308"}), 0);
    // 0140: any state registration is accepted for any state.
    EXPECT_EQ(chama(R0140, {"E", "F", "", "SP", "QUALQUER 123", "3550308", "", ""}), 0);
    // Both calls were accepted with no observation, so nothing was logged.
    EXPECT_FALSE(existe(saida / "erro.txt"));
}

// ---------------------------------------------------------------------------------------
// Record 0150 in erro.txt: which identifier is traced.

constexpr std::size_t L0150 = 61;

// Trace lines shared by the 0150 tests before the identifier: a blank line, the record heading,
// then the code, name and country lines.
std::string rastro_0150_comum_antes() {
    return crlf({"", "REGISTRO 0150", rastro("Código de identificação do participante:", L0150, "P1", "P1|"),
                 rastro("Nome pessoal ou empresarial:", L0150, "NOME", "NOME|"),
                 rastro("Código do país do participante:", L0150, "1058", "1058|")});
}
// Trace lines shared after the identifier, from the state registration to the neighborhood, all
// with the values the 0150 tests pass.
std::string rastro_0150_comum_depois() {
    return crlf({rastro("Inscrição Estadual do participante:", L0150, "", "|"),
                 rastro("Código do município:", L0150, "3550308", "3550308|"),
                 rastro("Número de inscrição na Suframa:", L0150, "", "|"),
                 rastro("Logradouro e endereço do imóvel:", L0150, "", "|"),
                 rastro("Número do imóvel:", L0150, "", "|"),
                 rastro("Dados complementares do endereço:", L0150, "", "|"),
                 rastro("Bairro em que o imóvel está situado:", L0150, "", "|")});
}

// With country "1058" and both identifiers empty, the rejection traces the CNPJ line with an empty
// value; no CPF line appears.
TEST_F(Bloco0, Registro0150SemIdentificadorRastreiaOCNPJVazio) {
    EXPECT_EQ(chama(R0150, {"P1", "NOME", "1058", "", "", "", "3550308", "", "", "", "", ""}), -1);
    // The message number here is -1, against the -2 of the CPF rejections in kRejeitados.
    EXPECT_EQ(erro(), rastro_0150_comum_antes() + crlf({rastro("CNPJ do participante:", L0150, "", "|")}) +
                          rastro_0150_comum_depois() + crlf({"", "\tErro(s) do Registro:", "\t  -1   CNPJ Inválido : |"}));
}

// Both identifiers are given: the CNPJ is written and the CPF is left out of the line, and this is
// logged as an observation, not an error.
TEST_F(Bloco0, Registro0150ComCNPJECPFDescartaOCPF) {
    EXPECT_EQ(chama(R0150, {"P1", "NOME", "1058", "12.345.678/0001-95", "123.456.789-09", "", "3550308", "", "", "",
                            "", ""}),
              0);
    // The CNPJ is written without punctuation and field 5, the CPF, is empty.
    EXPECT_EQ(tributal(), crlf({"|0150|P1|NOME|1058|12345678000195|||3550308||||||"}));
    // rotulo builds the CPF label once, since it appears both on the trace line and on the
    // observation line.
    const std::string cpf = rotulo("CPF do participante na unidade da federação do destinatário:", L0150);
    // The CPF trace line shows the raw "123.456.789-09" becoming "12345678909" before the
    // observation records that it was discarded.
    EXPECT_EQ(erro(), rastro_0150_comum_antes() +
                          crlf({rastro("CNPJ do participante:", L0150, "12.345.678/0001-95", "12345678000195|"),
                                "\t" + cpf + "\t123.456.789-09 -> 12345678909|"}) +
                          rastro_0150_comum_depois() +
                          crlf({"", "\tObservação do Registro:",
                                "\t  " + cpf + "\tCPF descartado: o participante tem CNPJ - Passado: 12345678909|"}));
    // The discarded CPF counts as one observation, and the record is still counted as written.
    EXPECT_EQ(registro_de("0150").Observacoes, 1);
    EXPECT_EQ(registro_de("0150").Quantidade, 1);
}

// ---------------------------------------------------------------------------------------
// Order of the file and effects.

TEST_F(Bloco0, Registro0035ObservaQuebraDeSequencia) {
    // 0100 is written first so that the following 0035 is preceded by a different record.
    ASSERT_EQ(chama(R0100, {"", "12345678909", "", "", "01310100", "", "", "", "", "", "", "", "3550308"}), 0);
    // 0100 is the entry right after 0035: not examined.
    ASSERT_EQ(chama(R0035, {"SCP1", "", ""}), 0);
    // The first 0035 produced no observation, so no log file exists yet.
    EXPECT_FALSE(existe(saida / "erro.txt"));

    // After 0110, the second 0035 is out of order and gets an observation, but is still accepted.
    ASSERT_EQ(chama(R0110, {"1", "1", "1", ""}), 0);
    ASSERT_EQ(chama(R0035, {"SCP2", "", ""}), 0);
    // L is the value passed to every rastro call of this 0035 trace.
    constexpr std::size_t L = 148;
    // The heading of this trace begins with a space, " REGISTRO 0035", unlike the "REGISTRO 0000"
    // and "REGISTRO 0150" headings.
    EXPECT_EQ(erro(), crlf({"", " REGISTRO 0035", rastro("Identificação da SCP", L, "SCP2", "SCP2|"),
                            rastro("Descrição da SCP", L, "", "|"), rastro("Informação Complementar", L, "", "|"), "",
                            "\tObservação do Registro:",
                            "\t  \tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."}));
    // Both 0035 calls were written, and only the second was observed.
    EXPECT_EQ(registro_de("0035").Quantidade, 2);
    EXPECT_EQ(registro_de("0035").Observacoes, 1);
}

TEST_F(Bloco0, Registro0120e0145ObservamQuebraDeSequencia) {
    // Writing 0190 first puts both 0120 and 0145 after it, and each is accepted with one
    // observation.
    ASSERT_EQ(chama(R0190, {"UN", "UNIDADE"}), 0);
    EXPECT_EQ(chama(R0120, {"012012", ""}), 0);
    EXPECT_EQ(chama(R0145, {"1", "", "", "", ""}), 0);
    EXPECT_EQ(registro_de("0120").Observacoes, 1);
    EXPECT_EQ(registro_de("0145").Observacoes, 1);
}

// Record 0145 calls for block P, whether or not it is ever written.
TEST_F(Bloco0, Registro0145ExigeOBlocoP) {
    // These four codes must all be mandatory after one accepted 0145.
    const char *const bloco_p[] = {"P001", "P010", "P100", "P990"};
    EXPECT_FALSE(registro_de("P010").Obrigatorio);
    EXPECT_FALSE(registro_de("P100").Obrigatorio);
    // A first field of "9" rejects the call, and a rejected 0145 must not raise the block P flags.
    ASSERT_EQ(chama(R0145, {"9", "", "", "", ""}), -1);
    EXPECT_FALSE(registro_de("P010").Obrigatorio);
    // An accepted call raises them, even though no block P record is ever written in this test.
    ASSERT_EQ(chama(R0145, {"2", "100,00", "", "", ""}), 0);
    for (const char *codigo : bloco_p) EXPECT_TRUE(registro_de(codigo).Obrigatorio) << codigo;
}

}  // namespace
}  // namespace escrivex::teste
