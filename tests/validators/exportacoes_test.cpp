// The validator exports as a host calls them: texts with their reference counts.
#include <cstring>
#include <string>

#include "apoio/apoio.hpp"
#include "validators/validacao.hpp"

namespace escrivex::teste {
namespace {

int32_t referencias(EscrivexTexto t) {
    int32_t n;
    std::memcpy(&n, t - 2 * sizeof(int32_t), sizeof n);
    return n;
}

ESCRIVEX_TEXTO_CONSTANTE(kConstante, "0110|");

TEST(Exportacoes, respondem_como_as_funcoes_internas) {
    const Texto cnpj("12345678000195"), cst("01|"), uf("df"), vazio("");
    EXPECT_TRUE(::vCNPJ(cnpj));
    EXPECT_TRUE(::vCST_PIS(cst));
    EXPECT_TRUE(::vUF(uf));
    EXPECT_FALSE(::vCST_PIS(vazio));
    EXPECT_TRUE(::vIND_INC_TRIB(Texto("2|")));
    EXPECT_TRUE(::vCod_sit_doc_fiscal(Texto("99")));
    EXPECT_TRUE(::vInscEst(Texto("123"), Texto("SP")));
}

TEST(Exportacoes, texto_nulo_e_o_vazio) {
    EXPECT_TRUE(::vCNPJ(nullptr));  // no digit
    EXPECT_FALSE(::vCPF(nullptr));
    EXPECT_FALSE(::vCEP(nullptr));
    EXPECT_FALSE(::vCod_Leiaute(nullptr));
    EXPECT_FALSE(::vCST_ICMS(nullptr));
    EXPECT_TRUE(::vInscEst(nullptr, nullptr));
}

TEST(Exportacoes, devolvem_a_referencia_que_tomam) {
    const Texto t("003|");
    ASSERT_EQ(referencias(t), 1);
    EXPECT_TRUE(::vCod_Leiaute(t));
    EXPECT_EQ(referencias(t), 1);
    EXPECT_TRUE(::vInscEst(t, t));
    EXPECT_EQ(referencias(t), 1);
    // A constant (negative count) is never counted.
    EXPECT_FALSE(::vCod_Leiaute(kConstante));
    EXPECT_TRUE(::vCST_PIS(kConstante));
    EXPECT_EQ(referencias(kConstante), -1);
}

TEST(Exportacoes, liberam_o_texto_cuja_ultima_referencia_recebem) {
    // The host hands its only reference over: the call releases the text (seen by the
    // sanitizers as no leak and no use after the release).
    EscrivexTexto t = Escrivex_NovoTexto("12345678909", 11);
    int32_t zero = 0;
    std::memcpy(const_cast<char *>(t) - 2 * sizeof(int32_t), &zero, sizeof zero);
    EXPECT_TRUE(::vCPF(t));
}

TEST(Exportacoes, zeros_no_meio_do_texto_contam) {
    const std::string com_zero("01\0", 3);
    EXPECT_TRUE(::vCST_PIS(Texto(com_zero)));                         // first two characters "01"
    EXPECT_FALSE(::vCod_Leiaute(Texto(std::string("003\0|", 5))));    // "003\0" is no code
    EXPECT_FALSE(::vIND_REC(Texto(std::string("9\0", 2))));           // the conversion fails
    EXPECT_TRUE(::vCNPJ(Texto(std::string("12345678\0" "000195", 15))));  // the filter drops the zero
}

}  // namespace
}  // namespace escrivex::teste
