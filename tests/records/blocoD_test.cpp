// Block D, transport and communication services (D010 to D609): what each record
// accepts and writes, the messages that reject it, the process references that repeat,
// and erro.txt byte for byte for a rejected call.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apoio/apoio.hpp"
#include "apoio/leiaute.hpp"
#include "engine/esqueleto.hpp"
#include "engine/registro.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

using namespace catalogo;

// Values that every check of their record accepts, with the minimal tables.
const Valores kD010 = {"12345678000195"};
// Valid D100 with 22 fields. Fields 10 and 11 are dates and field 16 the freight indicator "1".
// Field 14 "1500,00" is a value, so it may be typed with a thousands point.
const Valores kD100 = {"0",       "1",       "TRANSP01", "57",     "00", "1",       "",     "4521",
                       "35120712345678000195570010000045211000045218", "01/07/2012", "02/07/2012",
                       "0",       "",        "1500,00",  "0",      "1",  "1500,00", "1500,00", "180,00",
                       "0",       "",        "3.1.02"};
// Field 1 is the nature of freight and field 3 the CST "50". D105 below has the same shape with
// the COFINS rate.
const Valores kD101 = {"0", "1500,00", "50", "03", "1500,00", "1,6500", "24,75", "3.1.02"};
const Valores kD105 = {"0", "1500,00", "50", "03", "1500,00", "7,6000", "114,00", "3.1.02"};
// Shared by all six process references: identification and origin "1".
const Valores kProcesso = {"0001234-56.2012", "1"};
// Field 1 is the model, field 2 the situation, field 7 the CFOP and field 8 the date; the
// rejection case alters all four.
const Valores kD200 = {"57", "00", "1", "", "100", "180", "5102", "01/07/2012", "12000,00", "0"};
const Valores kD201 = {"01", "12000,00", "12000,00", "1,6500", "198,00", "3.1.01"};
const Valores kD205 = {"01", "12000,00", "12000,00", "7,6000", "912,00", "3.1.01"};
// Field 1 is the model, field 6 the CFOP, field 7 the date, and fields 10 and 14 the PIS and
// COFINS CSTs.
const Valores kD300 = {"13",      "1",  "",        "1",      "500",   "5102", "01/07/2012", "2500,00", "0",
                       "01",      "2500,00", "1,6500", "41,25", "01", "2500,00", "7,6000",     "190,00",  "3.1.01"};
const Valores kD350 = {"2E",     "ECF-IF",  "BE0123456789012345678", "01/07/2012", "1",  "120", "4500",
                       "1500000,00", "3200,00", "01", "3200,00", "1,6500", "",     "",   "52,80", "01",
                       "3200,00", "7,6000", "",     "",           "243,20", "3.1.01"};
// Fields 9 and 10 are the dates; both produce the same message text when rejected.
const Valores kD500 = {"0",      "1",      "TELE01", "22", "00",     "1",     "",   "98765", "05/07/2012", "10/07/2012",
                       "350,00", "0",      "350,00", "0",  "0",      "0",     "350,00", "87,50", "",     "5,78", "26,60"};
// Field 4 is the base, a value from which only digits and the decimal comma reach the line.
const Valores kD501 = {"50", "350,00", "13", "350,00", "1,6500", "5,78", "4.1.03"};
const Valores kD505 = {"50", "350,00", "13", "350,00", "7,6000", "26,60", "4.1.03"};
// Field 2 is the municipality, written as digits only, and field 5 the one-digit revenue
// indicator.
const Valores kD600 = {"22",       "3550308", "U",        "",  "0", "1500",     "01/07/2012", "31/07/2012", "90000,00",
                       "0",        "90000,00", "0",       "0", "0", "90000,00", "22500,00",   "585,00",     "2700,00"};
// Field 1 "0101" lies in group 01 of the classification table; "0106" is rejected.
const Valores kD601 = {"0101", "90000,00", "0", "01", "90000,00", "0,6500", "585,00", "3.1.03"};
const Valores kD605 = {"0101", "90000,00", "0", "01", "90000,00", "3,0000", "2700,00", "3.1.03"};

// The records that name the process behind their parent: one shape under six codes.
const Registro *const kProcessos[] = {&RD111, &RD209, &RD309, &RD359, &RD509, &RD609};

// Like block C's sample, plus the label width every field of the record is expected to have.
struct Amostra {
    const Registro *registro;
    const Valores *valores;
    std::size_t largura;  // the stored width of its labels, as erro.txt shows them
};

