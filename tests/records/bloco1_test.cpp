// Block 1 (1010 to 1900): the lines its records write, the messages that reject them,
// the flags that the credit and contribution records raise, the order check of 1050
// and the records that share their fields with a twin.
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

// Values that every check of their record accepts, with the minimal tables.
const Valores k1010 = {"00012345620124013400", "SECAO JUDICIARIA DO DF", "01", "01", "SUSPENSAO DA EXIGIBILIDADE",
                       "15/03/2012"};
// Punctuated values such as "1.000,00" and "02/07/2012" are written as "1000,00" and "02072012";
// the other values pass through unchanged.
const Valores k1011 = {"C100",    "35120712345678000195550010000001231000001234", "FORN01", "ITEM01", "02/07/2012",
                       "1.000,00", "01",     "1000,00", "1,6500", "16,50", "01",      "1000,00", "7,6000",
                       "76,00",   "07",      "1000,00", "0",      "0",     "07",      "1000,00", "0",
                       "0",       "3.1.01",  "CC01",    "VENDA SUSPENSA"};
const Valores k1020 = {"00012345620124013400", "01", "20/03/2012"};
// Field 2, "41", is the adjustment nature code tested on its own below. Field 3 is a punctuated
// CNPJ that is written as "12345678000195".
const Valores k1050 = {"31/07/2012", "41", "12.345.678/0001-95", "100,00", "100,00", "0", "0", "0", "0",
                       "0",          "0",  "0",                  "0",      "0",      "0", "01", "", ""};
const Valores k1100 = {"06/2012", "02", "12345678000195", "101", "1.000,00", "0", "1000,00", "0", "0",
                       "0",       "1000,00", "500,00", "0", "0", "0", "0", "500,00"};
const Valores k1101 = {"FORN01", "ITEM01", "55", "1", "", "123", "15/06/2012",
                       "35120612345678000195550010000001231000001234", "1.000,00", "1102", "01", "0", "50",
                       "1000,00", "1,6500", "16,50", "3.1.01", "", "CREDITO EXTEMPORANEO", "06/2012",
                       "12345678000195"};
const Valores k1102 = {"10,00", "5,00", "1,50"};
const Valores k1200 = {"05/2012", "01", "100,00", "0", "100,00", "0", "100,00", "2,00", "1,00", "25/07/2012"};
const Valores k1210 = {"12.345.678/0001-95", "01", "CLI01", "10/05/2012", "1000,00", "1000,00", "1,6500", "16,50",
                       "3.1.01", ""};
const Valores k1220 = {"04/2012", "01", "101", "10,00"};
const Valores k1300 = {"01", "06/2012", "100,00", "50,00", "0", "0", "50,00"};
const Valores k1500 = {"06/2012", "02", "12345678000195", "101", "4.600,00", "0", "4600,00", "0", "0",
                       "0",       "4600,00", "2300,00", "0", "0", "0", "0", "2300,00"};
const Valores k1501 = {"FORN01", "ITEM01", "55", "1", "", "123", "15/06/2012",
                       "35120612345678000195550010000001231000001234", "1.000,00", "1102", "01", "0", "50",
                       "1000,00", "7,6000", "76,00", "3.1.01", "", "CREDITO EXTEMPORANEO", "06/2012",
                       "12345678000195"};
const Valores k1502 = {"50,00", "20,00", "6,00"};
const Valores k1600 = {"05/2012", "01", "460,00", "0", "460,00", "0", "460,00", "9,20", "4,60", "25/07/2012"};
const Valores k1610 = {"12.345.678/0001-95", "01", "CLI01", "10/05/2012", "1000,00", "1000,00", "7,6000", "76,00",
                       "3.1.01", ""};
const Valores k1620 = {"04/2012", "01", "101", "46,00"};
const Valores k1700 = {"01", "06/2012", "460,00", "230,00", "0", "0", "230,00"};
const Valores k1800 = {"EMPREENDIMENTO A", "10.000,00", "100,00", "10000,00", "4,00", "400,00", "20/07/2012", "4095"};
// Process number and origin indicator "1". Origin "2" is the value rejected later.
const Valores k1809 = {"0001234-56.2012", "1"};
const Valores k1900 = {"12345678000195", "55", "1", "", "00", "5.000,00", "10", "01", "01", "5102", "", ""};

