// Block I, financial institutions (I010 to I399): what each record accepts and rejects,
// the order observation of I200 and I399, the lines and the diagnostics of erro.txt.
#include <string>
#include <vector>

#include "apoio/apoio.hpp"
#include "apoio/leiaute.hpp"
#include "engine/registro.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

using namespace catalogo;

// Values that every check of their record accepts.
const Valores kI010 = {"12345678000195", "01", "Banco"};
// Field 1 is the total revenue. Field 3 is reused with "1.234,56" by the numeric test.
const Valores kI100 = {"100000,00", "01",      "1000,00", "500,00",  "98500,00",   "0,6500",
                       "640,25",    "98500,00", "4,0000", "3940,00", "Intermediação"};
// Field 1 names the I100 field being detailed ("04"). Field 2 is the detail code.
const Valores kI200 = {"04", "10101", "500,00", "3.1.1.01", "Detalhe"};
const Valores kI299 = {"0001234-56.2012", "1"};
const Valores kI300 = {"7.1.3.01", "250,00", "3.1.1.02", "Complemento"};
// The origin "3" is accepted for I399, as "1" is for I299. An empty origin is rejected.
const Valores kI399 = {"0009876-54.2012", "3"};

// Same pairing as in block F: a record and the address of a static value table.
struct Amostra {
    const Registro *registro;
    const Valores *valores;
};

// The order here is the order the first test expects in the output file.
const Amostra kAmostras[] = {
    {&RI010, &kI010}, {&RI100, &kI100}, {&RI200, &kI200}, {&RI299, &kI299}, {&RI300, &kI300}, {&RI399, &kI399},
};

// The observation line logged for an out-of-order record, with the same tab and two blanks as
// other observation lines.
const std::string kQuebra = "\t  " + std::string(kQuebraDeSequencia);

using BlocoI = ComGeracao;

TEST_F(BlocoI, cada_registro_escreve_valores_validos_com_os_campos_do_leiaute) {
    // All six calls must be accepted before the output is compared line by line.
    for (const Amostra &a : kAmostras) ASSERT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
    EXPECT_EQ(tributal(), crlf({"|I010|12345678000195|01|Banco|",
                                "|I100|100000,00|01|1000,00|500,00|98500,00|0,6500|640,25|98500,00|4,0000|3940,00|"
                                "Intermediação|",
                                "|I200|04|10101|500,00|3.1.1.01|Detalhe|", "|I299|0001234-56.2012|1|",
                                "|I300|7.1.3.01|250,00|3.1.1.02|Complemento|", "|I399|0009876-54.2012|3|"}));
    EXPECT_EQ(fora_do_leiaute(tributal()), std::vector<std::string>{});
    // An empty result means no trace label of these records was reported against its width.
    EXPECT_EQ(rotulos_fora_da_largura(kAmostras), std::vector<std::string>{});
}

TEST_F(BlocoI, rejeita_com_as_mensagens_do_registro) {
    const struct {
        const Registro *registro;
        Valores valores;
        std::vector<std::string> mensagens;
    } casos[] = {
        {&RI100, com(kI100, {{2, "10"}}), {"-1  Código de Situação Tributária inválido: 10|"}},
        {&RI299, com(kI299, {{2, "2"}}), {"-1   Indicador da origem do processo inválido: 2|"}},
        {&RI399, com(kI399, {{2, ""}}), {"-1   Indicador da origem do processo inválido: |"}},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(rejeicao(*c.registro, c.valores), c.mensagens) << c.registro->codigo;
        // One rejected call per record gives Erros 1 on its entry.
        EXPECT_EQ(entrada_de(c.registro->tipo).Erros, 1) << c.registro->codigo;
    }
    // No accepted call means Tributal.txt is never created.
    EXPECT_FALSE(existe(saida / "Tributal.txt"));
}

// The trace header of I010 has no leading blank; both messages, each with its field.
TEST_F(BlocoI, I010_rejeitado_byte_a_byte) {
    // A masked CNPJ with a wrong check digit, and the indicator "1". Both are rejected, so the
    // call returns -1.
    ASSERT_EQ(chama(RI010, {"12.345.678/0001-94", "1", "Banco"}), -1);
    // Trace labels of I010 are padded to 48.
    constexpr std::size_t L = 48;
    // The trace shows the CNPJ reduced to digits ("12345678000194|"). Every field is traced even
    // though two of them failed.
    EXPECT_EQ(erro(), crlf({"", "REGISTRO I010",
                            rastro("Número de inscrição da pessoa jurídica no CNPJ.", L, "12.345.678/0001-94",
                                   "12345678000194|"),
                            rastro("Indicador de operações realizadas no período", L, "1", "1|"),
                            rastro("Informação Complementar", L, "Banco", "Banco|"), "", "\tErro(s) do Registro:",
                            "\t  -1   CNPJ Inválido : 12345678000194|",
                            "\t  -2   Indicador de operações realizadas no período inválido: 1|"}));
}

