// Block C, consolidations and coupons (C380 to C890): what each record accepts and
// rejects, the flags its lines raise, the process references written more than once
// per parent, the lines themselves and the diagnostics of erro.txt.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "apoio/apoio.hpp"
#include "apoio/leiaute.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

using namespace catalogo;

// Values that every check of their record accepts, with the minimal tables.
const Valores kC380 = {"02", "01/07/2024", "31/07/2024", "1", "250", "1500,00", "0"};
// Every tax value in these samples equals base times rate over 100, so no check finds them
// inconsistent: 1500,00 × 0,6500 / 100 = 9,75. Field numbers given to com count from 1.
const Valores kC381 = {"01", "1001", "1500,00", "1500,00", "0,6500", "", "", "9,75", ""};
// 1500,00 × 3,0000 / 100 = 45,00. Fields 6, 7 and 9 stay empty, as in kC381.
const Valores kC385 = {"01", "1001", "1500,00", "1500,00", "3,0000", "", "", "45,00", ""};
// Field 6 is the date typed DD/MM/AAAA. The normalization case shows it written as eight digits,
// e.g. "31/12/2011" becomes "31122011".
const Valores kC395 = {"02", "F001", "1", "", "4521", "15/07/2024", "320,00"};
// Both taxes share the base 320,00: 320,00 × 1,6500 / 100 = 5,28 and 320,00 × 7,6000 / 100 =
// 24,32.
const Valores kC396 = {"1001", "320,00", "0",      "01",    "50",    "320,00", "1,6500",
                       "5,28", "50",     "320,00", "7,6000", "24,32", "1.1.3.01"};
// The model "2D" is compared without regard to case. Written as "2d", it is still accepted and
// kept lowercase in the line.
const Valores kC400 = {"2D", "MP-4000 TH FI", "BE091010100011234567", "1"};
// A single date in field 1. "30/02/2024" makes the record reject it with the empty field, since
// the unreadable date is stored empty.
const Valores kC405 = {"15/07/2024", "1", "215", "8452", "1250430,55", "3120,40"};
// 3120,40 × 0,6500 / 100 = 20,2826, given rounded to two places as 20,28.
const Valores kC481 = {"01", "3120,40", "3120,40", "0,6500", "", "", "20,28", "1004", ""};
// 3120,40 × 3,0000 / 100 = 93,612, given as 93,61.
const Valores kC485 = {"01", "3120,40", "3120,40", "3,0000", "", "", "93,61", "1004", ""};
// Origin "1" is accepted. The process reference test also writes origins 9 and 3 and rejects 2.
const Valores kC489 = {"0001234-56.2024", "1"};
// Both dates and the model are checked. Each bad one adds its own message, numbered -1, -2 and -3
// in field order.
const Valores kC490 = {"01/07/2024", "31/07/2024", "2D"};
// 540,00 × 0,6500 / 100 = 3,51. Field 3 must be a CFOP that is present in cfop.res, since 5999 is
// rejected.
const Valores kC491 = {"1004", "01", "5102", "540,00", "540,00", "0,6500", "", "", "3,51", "3.1.1.01"};
// 540,00 × 3,0000 / 100 = 16,20. The trace test sets field 1 to 61 characters, which is cut to 60
// but not rejected.
const Valores kC495 = {"1004", "01", "5102", "540,00", "540,00", "3,0000", "", "", "16,20", "3.1.1.01"};
// Origin "3". Unlike C489, C509 and C609, this record numbers its origin check -1 instead of -2.
const Valores kC499 = {"0001234-56.2024", "3"};
// Fields 7 and 8 are the two dates. Two bad dates yield a single date message, which then shares
// the output with the model and situation checks.
const Valores kC500 = {"F001", "06", "00", "1", "", "123456", "05/07/2024", "08/07/2024", "850,00", "153,00",
                       "",     "14,03", "64,60", ""};