// Holds a pointer to one of the namespace-scope k-constants rather than a copy, so those constants
// must outlive kAmostras.
struct Amostra {
    // Its codigo is streamed on failure and names the record in the twin and order tests.
    const Registro *registro;
    const Valores *valores;
    // Expected written line, with no line ending; it is compared against linhas(tributal())
    // entries.
    std::string_view linha;
};

// The block in file order, every call valid and free of observations.
const Amostra kAmostras[] = {
    {&R1010, &k1010, "|1010|00012345620124013400|SECAO JUDICIARIA DO DF|01|01|SUSPENSAO DA EXIGIBILIDADE|15032012|"},
    {&R1011, &k1011,
     "|1011|C100|35120712345678000195550010000001231000001234|FORN01|ITEM01|02072012|1000,00|01|1000,00|1,6500|"
     "16,50|01|1000,00|7,6000|76,00|07|1000,00|0|0|07|1000,00|0|0|3.1.01|CC01|VENDA SUSPENSA|"},
    {&R1020, &k1020, "|1020|00012345620124013400|01|20032012|"},
    {&R1050, &k1050, "|1050|31072012|41|12345678000195|100,00|100,00|0|0|0|0|0|0|0|0|0|0|01|||"},
    {&R1100, &k1100, "|1100|062012|02|12345678000195|101|1000,00|0|1000,00|0|0|0|1000,00|500,00|0|0|0|0|500,00|"},
    {&R1101, &k1101,
     "|1101|FORN01|ITEM01|55|1||123|15062012|35120612345678000195550010000001231000001234|1000,00|1102|01|0|50|"
     "1000,00|1,6500|16,50|3.1.01||CREDITO EXTEMPORANEO|062012|12345678000195|"},
    {&R1102, &k1102, "|1102|10,00|5,00|1,50|"},
    {&R1200, &k1200, "|1200|052012|01|100,00|0|100,00|0|100,00|2,00|1,00|25072012|"},
    {&R1210, &k1210, "|1210|12345678000195|01|CLI01|10052012|1000,00|1000,00|1,6500|16,50|3.1.01||"},
    {&R1220, &k1220, "|1220|042012|01|101|10,00|"},
    {&R1300, &k1300, "|1300|01|062012|100,00|50,00|0|0|50,00|"},
    {&R1500, &k1500,
     "|1500|062012|02|12345678000195|101|4600,00|0|4600,00|0|0|0|4600,00|2300,00|0|0|0|0|2300,00|"},
    {&R1501, &k1501,
     "|1501|FORN01|ITEM01|55|1||123|15062012|35120612345678000195550010000001231000001234|1000,00|1102|01|0|50|"
     "1000,00|7,6000|76,00|3.1.01||CREDITO EXTEMPORANEO|062012|12345678000195|"},
    {&R1502, &k1502, "|1502|50,00|20,00|6,00|"},
    {&R1600, &k1600, "|1600|052012|01|460,00|0|460,00|0|460,00|9,20|4,60|25072012|"},
    {&R1610, &k1610, "|1610|12345678000195|01|CLI01|10052012|1000,00|1000,00|7,6000|76,00|3.1.01||"},
    {&R1620, &k1620, "|1620|042012|01|101|46,00|"},
    {&R1700, &k1700, "|1700|01|062012|460,00|230,00|0|0|230,00|"},
    {&R1800, &k1800, "|1800|EMPREENDIMENTO A|10000,00|100,00|10000,00|4,00|400,00|20072012|4095|"},
    {&R1809, &k1809, "|1809|0001234-56.2012|1|"},
    {&R1900, &k1900, "|1900|12345678000195|55|1||00|5000,00|10|01|01|5102|||"},
};

using Bloco1 = ComGeracao;

