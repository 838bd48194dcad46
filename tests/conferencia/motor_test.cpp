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
