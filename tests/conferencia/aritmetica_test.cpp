// Arithmetic within a record.
#include <gtest/gtest.h>

#include <algorithm>

#include "apoio_conferencia.hpp"

namespace escrivex::teste_conferencia {
namespace {

// Inserts novas right after the line that indice finds for codigo, keeping their order. The index
// is cast to ptrdiff_t because iterator offsets are signed. All the anchors used below come from
// the clean file.
void depois(Linhas &l, std::string_view codigo, const Linhas &novas) {
    const std::size_t i = indice(l, codigo);
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(i + 1), novas.begin(), novas.end());
}

// The clean month with a line of every record whose arithmetic is checked, each one right:
// PIS 1,65 and COFINS 7,6 on a base of 1000,00, or 0,01 and 0,05 a unit on 1000 units.
Linhas arquivo_com_contas() {
    // Starts from the clean month. Every product, sum and limit in the records added below agrees,
    // so a case that shifts one field sees only the findings that shift causes.
    Linhas l = arquivo_limpo();
    // The item with the 37 fields of its layout.
    l[indice(l, "C170")] =
        "|C170|1|P001||1|UN|1000,00|0|0|000|5102|N01|0|0|0|0|0|0|0|||0|0|0|01|1000,00|1,6500|||16,50|01|1000,00|7,6000|||"
        "76,00|1.1.01|";
    // In 0111, fields 2 to 5 (1000,00, 0, 0, 0) add up to field 6, 1000,00; the cases allow
    // 1000,01 there but flag 1000,02.
    depois(l, "0110", {"|0111|1000,00|0|0|0|1000,00|"});
    // In 0145, field 3 holds the total 1000,00 and fields 4 and 5 hold 800,00 and 200,00. Raising
    // field 4 to 800,01 passes, while 800,02 puts the pair 0,02 over the total and is flagged.
    depois(l, "0140", {"|0145|1|1000,00|800,00|200,00||"});
    // Field 2 of A001 becomes 0 before its block gains records; D001, F001 and 1001 get the same
    // edit. M001 is not edited, since the clean file already holds M210 and M610.
    troca(l, "A001", 2, "0");
    depois(l, "A001", {
        "|A010|11222333000181|",
        "|A100|1|0|F001|00|1||10||05072024|05072024|1000,00|0|0|1000,00|16,50|1000,00|76,00|0|0|0|",
        "|A170|1|P001||1000,00|0|||01|1000,00|1,6500|16,50|01|1000,00|7,6000|76,00|1.1.01||",
    });
    // The C-block lines land in the listed order right after C170. They include quantity products
    // such as C181 (1000,000 × 0,0100 = 10,00) and C185 (× 0,0500 = 50,00), and the number ranges
    // of C380 (1 to 50) and C860 (100 to 200). C600 has 100 in field 7 and 2 in field 8, and C405
    // has 250000,00 in field 6 and 1000,00 in field 7.
    depois(l, "C170", {
        "|C175|5102|1000,00|0|01|1000,00|1,6500|||16,50|01|1000,00|7,6000|||76,00|1.1.01||",
        "|C180|55|01072024|31072024|P001|19053100||1000,00|",
        "|C181|03|5102|1000,00|0|||1000,000|0,0100|10,00|1.1.01|",
        "|C185|03|5102|1000,00|0|||1000,000|0,0500|50,00|1.1.01|",
        "|C190|55|01072024|31072024|P001|19053100||1000,00|",
        "|C191|11444777000161|50|1102|1000,00|0|1000,00|1,6500|||16,50|1.1.01|",
        "|C195|11444777000161|50|1102|1000,00|0|1000,00|7,6000|||76,00|1.1.01|",
        "|C380|02|01072024|31072024|1|50|1000,00|0|",
        "|C381|01|P001|1000,00|1000,00|1,6500|||16,50|1.1.01|",
        "|C385|01|P001|1000,00|1000,00|7,6000|||76,00|1.1.01|",
        "|C395|01|F001|1||20|03072024|1000,00|",
        "|C396|P001|1000,00|0|01|50|1000,00|1,6500|16,50|50|1000,00|7,6000|76,00|1.1.01|",
        "|C400|2D|ECF-IF|BE050975610000012345|1|",
        "|C405|15072024|1|100|5000|250000,00|1000,00|",
        "|C481|01|1000,00|1000,00|1,6500|||16,50|P001|1.1.01|",
        "|C485|01|1000,00|1000,00|7,6000|||76,00|P001|1.1.01|",
        "|C490|01072024|31072024|2D|",
        "|C491|P001|01|5102|1000,00|1000,00|1,6500|||16,50|1.1.01|",
        "|C495|P001|01|5102|1000,00|1000,00|7,6000|||76,00|1.1.01|",
        "|C500|F001|06|00|1||300|03072024|05072024|1000,00|0||16,50|76,00||",
        "|C501|50|1000,00|04|1000,00|1,6500|16,50|1.1.01|",
        "|C505|50|1000,00|04|1000,00|7,6000|76,00|1.1.01|",
        "|C600|06|5300108|1||01|100|2|31072024|1000,00|0||||||||||16,50|76,00|",
        "|C601|01|1000,00|1000,00|1,6500|16,50|1.1.01|",
        "|C605|01|1000,00|1000,00|7,6000|76,00|1.1.01|",
        "|C860|59|900001234|15072024|100|200|",
        "|C870|P001|5102|1000,00|0|01|1000,00|1,6500|16,50|01|1000,00|7,6000|76,00|1.1.01|",
        "|C880|P001|5102|1000,00|0|03|1000,000|0,0100|10,00|03|1000,000|0,0500|50,00|1.1.01|",
    });
    troca(l, "D001", 2, "0");
    // In D100, field 19 (800,00) is 1000,00 less the 200,00 in field 21. D200 numbers run from
    // 1000 to 1100 and D300 numbers from 1 to 100.
    depois(l, "D001", {
        "|D010|11222333000181|",
        "|D100|0|1|F001|57|00|1||500||03072024|05072024|0||1000,00|0|1|1000,00|800,00|96,00|200,00||1.1.01|",
        "|D101|0|1000,00|50|07|1000,00|1,6500|16,50|1.1.01|",
        "|D105|0|1000,00|50|07|1000,00|7,6000|76,00|1.1.01|",
        "|D200|57|00|1||1000|1100|5353|15072024|1000,00|0|",
        "|D201|01|1000,00|1000,00|1,6500|16,50|1.1.01|",
        "|D205|01|1000,00|1000,00|7,6000|76,00|1.1.01|",
        "|D300|13|1||1|100|5357|15072024|1000,00|0|01|1000,00|1,6500|16,50|01|1000,00|7,6000|76,00|1.1.01|",
        "|D350|2E|ECF-IF|BE050975610000012345|15072024|1|100|5000|250000,00|1000,00|01|1000,00|1,6500|||16,50|01|"
        "1000,00|7,6000|||76,00|1.1.01|",
        "|D500|0|1|F001|22|00|1||700|03072024|05072024|1000,00|0|1000,00|0|0|0|0|0||16,50|76,00|",
        "|D501|50|1000,00|13|1000,00|1,6500|16,50|1.1.01|",
        "|D505|50|1000,00|13|1000,00|7,6000|76,00|1.1.01|",
    });
    troca(l, "F001", 2, "0");
    // The F records chain their own sums. F120: 1200,00 − 200,00 = 1000,00. F150: 13000,00 −
    // 1000,00 = 12000,00, with a monthly base of 1000,00. F205: 8000,00 + 2000,00 = 10000,00, and
    // × 1,65 % gives 165,00, less 50,00 and 15,00 leaves 100,00; for COFINS, 760,00 − 200,00 −
    // 60,00 = 500,00. F210: 20000,00 − 2000,00 = 18000,00.
    depois(l, "F001", {
        "|F010|11222333000181|",
        // Bases with four places: the validator rounds them (1000,13 × 7,6 % = 76,01).
        "|F100|1|||15072024|1000,1250|01|1000,1250|1,6500|16,50|01|1000,1250|7,6000|76,01|||1.1.01||Receita|",
        "|F120|09|01|0|1|1200,00|200,00|50|1000,00|1,6500|16,50|50|1000,00|7,6000|76,00|1.1.01||Maquina|",
        // 10000,00 in 12 months: 833,33 a month.
        "|F130|10|01|0|1|012024|11000,00|1000,00|10000,00|2|50|833,33|1,6500|13,75|50|833,33|7,6000|63,33|1.1.01||Predio|",
        "|F150|18|13000,00|1000,00|12000,00|1000,00|50|1,6500|16,50|50|7,6000|76,00|Estoque|1.1.01|",
        // 100000,00 of 300000,00 received: 33,33 %.
        "|F200|01|01|Residencial||C-10|11444777000161|15072024|300000,00|50000,00|50000,00|01|50000,00|0,6500|325,00|"
        "01|50000,00|3,0000|1500,00|33,33|1||",
        "|F205|8000,00|2000,00|10000,00|0|10000,00|50|1,6500|165,00|50,00|15,00|100,00|50|7,6000|760,00|200,00|60,00|"
        "500,00|",
        "|F210|20000,00|2000,00|18000,00|1000,00|50|1,6500|16,50|50|7,6000|76,00|",
        "|F500|1000,00|01|0|1000,00|0,6500|6,50|01|0|1000,00|3,0000|30,00|||1.1.01||",
        "|F510|1000,00|03|0|1000,000|0,0100|10,00|03|0|1000,000|0,0500|50,00|||1.1.01||",
        "|F550|1000,00|01|0|1000,00|0,6500|6,50|01|0|1000,00|3,0000|30,00|||1.1.01||",
        "|F560|1000,00|03|0|1000,000|0,0100|10,00|03|0|1000,000|0,0500|50,00|||1.1.01||",
    });
    // The M100 credit in field 8 is 1000,00 × 1,65 % = 16,50. It appears again as the available
    // amount in field 12 and the discounted amount in field 14, which leaves 0 in field 15. M105
    // has CST 50 with 1000,00 in fields 4, 6 and 7.
    depois(l, "M001", {
        "|M100|101|0|1000,00|1,6500|||16,50|0|0|0|16,50|0|16,50|0|",
        "|M105|01|50|1000,00|0|1000,00|1000,00||||",
    });
    // M211: 1200,00 − 100,00 − 100,00 = 1000,00. M300: 100,00 − 30,00 = 70,00. M350: 10000,00 × 1
    // % = 100,00. M500 follows M100 at 7,6 %, giving 76,00.
    depois(l, "M210", {
        "|M211|01|1200,00|100,00|100,00|1000,00|",
        "|M300|01|100,00|01|30,00|70,00|062024|15072024|",
        "|M350|10000,00|0|10000,00|1,0000|100,00|",
        "|M500|101|0|1000,00|7,6000|||76,00|0|0|0|76,00|0|76,00|0|",
        "|M505|01|50|1000,00|0|1000,00|1000,00||||",
    });
    // M611 and M700 repeat the M211 and M300 figures on the COFINS side.
    depois(l, "M610", {
        "|M611|01|1200,00|100,00|100,00|1000,00|",
        "|M700|01|100,00|01|30,00|70,00|062024|15072024|",
    });
    troca(l, "1001", 2, "0");
    // Each step carries down: 1000,00 − 0 = 1000,00 in field 8, less 100,00 gives 900,00 in field
    // 12, less 200,00 gives 700,00 in field 18.
    depois(l, "1001", {
        // Fields 14 to 17 empty: the final balance counts them as 0.
        "|1100|062024|01||101|1000,00|0|1000,00|100,00|0|0|900,00|200,00|||||700,00|",
        "|1500|062024|01||101|1000,00|0|1000,00|100,00|0|0|900,00|200,00|||||700,00|",
    });
    return l;
}

// A period before 2019: the contribution lines leave the adjusted base (fields 5 to 7) empty.
void em_2018(Linhas &l) {
    // Field 2 of the header changes, and fields 6 and 7 move the period into a 2018 month.
    troca(l, "0000", 2, "004");
    troca(l, "0000", 6, "01072018");
    troca(l, "0000", 7, "31072018");
    // Only fields 5 to 7 are cleared. The rate and the values stay, so the contribution must now
    // come from VL_BC_CONT in field 4: 1000,00 × 1,65 % = 16,50.
    for (const char *m : {"M210", "M610"})
        for (int k : {5, 6, 7}) troca(l, m, k, "");
}

// Each case has a name, an edit to the full month, and the expected summaries of the ARI-
// findings; an empty list means none. A gap of 0,01 between declared and computed values passes,
// while 0,02 or more is reported.
const Caso kCasos[] = {
    {"tudo certo", [](Linhas &) {}, {}},

    // ---- Base × rate -----------------------------------------------------------------------
    // An accepted file carries a C170 whose VL_PIS differs from base × rate by 0,20: a warning.
    {"C170 VL_PIS 0,20 acima", [](Linhas &l) { troca(l, "C170", 30, "16,70"); }, {"ARI-C170-VL_PIS advertencia C170"}},
    {"C170 VL_PIS 0,01 acima", [](Linhas &l) { troca(l, "C170", 30, "16,51"); }, {}},
    {"C170 VL_PIS 0,01 abaixo", [](Linhas &l) { troca(l, "C170", 30, "16,49"); }, {}},
    {"C170 VL_PIS 0,02 abaixo", [](Linhas &l) { troca(l, "C170", 30, "16,48"); }, {"ARI-C170-VL_PIS advertencia C170"}},
    {"C170 VL_COFINS", [](Linhas &l) { troca(l, "C170", 36, "76,02"); }, {"ARI-C170-VL_COFINS advertencia C170"}},
    {"alíquota com duas casas", [](Linhas &l) { troca(l, "C170", 27, "1,65"); }, {}},
    {"revenda com CST 05 e base 0",
     [](Linhas &l) {
         // CST 05 with base 0: 0 × 0,6500 / 100 = 0, which matches the value 0 in field 30.
         troca(l, "C170", 25, "05");
         troca(l, "C170", 26, "0");
         troca(l, "C170", 27, "0,6500");
         troca(l, "C170", 30, "0");
     },
     {}},
    {"entrada sem crédito com operandos vazios",
     [](Linhas &l) {
         // With CST 98 on C191 and 70 on C501 and the operands blanked, no product can be formed
         // and no finding is expected.
         for (int k : {7, 8, 9, 10, 11}) troca(l, "C191", k, "");
         troca(l, "C191", 3, "98");
         troca(l, "C501", 2, "70");
         for (int k : {5, 6, 7}) troca(l, "C501", k, "");
     },
     {}},
    {"item por quantidade com a alíquota em reais",
     [](Linhas &l) {
         // Fields 28 and 29 give 1000,000 × 0,0165 = 16,50, matching field 30 once the base and
         // rate by value are blanked.
         troca(l, "C170", 28, "1000,000");
         troca(l, "C170", 29, "0,0165");
         troca(l, "C170", 26, "");
         troca(l, "C170", 27, "");
     },
     {}},
    // Both rates filled: the value agrees with the one by quantity.
    {"as duas alíquotas",
     [](Linhas &l) {
         troca(l, "C170", 28, "1000,000");
         troca(l, "C170", 29, "0,0100");
         troca(l, "C170", 30, "10,00");
     },
     {}},
    {"registro gêmeo por quantidade", [](Linhas &l) { troca(l, "C185", 10, "50,02"); }, {"ARI-C185-VL_COFINS advertencia C185"}},
    {"C880 por quantidade", [](Linhas &l) { troca(l, "C880", 9, "9,98"); }, {"ARI-C880-VL_PIS advertencia C880"}},
    {"F100 com base de quatro casas", [](Linhas &l) { troca(l, "F100", 14, "76,03"); }, {"ARI-F100-VL_COFINS advertencia F100"}},
    {"exemplo do guia: D300", [](Linhas &l) { troca(l, "D300", 14, "17,00"); }, {"ARI-D300-VL_PIS-EX advertencia D300"}},
    {"exemplo do guia: C605", [](Linhas &l) { troca(l, "C605", 6, "70,00"); }, {"ARI-C605-VL_COFINS-EX advertencia C605"}},
    {"valor opcional vazio", [](Linhas &l) { troca(l, "A170", 12, ""); }, {}},

    {"F150 crédito", [](Linhas &l) { troca(l, "F150", 12, "76,02"); }, {"ARI-F150-CRED erro F150"}},
    {"F205 crédito acumulado",
     [](Linhas &l) {
         // Field 12 moves with field 9 (165,02 − 50,00 − 15,00 = 100,02), so the balance still
         // holds and only the product 10000,00 × 1,65 % = 165,00 is off.
         troca(l, "F205", 9, "165,02");
         troca(l, "F205", 12, "100,02");
     },
     {"ARI-F205-CUSTO erro F205"}},
    {"F210 crédito", [](Linhas &l) { troca(l, "F210", 11, "75,98"); }, {"ARI-F210-CUSTO erro F210"}},
    {"M350 folha", [](Linhas &l) { troca(l, "M350", 6, "100,02"); }, {"ARI-M350-CONT_FOL erro M350"}},
    {"M100 crédito",
     [](Linhas &l) {
         // Fields 12 and 14 move with field 8 so the downstream sums stay consistent; only the
         // product 1000,00 × 1,65 % = 16,50 differs, by 0,02.
         for (int k : {8, 12, 14}) troca(l, "M100", k, "16,52");
     },
     {"ARI-M100-VL_CRED erro M100"}},
    {"M100 crédito no limite",
     [](Linhas &l) {
         // 16,51 is 0,01 off 16,50 and draws no finding.
         for (int k : {8, 12, 14}) troca(l, "M100", k, "16,51");
     },
     {}},
    {"M100 da atividade imobiliária",
     [](Linhas &l) {
         // With code 109, a base of 5000,00 × 1,65 % = 82,50 against 16,50 still draws no finding.
         troca(l, "M100", 2, "109");
         troca(l, "M100", 4, "5000,00");
     },
     {}},
    {"M100 de crédito de outra origem",
     [](Linhas &l) {
         // With 1 in field 3, the same 5000,00 base goes unchecked.
         troca(l, "M100", 3, "1");
         troca(l, "M100", 4, "5000,00");
     },
     {}},
    {"M500 crédito",
     [](Linhas &l) {
         // 1000,00 × 7,6 % = 76,00, so 76,02 in the credit, available and discounted fields trips
         // only the product rule.
         for (int k : {8, 12, 14}) troca(l, "M500", k, "76,02");
     },
     {"ARI-M500-VL_CRED erro M500"}},
    {"M210 contribuição",
     [](Linhas &l) {
         // Field 16 moves with field 11, so the period rule stays quiet and only VL_CONT_APUR
         // fires.
         troca(l, "M210", 11, "16,52");
         troca(l, "M210", 16, "16,52");
     },
     {"ARI-M210-VL_CONT_APUR erro M210"}},
    {"M610 contribuição",
     [](Linhas &l) {
         troca(l, "M610", 11, "75,98");
         troca(l, "M610", 16, "75,98");
     },
     {"ARI-M610-VL_CONT_APUR erro M610"}},
    {"M210 por quantidade",
     [](Linhas &l) {
         // With the rate in field 8 blank, the quantity product 1000,000 × 0,0100 = 10,00 is
         // checked against the declared 10,02.
         troca(l, "M210", 8, "");
         troca(l, "M210", 9, "1000,000");
         troca(l, "M210", 10, "0,0100");
         troca(l, "M210", 11, "10,02");
         troca(l, "M210", 16, "10,02");
     },
     {"ARI-M210-VL_CONT_APUR erro M210"}},
    {"M210 código 99 e 03 sem alíquota em reais",
     [](Linhas &l) {
         // Under these codes, the mismatched values 20,00 and 80,00 draw no finding.
         troca(l, "M210", 2, "99");
         troca(l, "M210", 11, "20,00");
         troca(l, "M210", 16, "20,00");
         troca(l, "M610", 2, "03");
         troca(l, "M610", 11, "80,00");
         troca(l, "M610", 16, "80,00");
     },
     {}},
    // Before 2019 the rate applies to VL_BC_CONT, and fields 5 to 7 stay empty.
    {"M210 de 2018 sem campos 5 a 7", em_2018, {}},
    {"M210 de 2018 sobre VL_BC_CONT",
     [](Linhas &l) {
         // 2000,00 × 1,65 % = 33,00, which no longer matches the declared 16,50.
         em_2018(l);
         troca(l, "M210", 4, "2000,00");
     },
     {"ARI-M210-VL_CONT_APUR erro M210"}},

    // ---- Sums and differences ----------------------------------------------------------------
    {"0111 total 0,01 acima", [](Linhas &l) { troca(l, "0111", 6, "1000,01"); }, {}},
    {"0111 total 0,02 acima", [](Linhas &l) { troca(l, "0111", 6, "1000,02"); }, {"ARI-0111-TOTAL erro 0111#0"}},
    {"D100 base do ICMS", [](Linhas &l) { troca(l, "D100", 19, "800,02"); }, {"ARI-D100-VL_BC_ICMS advertencia D100"}},
    {"F120 base da COFINS", [](Linhas &l) { troca(l, "F120", 13, "1000,02"); }, {"ARI-F120-VL_BC erro F120"}},
    // The parcel without credit is optional: left empty, the rule is not applied.
    {"F120 parcela vazia", [](Linhas &l) { troca(l, "F120", 7, ""); }, {}},
    {"F130 base do crédito", [](Linhas &l) { troca(l, "F130", 9, "10000,02"); }, {"ARI-F130-VL_BC_CRED erro F130"}},
    {"F150 estoque", [](Linhas &l) { troca(l, "F150", 5, "12000,02"); }, {"ARI-F150-BASES erro F150"}},
    {"F205 saldo da COFINS", [](Linhas &l) { troca(l, "F205", 18, "500,02"); }, {"ARI-F205-CUSTO erro F205"}},
    {"F210 custo ajustado", [](Linhas &l) { troca(l, "F210", 4, "18000,02"); }, {"ARI-F210-CUSTO erro F210"}},
    {"M100 crédito disponível",
     [](Linhas &l) {
         // The credit stays 16,50 while the available amount reads 16,52.
         troca(l, "M100", 12, "16,52");
         troca(l, "M100", 14, "16,52");
     },
     {"ARI-M100-VL_CRED_DISP erro M100"}},
    {"M100 desconto total diferente do disponível",
     [](Linhas &l) {
         // With 0 in field 13, the discount must equal the available amount. Here 10,00 + 6,50 =
         // 16,50 keeps the balance right, so only VL_CRED_DESC fires.
         troca(l, "M100", 14, "10,00");
         troca(l, "M100", 15, "6,50");
     },
     {"ARI-M100-VL_CRED_DESC erro M100"}},
    {"M100 desconto parcial",
     [](Linhas &l) {
         // With 1 in field 13, a discount below the available amount is accepted.
         troca(l, "M100", 13, "1");
         troca(l, "M100", 14, "10,00");
         troca(l, "M100", 15, "6,50");
     },
     {}},
    {"M100 saldo", [](Linhas &l) { troca(l, "M100", 15, "0,02"); }, {"ARI-M100-SLD_CRED erro M100"}},
    {"M500 saldo", [](Linhas &l) { troca(l, "M500", 15, "0,02"); }, {"ARI-M500-SLD_CRED erro M500"}},
    {"M105 base não cumulativa",
     [](Linhas &l) {
         // Field 7 moves with field 6 so that the single-revenue rule is not also triggered.
         troca(l, "M105", 6, "1000,02");
         troca(l, "M105", 7, "1000,02");
     },
     {"ARI-M105-VL_BC_NC erro M105"}},
    {"M105 CST de uma só receita", [](Linhas &l) { troca(l, "M105", 7, "990,00"); }, {"ARI-M105-UNICO erro M105"}},
    {"M105 CST de rateio", [](Linhas &l) {
         // Under CST 53, field 7 may differ from field 6.
         troca(l, "M105", 3, "53");
         troca(l, "M105", 7, "990,00");
     }, {}},
    {"M105 quantidade 0,001 acima",
     [](Linhas &l) {
         // Quantities allow 0,001: 5,001 against 5,000 passes.
         troca(l, "M105", 8, "5,000");
         troca(l, "M105", 9, "5,001");
     },
     {}},
    {"M105 quantidade 0,002 acima",
     [](Linhas &l) {
         // 5,002 is 0,002 above and is flagged.
         troca(l, "M105", 8, "5,000");
         troca(l, "M105", 9, "5,002");
     },
     {"ARI-M105-UNICO erro M105"}},
    {"M505 CST de uma só receita", [](Linhas &l) { troca(l, "M505", 7, "990,00"); }, {"ARI-M505-UNICO erro M505"}},
    {"M200 devida", [](Linhas &l) { troca(l, "M200", 3, "1,00"); }, {"ARI-M200-NC_DEV erro M200"}},
    {"M200 a recolher", [](Linhas &l) { troca(l, "M200", 6, "1,00"); }, {"ARI-M200-NC_REC erro M200"}},
    {"M200 cumulativa",
     [](Linhas &l) {
         // 16,50 + 1,00 = 17,50 keeps the total right, so only the cumulative part is reported.
         troca(l, "M200", 12, "1,00");
         troca(l, "M200", 13, "17,50");
     },
     {"ARI-M200-CUM_REC erro M200"}},
    {"M200 total 0,01 acima", [](Linhas &l) { troca(l, "M200", 13, "16,51"); }, {}},
    {"M200 total 0,02 acima", [](Linhas &l) { troca(l, "M200", 13, "16,52"); }, {"ARI-M200-TOT_REC erro M200"}},
    {"M600 devida", [](Linhas &l) { troca(l, "M600", 3, "1,00"); }, {"ARI-M600-NC_DEV erro M600"}},
    {"M210 base ajustada 0,01 acima", [](Linhas &l) { troca(l, "M210", 7, "1000,01"); }, {}},
    {"M210 base ajustada 0,02 acima", [](Linhas &l) { troca(l, "M210", 7, "1000,02"); }, {"ARI-M210-BC_AJUS erro M210"}},
    {"M610 base ajustada", [](Linhas &l) { troca(l, "M610", 6, "0,02"); }, {"ARI-M610-BC_AJUS erro M610"}},
    // Fields 14 and 15 are empty in the month and count as 0.
    {"M210 contribuição do período", [](Linhas &l) { troca(l, "M210", 16, "16,52"); }, {"ARI-M210-VL_CONT_PER erro M210"}},
    {"M211 cooperativa", [](Linhas &l) { troca(l, "M211", 6, "1000,02"); }, {"ARI-M211-VL_BC_CONT erro M211"}},
    {"M300 diferida", [](Linhas &l) { troca(l, "M300", 6, "70,02"); }, {"ARI-M300-DIFER_ANT erro M300"}},
    {"M700 diferida", [](Linhas &l) { troca(l, "M700", 6, "69,98"); }, {"ARI-M700-DIFER_ANT erro M700"}},
    {"1100 total",
     [](Linhas &l) {
         // The 0,02 is carried through fields 12 and 18 so that only the total in field 8 is
         // flagged.
         troca(l, "1100", 8, "1000,02");
         troca(l, "1100", 12, "900,02");
         troca(l, "1100", 18, "700,02");
     },
     {"ARI-1100-TOT_CRED erro 1100#0"}},
    {"1100 disponível",
     [](Linhas &l) {
         // The 0,02 also reaches field 18, leaving only the available balance wrong.
         troca(l, "1100", 12, "900,02");
         troca(l, "1100", 18, "700,02");
     },
     {"ARI-1100-SD_DISP erro 1100#0"}},
    {"1100 saldo final", [](Linhas &l) { troca(l, "1100", 18, "700,02"); }, {"ARI-1100-SLD_FIM erro 1100#0"}},
    {"1100 saldo final vazio", [](Linhas &l) { troca(l, "1100", 18, ""); }, {}},
    {"1500 saldo final", [](Linhas &l) { troca(l, "1500", 18, "699,98"); }, {"ARI-1500-SLD_FIM erro 1500#0"}},

    // ---- Divisions -----------------------------------------------------------------------------
    {"F130 parcela 0,01 acima",
     [](Linhas &l) {
         // 833,34 in both parcels is 0,01 above 10000,00 / 12. The products still round the same:
         // 833,34 × 1,65 % = 13,75 and × 7,6 % = 63,33.
         troca(l, "F130", 12, "833,34");
         troca(l, "F130", 16, "833,34");
     },
     {}},
    {"F130 parcela 0,02 acima", [](Linhas &l) { troca(l, "F130", 16, "833,35"); }, {"ARI-F130-PARCELA erro F130"}},
    {"F130 outro número de parcelas",
     [](Linhas &l) {
         // With 9 in field 10, the parcel is not divided by 12, and 833,35 passes.
         troca(l, "F130", 10, "9");
         troca(l, "F130", 16, "833,35");
     },
     {}},
    {"F130 integral", [](Linhas &l) { troca(l, "F130", 10, "1"); }, {"ARI-F130-PARCELA erro F130", "ARI-F130-PARCELA erro F130"}},
    {"F150 base mensal", [](Linhas &l) { troca(l, "F150", 6, "1000,02"); }, {"ARI-F150-BASES erro F150"}},
    {"F200 percentual 0,01 acima", [](Linhas &l) { troca(l, "F200", 20, "33,34"); }, {}},
    {"F200 percentual 0,02 acima", [](Linhas &l) { troca(l, "F200", 20, "33,35"); }, {"ARI-F200-PERC advertencia F200"}},

    // ---- Limits ----------------------------------------------------------------------------------
    {"0145 receitas 0,01 acima do total", [](Linhas &l) { troca(l, "0145", 4, "800,01"); }, {}},
    {"0145 receitas 0,02 acima do total", [](Linhas &l) { troca(l, "0145", 4, "800,02"); }, {"ARI-0145-RECEITAS erro 0145#0"}},
    {"C380 numeração igual", [](Linhas &l) { troca(l, "C380", 5, "50"); }, {}},
    {"C380 numeração invertida", [](Linhas &l) { troca(l, "C380", 5, "51"); }, {"ARI-C380-NUMERACAO erro C380"}},
    {"C860 numeração invertida", [](Linhas &l) { troca(l, "C860", 5, "201"); }, {"ARI-C860-NUMERACAO erro C860"}},
    {"D200 numeração invertida", [](Linhas &l) { troca(l, "D200", 6, "01101"); }, {"ARI-D200-NUMERACAO erro D200"}},
    {"D300 numeração invertida", [](Linhas &l) { troca(l, "D300", 5, "101"); }, {"ARI-D300-NUMERACAO erro D300"}},
    {"D300 numeração vazia", [](Linhas &l) { troca(l, "D300", 5, ""); }, {}},
    {"C600 cancelados demais", [](Linhas &l) { troca(l, "C600", 8, "101"); }, {"ARI-C600-QTD_CANC erro C600"}},
    {"C600 sem cancelados", [](Linhas &l) { troca(l, "C600", 8, ""); }, {}},
    {"C405 grande total", [](Linhas &l) { troca(l, "C405", 7, "250000,02"); }, {"ARI-C405-GT_FIN advertencia C405"}},
    {"M100 diferido acima do crédito",
     [](Linhas &l) {
         // A deferral of 16,52 exceeds the 16,50 credit; the available amount and the discount
         // become −0,02 so that the other sums still hold.
         troca(l, "M100", 11, "16,52");
         troca(l, "M100", 12, "-0,02");
         troca(l, "M100", 14, "-0,02");
     },
     {"ARI-M100-VL_CRED_DIF erro M100"}},
    {"M100 desconto parcial acima do disponível",
     [](Linhas &l) {
         // Under partial discount, 16,52 exceeds the 16,50 available, and the balance is set to
         // −0,02 to match.
         troca(l, "M100", 13, "1");
         troca(l, "M100", 14, "16,52");
         troca(l, "M100", 15, "-0,02");
     },
     {"ARI-M100-VL_CRED_DESC erro M100"}},
    {"M500 diferido acima do crédito",
     [](Linhas &l) {
         // Same as the M100 case at 7,6 %: a deferral of 76,02 against a 76,00 credit.
         troca(l, "M500", 11, "76,02");
         troca(l, "M500", 12, "-0,02");
         troca(l, "M500", 14, "-0,02");
     },
     {"ARI-M500-VL_CRED_DIFER erro M500"}},
    {"M200 créditos acima da contribuição",
     [](Linhas &l) {
         // Field 3 rises to 16,52, and fields 5, 6, 8 and 13 are adjusted so that only the credit
         // limit is broken.
         troca(l, "M200", 3, "16,52");
         troca(l, "M200", 5, "-0,02");
         troca(l, "M200", 6, "-0,02");
         troca(l, "M200", 8, "0");
         troca(l, "M200", 13, "0");
     },
     {"ARI-M200-CRED_LIMITE erro M200"}},
    {"M200 retenção acima da contribuição",
     [](Linhas &l) {
         // A retention of 0,02 in field 10 pushes field 12 to −0,02, and the total in field 13
         // drops to 16,48.
         troca(l, "M200", 10, "0,02");
         troca(l, "M200", 12, "-0,02");
         troca(l, "M200", 13, "16,48");
     },
     {"ARI-M200-RET_LIMITE erro M200"}},
};

class Aritmetica : public testing::TestWithParam<Caso> {};

// Every case gets a fresh month. F130 integral lists one rule twice because the case expects two
// findings, from the two parcel fields 12 and 16.
TEST_P(Aritmetica, AchadosComoEsperados) {
    Linhas linhas = arquivo_com_contas();
    confere_caso(GetParam(), linhas, com_prefixo("ARI-"));
}

// nome_do_caso turns each Caso into a test name.
INSTANTIATE_TEST_SUITE_P(Casos, Aritmetica, testing::ValuesIn(kCasos), nome_do_caso());

// The COFINS twins and the second half of two-part rules, each by a few field edits of one
// line that carry the dependent balances along.
struct Gemeo {
    // This record's fields 1 to 3 hold the record code whose first line is edited, the edits
    // applied in order, and the rule id followed by its severity word.
    const char *codigo;
    std::vector<std::pair<int, const char *>> trocas;
    const char *regra;
};

// Each entry must produce exactly one ARI- finding, on its own record's line.
const Gemeo kGemeos[] = {
    {"M500", {{12, "76,02"}, {14, "76,02"}}, "ARI-M500-VL_CRED_DISP erro"},
    {"M500", {{14, "10,00"}, {15, "66,00"}}, "ARI-M500-VL_CRED_DESC erro"},
    {"M500", {{13, "1"}, {14, "76,02"}, {15, "-0,02"}}, "ARI-M500-VL_CRED_DESC erro"},
    {"M505", {{6, "1000,02"}, {7, "1000,02"}}, "ARI-M505-VL_BC_NC erro"},
    {"M505", {{8, "5,000"}, {9, "4,998"}}, "ARI-M505-UNICO erro"},
    {"M200", {{6, "16,52"}, {8, "-0,02"}, {13, "-0,02"}}, "ARI-M200-RET_LIMITE erro"},
    {"M600", {{6, "1,00"}}, "ARI-M600-NC_REC erro"},
    {"M600", {{12, "1,00"}, {13, "77,00"}}, "ARI-M600-CUM_REC erro"},
    {"M600", {{13, "76,02"}}, "ARI-M600-TOT_REC erro"},
    {"M600", {{3, "76,02"}, {5, "-0,02"}, {6, "-0,02"}, {8, "0"}, {13, "0"}}, "ARI-M600-CRED_LIMITE erro"},
    {"M600", {{6, "76,02"}, {8, "-0,02"}, {13, "-0,02"}}, "ARI-M600-RET_LIMITE erro"},
    {"M600", {{10, "0,02"}, {12, "-0,02"}, {13, "75,98"}}, "ARI-M600-RET_LIMITE erro"},
    {"M610", {{16, "76,02"}}, "ARI-M610-VL_CONT_PER erro"},
    {"M611", {{6, "999,98"}}, "ARI-M611-VL_BC_CONT erro"},
    {"1500", {{8, "1000,02"}, {12, "900,02"}, {18, "700,02"}}, "ARI-1500-TOT_CRED erro"},
    {"1500", {{12, "900,02"}, {18, "700,02"}}, "ARI-1500-SD_DISP erro"},
};

class AritmeticaGemeos : public testing::TestWithParam<Gemeo> {};

TEST_P(AritmeticaGemeos, AchaNaPropriaLinha) {
    Linhas linhas = arquivo_com_contas();
    // The edits in trocas are applied in the order listed.
    for (const auto &[campo, valor] : GetParam().trocas) troca(linhas, GetParam().codigo, campo, valor);
    std::vector<std::string> achados;
    for (const std::string &a : resumo(revisa(linhas)))
        if (a.starts_with("ARI-")) achados.push_back(a);
    // The expected summary joins regra, a space, and the 1-based line number of codigo.
    EXPECT_EQ(achados, std::vector<std::string>{std::string(GetParam().regra) + " " +
                                                std::to_string(indice(linhas, GetParam().codigo) + 1)});
}

// Entries share codes, so the test names come from the index.
INSTANTIATE_TEST_SUITE_P(Casos, AritmeticaGemeos, testing::ValuesIn(kGemeos),
                         [](const testing::TestParamInfo<Gemeo> &i) { return "caso" + std::to_string(i.index); });

// What a finding says: the formula, both values, and the operands as written.
TEST(Aritmetica, AchadoCitaOperandosEValores) {
    Linhas linhas = arquivo_com_contas();
    troca(linhas, "C170", 30, "16,70");
    // The first ARI- finding is the C170 one, since only VL_PIS was changed.
    const auto achados = revisa(linhas);
    const auto a_c170 = std::find_if(achados.begin(), achados.end(), [](const conferencia::Achado &x) { return x.regra.starts_with("ARI-"); });
    ASSERT_NE(a_c170, achados.end());
    const conferencia::Achado &a = *a_c170;
    EXPECT_EQ(a.regra, "ARI-C170-VL_PIS");
    EXPECT_EQ(a.registro, "C170");
    // linha counts from 1, hence indice + 1.
    EXPECT_EQ(a.linha, static_cast<int64_t>(indice(linhas, "C170") + 1));
    // campos lists the operands as written, then the declared value, the computed value and the
    // gap 16,70 − 16,50 = 0,20.
    EXPECT_EQ(a.campos, "VL_BC_PIS=\"1000,00\" ALIQ_PIS=\"1,6500\" VL_PIS=\"16,70\" informado=\"16,70\" calculado=\"16,50\" "
                        "diferenca=\"0,20\"");
    EXPECT_EQ(a.mensagem, "«VL_PIS» difere de «VL_BC_PIS × ALIQ_PIS / 100»: informado «16,70», calculado «16,50».");

    linhas = arquivo_com_contas();
    troca(linhas, "C600", 8, "101");
    bool achou = false;
    for (const conferencia::Achado &b : revisa(linhas))
        if (b.regra == "ARI-C600-QTD_CANC") {
            achou = true;
            // Counts are shown without decimals, and diferenca is 101 − 100 = 1.
            EXPECT_EQ(b.campos, "QTD_CANC=\"101\" QTD_CONS=\"100\" informado=\"101\" calculado=\"100\" diferenca=\"1\"");
            EXPECT_EQ(b.mensagem, "«QTD_CANC» maior que «QTD_CONS»: informado «101», limite «100».");
        }
    EXPECT_TRUE(achou);
}

// A contribution line of the 13-field layout is not read with the numbers of the 16-field one.
TEST(Aritmetica, M210DeTrezeCamposNaoLido) {
    // Starts from the clean file, not arquivo_com_contas. em_2018 edits the old M210 before the
    // line is replaced whole.
    Linhas linhas = arquivo_limpo();
    em_2018(linhas);
    // Read by 16-field positions, this line would put 16,50 in the rate slot. The test requires no
    // ARI- finding at all.
    linhas[indice(linhas, "M210")] = "|M210|01|1000,00|1000,00|1,6500|||16,50|0|0|||16,50|";
    // Each unexpected finding is streamed into the failure message.
    for (const std::string &a : resumo(revisa(linhas))) EXPECT_FALSE(a.starts_with("ARI-")) << a;
}

}  // namespace
}  // namespace escrivex::teste_conferencia