// Every sample is accepted in order in one fixture. The written lines must equal the sample lines
// one for one, with no erro.txt and nothing outside the layout.
TEST_F(Bloco1, escreve_o_bloco_em_ordem_sem_diagnostico) {
    std::vector<std::string> esperadas;
    for (const Amostra &a : kAmostras) {
        EXPECT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;
        esperadas.emplace_back(a.linha);
    }
    EXPECT_EQ(linhas(tributal()), esperadas);
    // erro() is streamed on failure so the unexpected log contents are shown.
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
    EXPECT_EQ(fora_do_leiaute(tributal()), std::vector<std::string>{});
}

// rotulos_fora_da_largura checks the samples' labels; the two entries in proprias are passed
// alongside, and nothing may be reported.
TEST_F(Bloco1, rotulos_guardados_na_largura_do_registro_salvo_os_proprios) {
    // Each entry pairs a record code and a number with a further number; only these two records,
    // 1011 and 1600, are listed.
    const LargurasProprias proprias = {{{"1011", 15}, 122}, {{"1600", 4}, 75}};
    EXPECT_EQ(rotulos_fora_da_largura(kAmostras, proprias), std::vector<std::string>{});
}

// Each case changes chosen fields of a valid set with com, expects exactly the listed messages in
// order, and expects nothing written.
TEST_F(Bloco1, rejeita_com_as_mensagens_em_ordem) {
    // February has no 31st, so this date is invalid in any format. For 1010, 1200 and 1600 the
    // expected lists still hold no date message.
    const std::string data_invalida = "31/02/2012";
    // Per case: the record, the altered values and the ordered message list that rejeicao must
    // return.
    const struct {
        const Registro *registro;
        Valores valores;
        std::vector<std::string> mensagens;
    } casos[] = {
        {&R1010,
         com(k1010, {{4, "09"}, {6, data_invalida}}),
         {"-1   Indicador da Natureza da Ação Judicial inválido: 09|"}},
        {&R1011,
         com(k1011, {{5, data_invalida}, {7, "10"}, {11, "10"}, {15, "10"}, {19, "10"}}),
         {"-1   Data da Operação Inválida (AAAAMMDD) : |",
          "-2   Código da Situação Tributária conforme escrituração, referente ao PIS/PASEP inválido: 10|",
          "-3   Código da Situação Tributária conforme escrituração, referente a COFINS inválido: 10|",
          "-4   Código da Situação Tributária conforme decisão judicial, referente ao PIS/PASEP inválido: 10|",
          "-5   Código da Situação Tributária conforme decisão judicial, referente a COFINS inválido: 10|"}},
        {&R1020,
         com(k1020, {{2, "09"}, {3, data_invalida}}),
         {"-1   Indicador da Natureza da Ação Judicial inválido: 09|",
          "-2   Data da Sentença/Decisão Judicial Inválida (AAAAMMDD) : |"}},
        {&R1050,
         com(k1050, {{1, data_invalida}, {2, "03"}, {3, "12345678000194"}, {16, "04"}}),
         {"-1   Data de referência do ajuste Inválida (DDMMAAAA) : |",
          "-2  Indicador de tipo de atividade Inválido :: 03|", "-3   CNPJ Inválido : 12345678000194|",
          "-4   Indicador de apropriação do ajuste Inválido :: 04|"}},
        {&R1100,
         com(k1100, {{2, "03"}, {3, "12345678000194"}, {4, "110"}}),
         {"-1   Indicador da origem do crédito inválido 03|",
          "-2   CNPJ da pessoa jurídica cedente do crédito Inválido  : 12345678000194|",
          "-3   Código do Tipo do Crédito inválido 110|"}},
        {&R1101,
         com(k1101, {{3, "99"}, {7, data_invalida}, {10, "5999"}, {13, "10"}, {21, "12345678000194"}}),
         {"-1   Codigo do modelo do documento fiscal 4.1.1 inválido: 99|", "-2   Data da Operação Inválida (AAAAMMDD) : |",
          "-3   Código fiscal de operação e prestação inválido: 5999|",
          "-6   Código da Situação Tributária referente ao PIS/PASEP inválido : 10|",
          "-7   CNPJ inválido: 12345678000194|"}},
        {&R1200,
         com(k1200, {{2, "05"}, {10, data_invalida}}),
         {"-2   Natureza da Contribuição a Recolher Inválida  : 05|"}},
        {&R1210,
         com(k1210, {{1, "12345678000194"}, {2, "10"}, {4, data_invalida}}),
         {"-1   CNPJ inválido: 12345678000194|",
          "-2   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-3   Data da Operação Inválida (DDMMAAAA): |"}},
        {&R1220,
         com(k1220, {{2, "03"}, {3, "110"}}),
         {"-1   Indicador da origem do crédito Inválido : 03|", "-2   Código do Tipo do Crédito Inválido : 110|"}},
        {&R1300, com(k1300, {{1, "06"}}), {"-1   Indicador de Natureza da Retenção na Fonte inválido 06|"}},
        {&R1500,
         com(k1500, {{2, "03"}, {4, "110"}}),
         {"-1   Indicador da origem do crédito Inválida (DDMMAAAA) : 03|",
          "-2   Código do Tipo do Crédito Inválida (DDMMAAAA) : 110|"}},
        {&R1501,
         com(k1501, {{3, "99"}, {7, data_invalida}, {10, "5999"}, {13, "10"}, {21, "12345678000194"}}),
         {"-1   Codigo do modelo do documento fiscal 4.1.1 inválido: 99|", "-2   Data da Operação Inválida (AAAAMMDD) : |",
          "-3   Código fiscal de operação e prestação inválido: 5999|",
          "-6   Código da Situação Tributária referente a COFINS inválido : 10|", "-7   CNPJ inválido: 12345678000194|"}},
        {&R1600,
         com(k1600, {{2, "05"}, {10, data_invalida}}),
         {"-2   Natureza da Contribuição a Recolher Inválida  : 05|"}},
        {&R1610,
         com(k1610, {{1, "12345678000194"}, {2, "10"}, {4, data_invalida}}),
         {"-1   CNPJ inválido: 12345678000194|", "-2   Código da Situação Tributária referente a COFINS inválido: 10|",
          "-3   Data da Operação Inválida (DDMMAAAA): |"}},
        {&R1809, com(k1809, {{2, "2"}}), {"-2   Indicador da origem do processo inválido: 2|"}},
        {&R1900,
         com(k1900, {{1, "12345678000194"}, {2, "99"}, {5, "01"}, {8, "10"}, {9, "10"}, {10, "5999"}}),
         {"-1   CNPJ Inválido : 12345678000194|", "-2   Codigo do modelo do documento fiscal 4.1.1 inválido: 99|",
          "-3   Código da situação do documento fiscal inválido: 01|",
          "-4   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-5   Código da Situação Tributária referente ao COFINS inválido: 10|", "-6   Numero de CFOP inválido: 5999|"}},
    };
    for (const auto &c : casos) {
        // rejeicao returns the messages of a rejected call, so a comparison of vectors checks both
        // the text and the order.
        EXPECT_EQ(rejeicao(*c.registro, c.valores), c.mensagens) << c.registro->codigo;
        // A rejected call leaves the record's count at 0.
        EXPECT_EQ(registro_de(c.registro->codigo).Quantidade, 0) << c.registro->codigo;
    }
    // Since every case was rejected, no line may have been written at all.
    EXPECT_EQ(tributal(), "");
}