// 850,00 × 1,6500 / 100 = 14,025, given as 14,03.
const Valores kC501 = {"50", "850,00", "04", "850,00", "1,6500", "14,03", "1.1.3.01"};
// 850,00 × 7,6000 / 100 = 64,60.
const Valores kC505 = {"50", "850,00", "04", "850,00", "7,6000", "64,60", "1.1.3.01"};
// Origin "9" is accepted, while "0" is rejected with message -2.
const Valores kC509 = {"0001234-56.2024", "9"};
// 25000,00 × 1,6500 / 100 = 412,50 and 25000,00 × 7,6000 / 100 = 1900,00, matching fields 20 and
// 21.
const Valores kC600 = {"06",       "3550308", "1",        "",  "01", "120", "0", "31/07/2024", "25000,00", "0", "48000",
                       "25000,00", "0",       "0",        "0", "25000,00", "4500,00", "0", "0", "412,50", "1900,00"};
const Valores kC601 = {"01", "25000,00", "25000,00", "1,6500", "412,50", "3.1.1.02"};
const Valores kC605 = {"01", "25000,00", "25000,00", "7,6000", "1900,00", "3.1.1.02"};
const Valores kC609 = {"0001234-56.2024", "1"};
// No check of C860 is exercised here. Written, it raises no mandatory flag.
const Valores kC860 = {"59", "900004512", "20/07/2024", "1501", "1688"};
// 935,00 × 1,6500 / 100 = 15,4275, given as 15,43; 935,00 × 7,6000 / 100 = 71,06.
const Valores kC870 = {"1004",   "5102", "935,00", "0",     "01", "935,00", "1,6500",
                       "15,43",  "01",   "935,00", "7,6000", "71,06", "3.1.1.01"};
// Quantity-based taxes: 50 × 0,1500 = 7,50 and 50 × 0,6900 = 34,50.
const Valores kC880 = {"1005", "5102", "600,00", "0",      "03",   "50",      "0,1500",
                       "7,50", "03",   "50",     "0,6900", "34,50", "3.1.1.01"};
// A first field longer than 20 characters is cut to 20 in the line, as the normalization case with
// "PROCESSO-0001/2024-XYZ" shows.
const Valores kC890 = {"0001234-56.2024", "1"};

// Pairs a record with values it accepts, pointing at the file-scope constants above so the table
// needs no copies.
struct Amostra {
    const Registro *registro;
    const Valores *valores;
};

// The samples in one table, so the writing, layout and width tests all cover the same 26 records.
const Amostra kAmostras[] = {
    {&RC380, &kC380}, {&RC381, &kC381}, {&RC385, &kC385}, {&RC395, &kC395}, {&RC396, &kC396}, {&RC400, &kC400},
    {&RC405, &kC405}, {&RC481, &kC481}, {&RC485, &kC485}, {&RC489, &kC489}, {&RC490, &kC490}, {&RC491, &kC491},
    {&RC495, &kC495}, {&RC499, &kC499}, {&RC500, &kC500}, {&RC501, &kC501}, {&RC505, &kC505}, {&RC509, &kC509},
    {&RC600, &kC600}, {&RC601, &kC601}, {&RC605, &kC605}, {&RC609, &kC609}, {&RC860, &kC860}, {&RC870, &kC870},
    {&RC880, &kC880}, {&RC890, &kC890},
};

using BlocoC2 = ComGeracao;

// Each sample is written once into the same output, so the line count must equal the sample count.
// Any rejection or observation would create erro.txt.
TEST_F(BlocoC2, cada_registro_escreve_valores_validos_sem_diagnostico) {
    for (const Amostra &a : kAmostras) EXPECT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;
    EXPECT_EQ(linhas(tributal()).size(), std::size(kAmostras));
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
}

// ASSERT stops at the first rejected sample, so the layout check below only ever sees a complete
// file.
TEST_F(BlocoC2, cada_linha_tem_os_campos_do_leiaute) {
    for (const Amostra &a : kAmostras) ASSERT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;
    EXPECT_EQ(fora_do_leiaute(tributal()), std::vector<std::string>{});
}

