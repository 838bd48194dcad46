// Uniqueness of keys: each case adds or changes lines of the clean month and lists the
// UNI- findings it must raise ("id severidade linha"), none when the file is lawful.
#include <gtest/gtest.h>

#include <initializer_list>

#include "apoio_conferencia.hpp"

namespace escrivex::teste_conferencia {
namespace {

// Inserts the lines, in order, after the n-th line of `codigo`.
void insere(Linhas &l, std::string_view codigo, std::initializer_list<std::string> novas, int n = 0) {
    // indice yields l.size() when the n-th line of the code is absent, so nothing is inserted and
    // the case then fails on its missing findings. Pre-incrementing i puts the first new line
    // right after line i and each later one after the one before, keeping the given order.
    std::size_t i = indice(l, codigo, n);
    if (i == l.size()) return;
    for (const std::string &nova : novas) l.insert(l.begin() + static_cast<std::ptrdiff_t>(++i), nova);
}

// The n-th line of `codigo`, to repeat it.
std::string copia(const Linhas &l, std::string_view codigo, int n = 0) {
    // An absent line gives an empty string, which insere would then add as an empty line.
    const std::size_t i = indice(l, codigo, n);
    return i == l.size() ? std::string() : l[i];
}

// Changes the 0000 line's period start and end (fields 6 and 7, counting the record code as field
// 1), so a case can move the month before a date from which a rule applies, e.g. "01032021" to
// "31032021" for the NF-e key.
void periodo(Linhas &l, const char *ini, const char *fin) {
    troca(l, "0000", 6, ini);
    troca(l, "0000", 7, fin);
}

// A second establishment whose CNPJ differs from the clean month's; codes repeated under it do not
// clash with those under the first 0140.
const std::string kFilial = "|0140|FILIAL|Empresa Exemplo Ltda|11222333000262|DF||5300108|||";
const std::string kA010 = "|A010|11222333000181|";
// Reused by the block A cases; a copy that differs only in the participant (F002) is still the
// same key for an own document.
const std::string kA100 = "|A100|1|0|F001|00|1||123||02072024|02072024|500,00|0|0|500,00|8,25|500,00|38,00|0|0|0|";
const std::string kA170 = "|A170|1|P001||500,00|0||0|01|500,00|1,6500|8,25|01|500,00|7,6000|38,00|1.1.01||";
const std::string kC180 = "|C180|55|01072024|31072024|P001|||1000,00|";
const std::string kC181 = "|C181|01|5102|1000,00|0|1000,00|1,6500|||16,50|1.1.01|";
const std::string kC185 = "|C185|01|5102|1000,00|0|1000,00|7,6000|||76,00|1.1.01|";
const std::string kC190 = "|C190|55|01072024|31072024|P001|||1000,00|";
const std::string kC191 = "|C191|11444777000161|50|1102|1000,00|0|1000,00|1,6500|||16,50|1.1.01|";
const std::string kC195 = "|C195|11444777000161|50|1102|1000,00|0|1000,00|7,6000|||76,00|1.1.01|";
// The last field is the access key that the C500 cases swap at field 15 to tell two bills apart.
const std::string kC500 = "|C500|F001|06|00|1||123|02072024|02072024|100,00|0||1,65|7,60|53240711444777000161060010000001231000001234|";
const std::string kC860 = "|C860|59|900001234|02072024|1|100|";
const std::string kD010 = "|D010|11222333000181|";
const std::string kD100 = "|D100|0|1|F001|57|00|1||123||02072024|02072024|0||100,00|0|1|100,00|0|0|0||1.1.01|";
// kM100 and kM105 together, with a second kM100 holding another kM105, show that an M105 repeat is
// judged only beneath its own M100.
const std::string kM100 = "|M100|101|0|1000,00|1,6500|||16,50|0|0|0|16,50|0|0|16,50|";
const std::string kM105 = "|M105|01|50|1000,00||1000,00|1000,00||||";
const std::string kM500 = "|M500|101|0|1000,00|7,6000|||76,00|0|0|0|76,00|0|0|76,00|";
const std::string kM505 = "|M505|01|50|1000,00||1000,00|1000,00||||";
// Thirteen fields counting the record code, so the rate sits at field 5 instead of field 8 as in
// the longer layout the clean month uses.
const std::string kM210Antigo = "|M210|01|1000,00|1000,00|1,6500|||16,50|0|0|0|0|16,50|";
const std::string kM215 = "|M215|0|100,00|01|||||11222333000181||";
const std::string kM615 = "|M615|0|100,00|01|||||11222333000181||";
const std::string kM230 = "|M230|11444777000161|100,00|100,00|1,65|0|101|";
const std::string kM300 = "|M300|01|16,50||0|0|062024|15072024|";
// Also the body of the 1500 lines: substr(5) drops the five characters "|1100" and keeps
// "|062024|01||...", so "|1500" plus that is the same line under the other code.
const std::string k1100 = "|1100|062024|01||101|100,00|0|100,00|0|0|0|100,00|0|0|0|0|0|100,00|";

// Line numbers of the clean month: 0140 4, 0150 5, 0190 6, 0200 7, 0400 8, 0500 9,
// A001 11, C010 14, C100 15, C170 16, D001 18, F001 20, M001 24, M205 26, M210 27,
// M605 29, M610 30, 1001 34.
const Caso kCasos[] = {
    {"mes limpo", [](Linhas &) {}, {}},

    // Block 0.
    {"0140 repetido", [](Linhas &l) { insere(l, "0400", {copia(l, "0140")}); }, {"UNI-0140-CNPJ erro 9"}},
    {"0150 repetido", [](Linhas &l) { insere(l, "0150", {copia(l, "0150")}); }, {"UNI-0150-COD_PART erro 6"}},
    {"código difere só na caixa", [](Linhas &l) { insere(l, "0150", {"|0150|f001|Cliente Um Ltda|01058|11444777000161|||5300108||Rua A|1||Centro|"}); }, {}},
    {"códigos repetidos sob outro 0140",
     [](Linhas &l) { insere(l, "0400", {kFilial, copia(l, "0150"), copia(l, "0190"), copia(l, "0200"), copia(l, "0400")}); },
     {}},
    {"0190 com brancos ao fim", [](Linhas &l) { insere(l, "0190", {"|0190|UN  |Unidade|"}); }, {"UNI-0190-UNID advertencia 7"}},
    {"0200 repetido", [](Linhas &l) { insere(l, "0200", {copia(l, "0200")}); }, {"UNI-0200-COD_ITEM erro 8"}},
    {"0400 repetido", [](Linhas &l) { insere(l, "0400", {copia(l, "0400")}); }, {"UNI-0400-COD_NAT erro 9"}},
    {"0450 repetido", [](Linhas &l) { insere(l, "0400", {"|0450|1|Texto|", "|0450|1|Outro texto|"}); }, {"UNI-0450-COD_INF erro 10"}},
    {"0205 sobreposto num dia",
     [](Linhas &l) { insere(l, "0200", {"|0205|Antigo|01012024|31032024||", "|0205|Velho|31032024|30062024||"}); },
     {"UNI-0205-PERIODO erro 9"}},
    {"0205 em sequência",
     [](Linhas &l) { insere(l, "0200", {"|0205|Antigo|01012024|29022024||", "|0205|Velho|01032024|30062024||"}); },
     {}},
    {"0205 iguais sob dois 0200",
     [](Linhas &l) {
         // The second 0205 repeats the first's period, but beneath a new 0200 (P002), so overlap
         // is looked for only among the 0205 of one item.
         insere(l, "0200", {"|0205|Antigo|01012024|31032024||", "|0200|P002|Produto Dois|||UN|00|19053100|||||",
                            "|0205|Antigo|01012024|31032024||"});
     },
     {}},
    {"0500 repetido", [](Linhas &l) { insere(l, "0500", {copia(l, "0500")}); }, {"UNI-0500-CHAVE erro 10"}},
    {"0500 com outra data de alteração",
     [](Linhas &l) {
         // The copy then gets another date in field 2, which is part of the 0500 key, so the pair
         // is lawful.
         insere(l, "0500", {copia(l, "0500")});
         troca(l, "0500", 2, "01062024", 1);
     },
     {}},
    {"0600 repetido", [](Linhas &l) { insere(l, "0500", {"|0600|01072024|CC1|Centro|", "|0600|01072024|CC1|Outro|"}); }, {"UNI-0600-CHAVE erro 11"}},

    // Block A.
    {"A100 repetido, próprio com outro participante",
     [](Linhas &l) { insere(l, "A001", {kA010, kA100, kA170, "|A100|1|0|F002|00|1||123||02072024|02072024|500,00|0|0|500,00|8,25|500,00|38,00|0|0|0|", kA170}); },
     {"UNI-A100-CHAVE erro 15"}},
    {"A100 de terceiros com outro participante",
     [](Linhas &l) {
         // Third-party documents (IND_EMIT 1) with participants F001 and F002 are distinct keys,
         // unlike the own-document case above, which raises UNI-A100-CHAVE.
         insere(l, "A001", {kA010, "|A100|0|1|F001|00|1||123||02072024|02072024|500,00|0|0|500,00|8,25|500,00|38,00|0|0|0|",
                            "|A100|0|1|F002|00|1||123||02072024|02072024|500,00|0|0|500,00|8,25|500,00|38,00|0|0|0|"});
     },
     {}},
    {"A110 e A170 repetidos",
     [](Linhas &l) { insere(l, "A001", {kA010, kA100, "|A110|1|Texto|", "|A110|1|Outro|", kA170, "|A170|0001|P001||500,00|0||0|01|500,00|1,6500|8,25|01|500,00|7,6000|38,00|1.1.01||"}); },
     {"UNI-A110-COD_INF erro 15", "UNI-A170-NUM_ITEM erro 17"}},

    // Block C.
    {"C100 repetido, número com zeros e sem participante",
     [](Linhas &l) {
         insere(l, "C170", {copia(l, "C100"), copia(l, "C170")});
         troca(l, "C100", 8, "000000001", 1);
         troca(l, "C100", 4, "", 1);
     },
     {"UNI-C100-CHAVE erro 17"}},
    {"mesmo número com outro COD_SIT",
     [](Linhas &l) {
         insere(l, "C170", {copia(l, "C100")});
         // COD_SIT (field 6) "02" against "00" makes another key.
         troca(l, "C100", 6, "02", 1);
     },
     {}},
    {"mesmo C100 em outro estabelecimento",
     [](Linhas &l) { insere(l, "C170", {"|C010|11222333000262|2|", copia(l, "C100"), copia(l, "C170")}); }, {}},
    {"C010 repetido", [](Linhas &l) { insere(l, "C170", {copia(l, "C010"), copia(l, "C100"), copia(l, "C170")}); }, {"UNI-C010-CNPJ advertencia 17"}},
    {"chave da NF-e distingue desde 04/2021",
     [](Linhas &l) {
         insere(l, "C170", {copia(l, "C100")});
         // A different CHV_NFE (field 9) separates two otherwise equal documents only in periods
         // from 04/2021 on.
         troca(l, "C100", 9, "53240711222333000181550010000000011000000026", 1);
     },
     {}},
    {"chave da NF-e não distingue antes de 04/2021",
     [](Linhas &l) {
         // Same edit as the case above, but in a March 2021 month the key no longer counts and the
         // copy at 17 is a duplicate.
         periodo(l, "01032021", "31032021");
         insere(l, "C170", {copia(l, "C100")});
         troca(l, "C100", 9, "53240711222333000181550010000000011000000026", 1);
     },
     {"UNI-C100-CHAVE erro 17"}},
    {"C100 de terceiros com outro participante",
     [](Linhas &l) {
         // IND_EMIT becomes "1" on the original first, so both the document and its copy are
         // third-party; then only the copy's participant changes.
         troca(l, "C100", 3, "1");
         insere(l, "C170", {copia(l, "C100")});
         troca(l, "C100", 4, "F002", 1);
     },
     {}},
    {"C170 repetido",
     [](Linhas &l) {
         insere(l, "C170", {copia(l, "C170")});
         // NUM_ITEM "001" on the copy equals "1": the finding is on the copy at 17.
         troca(l, "C170", 2, "001", 1);
     },
     {"UNI-C170-NUM_ITEM erro 17"}},
    {"C110 repetido", [](Linhas &l) { insere(l, "C100", {"|C110|1|Texto|", "|C110|1|Outro|"}); }, {"UNI-C110-COD_INF erro 17"}},
    {"C120 repetido", [](Linhas &l) { insere(l, "C100", {"|C120|0|DI123|1,00|2,00||", "|C120|0|DI123|3,00|4,00||"}); }, {"UNI-C120-CHAVE erro 17"}},
    {"C120 com outro ato concessório", [](Linhas &l) { insere(l, "C100", {"|C120|0|DI123|1,00|2,00|AC1|", "|C120|0|DI123|3,00|4,00|AC2|"}); }, {}},
    {"C175 repetido com alíquotas escritas de outro modo",
     [](Linhas &l) {
         // Rates "1,65" and "7,6" equal "1,6500" and "7,6000" as numbers, so the second C175, at
         // 18, repeats the first.
         insere(l, "C170", {"|C175|5102|1000,00|0|01|1000,00|1,65|||16,50|01|1000,00|7,6|||76,00|1.1.01||",
                            "|C175|5102|1000,00|0|01|1000,00|1,6500|||16,50|01|1000,00|7,6000|||76,00|1.1.01||"});
     },
     {"UNI-C175-CHAVE erro 18"}},
    {"C181 e C185 repetidos no mesmo C180",
     [](Linhas &l) { insere(l, "C170", {kC180, kC181, kC181, kC185, kC185, kC180, kC181, kC185}); },
     {"UNI-C181-DETALHE advertencia 19", "UNI-C185-DETALHE advertencia 21"}},
    {"C191 e C195 repetidos no mesmo C190",
     [](Linhas &l) {
         // C190 at 17, C191 at 18, 19 and 20; the repeat at 20 is found even with another
         // participant's C191 between, and the C195 pair at 21 and 22 gives 22.
         insere(l, "C170", {kC190, kC191, "|C191|11555888000103|50|1102|1000,00|0|1000,00|1,6500|||16,50|1.1.01|", kC191, kC195, kC195});
     },
     {"UNI-C191-DETALHE advertencia 20", "UNI-C195-DETALHE advertencia 22"}},
    {"C400 repetido", [](Linhas &l) { insere(l, "C170", {"|C400|2D|ECF MOD|FAB123|1|", "|C400|2D|ECF MOD|FAB123|2|"}); }, {"UNI-C400-CHAVE erro 18"}},
    {"C500 repetido",
     [](Linhas &l) {
         insere(l, "C170", {kC500, kC500});
         // NUM_DOC (field 7) "0123" on the second C500 matches "123" of the first, at 17.
         troca(l, "C500", 7, "0123", 1);
     },
     {"UNI-C500-CHAVE erro 18"}},
    {"chave do C500 distingue desde 01/2020",
     [](Linhas &l) {
         insere(l, "C170", {kC500, kC500});
         // From 01/2020 a different access key at field 15 keeps two bills apart.
         troca(l, "C500", 15, "53240711444777000161060010000001231000001242", 1);
     },
     {}},
    {"chave do C500 não distingue antes de 01/2020",
     [](Linhas &l) {
         // In December 2019 the key does not count, so the pair is again a duplicate at 18.
         periodo(l, "01122019", "31122019");
         insere(l, "C170", {kC500, kC500});
         troca(l, "C500", 15, "53240711444777000161060010000001231000001242", 1);
     },
     {"UNI-C500-CHAVE erro 18"}},
    {"C860 repetido",
     [](Linhas &l) { insere(l, "C170", {kC860, "|C860|59|900001234|03072024|001|100|"}); },
     {"UNI-C860-CHAVE erro 18"}},
    {"C860 antes de 05/2015",
     [](Linhas &l) {
         // Before 05/2015 two identical C860 lines raise nothing, while from then on even a line
         // with another date and "001" for "1" is a duplicate.
         periodo(l, "01042015", "30042015");
         insere(l, "C170", {kC860, kC860});
     },
     {}},

    // Blocks D and F.
    {"D100 repetido",
     [](Linhas &l) {
         insere(l, "D001", {kD010, kD100, kD100});
         troca(l, "D100", 9, "0123", 1);
     },
     {"UNI-D100-CHAVE erro 21"}},
    {"D100 com outro COD_SIT",
     [](Linhas &l) {
         insere(l, "D001", {kD010, kD100, kD100});
         // COD_SIT (field 6) changed on the copy makes a separate key.
         troca(l, "D100", 6, "02", 1);
     },
     {}},
    {"D100 de terceiros com outro participante",
     [](Linhas &l) {
         insere(l, "D001", {kD010, kD100, kD100});
         // IND_EMIT is already "1" in kD100, so the changed participant (field 4) separates the
         // pair.
         troca(l, "D100", 4, "F002", 1);
     },
     {}},
    {"F700 repetido",
     [](Linhas &l) { insere(l, "F001", {"|F010|11222333000181|", "|F700|01|0|10,00|46,00|1000,00|11444777000161||", "|F700|01|0|5,00|23,00|500,00|11444777000161||"}); },
     {"UNI-F700-CHAVE erro 23"}},

    // Block M.
    {"M100 e M105 repetidos",
     [](Linhas &l) { insere(l, "M001", {kM100, kM105, kM105, kM100, kM105}); },
     {"UNI-M105-CHAVE advertencia 27", "UNI-M100-CHAVE advertencia 28"}},
    {"M100 do mesmo crédito a outra alíquota, M105 repetido sob cada um",
     [](Linhas &l) { insere(l, "M001", {kM100, kM105, "|M100|101|0|1000,00|0,6500|||6,50|0|0|0|6,50|0|0|6,50|", kM105}); },
     {}},
    {"M505 repetido", [](Linhas &l) { insere(l, "M210", {kM500, kM505, kM505}); }, {"UNI-M505-CHAVE advertencia 30"}},
    {"M205 repetido", [](Linhas &l) { insere(l, "M205", {copia(l, "M205")}); }, {"UNI-M205-CHAVE advertencia 27"}},
    {"M605 repetido", [](Linhas &l) { insere(l, "M605", {copia(l, "M605")}); }, {"UNI-M605-CHAVE advertencia 30"}},
    {"M205 repetido antes de 2014",
     [](Linhas &l) {
         periodo(l, "01122013", "31122013");
         insere(l, "M205", {copia(l, "M205")});
     },
     {}},
    {"M210 repetido com alíquota escrita de outro modo",
     [](Linhas &l) {
         insere(l, "M210", {copia(l, "M210")});
         troca(l, "M210", 8, "1,65", 1);
     },
     {"UNI-M210-CHAVE erro 28"}},
    {"M610 repetido", [](Linhas &l) { insere(l, "M610", {copia(l, "M610")}); }, {"UNI-M610-CHAVE erro 31"}},
    {"M210 do mesmo COD_CONT a outra alíquota",
     [](Linhas &l) {
         insere(l, "M210", {copia(l, "M210")});
         // A different rate is a different key for the same COD_CONT.
         troca(l, "M210", 8, "0,6500", 1);
     },
     {}},
    {"M210 de 13 campos repetido",
     [](Linhas &l) {
         periodo(l, "01072018", "31072018");
         // The clean M210 is swapped for the thirteen-field layout of a 2018 month, and the copy
         // writes its rate as "1,65" at field 5.
         l[indice(l, "M210")] = kM210Antigo;
         insere(l, "M210", {"|M210|01|1000,00|1000,00|1,65|||16,50|0|0|0|0|16,50|"});
     },
     {"UNI-M210-CHAVE erro 28"}},
    {"M210 de 13 campos a outra alíquota",
     [](Linhas &l) {
         periodo(l, "01072018", "31072018");
         l[indice(l, "M210")] = kM210Antigo;
         // Rate 0,6500 against 1,6500 in the old layout: no clash.
         insere(l, "M210", {"|M210|01|1000,00|1000,00|0,6500|||16,50|0|0|0|0|16,50|"});
     },
     {}},
    {"M215 repetido", [](Linhas &l) { insere(l, "M210", {kM215, "|M215|0|200,00|01|||||11222333000181||"}); }, {"UNI-M215-CHAVE erro 29"}},
    {"M215 repetido antes de 2019",
     [](Linhas &l) {
         // In December 2018 a repeated M215 is not checked.
         periodo(l, "01122018", "31122018");
         insere(l, "M210", {kM215, kM215});
     },
     {}},
    {"M615 repetido", [](Linhas &l) { insere(l, "M610", {kM615, kM615}); }, {"UNI-M615-CHAVE erro 32"}},
    {"M230 e M630 repetidos",
     [](Linhas &l) {
         // Two lines after M210 push M605 from 29 to 31 and M610 to 32, so the M630 pair falls at
         // 33 and 34.
         insere(l, "M210", {kM230, kM230});
         insere(l, "M610", {"|M630|11444777000161|100,00|100,00|7,60|0|101|", "|M630|11444777000161|100,00|100,00|7,60|0|101|"});
     },
     {"UNI-M230-CHAVE erro 29", "UNI-M630-CHAVE erro 34"}},
    {"M300 e M700 repetidos",
     [](Linhas &l) {
         insere(l, "M210", {kM300, kM300});
         // Same shift as above: M300 repeat on 29, M700 repeat on 34.
         insere(l, "M610", {"|M700|01|76,00||0|0|062024|15072024|", "|M700|01|76,00||0|0|062024|15072024|"});
     },
     {"UNI-M300-CHAVE erro 29", "UNI-M700-CHAVE erro 34"}},
    {"M410 repetido no mesmo M400 e não em outro",
     [](Linhas &l) {
         // M400 at 28, M410 at 29 and 30, M400 at 31 and M410 at 32; only 30 repeats within its
         // parent. The five lines move M610 to 35, so the M810 pair is at 37 and 38.
         insere(l, "M210", {"|M400|06|100,00|||", "|M410|999|50,00|||", "|M410|999|50,00|||", "|M400|07|100,00|||", "|M410|999|100,00|||"});
         insere(l, "M610", {"|M800|06|100,00|||", "|M810|999|50,00|||", "|M810|999|50,00|||"});
     },
     {"UNI-M410-CHAVE erro 30", "UNI-M810-CHAVE erro 38"}},

    // Block 1.
    {"1100 repetido", [](Linhas &l) { insere(l, "1001", {k1100, k1100}); }, {"UNI-1100-CHAVE erro 36"}},
    {"1500 repetido", [](Linhas &l) { insere(l, "1001", {"|1500" + k1100.substr(5), "|1500" + k1100.substr(5)}); }, {"UNI-1500-CHAVE erro 36"}},
    {"1100 de outro período",
     [](Linhas &l) {
         insere(l, "1001", {k1100, k1100});
         // Field 2, the period, "052024" against "062024", is part of the 1100 key.
         troca(l, "1100", 2, "052024", 1);
     },
     {}},
};

class Unicidade : public testing::TestWithParam<Caso> {};

TEST_P(Unicidade, AchadosComoEsperados) {
    // Each run starts from a fresh clean month, so no case's edits reach another; the prefix
    // narrows the comparison to the UNI- family.
    Linhas linhas = arquivo_limpo();
    confere_caso(GetParam(), linhas, com_prefixo("UNI-"));
}

INSTANTIATE_TEST_SUITE_P(Casos, Unicidade, testing::ValuesIn(kCasos), nome_do_caso());

// Keeps the findings' order, which the tests below rely on when indexing them.
std::vector<conferencia::Achado> da_familia(const std::vector<conferencia::Achado> &todos) {
    std::vector<conferencia::Achado> r;
    for (const conferencia::Achado &a : todos)
        if (a.regra.starts_with("UNI-")) r.push_back(a);
    return r;
}

// The finding names the first line of the key, however many repeat it.
TEST(UnicidadeAchado, CitaAPrimeiraLinha) {
    Linhas linhas = arquivo_limpo();
    // Original C100 at 15, C170 at 16, copies at 17 and 18; the third C100 (n = 2) gets number
    // "000000001".
    insere(linhas, "C170", {copia(linhas, "C100"), copia(linhas, "C100")});
    troca(linhas, "C100", 8, "000000001", 2);
    const auto achados = da_familia(revisa(linhas));
    ASSERT_EQ(achados.size(), 2u);
    EXPECT_EQ(achados[1].linha, 18);
    EXPECT_EQ(achados[1].registro, "C100");
    EXPECT_EQ(achados[1].relacionadas, "15");
    EXPECT_EQ(achados[1].mensagem, "Registro «C100» duplicado (mesma chave da linha «15»).");
    EXPECT_EQ(achados[1].campos, "IND_OPER=\"1\" IND_EMIT=\"0\" COD_MOD=\"55\" COD_SIT=\"00\" SER=\"001\" NUM_DOC=\"000000001\" "
                                 "CHV_NFE=\"53240711222333000181550010000000011000000018\"");
}

TEST(UnicidadeAchado, PeriodoSobreposto) {
    Linhas linhas = arquivo_limpo();
    // 0200 is at 7, so the 0205 lines are 8 and 9; February to June overlaps January to March, and
    // the finding on 9 lists the later line's dates.
    insere(linhas, "0200", {"|0205|Antigo|01012024|31032024||", "|0205|Velho|01022024|30062024||"});
    const auto achados = da_familia(revisa(linhas));
    ASSERT_EQ(achados.size(), 1u);
    EXPECT_EQ(achados[0].relacionadas, "8");
    EXPECT_EQ(achados[0].campos, "DT_INI=\"01022024\" DT_FIM=\"30062024\"");
    EXPECT_EQ(achados[0].mensagem, "Período «01022024» a «30062024» do registro «0205» sobrepõe o da linha «8».");
}

// Many documents: the establishment's fingerprints grow past many sizes and are
// forgotten at the next establishment, whose documents repeat every number.
TEST(UnicidadeAchado, MuitosDocumentosEmDoisEstabelecimentos) {
    Linhas linhas = arquivo_limpo();
    const std::size_t c170 = indice(linhas, "C170");
    const std::string c100 = linhas[indice(linhas, "C100")];
    auto documento = [&](int n) {
        std::string l = c100;
        // The character after "|001|" is NUM_DOC "1"; it is replaced by n, whatever its width.
        l.replace(l.find("|001|1|") + 5, 1, std::to_string(n));
        return l;
    };
    Linhas novas;
    for (int n = 2; n <= 20000; ++n) novas.push_back(documento(n));
    novas.push_back(documento(7777));
    novas.push_back("|C010|11222333000262|2|");
    // After another C010, numbers 1 to 20000 are all repeated without any finding, since the keys
    // are kept per establishment.
    for (int n = 1; n <= 20000; ++n) novas.push_back(documento(n));
    linhas.insert(linhas.begin() + static_cast<std::ptrdiff_t>(c170 + 1), novas.begin(), novas.end());
    const auto achados = da_familia(revisa(linhas));
    ASSERT_EQ(achados.size(), 1u);
    EXPECT_EQ(achados[0].regra, "UNI-C100-CHAVE");
    EXPECT_EQ(achados[0].linha, 16 + 20000);
    // n = 7777 was written at 17 + (7777 - 2) = 7792, that is 16 + 7777 - 1.
    EXPECT_EQ(achados[0].relacionadas, std::to_string(16 + 7777 - 1));
}

}  // namespace
}  // namespace escrivex::teste_conferencia