// The nature of a base adjustment is a code of its own table (01, 02, 21, 41, 42), and
// the CNPJ of 1050 and 1900 may be left empty.
TEST_F(Bloco1, ajuste_da_base_e_cnpj_opcional) {
    // Both "01" and the single digit "1" are accepted for field 2, along with 02, 21, 41 and 42.
    for (const char *codigo : {"01", "1", "02", "21", "41", "42"})
        EXPECT_EQ(chama(R1050, com(k1050, {{2, codigo}})), 0) << codigo;
    // Each rejected code is echoed in the message, for example "…Inválido :: 03|".
    for (const char *codigo : {"0", "03", "99", "AB"})
        EXPECT_EQ(rejeicao(R1050, com(k1050, {{2, codigo}})),
                  std::vector<std::string>{"-2  Indicador de tipo de atividade Inválido :: " + std::string(codigo) + "|"})
            << codigo;
    // An empty field 3 CNPJ of 1050 is accepted.
    EXPECT_EQ(chama(R1050, com(k1050, {{3, ""}})), 0);
    // An empty CNPJ in field 1 of 1900 is accepted and written as an empty field right after the
    // code.
    EXPECT_EQ(chama(R1900, com(k1900, {{1, ""}})), 0);
    EXPECT_EQ(linhas(tributal()).back(), "|1900||55|1||00|5000,00|10|01|01|5102|||");
}

