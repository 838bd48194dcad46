// The review's engine: the clean month, the limit per rule, the report's text and the
// file that a generation writes.
#include <gtest/gtest.h>

#include "apoio_conferencia.hpp"
#include "conferencia/regras.hpp"

namespace escrivex::teste_conferencia {
namespace {

TEST(Conferencia, MesLimpoSemAchados) { EXPECT_EQ(resumo(revisa(arquivo_limpo())), std::vector<std::string>{}); }

TEST(Conferencia, UmaRegraListaCemAchadosEUmResumo) {
    Linhas linhas = arquivo_limpo();
    for (int i = 0; i < 150; ++i) insere_depois(linhas, "0140", "|0600|01082024|CC" + std::to_string(i) + "|Centro|");
    const auto achados = revisa(linhas);
    ASSERT_EQ(achados.size(), 101u);
    EXPECT_EQ(achados[99].linha, 104);
    EXPECT_EQ(achados[100].regra, "DAT-0600-DT_ALT");
    EXPECT_EQ(achados[100].mensagem, "Mais 50 ocorrências desta regra além das 100 listadas.");
}

// The fields are found eight bytes at a time: bars at every place of a word, empty
// fields, and lines of every length read as a plain split reads them.
TEST(Conferencia, CamposDaLinhaComoUmaSeparacaoSimples) {
    std::string linha = "|C170|";
    for (int k = 0; k < 40; ++k) {
        linha += std::string(static_cast<std::size_t>(k % 11), static_cast<char>('a' + k % 26)) + "|";
        conferencia::Linha l;
        l.separa(linha, Reg::RC170, 1);
        std::vector<std::string> esperado;
        for (std::size_t i = 1, barra; (barra = linha.find('|', i)) != std::string::npos; i = barra + 1)
            esperado.push_back(linha.substr(i, barra - i));
        ASSERT_EQ(l.quantos(), static_cast<int>(esperado.size())) << linha;
        for (int c = 1; c <= l.quantos(); ++c) EXPECT_EQ(l.campo(c), esperado[static_cast<std::size_t>(c - 1)]) << linha;
    }
}

// A caller replaying another file numbers the lines by that file: from the number given
// on, until it gives another.
TEST(Conferencia, LinhasNumeradasPorQuemChama) {
    Linhas linhas = arquivo_limpo();
    troca(linhas, "0500", 2, "01082024");
    insere_depois(linhas, "0500", "|0600|01082024|CC01|Centro|");
    conferencia::inicia();
    for (const std::string &l : linhas) {
        if (l.starts_with("|0500|")) conferencia::numera_proxima(50);
        conferencia::aceita(l);
    }
    EXPECT_EQ(resumo(conferencia::achados()),
              (std::vector<std::string>{"DAT-0500-DT_ALT erro 50", "DAT-0600-DT_ALT erro 51"}));
}

// Switched off, the review takes no line and finds nothing, from the next file on.
TEST(Conferencia, DesligadaNaoAchaNada) {
    Linhas linhas = arquivo_limpo();
    troca(linhas, "0500", 2, "01082024");
    const auto percorre = [&] {
        for (const std::string &l : linhas) conferencia::aceita(l);
        conferencia::aceita("|9999|1|");
    };
    conferencia::define_ativa(false);
    conferencia::inicia();
    percorre();
    EXPECT_TRUE(conferencia::achados().empty());
    EXPECT_FALSE(conferencia::concluida());
    conferencia::define_ativa(true);
    percorre();  // the file under way stays unreviewed
    EXPECT_TRUE(conferencia::achados().empty());
    EXPECT_EQ(resumo(revisa(linhas)), std::vector<std::string>{"DAT-0500-DT_ALT erro 9"});
}

TEST(Conferencia, NumerosExatos) {
    using conferencia::decimal;
    EXPECT_EQ(decimal("10000", 2), 1000000);
    EXPECT_EQ(decimal("10000,0000", 2), 1000000);
    EXPECT_EQ(decimal("1,005", 2), 101);  // half up
    EXPECT_EQ(decimal("1,004", 2), 100);
    EXPECT_EQ(decimal("1,65", 4), 16500);
    EXPECT_EQ(decimal("", 2), std::nullopt);
    EXPECT_EQ(decimal("1,2,3", 2), std::nullopt);
    EXPECT_EQ(decimal("99999999999999999999", 2), std::nullopt);
    EXPECT_EQ(conferencia::base_vezes_aliquota(100000, 16500), 1650);  // 1000,00 × 1,65 %
    EXPECT_EQ(conferencia::base_vezes_aliquota(33, 16500), 1);        // 0,33 × 1,65 % = 0,005445
    EXPECT_EQ(conferencia::quantidade_vezes_aliquota(2500, 8640), 216);  // 2,5 × R$ 0,864
    EXPECT_EQ(conferencia::formata(-1), "-0,01");
    EXPECT_EQ(conferencia::formata(16500, 4), "1,6500");
}

}  // namespace
}  // namespace escrivex::teste_conferencia
