// Sums across records: totals against their children, block M against block M, F and 1.
#include <gtest/gtest.h>

#include "apoio_conferencia.hpp"

namespace escrivex::teste_conferencia {
namespace {

// The lines, in order, right after the n-th line of `codigo`.
void poe_depois(Linhas &l, std::string_view codigo, std::initializer_list<std::string> novas, int n = 0) {
    // The new lines go in the given order right after the matched line, because `i` is advanced
    // before each insert; with the match at index 5, three lines land at 6, 7 and 8. When `indice`
    // returns `l.size()` nothing is inserted.
    std::size_t i = indice(l, codigo, n);
    if (i == l.size()) return;
    for (const std::string &nova : novas) l.insert(l.begin() + static_cast<std::ptrdiff_t>(++i), nova);
}

// Replaces a whole line with `nova`. If the n-th line of `codigo` is not found, the file is left
// unchanged.
void substitui(Linhas &l, std::string_view codigo, std::string nova, int n = 0) {
    const std::size_t i = indice(l, codigo, n);
    if (i < l.size()) l[i] = std::move(nova);
}

// Sets fields 6 and 7 of the 0000 line, the start and end dates of the period. Cases use this to
// move the month before 04/2014 or before 2019, where some checks do not apply.
void periodo(Linhas &l, const char *ini, const char *fin) {
    troca(l, "0000", 6, ini);
    troca(l, "0000", 7, fin);
}

// ---- Small fixtures over the clean month, their totals carried along ------------------

// A service sold in block A, with its item.
void com_servico(Linhas &l) {
    // Field 2 of A001 is set to 0, as for a block that carries records. Blocks D, F and 1 are
    // opened the same way below before lines are added to them.
    troca(l, "A001", 2, "0");
    // Worked numbers: the base of 1000,00 at 1,65% gives PIS/Pasep 16,50, and at 7,60% gives
    // COFINS 76,00. A100 and its single A170 carry the same values, so the totals match their item
    // exactly.
    poe_depois(l, "A001",
               {"|A010|11222333000181|",
                "|A100|1|0|F001|00|1||1||02072024|02072024|1000,00|0|0|1000,00|16,50|1000,00|76,00|0|0|0|",
                "|A170|1|P001||1000,00|0|||01|1000,00|1,6500|16,50|01|1000,00|7,6000|76,00|1.1.01||"});
}

// The sale also consolidated in C180 with its PIS/Pasep and COFINS details.
void com_consolidacao(Linhas &l) {
    // C181 and C185 each describe 1000,00, giving 16,50 at 1,65% and 76,00 at 7,60%. The C180
    // total of 1000,00 equals both details, so each twin detail agrees with it.
    poe_depois(l, "C170",
               {"|C180|55|01072024|31072024|P001|19053100||1000,00|",
                "|C181|01|5102|1000,00|0|1000,00|1,6500|||16,50|1.1.01|",
                "|C185|01|5102|1000,00|0|1000,00|7,6000|||76,00|1.1.01|"});
}

// A freight bought, with its PIS/Pasep and COFINS details.
void com_frete(Linhas &l) {
    troca(l, "D001", 2, "0");
    // D101 and D105 both describe 1000,00 with 16,50 and 76,00, so the two details agree with each
    // other.
    poe_depois(l, "D001",
               {"|D010|11222333000181|",
                "|D100|0|1|F001|57|00|1||1|35240711222333000181570010000000011000000019|02072024|02072024|0||1000,00|0|0|"
                "1000,00|0|0|0||1.1.01|",
                "|D101|0|1000,00|50|07|1000,00|1,6500|16,50|1.1.01|", "|D105|0|1000,00|50|07|1000,00|7,6000|76,00|1.1.01|"});
}

// A PIS/Pasep credit of 8,25 with an increase of 1,00, all of it deducted in M200.
void com_credito(Linhas &l) {
    // The credit is 500,00 × 1,65% = 8,25, plus the 1,00 increase in field 9 = 9,25 in fields 12
    // and 14. M110 field 2 = 1 marks the adjustment as an increase, and M115 details the same
    // 1,00.
    poe_depois(l, "M001",
               {"|M100|101|0|500,00|1,6500|||8,25|1,00|0|0|9,25|0|9,25|0|", "|M105|01|50|500,00|||500,00||||",
                "|M110|1|1,00|06||Ajuste|01072024|", "|M115|1,00|50|||01072024||1.1.01||"});
    // M200 takes the 16,50 due, deducts the 9,25 credit in field 3, and leaves 16,50 − 9,25 = 7,25
    // to pay.
    substitui(l, "M200", "|M200|16,50|9,25|0|7,25|0|0|7,25|0|0|0|0|7,25|");
    // M205 must carry the 7,25 that M200 now leaves to pay, or the M205 check would flag it.
    troca(l, "M205", 4, "7,25");
}

// The COFINS credit twin: 38,00 deducted in M600.
void com_credito_cofins(Linhas &l) {
    // The COFINS credit is 500,00 × 7,60% = 38,00. M600 deducts it from the 76,00 due, leaving
    // 76,00 − 38,00 = 38,00, which M605 repeats on the next line.
    poe_depois(l, "M210", {"|M500|101|0|500,00|7,6000|||38,00|0|0|0|38,00|0|38,00|0|", "|M505|01|50|500,00|||500,00||||"});
    substitui(l, "M600", "|M600|76,00|38,00|0|38,00|0|0|38,00|0|0|0|0|38,00|");
    troca(l, "M605", 4, "38,00");
}

// A credit control line of block 1: `per` the period of the credit, 13 the part deducted.
void com_controle(Linhas &l, const char *per, const char *apurado, const char *descontado) {
    troca(l, "1001", 2, "0");
    // Counting from the record code as field 1, `apurado` fills fields 6, 8 and 12, and
    // `descontado` fills field 13.
    poe_depois(l, "1001", {"|1100|" + std::string(per) + "|01||101|" + apurado + "||" + apurado + "|0|||" + apurado + "|" +
                           descontado + "||||0|0|"});
}

// Opens block F with an F010 and places `linhas`, in order, right after the first F010.
void com_bloco_f(Linhas &l, std::initializer_list<std::string> linhas) {
    troca(l, "F001", 2, "0");
    poe_depois(l, "F001", {"|F010|11222333000181|"});
    std::size_t i = indice(l, "F010");
    for (const std::string &nova : linhas) l.insert(l.begin() + static_cast<std::ptrdiff_t>(++i), nova);
}

// Fields 4 and 5 are the PIS/Pasep and COFINS deductions, 5,00 and 23,00, compared with field 7 of
// M200 and M600. Field 3 is 0, so the cases treat this F700 as giving no cumulative deduction.
const std::string kDeducao = "|F700|01|0|5,00|23,00|||Deducao|";
// The withheld amounts 2,00 and 3,00 in fields 9 and 10 are the limits for the withholdings in
// M200 and M600.
const std::string kRetencao = "|F600|01|15072024|1000,00|4,65|5952|0|11444777000161|2,00|3,00|0|";

// ---- The cases --------------------------------------------------------------------------

// Expected findings as "id severity anchor": the anchor is a record code and names the
// first line of that record in the case's file ("M300#1": the second one).
const Caso kCasos[] = {
    {"mes limpo", [](Linhas &) {}, {}},

    // C100 against its items.
    {"VL_MERC 0,02 acima", [](Linhas &l) { troca(l, "C100", 16, "1000,02"); }, {"SUM-C100-VL_MERC erro C100"}},
    {"VL_MERC 0,01 acima", [](Linhas &l) { troca(l, "C100", 16, "1000,01"); }, {}},
    {"VL_MERC 0,01 abaixo", [](Linhas &l) { troca(l, "C100", 16, "999,99"); }, {}},
    {"VL_MERC 0,02 abaixo", [](Linhas &l) { troca(l, "C100", 16, "999,98"); }, {"SUM-C100-VL_MERC erro C100"}},
    {"VL_MERC vazio", [](Linhas &l) { troca(l, "C100", 16, ""); }, {}},
    {"dois itens somados",
     [](Linhas &l) {
         // A second item of 500,00 is added and the C100 total is raised to 1000,00 + 500,00 =
         // 1500,00, so the sum still matches.
         poe_depois(l, "C170", {"|C170|2|P001||1|UN|500,00|0|0|000|5102|N01|0|0|0|0|0|0|0|||0|0|0|06|0|0|||0|06|0|0|||0|1.1.01|"});
         troca(l, "C100", 16, "1500,00");
     },
     {}},
    {"segundo item fora do total",
     [](Linhas &l) {
         // Adding the same item without raising C100 leaves 1000,00 against a sum of 1500,00.
         poe_depois(l, "C170", {"|C170|2|P001||1|UN|500,00|0|0|000|5102|N01|0|0|0|0|0|0|0|||0|0|0|06|0|0|||0|06|0|0|||0|1.1.01|"});
     },
     {"SUM-C100-VL_MERC erro C100"}},
    {"documento cancelado não soma",
     [](Linhas &l) {
         // Field 6 = 02 marks the document as cancelled, so a VL_MERC of 990,00 against items of
         // 1000,00 is not flagged.
         troca(l, "C100", 6, "02");
         troca(l, "C100", 16, "990,00");
         troca(l, "C100", 26, "0");
     },
     {}},
    {"VL_PIS e VL_COFINS do documento",
     [](Linhas &l) {
         // The same 0,02 gap that is an error for A100 is only a warning for the PIS/Pasep and
         // COFINS of C100.
         troca(l, "C100", 26, "16,52");
         troca(l, "C100", 27, "76,02");
     },
     {"SUM-C100-VL_PIS advertencia C100", "SUM-C100-VL_COFINS advertencia C100"}},

    // A100 against its items.
    {"serviço limpo", com_servico, {}},
    {"A170 com PIS/Pasep a mais",
     [](Linhas &l) {
         com_servico(l);
         // A170 field 12 holds 16,52 while A100 says 16,50. The 0,02 gap is past the tolerance,
         // and the error is anchored on the parent.
         troca(l, "A170", 12, "16,52");
     },
     {"SUM-A100-VL_PIS erro A100"}},
    {"A170 com COFINS 0,01 a mais",
     [](Linhas &l) {
         com_servico(l);
         // A gap of 0,01 is within tolerance, so this case expects no finding.
         troca(l, "A170", 16, "76,01");
     },
     {}},
    {"A100 com COFINS a menos",
     [](Linhas &l) {
         com_servico(l);
         // A100 field 18 at 75,98 is 0,02 under its item's 76,00.
         troca(l, "A100", 18, "75,98");
     },
     {"SUM-A100-VL_COFINS erro A100"}},
    {"A100 cancelado",
     [](Linhas &l) {
         com_servico(l);
         // A cancelled A100, with field 5 = 02, is not checked against its items.
         troca(l, "A100", 5, "02");
         troca(l, "A100", 16, "0");
     },
     {}},

    // Consolidations and their twin details.
    {"C180 limpo", com_consolidacao, {}},
    {"C185 descreve outro valor",
     [](Linhas &l) {
         com_consolidacao(l);
         // Changing C185 to 990,00 makes two warnings: C180's 1000,00 no longer matches that
         // detail, and C181 and C185 no longer describe the same value.
         troca(l, "C185", 4, "990,00");
     },
     {"SUM-C180-VL_TOT_ITEM advertencia C180", "SUM-C180-PIS_COFINS advertencia C180"}},
    {"VL_TOT_ITEM diferente dos dois detalhes",
     [](Linhas &l) {
         com_consolidacao(l);
         // 1000,02 differs from both details, so one identical warning is raised per detail.
         troca(l, "C180", 8, "1000,02");
     },
     {"SUM-C180-VL_TOT_ITEM advertencia C180", "SUM-C180-VL_TOT_ITEM advertencia C180"}},
    {"frete limpo", com_frete, {}},
    {"D105 descreve outro valor",
     [](Linhas &l) {
         com_frete(l);
         // D105 at 900,00 no longer matches D101's 1000,00, and the warning lands on D100.
         troca(l, "D105", 3, "900,00");
     },
     {"SUM-D100-PIS_COFINS advertencia D100"}},
    {"frete cancelado",
     [](Linhas &l) {
         com_frete(l);
         // A cancelled D100, with field 6 = 02, suppresses the twin check.
         troca(l, "D100", 6, "02");
         troca(l, "D105", 3, "900,00");
     },
     {}},

    // Credits: M100 against M105, M110 and M115; M200 against M100.
    {"crédito limpo", com_credito, {}},
    {"VL_BC_PIS 0,02 acima",
     [](Linhas &l) {
         com_credito(l);
         // M100 base 500,02 against the M105 sum of 500,00 is a gap of 0,02, so it is an error.
         troca(l, "M100", 4, "500,02");
     },
     {"SUM-M100-VL_BC erro M100"}},
    {"VL_BC_PIS 0,01 acima",
     [](Linhas &l) {
         com_credito(l);
         troca(l, "M100", 4, "500,01");
     },
     {}},
    {"M100 sem M105",
     [](Linhas &l) {
         com_credito(l);
         // With no M105 left there is nothing to sum, so the base goes unchecked.
         remove(l, "M105");
     },
     {}},
    {"quantidade de base",
     [](Linhas &l) {
         com_credito(l);
         // Quantity bases compare at three decimals: 10,002 against 10,000 is flagged, while
         // 10,001 in the next case is not.
         troca(l, "M100", 6, "10,002");
         troca(l, "M105", 9, "10,000");
     },
     {"SUM-M100-VL_BC erro M100"}},
    {"quantidade de base a 0,001",
     [](Linhas &l) {
         com_credito(l);
         troca(l, "M100", 6, "10,001");
         troca(l, "M105", 9, "10,000");
     },
     {}},
    {"acréscimo sem o ajuste",
     [](Linhas &l) {
         com_credito(l);
         // M100 field 9 at 1,02 against an M110 increase of 1,00 is an error.
         troca(l, "M100", 9, "1,02");
     },
     {"SUM-M100-AJUSTES erro M100"}},
    {"ajuste de redução somado como acréscimo",
     [](Linhas &l) {
         com_credito(l);
         // Field 2 = 0 turns the M110 into a reduction. Both the M100 increase of 1,00 and its
         // zero reduction then disagree with M110, so two errors are expected.
         troca(l, "M110", 2, "0");
     },
     {"SUM-M100-AJUSTES erro M100", "SUM-M100-AJUSTES erro M100"}},
    {"detalhe do ajuste 0,02 abaixo",
     [](Linhas &l) {
         com_credito(l);
         // The M115 detail of 0,98 falls 0,02 short of its M110 and gives a warning. The 0,99 in
         // the next case stays within tolerance.
         troca(l, "M115", 2, "0,98");
     },
     {"SUM-M110-M115 advertencia M110"}},
    {"detalhe do ajuste 0,01 abaixo",
     [](Linhas &l) {
         com_credito(l);
         troca(l, "M115", 2, "0,99");
     },
     {}},
    {"crédito descontado diferente",
     [](Linhas &l) {
         com_credito(l);
         // M200 field 3 must equal the deducted credit in M100 field 14, which is 9,25.
         troca(l, "M200", 3, "9,27");
     },
     {"SUM-M200-CRED_DESC erro M200"}},
    {"crédito COFINS limpo", com_credito_cofins, {}},
    {"crédito COFINS com base das M505 a menos",
     [](Linhas &l) {
         com_credito_cofins(l);
         // M505 field 7 at 499,98 is 0,02 under the M500 base of 500,00.
         troca(l, "M505", 7, "499,98");
     },
     {"SUM-M500-VL_BC erro M500"}},
    {"crédito COFINS descontado diferente",
     [](Linhas &l) {
         com_credito_cofins(l);
         // M500 field 14, the deducted part, at 37,00 no longer sums to M600's 38,00, and the
         // error lands on M600.
         troca(l, "M500", 14, "37,00");
     },
     {"SUM-M600-CRED_DESC erro M600"}},

    // Credits of block 1.
    {"controle do crédito do período",
     [](Linhas &l) {
         com_credito(l);
         // A same-period 1100 whose 9,25 matches the M100 credit gives no finding.
         com_controle(l, "072024", "9,25", "9,25");
     },
     {}},
    {"controle do período com outro valor apurado",
     [](Linhas &l) {
         com_credito(l);
         // 9,27 against the M100's 9,25 gives a warning anchored on the first 1100.
         com_controle(l, "072024", "9,27", "9,25");
     },
     {"SUM-1100-M100 advertencia 1100#0"}},
    {"controle do período também somado ao desconto",
     [](Linhas &l) {
         com_credito(l);
         com_controle(l, "072024", "9,25", "9,25");
         // A deduction of 18,50, the M100's 9,25 plus the same-period 1100's 9,25, is also
         // accepted.
         troca(l, "M200", 3, "18,50");
     },
     {}},
    {"crédito de período anterior descontado",
     [](Linhas &l) {
         // This case has no M100. The 5,00 deducted from the 062024 credit goes to M200 field 4,
         // so field 3 stays 0 and the amount to pay is 16,50 − 5,00 = 11,50.
         com_controle(l, "062024", "20,00", "5,00");
         substitui(l, "M200", "|M200|16,50|0|5,00|11,50|0|0|11,50|0|0|0|0|11,50|");
         troca(l, "M205", 4, "11,50");
     },
     {}},
    {"crédito anterior fora de M200",
     [](Linhas &l) { com_controle(l, "062024", "20,00", "5,00"); },
     {"SUM-M200-CRED_ANT erro M200"}},

    // M200 against M210 and M205.
    {"NC_PER 0,02 acima", [](Linhas &l) { troca(l, "M200", 2, "16,52"); }, {"SUM-M200-NC_PER erro M200"}},
    {"NC_PER 0,01 acima", [](Linhas &l) { troca(l, "M200", 2, "16,51"); }, {}},
    {"COFINS do período diferente", [](Linhas &l) { troca(l, "M610", 16, "76,02"); }, {"SUM-M600-NC_PER erro M600"}},
    {"contribuição cumulativa somada como não cumulativa",
     [](Linhas &l) { troca(l, "M210", 2, "51"); },
     {"SUM-M200-NC_PER erro M200", "SUM-M200-CUM_PER erro M200"}},
    {"COD_CONT 32 no regime não cumulativo", [](Linhas &l) { troca(l, "M210", 2, "32"); }, {}},
    {"COD_CONT 32 no regime cumulativo",
     [](Linhas &l) {
         // Field 2 of 0110 set to 2 puts the file under the cumulative regime, where COD_CONT 32
         // in the non-cumulative total is wrong on both totals.
         troca(l, "0110", 2, "2");
         troca(l, "M210", 2, "32");
     },
     {"SUM-M200-NC_PER erro M200", "SUM-M200-CUM_PER erro M200"}},
    {"COD_CONT 32 nos dois regimes, no total cumulativo",
     [](Linhas &l) {
         // With 0110 at 3, COD_CONT 32 is accepted once its 16,50 sits in the cumulative fields of
         // M200 and M205 field 2 names field 12.
         troca(l, "0110", 2, "3");
         troca(l, "M210", 2, "32");
         substitui(l, "M200", "|M200|0|0|0|0|0|0|0|16,50|0|0|16,50|16,50|");
         substitui(l, "M205", "|M205|12|810902|16,50|");
     },
     {}},
    {"M205 0,02 abaixo", [](Linhas &l) { troca(l, "M205", 4, "16,48"); }, {"SUM-M205-M200 erro M200"}},
    {"M605 0,02 acima", [](Linhas &l) { troca(l, "M605", 4, "76,02"); }, {"SUM-M605-M600 erro M600"}},
    {"M205 do campo errado",
     [](Linhas &l) { troca(l, "M205", 2, "12"); },
     {"SUM-M205-M200 erro M200", "SUM-M205-M200 erro M200"}},
    {"M205 ausente com contribuição a recolher", [](Linhas &l) { remove(l, "M205"); }, {"SUM-M205-M200 erro M200"}},
    {"M205 ausente sem contribuição a recolher",
     [](Linhas &l) {
         // A missing M205 is fine when both amounts due, M200 fields 8 and 12, are zero.
         remove(l, "M205");
         troca(l, "M200", 8, "0");
         troca(l, "M200", 12, "0");
     },
     {}},
    {"M205 ausente antes de 04/2014",
     [](Linhas &l) {
         // Before 04/2014 a missing M205 or M605 is not flagged.
         periodo(l, "01032014", "31032014");
         remove(l, "M205");
         remove(l, "M605");
     },
     {}},

    // M210 against its children.
    {"cooperativa limpa",
     [](Linhas &l) {
         // Field 13 of 0000 set to 01 turns on the M211 check. In the clean case the M211 base of
         // 1000,00 matches M210.
         troca(l, "0000", 13, "01");
         poe_depois(l, "M210", {"|M211|01|1000,00|0|0|1000,00|"});
     },
     {}},
    {"cooperativa com outra base",
     [](Linhas &l) {
         troca(l, "0000", 13, "01");
         poe_depois(l, "M210", {"|M211|01|1000,00|0|0|999,98|"});
     },
     {"SUM-M210-M211 erro M210"}},
    {"M211 fora de cooperativa", [](Linhas &l) { poe_depois(l, "M210", {"|M211|01|1000,00|0|0|999,98|"}); }, {}},
    {"ajuste de base limpo",
     [](Linhas &l) {
         // The base increase of 10,00 in M210 field 5 is matched by an M215 whose field 2 = 1
         // marks an increase.
         troca(l, "M210", 5, "10,00");
         poe_depois(l, "M210", {"|M215|1|10,00|01||Ajuste|01072024|1.1.01|||"});
     },
     {}},
    {"ajuste de base a mais",
     [](Linhas &l) {
         troca(l, "M210", 5, "10,00");
         // An M215 of 10,02 against 10,00 gives a 0,02 gap.
         poe_depois(l, "M210", {"|M215|1|10,02|01||Ajuste|01072024|1.1.01|||"});
     },
     {"SUM-M210-M215 erro M210"}},
    {"ajuste de base de redução",
     [](Linhas &l) {
         troca(l, "M210", 5, "10,00");
         // As a reduction, the M215 leaves the increase unmatched and adds a reduction M210 does
         // not show, so two errors are expected.
         poe_depois(l, "M210", {"|M215|0|10,00|01||Ajuste|01072024|1.1.01|||"});
     },
     {"SUM-M210-M215 erro M210", "SUM-M210-M215 erro M210"}},
    {"ajuste de base sem M215 antes de 2019",
     [](Linhas &l) {
         // In a 2018 period a base adjustment without M215 is not flagged.
         periodo(l, "01072018", "31072018");
         troca(l, "M210", 5, "10,00");
     },
     {}},
    {"ajuste da contribuição limpo",
     [](Linhas &l) {
         // The contribution increase of 1,00 in M210 field 12 is matched by an M220 increase.
         troca(l, "M210", 12, "1,00");
         poe_depois(l, "M210", {"|M220|1|1,00|06||Ajuste|01072024|"});
     },
     {}},
    {"ajuste da contribuição a mais",
     [](Linhas &l) {
         troca(l, "M210", 12, "1,00");
         // An M220 of 1,02 against 1,00 gives an error.
         poe_depois(l, "M210", {"|M220|1|1,02|06||Ajuste|01072024|"});
     },
     {"SUM-M210-M220 erro M210"}},
    {"ajuste da COFINS sem M620",
     [](Linhas &l) { troca(l, "M610", 13, "1,00"); },
     {"SUM-M610-M620 erro M610"}},
    // Before 2019 a 13-field M210 carries its adjustments in 09 and 10 and its total in 13.
    {"M210 de 13 campos",
     [](Linhas &l) {
         periodo(l, "01072018", "31072018");
         // In the 13-field layout, 16,50 plus the increase of 1,00 gives a total of 17,50 in field
         // 13. M200 field 2 and M205 are raised to 17,50 to match.
         substitui(l, "M210", "|M210|01|1000,00|1000,00|1,6500|||16,50|1,00|0|0|0|17,50|");
         poe_depois(l, "M210", {"|M220|1|1,00|06||Ajuste|01072018|"});
         substitui(l, "M200", "|M200|17,50|0|0|17,50|0|0|17,50|0|0|0|0|17,50|");
         troca(l, "M205", 4, "17,50");
     },
     {}},
    {"M210 de 13 campos com ajuste a mais e total fora de M200",
     [](Linhas &l) {
         periodo(l, "01072018", "31072018");
         substitui(l, "M210", "|M210|01|1000,00|1000,00|1,6500|||16,50|1,00|0|0|0|17,50|");
         // The M220 of 1,02 no longer matches field 9. M200 still holds its clean-month total, not
         // 17,50, so both checks fire.
         poe_depois(l, "M210", {"|M220|1|1,02|06||Ajuste|01072018|"});
     },
     {"SUM-M200-NC_PER erro M200", "SUM-M210-M220 erro M210"}},
    {"diferimento limpo",
     [](Linhas &l) {
         // The deferred contribution of 5,00 in M210 field 14 equals the sum of the M230 field 5
         // values.
         troca(l, "M210", 14, "5,00");
         poe_depois(l, "M210", {"|M230|11444777000161|1000,00|300,00|5,00|||"});
     },
     {}},
    {"diferimento a mais nas M230",
     [](Linhas &l) {
         troca(l, "M210", 14, "5,00");
         // An M230 of 5,02 gives a 0,02 excess.
         poe_depois(l, "M210", {"|M230|11444777000161|1000,00|300,00|5,02|||"});
     },
     {"SUM-M210-M230 erro M210"}},
    {"diferimento vazio em M210",
     [](Linhas &l) {
         // An empty M210 field 14 is not compared with the M230s.
         troca(l, "M210", 14, "");
         poe_depois(l, "M210", {"|M230|11444777000161|1000,00|300,00|5,00|||"});
     },
     {}},
    {"receitas sem contribuição",
     [](Linhas &l) { poe_depois(l, "M210", {"|M400|06|500,00|1.1.01||", "|M410|999|500,00|1.1.01||"}); },
     {}},
    {"receitas sem contribuição a mais",
     [](Linhas &l) { poe_depois(l, "M210", {"|M400|06|500,00|1.1.01||", "|M410|999|500,02|1.1.01||"}); },
     {"SUM-M400-M410 erro M400"}},
    {"receitas sem COFINS a menos",
     [](Linhas &l) { poe_depois(l, "M610", {"|M800|06|500,00|1.1.01||", "|M810|999|499,98|1.1.01||"}); },
     {"SUM-M800-M810 erro M800"}},

    // Company-wide sums per code.
    {"contribuição diferida paga",
     [](Linhas &l) {
         // M210 field 15 is compared with the M300 field 6 values that share its COD_CONT, here 01
         // with 3,00 on each side.
         troca(l, "M210", 15, "3,00");
         poe_depois(l, "M210", {"|M300|01|3,00|||3,00|062024|15072024|"});
     },
     {}},
    {"contribuição diferida paga a mais",
     [](Linhas &l) {
         troca(l, "M210", 15, "3,00");
         // An M300 of 3,02 against 3,00 gives an error.
         poe_depois(l, "M210", {"|M300|01|3,00|||3,02|062024|15072024|"});
     },
     {"SUM-M210-M300 erro M210"}},
    {"contribuição diferida de outro código",
     [](Linhas &l) {
         troca(l, "M210", 15, "3,00");
         // With code 51 in the M300, code 01 has 3,00 against 0,00 and code 51 has 0,00 against
         // 3,00. This gives one error on M210 and one on M300.
         poe_depois(l, "M210", {"|M300|51|3,00|||3,00|062024|15072024|"});
     },
     {"SUM-M210-M300 erro M210", "SUM-M210-M300 erro M300"}},
    {"crédito diferido",
     [](Linhas &l) {
         com_credito(l);
         // The deferred credit of 2,00 in M100 field 11 is matched by M230 field 6 where field 7
         // names credit type 101.
         troca(l, "M100", 11, "2,00");
         poe_depois(l, "M210", {"|M230|11444777000161|1000,00|300,00|0|2,00|101|"});
     },
     {}},
    {"crédito diferido a mais nas M230",
     [](Linhas &l) {
         com_credito(l);
         troca(l, "M100", 11, "2,00");
         // An M230 of 2,02 gives a 0,02 gap on M100.
         poe_depois(l, "M210", {"|M230|11444777000161|1000,00|300,00|0|2,02|101|"});
     },
     {"SUM-M100-M230 erro M100"}},
    {"crédito diferido sem o código",
     [](Linhas &l) {
         com_credito(l);
         troca(l, "M100", 11, "2,00");
         // An M230 without a credit type in field 7 is not summed against M100, so no finding.
         poe_depois(l, "M210", {"|M230|11444777000161|1000,00|300,00|0|2,00||"});
     },
     {}},

    // Deductions and withholdings of block F.
    {"dedução igual à de F700",
     [](Linhas &l) {
         com_bloco_f(l, {kDeducao});
         // The deductions equal F700's 5,00 and 23,00.
         troca(l, "M200", 7, "5,00");
         troca(l, "M600", 7, "23,00");
     },
     {}},
    {"dedução menor que F700", [](Linhas &l) { com_bloco_f(l, {kDeducao}); }, {}},
    {"dedução 0,01 acima de F700",
     [](Linhas &l) {
         com_bloco_f(l, {kDeducao});
         // A deduction of 5,01 is within 0,01 of F700.
         troca(l, "M200", 7, "5,01");
     },
     {}},
    {"dedução 0,02 acima de F700",
     [](Linhas &l) {
         com_bloco_f(l, {kDeducao});
         // A deduction may fall below F700 but not exceed it by 0,02.
         troca(l, "M200", 7, "5,02");
     },
     {"SUM-M200-OUT_DED erro M200"}},
    {"dedução cumulativa sem F700 cumulativa",
     [](Linhas &l) {
         com_bloco_f(l, {kDeducao});
         // M600 field 11, the cumulative deduction, has 1,00 while F700 field 3 is 0.
         troca(l, "M600", 11, "1,00");
     },
     {"SUM-M600-OUT_DED erro M600"}},
    {"retenção sem origem", [](Linhas &l) { troca(l, "M200", 6, "2,00"); }, {"SUM-M200-RETENCAO advertencia M200"}},
    {"retenção da COFINS sem origem", [](Linhas &l) { troca(l, "M600", 10, "3,00"); }, {"SUM-M600-RETENCAO advertencia M600"}},
    {"retenção menor que F600",
     [](Linhas &l) {
         com_bloco_f(l, {kRetencao});
         // A withholding of 1,00 in M200 field 6 stays under the F600's 2,00.
         troca(l, "M200", 6, "1,00");
     },
     {}},
    {"retenção controlada em 1300",
     [](Linhas &l) {
         troca(l, "1001", 2, "0");
         // A withholding carried from 062024 in a 1300 line also covers the 2,00 in M200.
         poe_depois(l, "1001", {"|1300|01|062024|2,00|2,00|0|0|0|"});
         troca(l, "M200", 6, "2,00");
     },
     {}},

    // Receipts in cash and their composition.
    {"receita de caixa composta",
     [](Linhas &l) {
         // The F525 composition of 1000,00 equals the F500 receipt.
         com_bloco_f(l, {"|F500|1000,00|01|0|1000,00|0,6500|6,50|01|0|1000,00|3,0000|30,00|55|5102|1.1.01||",
                         "|F525|1000,00|01|11444777000161|1||1000,00|01|01||1.1.01|"});
     },
     {}},
    {"receita de caixa detalhada em duas linhas",
     [](Linhas &l) {
         // Two F525 lines of 500,00 each sum to 1000,00.
         com_bloco_f(l, {"|F500|1000,00|01|0|1000,00|0,6500|6,50|01|0|1000,00|3,0000|30,00|55|5102|1.1.01||",
                         "|F525|1000,00|01|11444777000161|1||500,00|01|01||1.1.01|",
                         "|F525|1000,00|01|11444777000161|2||500,00|01|01||1.1.01|"});
     },
     {}},
    {"receita de caixa mal composta",
     [](Linhas &l) {
         // The F525's 990,00 against the F500's 1000,00 gives a warning anchored on F525.
         com_bloco_f(l, {"|F500|1000,00|01|0|1000,00|0,6500|6,50|01|0|1000,00|3,0000|30,00|55|5102|1.1.01||",
                         "|F525|990,00|01|11444777000161|1||990,00|01|01||1.1.01|"});
     },
     {"SUM-F500-F525 advertencia F525"}},
};

// Takes the `resumo` strings of one `revisa` run and keeps only those that begin with `SUM-`.
std::vector<std::string> somas_de(const Linhas &linhas) {
    std::vector<std::string> r;
    for (const std::string &a : resumo(revisa(linhas)))
        if (a.starts_with("SUM-")) r.push_back(a);
    return r;
}

// Same filter as `somas_de`, but on the full findings, so their message and fields can be checked.
std::vector<conferencia::Achado> achados_de_somas(const Linhas &linhas) {
    std::vector<conferencia::Achado> r;
    for (const conferencia::Achado &a : revisa(linhas))
        if (a.regra.starts_with("SUM-")) r.push_back(a);
    return r;
}

class Somas : public testing::TestWithParam<Caso> {};

// Each case starts from a fresh clean file. `confere_caso` compares only the findings with prefix
// `SUM-`.
TEST_P(Somas, AchadosComoEsperados) {
    Linhas linhas = arquivo_limpo();
    confere_caso(GetParam(), linhas, com_prefixo("SUM-"));
}

INSTANTIATE_TEST_SUITE_P(Casos, Somas, testing::ValuesIn(kCasos), nome_do_caso());

TEST(Somas, ORelatoDizOQueDifere) {
    Linhas linhas = arquivo_limpo();
    troca(linhas, "C100", 16, "1000,02");
    const auto achados = achados_de_somas(linhas);
    ASSERT_EQ(achados.size(), 1u);
    EXPECT_EQ(achados[0].registro, "C100");
    // The message quotes the record and field, the value given and the sum of the child field.
    EXPECT_EQ(achados[0].mensagem, "«C100.VL_MERC» difere da soma de «C170.VL_ITEM»: informado «1000,02», soma «1000,00».");
    // The difference is given minus computed: 1000,02 − 1000,00 = 0,02. `relacionadas` holds field
    // number 16.
    EXPECT_EQ(achados[0].campos, "VL_MERC=\"1000,02\" informado=1000,02 calculado=1000,00 diferenca=0,02");
    EXPECT_EQ(achados[0].relacionadas, "16");

    linhas = arquivo_limpo();
    troca(linhas, "M210", 15, "3,00");
    poe_depois(linhas, "M210", {"|M300|51|3,00|||3,00|062024|15072024|"});
    const auto por_codigo = achados_de_somas(linhas);
    ASSERT_EQ(por_codigo.size(), 2u);
    // Index 1 is the code-51 finding. It compares M210 with the M300 lines of that code only.
    EXPECT_EQ(por_codigo[1].mensagem,
              "«M210.VL_CONT_DIFER_ANT» difere da soma de «M300.VL_CONT_DIFER_ANT» com COD_CONT «51»: informado «0,00», "
              "soma «3,00».");
    // The difference here is 0,00 − 3,00 = −3,00.
    EXPECT_EQ(por_codigo[1].campos, "COD_CONT=\"51\" informado=0,00 calculado=3,00 diferenca=-3,00");
}

// Sums and codes of one file do not reach the next.
TEST(Somas, CadaArquivoComecaDoZero) {
    Linhas linhas = arquivo_limpo();
    com_credito(linhas);
    troca(linhas, "M100", 11, "2,00");
    com_controle(linhas, "062024", "20,00", "5,00");
    com_bloco_f(linhas, {kDeducao});
    troca(linhas, "M200", 7, "9,00");
    // First makes sure the loaded file does raise sum findings. Otherwise the next check would
    // prove nothing.
    ASSERT_FALSE(somas_de(linhas).empty());
    // A second, clean `revisa` run must report nothing, so no totals or codes carry over from the
    // previous run.
    EXPECT_EQ(somas_de(arquivo_limpo()), std::vector<std::string>{});
}

}  // namespace
}  // namespace escrivex::teste_conferencia