// 1809 points to one or more processes: every valid call is written.
TEST_F(Bloco1, R1809_escreve_cada_processo) {
    // Calls are not deduplicated: repeating k1809 writes a third line identical to the first.
    EXPECT_EQ(chama(R1809, k1809), 0);
    EXPECT_EQ(chama(R1809, {"0009876-54.2012", "3"}), 0);
    EXPECT_EQ(chama(R1809, k1809), 0);
    EXPECT_EQ(tributal(), crlf({"|1809|0001234-56.2012|1|", "|1809|0009876-54.2012|3|", "|1809|0001234-56.2012|1|"}));
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
}

// A rejected process reference: its trace, its message and the overflow of its number.
TEST_F(Bloco1, R1809_rejeitado_registra_rastro_erro_e_observacao) {
    // The 24-character process number overflows, and origin "2" is invalid. The call is rejected,
    // and both the error and the overflow observation are logged.
    EXPECT_EQ(chama(R1809, {"PROCESSO-0001/2012-ABCDE", "2"}), -1);
    // L is passed to both rotulo calls, so the two labels of this trace share it.
    constexpr std::size_t L = 110;
    // The label is kept because it appears on the trace line and again on the overflow
    // observation.
    const std::string numero = rotulo("Identificação do processo ou ato concessório", L);
    // The trace shows truncation to 20 characters: "PROCESSO-0001/2012-A" is the first 20 of the
    // 24, and the trailing "BCDE" is dropped.
    EXPECT_EQ(erro(), crlf({"", " REGISTRO 1809", "\t" + numero + "\tPROCESSO-0001/2012-ABCDE -> PROCESSO-0001/2012-A|",
                            "\t" + rotulo("Indicador da origem do processo: 1 - Justiça Federal; 3 - Secretaria da "
                                          "Receita Federal do Brasil 9 - Outros.",
                                          L) +
                                "\t2 -> 2|",
                            "", "\tErro(s) do Registro:", "\t  -2   Indicador da origem do processo inválido: 2|", "",
                            "\tObservação do Registro:",
                            "\t  " + numero + "\tQuantidade de caracteres maior que o permitido - Permitido: 20; "
                                              "Passados: 24"}));
}

// 1050 checks the order of the file from the second entry after its own: 1100, right
// after it, is not examined.
TEST_F(Bloco1, R1050_observa_quebra_de_sequencia) {
    // Per case: the record written before 1050, its valid values, and whether 1050 must be
    // observed.
    const struct {
        const Registro *anterior;
        const Valores *valores;
        bool observado;
    } casos[] = {{&R1100, &k1100, false}, {&R1101, &k1101, true}, {&R1900, &k1900, true}};
    // Each case resets, so 1050 follows only its own preceding record.
    for (const auto &c : casos) {
        reinicia();
        ASSERT_EQ(chama(*c.anterior, *c.valores), 0);
        // An order break is an observation, not an error, so 1050 is accepted in every case.
        EXPECT_EQ(chama(R1050, k1050), 0) << c.anterior->codigo;
        EXPECT_EQ(registro_de("1050").Quantidade, 1) << c.anterior->codigo;
        EXPECT_EQ(registro_de("1050").Observacoes, c.observado ? 1 : 0) << c.anterior->codigo;
        // The observation must be exactly kQuebraDeSequencia; an unobserved call has no
        // observations.
        EXPECT_EQ(ultima_chamada().observacoes,
                  c.observado ? std::vector<std::string>{std::string(kQuebraDeSequencia)} : std::vector<std::string>{})
            << c.anterior->codigo;
    }
}

