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

// Blocks laid out by a host of its own, at any address: the counts are honoured without
// overflow (a count at its largest value is left as it is, as a constant would be), a
// negative length is the empty text, and nothing depends on the block's alignment.
TEST(Texto, blocos_do_hospedeiro) {
    Caixas caixas;
    struct Caso {
        int32_t referencias, tamanho;
        std::string_view bytes;
        std::size_t deslocamento;  // from an aligned address
        bool cnpj;                 // what vCNPJ answers
        int32_t referencias_depois;
    } casos[] = {
        {INT32_MAX, 3, "abc", 0, false, INT32_MAX},  // lower-case letters: no CNPJ
        {INT32_MAX, 14, "12345678000195", 1, true, INT32_MAX},
        {INT32_MAX - 1, 14, "12345678000194", 0, false, INT32_MAX - 1},
        {1, 14, "12345678000195", 3, true, 1},
        {2, -5, "12345678000194", 1, true, 2},  // the empty CNPJ
        {INT32_MIN, 14, "12345678000194", 2, false, INT32_MIN},
        {-1, 0, "", 1, true, -1},
    };
    for (const Caso &c : casos) {
        alignas(8) char memoria[64] = {};
        char *bloco = memoria + c.deslocamento;
        std::memcpy(bloco, &c.referencias, 4);
        std::memcpy(bloco + 4, &c.tamanho, 4);
        std::memcpy(bloco + 8, c.bytes.data(), c.bytes.size());
        const EscrivexTexto t = bloco + 8;
        EXPECT_EQ(vCNPJ(t), c.cnpj) << c.bytes;
        EXPECT_EQ(vInscEst(t, t), true);
        ::Trata_SPED(t);  // no generation: the guard's message, the count given back all the same
        EXPECT_EQ(contagem(t, 0), c.referencias_depois) << c.bytes;
    }
    EXPECT_EQ(Caixas::textos().size(), std::size(casos));
}

}  // namespace
}  // namespace escrivex::teste
