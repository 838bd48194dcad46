// Periods and dates.
#include <gtest/gtest.h>

#include "apoio_conferencia.hpp"

namespace escrivex::teste_conferencia {
namespace {

// Each case changes the clean month's dates or version and lists the DAT- findings it expects, as
// rule, severity and line.
const Caso kCasos[] = {
    {"mes limpo", [](Linhas &) {}, {}},
    {"DT_INI fora do dia 1", [](Linhas &l) { troca(l, "0000", 6, "02072024"); }, {"DAT-0000-DT_INI erro 1"}},
    {"DT_FIN antes do fim", [](Linhas &l) { troca(l, "0000", 7, "30072024"); }, {"DAT-0000-DT_FIN erro 1"}},
    {"situação especial dispensa o dia",
     [](Linhas &l) {
         // Field 4 of 0000 set to 1 lets DT_FIN fall on 15 July without the end-of-month error.
         troca(l, "0000", 4, "1");
         troca(l, "0000", 7, "15072024");
     },
     {}},
    {"meses diferentes", [](Linhas &l) { troca(l, "0000", 7, "31082024"); }, {"DAT-0000-MES erro 1"}},
    {"versão fora de vigor", [](Linhas &l) { troca(l, "0000", 2, "005"); }, {"DAT-0000-COD_VER erro 1"}},
    {"versão mais nova que a do período",
     [](Linhas &l) {
         // The whole month moves to April 2011, along with the C100 dates and 0500's field 2. The
         // period and account-date rules therefore stay silent, and only the version and the
         // M205/M605 warnings remain.
         troca(l, "0000", 6, "01042011");
         troca(l, "0000", 7, "30042011");
         troca(l, "C100", 10, "02042011");
         troca(l, "C100", 11, "02042011");
         troca(l, "0500", 2, "01042011");
     },
     {"DAT-0000-COD_VER advertencia 1", "DAT-M205-VIGENCIA advertencia 26", "DAT-M605-VIGENCIA advertencia 29"}},
    {"003 e 004 em 2018",
     [](Linhas &l) {
         // Version 004 in July 2018, with the other dates moved alongside; nothing is expected.
         troca(l, "0000", 2, "004");
         troca(l, "0000", 6, "01072018");
         troca(l, "0000", 7, "31072018");
         troca(l, "C100", 10, "02072018");
         troca(l, "C100", 11, "02072018");
         troca(l, "0500", 2, "01072018");
     },
     {}},
    {"entrada antes da emissão", [](Linhas &l) { troca(l, "C100", 11, "01072024"); }, {"DAT-C100-DT_E_S erro 15"}},
    {"emitido no mês anterior e entrado no período", [](Linhas &l) { troca(l, "C100", 10, "28062024"); }, {}},
    {"as duas datas fora do período",
     [](Linhas &l) {
         troca(l, "C100", 10, "28062024");
         troca(l, "C100", 11, "29062024");
     },
     {"DAT-C100-PERIODO advertencia 15"}},
    {"documento cancelado fora do período",
     [](Linhas &l) {
         // Situation 02 in field 6 exempts a document whose two dates both fall before the period.
         troca(l, "C100", 6, "02");
         troca(l, "C100", 10, "28062024");
         troca(l, "C100", 11, "29062024");
     },
     {}},
    {"conta alterada depois do período", [](Linhas &l) { troca(l, "0500", 2, "01082024"); }, {"DAT-0500-DT_ALT erro 9"}},
    {"M205 antes de 2014",
     [](Linhas &l) {
         // Version 002 in December 2011: the version passes, but M205 and M605 still warn.
         troca(l, "0000", 2, "002");
         troca(l, "0000", 6, "01122011");
         troca(l, "0000", 7, "31122011");
         troca(l, "C100", 10, "02122011");
         troca(l, "C100", 11, "02122011");
         troca(l, "0500", 2, "01122011");
     },
     {"DAT-M205-VIGENCIA advertencia 26", "DAT-M605-VIGENCIA advertencia 29"}},
};

class Datas : public testing::TestWithParam<Caso> {};

TEST_P(Datas, AchadosComoEsperados) {
    // A fresh clean month per case, and only DAT- findings are compared.
    Linhas linhas = arquivo_limpo();
    confere_caso(GetParam(), linhas, com_prefixo("DAT-"));
}

// Each case is named through nome_do_caso.
INSTANTIATE_TEST_SUITE_P(Casos, Datas, testing::ValuesIn(kCasos), nome_do_caso());

}  // namespace
}  // namespace escrivex::teste_conferencia
