// erro.txt and log.txt as written, and the host's own lines through Trata_SPED.
#include <locale.h>

#include <cstdlib>

#include "apoio/apoio.hpp"
#include "engine/registro.hpp"
#include "engine/saida.hpp"
#include "platform/plataforma.hpp"

namespace escrivex::teste {
namespace {

using enum Tipo;

// Receives the field's text with its trailing bar, so a zero indicator arrives here as "0|" and
// the value 7 as "7|".
bool e_zero(std::string_view v) { return v == "0|"; }

// One numeric field named Indicador, of size 1: the whole body of every record built below.
constexpr Campo kIndicador[] = {{"Indicador", N, 1}};
// The message prefix is followed by the field's text in erro.txt, giving "-2   Indicador inválido
// : 7|" for the value 7.
constexpr Verificacao kZero[] = {falso(e_zero, 1, "-2   Indicador inválido : ")};
// Builds a minimal record for any code: the code doubles as the export name, and its type comes
// from IdxOfReg, so each code gets its own line in the statistics.
Registro registro(const char *codigo) {
    return {.codigo = codigo, .exportacao = codigo, .cabecalho = "R", .largura = 9, .campos = kIndicador,
            .verificacoes = kZero, .tipo = static_cast<Reg>(IdxOfReg(codigo))};
}

using Saida = ComGeracaoSemLocale;

// Four records, one rejected: each code is counted once, 0100 lands in ERROS at 100,00%, and the
// total of 1 error in 4 calls gives 25,00%.
TEST_F(Saida, estatisticas_dos_registros) {
    EXPECT_EQ(chama(registro("0000"), {"0"}), 0);
    EXPECT_EQ(chama(registro("0001"), {"0"}), 0);
    EXPECT_EQ(chama(registro("0100"), {"7"}), -1);
    EXPECT_EQ(chama(registro("0990"), {"0"}), 0);
    ::Finaliza_SPED();
    // The 53-dash rule is written both before and after the per-record rows.
    const std::string regra(53, '-');
    EXPECT_EQ(log(), crlf({"Estastísticas dos Registros:", "", "REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL", regra,
                           "Registro 0000\t1\t0\t0\t0,00%\t1", "Registro 0001\t1\t0\t0\t0,00%\t1",
                           "Registro 0100\t0\t0\t1\t100,00%\t1", "Registro 0990\t1\t0\t0\t0,00%\t1", regra,
                           "Total\t\t3\t0\t1\t25,00%\t4"}));
    // For a rejected record, erro.txt holds a blank line, the header R, each field with its
    // received value, then the record's error list.
    EXPECT_EQ(erro(), crlf({"", "R", "\tIndicador\t7 -> 7|", "", "\tErro(s) do Registro:",
                            "\t  -2   Indicador inválido : 7|"}));
}

// With LC_ALL=C the percentage takes a point; with no records the table is just the two rules and
// an all-zero total.
TEST_F(Saida, estatisticas_sem_registros_com_ponto_decimal) {
    setenv("LC_ALL", "C", 1);
    ::Finaliza_SPED();
    const std::string regra(53, '-');
    EXPECT_EQ(log(), crlf({"Estastísticas dos Registros:", "", "REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL", regra,
                           regra, "Total\t\t0\t0\t0\t0.00%\t0"}));
}

// A line handed over by the host goes into Tributal.txt as given, adds to no counter in
// TabelaRegistros and creates no erro.txt.
TEST_F(Saida, linha_do_hospedeiro_nao_e_contada) {
    ::Trata_SPED(Texto("|HOST|1|"));
    ::Trata_SPED(nullptr);
    EXPECT_EQ(tributal(), crlf({"|HOST|1|", ""}));
    for (const EntradaRegistro &e : TabelaRegistros) EXPECT_EQ(e.Quantidade, 0);
    EXPECT_FALSE(existe(saida / "erro.txt"));
}

// Two decimals with grouping of thousands: 0.625 gives 0,63 and 1.005 gives 1,01, although the
// binary value of 1.005 lies just below it.
TEST(Percentual, mascara_com_duas_casas) {
    const std::pair<double, std::string_view> casos[] = {
        {0, "0,00"},      {25, "25,00"},     {100, "100,00"},     {100.0 / 3, "33,33"},
        {200.0 / 3, "66,67"}, {0.625, "0,63"}, {1.005, "1,01"},     {1234.5, "1.234,50"},
    };
    for (const auto &[valor, texto] : casos) EXPECT_EQ(formata_percentual(valor, ','), texto) << valor;
    // With '.' as the decimal mark, ',' groups the thousands: 1234.5 gives "1,234.50".
    EXPECT_EQ(formata_percentual(1234.5, '.'), "1,234.50");
}

// No variable set gives ','; C, C.UTF-8 and POSIX give '.'; a locale name that is not installed
// falls back to ','.
TEST(SeparadorDecimal, segue_o_ambiente) {
    struct Caso {
        const char *variavel, *valor;
        char esperado;
    } casos[] = {
        {nullptr, nullptr, ','},      {"LC_ALL", "C", '.'},      {"LC_ALL", "C.UTF-8", '.'},
        {"LC_ALL", "xx_YY.UTF-8", ','}, {"LC_NUMERIC", "C", '.'}, {"LANG", "POSIX", '.'},
    };
    for (const Caso &c : casos) {
        // All three variables are cleared first, so each case sees only the one it sets.
        for (const char *v : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(v);
        if (c.variavel) setenv(c.variavel, c.valor, 1);
        EXPECT_EQ(plataforma::separador_decimal(), c.esperado) << (c.valor ? c.valor : "(nenhum)");
    }
    // Installed locales answer their own separator; skipped where they are missing.
    for (const auto &[nome, esperado] : {std::pair{"pt_BR.UTF-8", ','}, std::pair{"en_US.UTF-8", '.'}}) {
        // Only probes whether the locale is installed; the handle is freed at once, and the
        // setting goes through LC_ALL.
        locale_t loc = newlocale(LC_NUMERIC_MASK, nome, static_cast<locale_t>(0));
        if (!loc) continue;
        freelocale(loc);
        setenv("LC_ALL", nome, 1);
        EXPECT_EQ(plataforma::separador_decimal(), esperado) << nome;
    }
    // Leaves the environment as the earlier tests found it.
    for (const char *v : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(v);
}

}  // namespace
}  // namespace escrivex::teste
