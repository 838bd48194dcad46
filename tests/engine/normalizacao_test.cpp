// The character filters and the normalisers of kinds C, N, J and D.
#include <cstdlib>

#include "apoio/apoio.hpp"
#include "engine/normalizacao.hpp"

namespace escrivex::teste {
namespace {

// `passados` counts the characters left after filtering and trimming but before the cut to
// `tamanho`. For example "abcdef" with width 3 gives "abc|" and a count of 6.
struct Caso {
    std::string_view bruto;
    int64_t tamanho;
    std::string_view normalizado;
    std::size_t passados;
};

// Leading blanks are trimmed and trailing ones kept. '|', '!', control bytes and zero bytes are
// dropped, while bytes from 0x80 up are kept.
TEST(FormataAlfanumerico, filtra_apara_e_corta) {
    const Caso casos[] = {
        {"  ab|c!d", 10, "abcd|", 4},
        {"abc  ", 10, "abc  |", 5},
        {"\t\x01 x\x1Fy", 10, "xy|", 2},
        {"ção\x80\xFF", 10, "ção\x80\xFF|", 5},
        {std::string_view("a\0b", 3), 10, "ab|", 2},
        {"", 1, "|", 0},
        {"abcdef", 3, "abc|", 6},
    };
    std::string saida;
    for (const Caso &c : casos) {
        EXPECT_EQ(formata_alfanumerico(c.bruto, c.tamanho, saida), c.passados) << c.bruto;
        EXPECT_EQ(saida, c.normalizado) << c.bruto;
    }
}

// Only digits and the comma are kept, so '.', signs, spaces and zero bytes are dropped. "123" with
// width 2 gives "12|" but a count of 3.
TEST(FormataNumerico, mantem_digitos_e_virgula) {
    const Caso casos[] = {
        {"1.234,56", 255, "1234,56|", 7}, {"-12", 255, "12|", 2},   {"12.50", 255, "1250|", 4},
        {"   ", 255, "|", 0},             {"123", 2, "12|", 3},     {std::string_view("+1 2\0" "3", 6), 255, "123|", 3},
    };
    std::string saida;
    for (const Caso &c : casos) {
        EXPECT_EQ(formata_numerico(c.bruto, c.tamanho, saida), c.passados) << c.bruto;
        EXPECT_EQ(saida, c.normalizado) << c.bruto;
    }
}

// A CNPJ field keeps upper-case letters only when they make an alphanumeric CNPJ; in any
// other value they are dropped, as they were before such CNPJs existed.
TEST(FormataCnpj, letras_so_no_cnpj_alfanumerico) {
    // Lower-case letters never count, so "12abc34501de35" keeps its 9 digits. With XY in the last
    // two places the value is not taken as an alphanumeric CNPJ, and all its letters are dropped,
    // leaving 7 digits.
    const Caso casos[] = {
        {"12.ABC.345/01DE-35", 14, "12ABC34501DE35|", 14},
        {"11.222.333/0001-81", 14, "11222333000181|", 14},
        {"NAO TEM", 14, "|", 0},
        {"CNPJ 11222333000181", 14, "11222333000181|", 14},
        {"12abc34501de35", 14, "123450135|", 9},
        {"12ABC34501DEXY", 14, "1234501|", 7},
        {"ABC 0", 14, "0|", 1},
    };
    std::string saida;
    for (const Caso &c : casos) {
        EXPECT_EQ(formata_cnpj(c.bruto, c.tamanho, saida), c.passados) << c.bruto;
        EXPECT_EQ(saida, c.normalizado) << c.bruto;
    }
}

TEST(Filtros, examinam_cada_caractere) {
    EXPECT_EQ(FiltraNumerico("a1,b2|"), "1,2");
    // DEL (0x7F) and the space survive the alphanumeric filter, unlike the lower control bytes.
    EXPECT_EQ(FiltraAlfanumerico(std::string_view("a!|\0\x1F\x7F b", 8)), "a\x7F b");
    // A lone comma already counts as numeric content.
    EXPECT_TRUE(tem_numerico("x,"));
    EXPECT_FALSE(tem_numerico("ABC|"));
}

// The date reading does not follow the environment's locale.
class FormataData : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override {
        // A null parameter runs the case with LC_ALL unset.
        if (GetParam())
            setenv("LC_ALL", GetParam(), 1);
        else
            unsetenv("LC_ALL");
    }
    void TearDown() override { unsetenv("LC_ALL"); }
};

// Accepted forms include one-digit days and months, surrounding spaces, a trailing time that is
// read and dropped, and text already in ddmmyyyy form. Empty and blank input is passed through
// unchanged.
TEST_P(FormataData, le_dia_mes_ano) {
    const std::pair<std::string_view, std::string_view> lidas[] = {
        {"01/07/2012", "01072012"},    {"1/7/2012", "01072012"},   {" 31/12/1999 ", "31121999"},
        {"29/02/2012", "29022012"},    {"01/07/2012 13:45", "01072012"}, {"01/07/2012 8:05:59", "01072012"},
        {"01072012", "01072012"},      {"", ""},                   {"   ", "   "},
    };
    for (const auto &[bruto, esperado] : lidas) {
        std::string saida;
        EXPECT_TRUE(formata_data(bruto, saida)) << bruto;
        EXPECT_EQ(saida, esperado) << bruto;
    }
    // Rejected forms include impossible dates such as 31/02 and 29/02 of a non-leap year,
    // two-digit years, other separators, trailing text, an hour of 25 and a month of 13.
    const std::string_view ilegiveis[] = {"31/02/2012", "29/02/2011", "07/01/12", "2012-07-01", "01.07.2012",
                                          "32012012",   "01/07/2012x", "01/07/2012 25:00", "1/13/2012", "abc"};
    for (std::string_view bruto : ilegiveis) {
        // Starts as "x" so the test sees that a failed read clears the output.
        std::string saida = "x";
        EXPECT_FALSE(formata_data(bruto, saida)) << bruto;
        EXPECT_EQ(saida, "") << bruto;
    }
}

INSTANTIATE_TEST_SUITE_P(Ambientes, FormataData,
                         ::testing::Values(nullptr, "C", "C.UTF-8", "en_US.UTF-8", "pt_BR.UTF-8"));

}  // namespace
}  // namespace escrivex::teste