// 1620 and 1700 are 1220 and 1300 under their own codes: the same lines, traces and
// messages but for the code.
TEST_F(Bloco1, gemeos_diferem_so_no_codigo) {
    // Pairs each record with its twin, using one valid and one invalid value set shared by both.
    const struct {
        const Registro *original, *gemeo;
        Valores valido, invalido;
    } pares[] = {
        {&R1220, &R1620, k1220, com(k1220, {{1, "04/20120"}, {2, "03"}, {3, "110"}})},
        {&R1300, &R1700, k1300, com(k1300, {{1, "06"}, {2, "06/20120"}})},
    };
    for (const auto &p : pares) {
        // Rewrites every occurrence of the original's code with the twin's. Both codes have four
        // characters, so i advances by 4 past each replacement.
        const auto como_gemeo = [&](std::string texto) {
            for (std::size_t i = 0; (i = texto.find(p.original->codigo, i)) != std::string::npos; i += 4)
                texto.replace(i, 4, p.gemeo->codigo);
            return texto;
        };
        // The original and then the twin write the same values in succession, so their lines end
        // the output in that order.
        ASSERT_EQ(chama(*p.original, p.valido), 0);
        ASSERT_EQ(chama(*p.gemeo, p.valido), 0);
        const std::vector<std::string> escritas = linhas(tributal());
        // The original's line, recoded, must equal the twin's line exactly.
        EXPECT_EQ(como_gemeo(escritas[escritas.size() - 2]), escritas.back());

        // erro() grows with each logged call, so the text past the earlier size is what one call
        // added.
        std::size_t antes = erro().size();
        ASSERT_EQ(chama(*p.original, p.invalido), -1);
        // Taken before the twin's call, so it holds only the original's trace and messages.
        const std::string do_original = erro().substr(antes);
        antes = erro().size();
        ASSERT_EQ(chama(*p.gemeo, p.invalido), -1);
        // Recoded, the original's log must match the twin's byte for byte.
        EXPECT_EQ(como_gemeo(do_original), erro().substr(antes));
        // A period of "04/20120" or "06/20120" keeps 7 digits once the "/" is dropped, for example
        // "0420120". Both logs therefore carry an overflow observation with "Passados: 7".
        EXPECT_NE(do_original.find("Passados: 7"), std::string::npos) << do_original;
    }
}

// 1210 identifies its establishment by a CNPJ, kept as digits like every numeric field.
TEST_F(Bloco1, R1210_cnpj_numerico) {
    // Spaces and punctuation are removed, so " 12.345.678/0001-95 " is accepted and written as
    // "12345678000195".
    EXPECT_EQ(chama(R1210, com(k1210, {{1, " 12.345.678/0001-95 "}})), 0);
    // The same normalization applies before the check digit test, so "…-94" is reported as
    // "12345678000194".
    EXPECT_EQ(rejeicao(R1210, com(k1210, {{1, "12.345.678/0001-94"}})),
              std::vector<std::string>{"-1   CNPJ inválido: 12345678000194|"});
    // The first line is the accepted call's line; the rejected call wrote nothing.
    EXPECT_EQ(linhas(tributal()).front(), "|1210|12345678000195|01|CLI01|10052012|1000,00|1000,00|1,6500|16,50|3.1.01||");
}

using EfeitosBloco1 = ComEfeitos;

// confere_efeitos runs the CasoEfeito of the current parameter; the case's list holds the codes
// whose flags its call must raise.
TEST_P(EfeitosBloco1, levanta_so_os_obrigatorios_do_registro) { confere_efeitos(); }