// No label is longer than its record's width, which would shift its trace column.
TEST_F(BlocoC2, rotulos_guardados_na_largura_do_registro_salvo_os_mais_longos) {
    // Two fields keep labels at their own width, keyed by record code and field number. C380 field
    // 3 uses 62 and C495 field 1 uses 96, which the trace test reproduces byte for byte.
    const LargurasProprias mais_longos = {{{"C380", 3}, 62}, {{"C495", 1}, 96}};
    EXPECT_EQ(rotulos_fora_da_largura(kAmostras, mais_longos), std::vector<std::string>{});
}

// Each case holds one record, values that it accepts and the single line those values must
// produce.
TEST_F(BlocoC2, linhas_com_os_campos_normalizados) {
    const struct {
        const Registro *registro;
        Valores valores;
        const char *linha;
    } casos[] = {
        {&RC380, com(kC380, {{6, "1.500,00"}}), "|C380|02|01072024|31072024|1|250|1500,00|0|"},
        {&RC395, com(kC395, {{6, "31/12/2011"}}), "|C395|02|F001|1||4521|31122011|320,00|"},
        // The model is compared without regard to case and written as given.
        {&RC400, com(kC400, {{1, "2d"}}), "|C400|2d|MP-4000 TH FI|BE091010100011234567|1|"},
        {&RC600, kC600,
         "|C600|06|3550308|1||01|120|0|31072024|25000,00|0|48000|25000,00|0|0|0|25000,00|4500,00|0|0|412,50|1900,00|"},
        {&RC880, kC880, "|C880|1005|5102|600,00|0|03|50|0,1500|7,50|03|50|0,6900|34,50|3.1.1.01|"},
        {&RC890, {"PROCESSO-0001/2024-XYZ", "9"}, "|C890|PROCESSO-0001/2024-X|9|"},
    };
    // The lines of all cases build up in one output file.
    for (const auto &c : casos) {
        // The size is measured before the call, so substr keeps only the line added by this case.
        const std::size_t antes = tributal().size();
        EXPECT_EQ(chama(*c.registro, c.valores), 0) << c.registro->codigo;
        // Thousand separators are dropped and dates lose their slashes, e.g. "1.500,00" becomes
        // "1500,00".
        EXPECT_EQ(tributal().substr(antes), crlf({c.linha}));
    }
}