// All six process references share kProcesso and the width 110, since they are one shape under six
// codes.
const Amostra kAmostras[] = {
    {&RD010, &kD010, 91},      {&RD100, &kD100, 93},      {&RD101, &kD101, 130},     {&RD105, &kD105, 130},
    {&RD111, &kProcesso, 110}, {&RD200, &kD200, 91},      {&RD201, &kD201, 130},     {&RD205, &kD205, 130},
    {&RD209, &kProcesso, 110}, {&RD300, &kD300, 83},      {&RD309, &kProcesso, 110}, {&RD350, &kD350, 76},
    {&RD359, &kProcesso, 110}, {&RD500, &kD500, 66},      {&RD501, &kD501, 85},      {&RD505, &kD505, 80},
    {&RD509, &kProcesso, 110}, {&RD600, &kD600, 98},      {&RD601, &kD601, 105},     {&RD605, &kD605, 105},
    {&RD609, &kProcesso, 110},
};

using BlocoD = ComGeracao;

// Every record writes valid values as one line of the layout's field count, logs
// nothing and makes no other record type mandatory.
TEST_F(BlocoD, cada_registro_escreve_uma_linha_do_leiaute_sem_diagnostico) {
    // Snapshot of the mandatory flags before any call. The final check compares against it to
    // prove no flag changed.
    const std::vector<bool> antes = obrigatorios();
    for (const Amostra &a : kAmostras) EXPECT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;

    const std::vector<std::string> escritas = linhas(tributal());
    ASSERT_EQ(escritas.size(), std::size(kAmostras));
    // Each line must begin with its own record's code, which also checks that lines follow call
    // order.
    for (std::size_t i = 0; i < escritas.size(); ++i)
        EXPECT_TRUE(escritas[i].starts_with("|" + std::string(kAmostras[i].registro->codigo) + "|")) << escritas[i];
    EXPECT_EQ(fora_do_leiaute(tributal()), std::vector<std::string>{});
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
    confere_obrigatorios(antes, {});
}

// erro.txt shows each label padded to its record's width; four COFINS labels of D105
// are stored three characters shorter than the rest.
TEST_F(BlocoD, rotulos_guardados_na_largura_do_registro) {
    for (const Amostra &a : kAmostras) {
        const Registro &r = *a.registro;
        // ASSERT that the sample covers every field, so the loop below checks the width of all of
        // them.
        ASSERT_EQ(r.n_parametros(), static_cast<int>(a.valores->size())) << r.codigo;
        for (int k = 1; k <= r.n_parametros(); ++k) {
            // Only D105 fields 3, 5, 6 and 7 are expected at 127 instead of the record's 130.
            const bool curto = &r == &RD105 && (k == 3 || k == 5 || k == 6 || k == 7);
            EXPECT_EQ(rotulo_armazenado(r, k).size(), curto ? 127u : a.largura) << r.codigo << " field " << k;
        }
    }
}