// An extemporaneous credit is one whose value
// (field 6) is above zero as a number; a credit document calls for its apportionment
// when its situation code is 53 to 56 or 63 to 66.
INSTANTIATE_TEST_SUITE_P(
    Bloco1, EfeitosBloco1,
    ::testing::Values(CasoEfeito{"R1100_150", &R1100, com(k1100, {{6, "150"}}), {"1101"}},
                      CasoEfeito{"R1100_0_01", &R1100, com(k1100, {{6, "0,01"}}), {"1101"}},
                      CasoEfeito{"R1100_0150", &R1100, com(k1100, {{6, "0150"}}), {"1101"}},
                      CasoEfeito{"R1100_0", &R1100, com(k1100, {{6, "0"}}), {}},
                      CasoEfeito{"R1100_0_00", &R1100, com(k1100, {{6, "0,00"}}), {}},
                      CasoEfeito{"R1100_vazio", &R1100, com(k1100, {{6, ""}}), {}},
                      CasoEfeito{"R1100_rejeitado", &R1100, com(k1100, {{2, "03"}, {6, "150"}}), {}, true},
                      CasoEfeito{"R1500_150", &R1500, com(k1500, {{6, "1.500,00"}}), {"1501"}},
                      CasoEfeito{"R1500_0150", &R1500, com(k1500, {{6, "0150"}}), {"1501"}},
                      CasoEfeito{"R1500_0_00", &R1500, com(k1500, {{6, "0,00"}}), {}},
                      CasoEfeito{"R1500_vazio", &R1500, com(k1500, {{6, ""}}), {}},
                      CasoEfeito{"R1500_rejeitado", &R1500, com(k1500, {{4, "110"}, {6, "150"}}), {}, true},
                      CasoEfeito{"R1101_cst53", &R1101, com(k1101, {{13, "53"}}), {"1102"}},
                      CasoEfeito{"R1101_cst56", &R1101, com(k1101, {{13, "56"}}), {"1102"}},
                      CasoEfeito{"R1101_cst63", &R1101, com(k1101, {{13, "63"}}), {"1102"}},
                      CasoEfeito{"R1101_cst66", &R1101, com(k1101, {{13, "66"}}), {"1102"}},
                      CasoEfeito{"R1101_cst50", &R1101, com(k1101, {{13, "50"}}), {}},
                      CasoEfeito{"R1101_cst60", &R1101, com(k1101, {{13, "60"}}), {}},
                      CasoEfeito{"R1101_cst67", &R1101, com(k1101, {{13, "67"}}), {}},
                      CasoEfeito{"R1101_cst99", &R1101, com(k1101, {{13, "99"}}), {}},
                      CasoEfeito{"R1101_rejeitado", &R1101, com(k1101, {{10, "5999"}, {13, "53"}}), {}, true},
                      CasoEfeito{"R1501_cst54", &R1501, com(k1501, {{13, "54"}}), {"1502"}},
                      CasoEfeito{"R1501_cst65", &R1501, com(k1501, {{13, "65"}}), {"1502"}},
                      CasoEfeito{"R1501_cst50", &R1501, com(k1501, {{13, "50"}}), {}},
                      CasoEfeito{"R1501_cst99", &R1501, com(k1501, {{13, "99"}}), {}},
                      CasoEfeito{"R1200", &R1200, k1200, {"1210"}},
                      CasoEfeito{"R1200_rejeitado", &R1200, com(k1200, {{2, "05"}}), {}, true},
                      CasoEfeito{"R1600", &R1600, k1600, {"1610"}},
                      CasoEfeito{"R1600_rejeitado", &R1600, com(k1600, {{2, "05"}}), {}, true}),
    nome_do_caso);

// Every sample other than the four records that raise flags is written. Comparing against the
// snapshot taken before shows that no flag changed.
TEST_F(Bloco1, os_demais_nao_levantam_obrigatorio) {
    // Snapshot of every mandatory flag before any call, so that only changes made by the calls are
    // checked.
    const std::vector<bool> antes = obrigatorios();
    for (const Amostra &a : kAmostras) {
        const std::string_view codigo = a.registro->codigo;
        // 1100, 1500, 1200 and 1600 raise 1101, 1501, 1210 and 1610 with these values, so they are
        // left out.
        if (codigo == "1100" || codigo == "1500" || codigo == "1200" || codigo == "1600") continue;
        ASSERT_EQ(chama(*a.registro, *a.valores), 0) << codigo;
    }
    // An empty list means no flag may differ from the snapshot.
    confere_obrigatorios(antes, {});
}

}  // namespace
}  // namespace escrivex::teste