// Each case breaks several fields at once. The messages are expected in the record's own order and
// numbering, not in the order the fields were changed.
TEST_F(BlocoC2, rejeita_com_as_mensagens_do_registro) {
    const struct {
        const Registro *registro;
        Valores valores;
        std::vector<std::string> mensagens;
    } casos[] = {
        // Unreadable dates are written empty, and the date checks reject the empty field.
        {&RC380,
         com(kC380, {{2, "31/02/2024"}, {3, "32/07/2024"}, {1, "99"}}),
         {"-1   Data de Emissão Inicial dos Documentos Inválida (DDMMAAAA) : |",
          "-2   Data de Emissão Final dos Documentos Inválida (DDMMAAAA) : |",
          "-3   Código do modelo do documento fiscal, Tabela 4.1.1, inválido : 99|"}},
        {&RC381, com(kC381, {{1, "10"}}), {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|"}},
        {&RC385, com(kC385, {{1, "10"}}), {"-1   Código da Situação Tributária referente ao COFINS inválido: 10|"}},
        {&RC395,
         com(kC395, {{6, "31/02/2011"}, {1, "99"}}),
         {"-1   Data Inválida (DDMMAAAA) :: |", "-2   Codigo do domodelo do documento fiscal 4.1.1 inválido: 99|"}},
        {&RC396,
         com(kC396, {{5, "10"}, {9, "48"}}),
         {"-2   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-3   Código da Situação Tributária referente a COFINS inválido: 48|"}},
        {&RC400, com(kC400, {{1, "2X"}}), {"-1   Codigo do domodelo do documento fiscal 4.1.1 inválido: 2X|"}},
        {&RC405, com(kC405, {{1, "30/02/2024"}}), {"-1   Data Inválida (DDMMAAAA) : |"}},
        {&RC481, com(kC481, {{1, "57"}}), {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 57|"}},
        {&RC485, com(kC485, {{1, "57"}}), {"-1   Código da Situação Tributária referente ao COFINS inválido: 57|"}},
        {&RC489, com(kC489, {{2, "2"}}), {"-2   Indicador da origem do processo inválido: 2|"}},
        {&RC490,
         com(kC490, {{1, "00/07/2024"}, {2, "31/13/2024"}, {3, "2F"}}),
         {"-1   Data de Emissão Inicial dos Documentos Inválida (AAAAMMDD) : |",
          "-2   Data de Emissão Final dos Documentos Inválida (AAAAMMDD) : |",
          "-3   Codigo do modelo do documento fiscal 4.1.1 inválido: 2F|"}},
        // A CFOP missing from cfop.res is rejected like a malformed one.
        {&RC491,
         com(kC491, {{2, "10"}, {3, "5999"}}),
         {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-2   Código fiscal de operação e prestação  inválido 5999|"}},
        {&RC495,
         com(kC495, {{2, "10"}, {3, "6102"}}),
         {"-1   Código da Situação Tributária referente ao COFINS inválido: 10|",
          "-2   Código fiscal de operação e prestação  inválido 6102|"}},
        {&RC499, com(kC499, {{2, "2"}}), {"-1   Indicador da origem do processo inválido: 2|"}},
        {&RC500,
         com(kC500, {{7, "31/06/2024"}, {8, "31/09/2024"}, {2, "99"}, {3, "09"}}),
         {"-1   Data Inválida (DDMMAAAA) :: |",
          "-3   Codigo do domodelo do documento fiscal 4.1.1 inválido: 99|",
          "-4   Código da situação do documento fiscal 4.1.2 inválido: 09|"}},
        {&RC501, com(kC501, {{1, "10"}}), {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|"}},
        {&RC505, com(kC505, {{1, "10"}}), {"-1   Código da Situação Tributária referente a COFINS inválido: 10|"}},
        {&RC509, com(kC509, {{2, "0"}}), {"-2   Indicador da origem do processo inválido: 0|"}},
        {&RC600,
         com(kC600, {{8, "31/04/2024"}, {1, "5X"}}),
         {"-1   Data Inicial Inválida (DDMMAAAA) : |", "-2   Codigo do modelo do documento fiscal 4.1.1 inválido: 5X|"}},
        {&RC601, com(kC601, {{1, "10"}}), {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|"}},
        {&RC605, com(kC605, {{1, "10"}}), {"-1   Código da Situação Tributária referente a COFINS inválido: 10|"}},
        {&RC609, com(kC609, {{2, "A"}}), {"-2   Indicador da origem do processo inválido: A|"}},
        // The checks of C860 to C890 are numbered from -2.
        {&RC870,
         com(kC870, {{2, "5999"}, {5, "10"}, {9, "10"}}),
         {"-2   Numero de CFOP inválido: 5999|",
          "-3   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-4   Código da Situação Tributária referente ao COFINS inválido: 10|"}},
        {&RC880,
         com(kC880, {{2, "5999"}, {5, "10"}, {9, "10"}}),
         {"-2   Numero de CFOP inválido: 5999|",
          "-3   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-4   Código da Situação Tributária referente ao COFINS inválido: 10|"}},
        {&RC890, com(kC890, {{2, "2"}}), {"-2   Indicador da origem do processo inválido: 2|"}},
    };
    // Every rejection must leave the record's count at zero, whatever message list it returns.
    for (const auto &c : casos) {
        EXPECT_EQ(rejeicao(*c.registro, c.valores), c.mensagens) << c.registro->codigo;
        EXPECT_EQ(registro_de(c.registro->codigo).Quantidade, 0) << c.registro->codigo;
    }
    // No case is written, so the output stays empty.
    EXPECT_EQ(tributal(), "");
}

// A parent may refer to several processes: C489, C509 and C609 write every valid call,
// each counted apart, and a rejected call does not count.
TEST_F(BlocoC2, referencias_de_processo_sem_limite_por_arquivo) {
    // The same sequence runs on each of the three records: one rejection followed by three
    // accepted calls.
    for (const Registro *r : {&RC489, &RC509, &RC609}) {
        EXPECT_EQ(rejeicao(*r, {"PROC-A", "2"}),
                  std::vector<std::string>{"-2   Indicador da origem do processo inválido: 2|"})
            << r->codigo;
        EXPECT_EQ(chama(*r, {"PROC-B", "1"}), 0) << r->codigo;
        EXPECT_EQ(chama(*r, {"PROC-C", "9"}), 0) << r->codigo;
        EXPECT_EQ(chama(*r, {"PROC-D", "3"}), 0) << r->codigo;
        // Three writes and one rejection per record give Quantidade 3 and Erros 1, counted apart
        // for each record.
        EXPECT_EQ(std::make_pair(registro_de(r->codigo).Quantidade, registro_de(r->codigo).Erros), std::make_pair(3, 1))
            << r->codigo;
    }
    // The lines follow the call order, and PROC-A never appears because its call was rejected.
    EXPECT_EQ(tributal(), crlf({"|C489|PROC-B|1|", "|C489|PROC-C|9|", "|C489|PROC-D|3|",
                                "|C509|PROC-B|1|", "|C509|PROC-C|9|", "|C509|PROC-D|3|",
                                "|C609|PROC-B|1|", "|C609|PROC-C|9|", "|C609|PROC-D|3|"}));
}

using EfeitosBlocoC2 = ComEfeitos;

// Each case names the records whose flags its call should raise. Cases ending in true are rejected
// calls and list none.
TEST_P(EfeitosBlocoC2, levanta_so_os_obrigatorios_do_registro) { confere_efeitos(); }

// C380 calls for its details when field 6 is a number above zero, whatever its separators
// and leading zeros; zero calls for neither.
INSTANTIATE_TEST_SUITE_P(
    BlocoC2, EfeitosBlocoC2,
    ::testing::Values(CasoEfeito{"C380", &RC380, kC380, {"C381", "C385"}},
                      CasoEfeito{"C380_milhar_com_ponto", &RC380, com(kC380, {{6, "1.500,00"}}), {"C381", "C385"}},
                      CasoEfeito{"C380_centavo", &RC380, com(kC380, {{6, "0,01"}}), {"C381", "C385"}},
                      CasoEfeito{"C380_ponto_decimal", &RC380, com(kC380, {{6, "0.50"}}), {"C381", "C385"}},
                      CasoEfeito{"C380_virgula_inicial", &RC380, com(kC380, {{6, ",5"}}), {"C381", "C385"}},
                      CasoEfeito{"C380_zero_a_esquerda", &RC380, com(kC380, {{6, "05,00"}}), {"C381", "C385"}},
                      CasoEfeito{"C380_zero", &RC380, com(kC380, {{6, "0"}}), {}},
                      CasoEfeito{"C380_zero_com_decimais", &RC380, com(kC380, {{6, "0,00"}}), {}},
                      CasoEfeito{"C380_zero_com_milhar", &RC380, com(kC380, {{6, "0.000,00"}}), {}},
                      CasoEfeito{"C380_rejeitado", &RC380, com(kC380, {{1, "99"}}), {}, true},
                      CasoEfeito{"C395", &RC395, kC395, {"C396"}},
                      CasoEfeito{"C500", &RC500, kC500, {"C501", "C505"}},
                      CasoEfeito{"C500_rejeitado", &RC500, com(kC500, {{3, "09"}}), {}, true},
                      CasoEfeito{"C600", &RC600, kC600, {"C601", "C605"}},
                      CasoEfeito{"C400", &RC400, kC400, {}},
                      CasoEfeito{"C405", &RC405, kC405, {}},
                      CasoEfeito{"C490", &RC490, kC490, {}},
                      CasoEfeito{"C860", &RC860, kC860, {}}),
    nome_do_caso);

// The trace of erro.txt with the labels at their stored widths: C380 with its field 3
// shorter than the record's, C495 with its field 1 longer, and an overflow that does not
// stop the line.
TEST_F(BlocoC2, rastro_byte_a_byte) {
    // The unreadable date is stored empty and then fails the date check, so the call returns -1
    // and writes no line.
    EXPECT_EQ(chama(RC380, com(kC380, {{3, "31/02/2024"}})), -1);
    // Overflow alone is not an error: the 61-character code is cut to 60, the call returns 0 and
    // the line is written.
    EXPECT_EQ(chama(RC495, com(kC495, {{1, std::string(61, 'X')}})), 0);
    EXPECT_EQ(tributal(), crlf({"|C495|" + std::string(60, 'X') + "|01|5102|540,00|540,00|3,0000|||16,20|3.1.1.01|"}));
    // Each field is shown as the value passed, then " -> ", then the value kept. C380 field 3 has
    // a shorter label pad than its neighbours. C495 has no errors section because it only carries
    // an observation.
    EXPECT_EQ(erro(),
              crlf({
                  "",
                  " REGISTRO C380",
                  "\tCódigo do modelo do documento fiscal, conforme a Tabela 4.1.1   \t02 -> 02|",
                  "\tData de Emissão Inicial dos Documentos                          \t01072024 -> 01072024|",
                  "\tData de Emissão Final dos Documentos                          \t -> |",
                  "\tNúmero do documento fiscal inicial                              \t1 -> 1|",
                  "\tNúmero do documento fiscal final                                \t250 -> 250|",
                  "\tValor total dos documentos regulares                            \t1500,00 -> 1500,00|",
                  "\tValor total dos documentos cancelados                           \t0 -> 0|",
                  "",
                  "\tErro(s) do Registro:",
                  "\t  -2   Data de Emissão Final dos Documentos Inválida (DDMMAAAA) : |",
                  "",
                  "\tObservação do Registro:",
                  "\t  Data de Emissão Final dos Documentos                          \tData em formato não reconhecido, gravada vazia - Esperado: DD/MM/AAAA; Passado: 31/02/2024",
                  "",
                  " REGISTRO C495",
                  "\tCódigo do item (campo 02 do Registro 0200)                                                      \t" + std::string(61, 'X') + " -> " + std::string(60, 'X') + "|",
                  "\tCódigo da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4. \t01 -> 01|",
                  "\tCódigo fiscal de operação e prestação                                                       \t5102 -> 5102|",
                  "\tValor do item                                                                               \t540,00 -> 540,00|",
                  "\tValor da base de cálculo da COFINS                                                          \t540,00 -> 540,00|",
                  "\tAlíquota da COFINS (em percentual)                                                          \t3,0000 -> 3,0000|",
                  "\tQuantidade - Base de cálculo da COFINS                                                      \t -> |",
                  "\tAlíquota da COFINS (em reais)                                                               \t -> |",
                  "\tValor da COFINS                                                                             \t16,20 -> 16,20|",
                  "\tCódigo da conta analítica contábil debitada/creditada                                       \t3.1.1.01 -> 3.1.1.01|",
                  "",
                  "\tObservação do Registro:",
                  "\t  Código do item (campo 02 do Registro 0200)                                                      \tQuantidade de caracteres maior que o permitido - Permitido: 60; Passados: 61",
              }));
    // The cut C495 counts as one written line with one observation.
    EXPECT_EQ(std::make_tuple(registro_de("C495").Quantidade, registro_de("C495").Observacoes), std::make_tuple(1, 1));
}

}  // namespace
}  // namespace escrivex::teste
