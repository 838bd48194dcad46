// Dates, CNPJ, CPF, CEP, state abbreviation and state registration.
#include "apoio/apoio.hpp"
#include "validators/validacao.hpp"

namespace escrivex::teste {
namespace {

namespace v = escrivex::validacao;
using std::string_view_literals::operator""sv;

TEST(vCNPJ, aceita) {
    for (std::string_view valor : {
             "12345678000195"sv, "12.345.678/0001-95"sv, "12345678000195|"sv, "11222333000181"sv,
             "33.000.167/0001-01"sv, "60746948000112"sv, "00000000000000"sv,
             ""sv, "|"sv, "   "sv, "./-"sv,            // nothing kept: an empty CNPJ is accepted
             "123456780001959"sv, "12345678000195,"sv,  // what follows the 14th character is ignored
             "00000000"sv,                              // padded: 00000000000000
             // alphanumeric: each character worth its code minus 48, punctuation dropped
             "12ABC34501DE35"sv, "12.ABC.345/01DE-35"sv, "12ABC34501DE35|"sv, "A1B2C3D4E5F668"sv,
             "ZZZZZZZZZZZZ62"sv, "11222333000C58"sv,
         })
        EXPECT_TRUE(v::vCNPJ(valor)) << valor;
}

TEST(vCNPJ, rejeita) {
    for (std::string_view valor : {
             "12345678000194"sv, "12345678000185"sv, "11222333000182"sv,
             "1,2345678000195"sv,  // a comma within the first 14 characters
             "1234567800019"sv,    // 13 digits, checked as 12345678000190
             "12345678000195"sv.substr(0, 12), "1"sv,
             "12ABC34501DE36"sv, "A1B2C3D4E5F669"sv,           // a wrong check digit
             "12abc34501de35"sv, "12ABC34501dE35"sv,           // lower case is not raised
             "12ABC34501DE3"sv, "12ABC34501DE355"sv,           // 13 and 15 characters: no padding
             "12ABC34501D35"sv, "ABC"sv,                       // ... nor cutting
             "12ABC34501DEA5"sv, "12ABC34501DE3B"sv,           // letters in the check digits
             "12ABC34501DE,35"sv,                               // a comma
         })
        EXPECT_FALSE(v::vCNPJ(valor)) << valor;
}

TEST(vCPF, aceita) {
    for (std::string_view valor : {
             "12345678909"sv, "123.456.789-09"sv, "12345678909|"sv, "00000000000"sv,
             "987654321"sv,     // checked as 98765432100
             "123456789091"sv,  // the 12th digit is ignored
             "0"sv,             // padded: 00000000000
         })
        EXPECT_TRUE(v::vCPF(valor)) << valor;
}

TEST(vCPF, rejeita) {
    for (std::string_view valor : {
             "12345678900"sv, "12345678908"sv, "11111111112"sv,
             ""sv, "ABC"sv, "|"sv, "   "sv,  // unlike vCNPJ, no digit is rejected
             "1234567890,9"sv,              // a comma within the first 11 characters
             "1234567890"sv,                // checked as 12345678900
         })
        EXPECT_FALSE(v::vCPF(valor)) << valor;
}

TEST(vCEP, aceita) {
    for (std::string_view valor : {
             "12345678"sv, "12345678|"sv, "01000001"sv, "99999999"sv, "70040010"sv,
             "123456789"sv,  // only the first 8 characters are read
             " 1234567"sv,   // the number conversion reads leading blanks: p = 12
             "+1234567"sv,   // and a sign: p = 12, n = 1234567
             "$0F12345"sv,   // and hexadecimal: p = 15, n = 0xF12345
             "00000000"sv, "00000000|"sv,  // no address, as files the tax authority accepted hold it
         })
        EXPECT_TRUE(v::vCEP(valor)) << valor;
}

TEST(vCEP, rejeita) {
    for (std::string_view valor : {
             "01000000"sv,                // not above 1000000
             "00999999"sv, "1234567"sv,   // characters 6 to 8 are only two
             "1234567|"sv, "1234-567"sv,  // the conversion fails
             ""sv, "|"sv, "        "sv, " | "sv, "12345 78"sv, "1234567 "sv, "12345678"sv.substr(0, 3),
             "$00FFFFF"sv,  // n = 0xFFFFF passes, but p = 0 lies outside 10–999
             "-1234567"sv,
         })
        EXPECT_FALSE(v::vCEP(valor)) << valor;
}

TEST(vUF, aceita) {
    for (std::string_view valor : {"MG"sv, "SP"sv, "RJ"sv, "AL"sv, "AM"sv, "BA"sv, "DF"sv, "MS"sv, "MT"sv, "TO"sv,
                                   "AC"sv, "MA"sv, "RO"sv, "RR"sv, "PE"sv, "RS"sv, "PA"sv, "PB"sv, "CE"sv, "GO"sv,
                                   "SC"sv, "ES"sv, "AP"sv, "PI"sv, "RN"sv, "SE"sv, "PR"sv, "EX"sv})
        EXPECT_TRUE(v::vUF(valor)) << valor;
    for (std::string_view valor : {"df"sv, "Df"sv, "DF|"sv, "D|F"sv, "!DF"sv, "\x01" "DF"sv, "DF\n"sv})
        EXPECT_TRUE(v::vUF(valor)) << valor;
}

TEST(vUF, rejeita) {
    for (std::string_view valor : {" DF"sv, "DF "sv, "XX"sv, ""sv, "|"sv, "!|"sv, "D"sv, "DFX"sv, "MG|SP"sv,
                                   "EXT"sv, "D F"sv})
        EXPECT_FALSE(v::vUF(valor)) << valor;
}

TEST(vInscEst, aceita_tudo) {
    for (std::string_view inscricao : {""sv, "|"sv, "123"sv, "ISENTO"sv})
        for (std::string_view uf : {""sv, "SP"sv, "XX"sv}) EXPECT_TRUE(v::vInscEst(inscricao, uf));
}

TEST(ValidaData, aceita) {
    for (std::string_view valor : {
             "29022012|"sv, "29022000|"sv,  // leap years, 2000 divisible by 400
             "01012011"sv, "31122011|"sv, "31012011|"sv, "30042011|"sv, "28022011|"sv, "01010001|"sv,
             "31129999|"sv,
             "01012011XYZ"sv,  // characters after the eighth are not read
         })
        EXPECT_TRUE(v::ValidaData(valor)) << valor;
}

TEST(ValidaData, rejeita) {
    for (std::string_view valor : {
             "29022011|"sv, "29021900|"sv,  // 1900 is not a leap year
             "31042011|"sv, "00012011|"sv, "01002011|"sv, "01132011|"sv, "32012011|"sv, "01010000|"sv,
             "01/01/2011"sv,  // characters 5 to 8 are "1/20"
             "|"sv, ""sv, "        "sv, "0101"sv, "01012O11"sv,
         })
        EXPECT_FALSE(v::ValidaData(valor)) << valor;
}

}  // namespace
}  // namespace escrivex::teste