// The total revenue is a value like the others: only digits and commas are kept.
TEST_F(BlocoI, I100_receita_total_e_numerica) {
    // "1.234,56" becomes "1234,56" in both fields 1 and 3; the dot is dropped.
    ASSERT_EQ(chama(RI100, com(kI100, {{1, "1.234,56"}, {3, "1.234,56"}})), 0);
    EXPECT_EQ(tributal(), crlf({"|I100|1234,56|01|1234,56|500,00|98500,00|0,6500|640,25|98500,00|4,0000|3940,00|"
                                "Intermediação|"}));
}

TEST_F(BlocoI, I300_escreve_quaisquer_valores_cortados) {
    // The 70 X are cut to 60, which yields the single observation. "abc" has no digit, so the
    // value field is written empty. The pipe inside "a|b" is removed, so the field cannot split
    // the line.
    EXPECT_EQ(chama(RI300, {std::string(70, 'X'), "abc", "", "a|b"}), 0);
    EXPECT_EQ(tributal(), crlf({"|I300|" + std::string(60, 'X') + "|||ab|"}));
    EXPECT_EQ(entrada_de(Reg::RI300).Observacoes, 1);
}

// I200 and I399 observe lines of a type two or more entries after their own; the entry
// right after them (I299, I990) is not examined. The line is written either way.
TEST_F(BlocoI, ordem_observada_a_partir_de_duas_entradas_adiante) {
    // In entry order, I299 is the entry right after I200. I200 following it therefore logs
    // nothing.
    ASSERT_EQ(chama(RI299, kI299), 0);
    ASSERT_EQ(chama(RI200, kI200), 0);
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
    // I300 is two entries after I200, so the next I200 logs the order observation.
    ASSERT_EQ(chama(RI300, kI300), 0);
    ASSERT_EQ(chama(RI200, kI200), 0);
    // Label width used for I200 traces.
    constexpr std::size_t L = 107;
    EXPECT_EQ(erro(),
              crlf({"", " REGISTRO I200",
                    rastro("Informar o número do campo do registro \"I100\" (Campos 02, 04 ou 05), objeto de "
                           "informação neste registro.",
                           L, "04", "04|"),
                    rastro("Código do tipo de detalhamento, conforme Tabelas 7.1.1 e/ou 7.1.2", L, "10101", "10101|"),
                    rastro("Valor detalhado referente ao campo 03 (COD_DET) deste registro", L, "500,00", "500,00|"),
                    rastro("Código da conta contábil referente ao valor informado no campo 04 (DET_VALOR)", L,
                           "3.1.1.01", "3.1.1.01|"),
                    rastro("Informação Complementar dos dados informados no registro", L, "Detalhe", "Detalhe|"), "",
                    "\tObservação do Registro:", kQuebra}));
    // Both I200 calls were written; only the second carried the observation.
    EXPECT_EQ(entrada_de(Reg::RI200).Quantidade, 2);
    EXPECT_EQ(entrada_de(Reg::RI200).Observacoes, 1);

    // I990 is the entry right after I399. The size snapshot shows the next I399 adds nothing to
    // erro.txt.
    ASSERT_EQ(chama(RI990, {}), 0);
    const std::size_t antes = erro().size();
    ASSERT_EQ(chama(RI399, kI399), 0);
    EXPECT_EQ(erro().size(), antes);
    // M001 lies further ahead, so the following I399 is observed.
    ASSERT_EQ(chama(RM001, {"1"}), 0);
    ASSERT_EQ(chama(RI399, kI399), 0);
    // The new block starts where the earlier size ended, with CRLF and the header.
    EXPECT_TRUE(erro().substr(antes).starts_with("\r\n REGISTRO I399\r\n")) << erro().substr(antes);
    EXPECT_TRUE(erro().ends_with("\tObservação do Registro:\r\n" + kQuebra + "\r\n")) << erro();
    EXPECT_EQ(entrada_de(Reg::RI399).Quantidade, 2);
    EXPECT_EQ(entrada_de(Reg::RI399).Observacoes, 1);
}

}  // namespace
}  // namespace escrivex::teste
