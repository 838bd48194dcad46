// erro.txt and log.txt as written, and the host's own lines through Trata_SPED.
#include <locale.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "apoio/apoio.hpp"
#include "engine/registro.hpp"
#include "engine/saida.hpp"
#include "platform/plataforma.hpp"

namespace escrivex::teste {
namespace {

using enum Tipo;

// Compares against the normalised value, which carries the trailing '|'.
bool e_zero(std::string_view v) { return v == "0|"; }

constexpr Campo kIndicador[] = {{"Indicador", N, 1}};
// In these tests a value other than 0 is rejected with this message followed by the normalised
// value.
constexpr Verificacao kZero[] = {falso(e_zero, 1, "-2   Indicador inválido : ")};
// Every test record has the same one-field layout. Its type comes from IdxOfReg, so the statistics
// land on that code's table entry.
Registro registro(const char *codigo) {
    return {.codigo = codigo, .exportacao = codigo, .cabecalho = "R", .largura = 9, .campos = kIndicador,
            .verificacoes = kZero, .tipo = static_cast<Reg>(IdxOfReg(codigo))};
}

using Saida = ComGeracaoSemLocale;

TEST_F(Saida, estatisticas_dos_registros) {
    EXPECT_EQ(chama(registro("0000"), {"0"}), 0);
    EXPECT_EQ(chama(registro("0001"), {"0"}), 0);
    EXPECT_EQ(chama(registro("0100"), {"7"}), -1);
    EXPECT_EQ(chama(registro("0990"), {"0"}), 0);
    ::Finaliza_SPED();
    // The rule line is 53 dashes, both above and below the rows.
    const std::string regra(53, '-');
    // %ERRO is errors over total: 0100 has 1 of 1 (100,00%), and the total row has 1 of 4
    // (25,00%).
    EXPECT_EQ(log(), crlf({"Estastísticas dos Registros:", "", "REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL", regra,
                           "Registro 0000\t1\t0\t0\t0,00%\t1", "Registro 0001\t1\t0\t0\t0,00%\t1",
                           "Registro 0100\t0\t0\t1\t100,00%\t1", "Registro 0990\t1\t0\t0\t0,00%\t1", regra,
                           "Total\t\t3\t0\t1\t25,00%\t4"}));
    EXPECT_EQ(erro(), crlf({"", "R", "\tIndicador\t7 -> 7|", "", "\tErro(s) do Registro:",
                            "\t  -2   Indicador inválido : 7|"}));
}

TEST_F(Saida, estatisticas_sem_registros_com_ponto_decimal) {
    // Set before the close, so the percentages use the C locale's '.' separator.
    setenv("LC_ALL", "C", 1);
    ::Finaliza_SPED();
    const std::string regra(53, '-');
    EXPECT_EQ(log(), crlf({"Estastísticas dos Registros:", "", "REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL", regra,
                           regra, "Total\t\t0\t0\t0\t0.00%\t0"}));
}

TEST_F(Saida, linha_do_hospedeiro_nao_e_contada) {
    ::Trata_SPED(Texto("|HOST|1|"));
    ::Trata_SPED(nullptr);
    // A null line is written as an empty line.
    EXPECT_EQ(tributal(), crlf({"|HOST|1|", ""}));
    // Host lines reach the file but no record's count.
    for (const EntradaRegistro &e : TabelaRegistros) EXPECT_EQ(e.Quantidade, 0);
    EXPECT_FALSE(existe(saida / "erro.txt"));
}

// The tool's mode: lines gathered into blocks, one write per block.
class EmBlocos : public ComGeracaoSemLocale {
protected:
    // Four lines of "|0000|0|" a block.
    static constexpr std::size_t kBloco = 40;
    void SetUp() override {
        ComGeracaoSemLocale::SetUp();
        define_escrita_em_blocos(kBloco);
    }
    void TearDown() override {
        // A size of 0 puts writing back to one line at a time for the tests that follow.
        define_escrita_em_blocos(0);
        ComGeracaoSemLocale::TearDown();
    }
    // The held clock moves only when a test calls passa_o_intervalo.
    RelogioParado relogio;
};

// The file holds whole blocks while the calls go on, and every accepted line once the
// closing record or the end of the generation writes the last block.
TEST_F(EmBlocos, arquivo_recebe_blocos_inteiros_e_o_resto_no_fim) {
    // Both ways of ending a generation must write the last partial block.
    for (const bool com_9999 : {true, false}) {
        SCOPED_TRACE(com_9999 ? "9999" : "Finaliza_SPED");
        reinicia();
        const std::string linha = "|0000|0|\r\n";
        std::string linhas;
        for (std::size_t i = 1; i <= 6; ++i) {
            ASSERT_EQ(chama(registro("0000"), {"0"}), 0);
            linhas += linha;
            // Only whole 40-byte blocks reach the file: 0 bytes after calls 1 to 3, and 40 bytes
            // after calls 4 to 6.
            EXPECT_EQ(tributal().size(), i / 4 * kBloco) << i;
        }
        ASSERT_EQ(chama(registro("0100"), {"7"}), -1);  // rejected: nothing joins the block
        if (com_9999) {
            ASSERT_EQ(chama(registro("9999"), {"0"}), 0);
            linhas += "|9999|0|\r\n";
            // The closing record writes the rest at once, and the close after it adds nothing.
            EXPECT_EQ(tributal(), linhas);
        }
        ::Finaliza_SPED();
        EXPECT_EQ(tributal(), linhas);
        EXPECT_NE(log().find("Registro 0000\t6\t0\t0"), std::string::npos);
        EXPECT_TRUE(Caixas::textos().empty());
    }
}

// A block that cannot be written breaks the generation: the call that filled it is
// refused with the message of the write, the host hears it once, the calls after it
// are refused, and nothing more reaches the file. A write refused by the file-size limit
// is tried with the limit's tests.
TEST_F(EmBlocos, bloco_que_nao_chega_ao_arquivo_quebra_a_geracao) {
    namespace fs = std::filesystem;
    const std::string tributal_txt = saida / "Tributal.txt";
    struct Caso {
        const char *nome;
        std::function<void()> muda;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"arquivo removido", [&] { fs::remove(tributal_txt); }, mensagem_de_interrupcao(tributal_txt)},
        {"pasta removida e criada de novo", [&] {
             fs::remove_all(saida.caminho());
             fs::create_directory(saida.caminho());
         }, mensagem_de_interrupcao(tributal_txt)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        Caixas::limpa();
        // Four lines fill one block, which is written at once.
        for (int i = 0; i < 4; ++i) ASSERT_EQ(chama(registro("0000"), {"0"}), 0);
        const std::string antes = tributal();
        ASSERT_EQ(antes.size(), kBloco);
        c.muda();
        relogio.passa_o_intervalo();
        // These calls only gather lines, so they succeed.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(chama(registro("0000"), {"0"}), 0);
        // The fourth call fills the block, its write fails, and the call is refused.
        EXPECT_EQ(chama(registro("0000"), {"0"}), -1);
        EXPECT_EQ(Caixas::textos(), std::vector<std::string>{c.mensagem});
        EXPECT_EQ(chama(registro("0000"), {"0"}), -1);
        // Once broken, even the closing record is refused.
        EXPECT_EQ(chama(registro("9999"), {"0"}), -1);
        ::Finaliza_SPED();
        EXPECT_EQ(Caixas::textos().size(), 1u);
        const std::string depois = fs::is_regular_file(tributal_txt) ? tributal() : "";
        // The file is either gone or exactly as it was before the change.
        EXPECT_TRUE(depois.empty() || depois == antes) << depois;
        EXPECT_EQ(depois.find("|9999|"), std::string::npos);
    }
}

// Two decimal places with thousands grouping. The character passed in is the decimal separator and
// the other one groups, so 1234.5 with '.' gives "1,234.50".
TEST(Percentual, mascara_com_duas_casas) {
    const std::pair<double, std::string_view> casos[] = {
        {0, "0,00"},      {25, "25,00"},     {100, "100,00"},     {100.0 / 3, "33,33"},
        {200.0 / 3, "66,67"}, {0.625, "0,63"}, {1.005, "1,01"},     {1234.5, "1.234,50"},
    };
    for (const auto &[valor, texto] : casos) EXPECT_EQ(formata_percentual(valor, ','), texto) << valor;
    EXPECT_EQ(formata_percentual(1234.5, '.'), "1,234.50");
}

TEST(SeparadorDecimal, segue_o_ambiente) {
    struct Caso {
        const char *variavel, *valor;
        char esperado;
    } casos[] = {
        {nullptr, nullptr, ','},      {"LC_ALL", "C", '.'},      {"LC_ALL", "C.UTF-8", '.'},
        {"LC_ALL", "xx_YY.UTF-8", ','}, {"LC_NUMERIC", "C", '.'}, {"LANG", "POSIX", '.'},
    };
    for (const Caso &c : casos) {
        // All three variables are cleared before each case so that no setting carries over.
        for (const char *v : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(v);
        if (c.variavel) setenv(c.variavel, c.valor, 1);
        EXPECT_EQ(plataforma::separador_decimal(), c.esperado) << (c.valor ? c.valor : "(nenhum)");
    }
    // Installed locales answer their own separator; skipped where they are missing.
    for (const auto &[nome, esperado] : {std::pair{"pt_BR.UTF-8", ','}, std::pair{"en_US.UTF-8", '.'}}) {
        // Probes whether the locale is installed before relying on it.
        locale_t loc = newlocale(LC_NUMERIC_MASK, nome, static_cast<locale_t>(0));
        if (!loc) continue;
        freelocale(loc);
        setenv("LC_ALL", nome, 1);
        EXPECT_EQ(plataforma::separador_decimal(), esperado) << nome;
    }
    // Leaves the environment with none of the three variables set for later tests.
    for (const char *v : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(v);
}

}  // namespace
}  // namespace escrivex::teste
