// Texts made by the library's memory manager.
#include <cstring>

#include "apoio/apoio.hpp"

namespace escrivex::teste {
namespace {

int32_t contagem(EscrivexTexto t, int deslocamento) {
    int32_t v;
    std::memcpy(&v, t - 8 + deslocamento, 4);
    return v;
}

TEST(Texto, novo_texto_guarda_bytes_e_tamanho) {
    const EscrivexTexto t = Escrivex_NovoTexto("a\0b", 3);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(contagem(t, 0), 1);
    EXPECT_EQ(contagem(t, 4), 3);
    EXPECT_EQ(std::memcmp(t, "a\0b\0", 4), 0);
    Escrivex_LiberaTexto(t);
}

TEST(Texto, vazio_e_nulo) {
    EXPECT_EQ(Escrivex_NovoTexto("abc", 0), nullptr);
    EXPECT_EQ(Escrivex_NovoTexto(nullptr, 3), nullptr);
    EXPECT_EQ(Escrivex_NovoTexto("abc", -1), nullptr);
    Escrivex_LiberaTexto(nullptr);
}

TEST(Texto, contagem_zero_e_liberada_pela_chamada) {
    // A host that hands over its last reference lets the library release the text
    // (the sanitizer run would report a leak or a double release otherwise).
    Caixas caixas;
    EscrivexTexto t = Escrivex_NovoTexto("|x|", 3);
    int32_t zero = 0;
    std::memcpy(const_cast<char *>(t) - 8, &zero, 4);
    ::Trata_SPED(t);
    EXPECT_EQ(Caixas::textos().size(), 1u);  // no generation: the guard's message
}

}  // namespace
}  // namespace escrivex::teste