// Messages are compared byte for byte, including their misspellings and spacing. D601 uses two
// spaces after the number where the others use three, and a change in either breaks the test.
TEST_F(BlocoD, rejeita_com_as_mensagens_na_ordem_do_registro) {
    const struct {
        const Registro *registro;
        Valores valores;
        std::vector<std::string> mensagens;
    } casos[] = {
        {&RD010, com(kD010, {{1, "12345678000194"}}), {"-1   CNPJ inválido: 12345678000194|"}},
        // An unreadable date is written empty, and the date check rejects the empty field.
        {&RD100,
         com(kD100, {{1, "2"}, {2, "2"}, {4, "99"}, {5, "09"}, {10, "31/02/2012"}, {11, "2012-07-02"}, {16, "5"}}),
         {"-1   Data Inicial Inválida (DDMMAAAA): |",
          "-3   Indicador do tipo de frete invaido: 5|", "-4   Indicador do tipo de operação inválido: 2|",
          "-5   Indicador do emitente do documento fiscal inválido: 2|",
          "-6   Codigo do modelo do documento fiscal 4.1.1 inválido: 99|",
          "-7   Código da situação do documento fiscal 4.1.2 inválido: 09|"}},
        {&RD101,
         com(kD101, {{1, "7"}, {3, "10"}}),
         {"-1   Indicador da Natureza do Frete inválido: 7|",
          "-2   Código da Situação Tributária referente a PIS/PASEP inválido: 10|"}},
        {&RD105,
         com(kD105, {{1, "7"}, {3, "10"}}),
         {"-1   Indicador da Natureza do Frete inválido: 7|",
          "-2   Código da Situação Tributária referente a COFINS inválido: 10|"}},
        {&RD200,
         com(kD200, {{1, "99"}, {2, "09"}, {7, "5999"}, {8, "31/02/2012"}}),
         {"-1   Data Inválida (DDMMAAAA) :: |", "-2   Codigo do domodelo do documento fiscal 4.1.1 inválido: 99|",
          "-3   Código da situação do documento fiscal 4.1.2 inválido: 09|",
          "-4   Código Fiscal de Operação e Prestação inválido: 5999|"}},
        {&RD201, com(kD201, {{1, "10"}}), {"-1   Código da Situação Tributária referente a PIS/PASEP inválido: 10|"}},
        {&RD205, com(kD205, {{1, "10"}}), {"-1   Código da Situação Tributária referente a COFINS inválido: 10|"}},
        {&RD300,
         com(kD300, {{1, "99"}, {6, "5999"}, {7, "31/02/2012"}, {10, "10"}, {14, "10"}}),
         {"-1   Numero de CFOP inválido: 5999|",
          "-2   Data do dia de referência do resumo diário Inválida (DDMMAAAA) : |",
          "-3   Codigo do modelo do documento fiscal 4.1.1 inválido: 99|",
          "-4   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-5   Código da Situação Tributária referente a COFINS inválido: 10|"}},
        {&RD350,
         com(kD350, {{1, "99"}, {4, "31/02/2012"}, {10, "10"}, {16, "10"}}),
         {"-1   Codigo do modelo do documento fiscal 4.1.1 inválido: 99|",
          "-2   Data do movimento a que se refere a Redução Z Inválida (DDMMAAAA) : |",
          "-3   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-4   Código da Situação Tributária referente a COFINS inválido: 10|"}},
        // Both dates carry the same text.
        {&RD500,
         com(kD500, {{1, "2"}, {2, "2"}, {4, "99"}, {5, "09"}, {9, "31/02/2012"}, {10, "32/07/2012"}}),
         {"-1   Indicador do tipo de operação inválido: 2|",
          "-2   Indicador do emitente do documento fiscal inválido: 2|", "-3   Data Final Inválida (AAAAMMDD) : |",
          "-4   Data Final Inválida (AAAAMMDD) : |", "-5   Codigo do modelo do documento fiscal 4.1.1 inválido: 99|",
          "-6   Código da situação do documento fiscal 4.1.2 inválido: 09|"}},
        {&RD501, com(kD501, {{1, "10"}}), {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|"}},
        {&RD505, com(kD505, {{1, "10"}}), {"-1   Código da Situação Tributária referente a COFINS inválido: 10|"}},
        // The revenue indicator is one digit: a letter leaves it empty, and empty is no code.
        {&RD600,
         com(kD600, {{1, "99"}, {2, "1234567"}, {5, "X"}, {7, "31/02/2012"}, {8, "01/13/2012"}}),
         {"-1   Indicador do tipo de receita inválido : |",
          "-2   Código do modelo do documento fiscal, conforme a Tabela 4.1.1 inválido: 99|",
          "-3   Código do município dos terminais faturados, conforme a tabela IBGE inválido: 1234567|",
          "-4   Data Inicial dos documentos consolidados Inválida (AAAAMMDD) : |",
          "-5   Data Final dos documentos consolidados Inválida (AAAAMMDD) : |"}},
        // Group 01 of the service classification ends at 0105, then 0199.
        {&RD601,
         com(kD601, {{1, "0106"}, {4, "10"}}),
         {"-1  Código de classificação do item do serviço de comunicação ou de telecomunicação, Tabela 4.4.1, inválido: 0106|",
          "-2  Código da Situação Tributária referente ao PIS/PASEP inválido: 10|"}},
        {&RD605,
         com(kD605, {{1, "0106"}, {4, "10"}}),
         {"-1   Código de classificação do item do serviço de comunicação ou de telecomunicação, Tabela 4.4.1, inválido: 0106|",
          "-2   Código da Situação Tributária referente ao COFINS inválido: 10|"}},
    };
    // As in block C, a rejected call must not be counted under its code.
    for (const auto &c : casos) {
        EXPECT_EQ(rejeicao(*c.registro, c.valores), c.mensagens) << c.registro->codigo;
        EXPECT_EQ(registro_de(c.registro->codigo).Quantidade, 0) << c.registro->codigo;
    }
    // Each of the six codes rejects origin "2" with the same message number and text, because they
    // share one shape.
    for (const Registro *r : kProcessos)
        EXPECT_EQ(rejeicao(*r, com(kProcesso, {{2, "2"}})),
                  std::vector<std::string>{"-2   Indicador da origem do processo inválido: 2|"})
            << r->codigo;
    // No rejected call in this test writes a line.
    EXPECT_EQ(tributal(), "");
}

// A document may rest on several processes: each process reference is written every
// time it is called, counted under its own code.
TEST_F(BlocoD, referencias_de_processo_se_repetem) {
    // Three accepted calls per code, with origins 1, 3 and 9. Repeats are neither merged nor
    // rejected.
    for (const Registro *r : kProcessos) {
        EXPECT_EQ(chama(*r, kProcesso), 0) << r->codigo;
        EXPECT_EQ(chama(*r, {"0009876-54.2012", "3"}), 0) << r->codigo;
        EXPECT_EQ(chama(*r, {"0005555-00.2012", "9"}), 0) << r->codigo;
        EXPECT_EQ(registro_de(r->codigo).Quantidade, 3) << r->codigo;
    }
    const std::vector<std::string> escritas = linhas(tributal());
    // 6 codes × 3 calls = 18 lines, grouped by code in kProcessos order.
    ASSERT_EQ(escritas.size(), 3 * std::size(kProcessos));
    // Index 0 is D111's first call, index 4 is D209's second call (D209 occupies 3 to 5), and
    // index 17 is D609's third call.
    EXPECT_EQ(escritas[0], "|D111|0001234-56.2012|1|");
    EXPECT_EQ(escritas[4], "|D209|0009876-54.2012|3|");
    EXPECT_EQ(escritas[17], "|D609|0005555-00.2012|9|");
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
}

// What reaches the line: dates as DDMMYYYY, account codes as typed, values as numbers.
TEST_F(BlocoD, valores_gravados) {
    // Each row gives the input and the one line it must produce.
    const struct {
        const Registro *registro;
        Valores valores;
        std::string linha;
    } casos[] = {
        {&RD100, com(kD100, {{10, "18/11/2008"}, {14, "1.500,00"}}),
         "|D100|0|1|TRANSP01|57|00|1||4521|35120712345678000195570010000045211000045218|18112008|02072012|0||1500,00|0|1|"
         "1500,00|1500,00|180,00|0||3.1.02|"},
        // An account code is text in every record, points included.
        {&RD350, com(kD350, {{22, "1.01.01.001"}}),
         "|D350|2E|ECF-IF|BE0123456789012345678|01072012|1|120|4500|1500000,00|3200,00|01|3200,00|1,6500|||52,80|01|"
         "3200,00|7,6000|||243,20|1.01.01.001|"},
        // The base of D501 and D505 is a value: only digits and the decimal comma are kept.
        {&RD501, com(kD501, {{4, "R$ 1.234,56"}}), "|D501|50|350,00|13|1234,56|1,6500|5,78|4.1.03|"},
        {&RD505, com(kD505, {{4, "1.234,56-"}}), "|D505|50|350,00|13|1234,56|7,6000|26,60|4.1.03|"},
        // D505 does not check its credit base code.
        {&RD505, com(kD505, {{3, "ZZ"}}), "|D505|50|350,00||350,00|7,6000|26,60|4.1.03|"},
        {&RD600, com(kD600, {{2, "35.503-08"}}),
         "|D600|22|3550308|U||0|1500|01072012|31072012|90000,00|0|90000,00|0|0|0|90000,00|22500,00|585,00|2700,00|"},
    };
    for (const auto &c : casos) {
        // Records the file size before the call, so the substring after it is exactly the new
        // line.
        const std::size_t antes = tributal().size();
        EXPECT_EQ(chama(*c.registro, c.valores), 0) << c.registro->codigo;
        // The D505 row shows a trailing minus sign is dropped from the base, and "ZZ" in its
        // credit base code is written empty without rejection.
        EXPECT_EQ(tributal().substr(antes), crlf({c.linha})) << c.registro->codigo;
    }
}

// A rejected process reference logs its own code's header with the shared labels.
TEST_F(BlocoD, erro_de_uma_referencia_de_processo_byte_a_byte) {
    // The leading space of the identification is not written: " PROC-77" becomes "PROC-77". Origin
    // "4" is not an accepted code, so the call returns -1.
    EXPECT_EQ(chama(RD309, {" PROC-77", "4"}), -1);
    // rastro builds one field line from the label, the width 110, the input and the written value.
    // The header carries D309 although the labels are the ones shared by all six codes.
    EXPECT_EQ(erro(),
              crlf({
                  "",
                  " REGISTRO D309",
                  rastro("Identificação do processo ou ato concessório", 110, " PROC-77", "PROC-77|"),
                  rastro("Indicador da origem do processo: 1 - Justiça Federal; 3 - Secretaria da Receita Federal do "
                         "Brasil 9 - Outros.",
                         110, "4", "4|"),
                  "",
                  "\tErro(s) do Registro:",
                  "\t  -2   Indicador da origem do processo inválido: 4|",
              }));
    const EntradaRegistro &d309 = registro_de("D309");
    // Rejected, so D309 counts no line and one error. D111, which shares the labels, keeps its own
    // error count at 0.
    EXPECT_EQ(std::make_pair(d309.Quantidade, d309.Erros), std::make_pair(0, 1));
    EXPECT_EQ(registro_de("D111").Erros, 0);
}

}  // namespace
}  // namespace escrivex::teste
