// Block M recomputed from the documents: each case adds documents or block M lines to the
// clean month (one sale of 1000,00 at 1,65 / 7,6 under M210/M610 COD_CONT 01) and lists
// the findings of this family it expects, by id, severity and line.
#include <gtest/gtest.h>

#include "apoio_conferencia.hpp"

namespace escrivex::teste_conferencia {
namespace {

// string_view has no operator+, so the builders below turn each piece into a std::string before
// joining.
std::string s(std::string_view v) { return std::string(v); }

// Inserts `linha` before the first line of `codigo`.
void antes(Linhas &l, std::string_view codigo, std::string linha) {
    // The index is looked up afresh on each call, so successive inserts before one code keep their
    // call order. A missing code fails the test, and because size() comes back the line lands at
    // the end.
    const std::size_t i = indice(l, codigo);
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(i), std::move(linha));
}

// A C100 of the first establishment's participant, amounts left at 0.
std::string documento(std::string_view ind_oper, std::string_view cod_sit, std::string_view numero, std::string_view cod_mod = "55") {
    // The field after the operation indicator is 0 for a sale (ind_oper "1") and 1 otherwise. The
    // key is empty and every amount is 0.
    return "|C100|" + s(ind_oper) + "|" + (ind_oper == "1" ? "0" : "1") + "|F001|" + s(cod_mod) + "|" + s(cod_sit) + "|001|" +
           s(numero) + "||02072024|02072024|0|0|0|0|0|9|0|0|0|0|0|0|0|0|0|0|0|0|";
}

// A C170 with the same CST, base and quantity for PIS and COFINS.
std::string item(std::string_view vl_item, std::string_view cst, std::string_view base, std::string_view aliq_pis,
                 std::string_view aliq_cofins, std::string_view quant = "", std::string_view aliq_q_pis = "",
                 std::string_view aliq_q_cofins = "") {
    // This is item 2, the clean month's item being 1. The PIS group takes fields 25 to 30 (CST,
    // base, rate, quantity, rate in reais, tax) and COFINS takes 31 to 36, with both taxes left at
    // 0.
    return "|C170|2|P001||1|UN|" + s(vl_item) + "|0|0|000|5102|N01|0|0|0|0|0|0|0||||0|0|" + s(cst) + "|" + s(base) + "|" +
           s(aliq_pis) + "|" + s(quant) + "|" + s(aliq_q_pis) + "|0|" + s(cst) + "|" + s(base) + "|" + s(aliq_cofins) + "|" +
           s(quant) + "|" + s(aliq_q_cofins) + "|0|1.1.01|";
}

// An M210 or M610 (16 fields) with no adjustment.
std::string m210(std::string_view reg, std::string_view cod, std::string_view receita, std::string_view base,
                 std::string_view aliq, std::string_view quant = "", std::string_view aliq_q = "") {
    // Fields 3 and 4 take receita and base, field 7 repeats the base, and fields 8 to 10 take the
    // rate, quantity and rate in reais. The last six fields are 0.
    return "|" + s(reg) + "|" + s(cod) + "|" + s(receita) + "|" + s(base) + "|0|0|" + s(base) + "|" + s(aliq) + "|" + s(quant) +
           "|" + s(aliq_q) + "|0|0|0|0|0|0|";
}

// A sale at the end of block C: its C100 and one item.
void venda(Linhas &l, std::string item_da_venda, std::string_view cod_sit = "00") {
    antes(l, "C990", documento("1", cod_sit, "2"));
    antes(l, "C990", std::move(item_da_venda));
}

// M400/M410 before M600, M800/M810 at the end of block M.
void receita_m400(Linhas &l, std::string_view cst, std::string_view pis, std::string_view cofins) {
    antes(l, "M600", "|M400|" + s(cst) + "|" + s(pis) + "|1.1.01||");
    antes(l, "M600", "|M410|999|" + s(pis) + "|1.1.01||");
    antes(l, "M990", "|M800|" + s(cst) + "|" + s(cofins) + "|1.1.01||");
    antes(l, "M990", "|M810|999|" + s(cofins) + "|1.1.01||");
}

// A purchase of 400,00 with CST `cst` (lines 17 and 18), and, unless `sem_m`, its M100
// 101 / M105 (lines 27 and 28) and M500 / M505 (lines 32 and 33).
void compra(Linhas &l, std::string_view cst = "50", bool sem_m = false, std::string_view cod_sit = "00") {
    // Document "9", on the entry side. The M100 and M500 amounts are 1,65% and 7,6% of 400,00:
    // 6,60 and 30,40.
    antes(l, "C990", documento("0", cod_sit, "9"));
    antes(l, "C990", item("400,00", cst, "400,00", "1,6500", "7,6000"));
    if (sem_m) return;
    antes(l, "M200", "|M100|101|0|400,00|1,6500|||6,60|0|0|0|6,60|0|6,60|0|");
    antes(l, "M200", "|M105|01|" + s(cst) + "|400,00||400,00|400,00||||");
    antes(l, "M600", "|M500|101|0|400,00|7,6000|||30,40|0|0|0|30,40|0|30,40|0|");
    antes(l, "M600", "|M505|01|" + s(cst) + "|400,00||400,00|400,00||||");
}

// A purchase of CST 56 split among the three credit groups by a 0111 of 600 / 300 / 100
// (0111 at line 4; the M105 of groups 100, 200 and 300 at lines 29, 31 and 33).
void compra_rateada(Linhas &l, std::string_view vl_bc_100 = "240,00") {
    // The 0111 amounts are 60%, 30% and 10% of 1000,00. The purchase's 400,00 therefore splits
    // into 240,00, 120,00 and 40,00, with PIS credits of 3,96, 1,98 and 0,66; only group 101 gets
    // an M500. The 0110's third field goes to 2, and a case below shows that 1 leaves the split
    // unchecked.
    insere_depois(l, "0110", "|0111|600,00|300,00|100,00|0|1000,00|");
    troca(l, "0110", 3, "2");
    compra(l, "56", true);
    antes(l, "M200", "|M100|101|0|240,00|1,6500|||3,96|0|0|0|3,96|0|3,96|0|");
    antes(l, "M200", "|M105|01|56|400,00||400,00|" + s(vl_bc_100) + "||||");
    antes(l, "M200", "|M100|201|0|120,00|1,6500|||1,98|0|0|0|1,98|0|1,98|0|");
    antes(l, "M200", "|M105|01|56|400,00||400,00|120,00||||");
    antes(l, "M200", "|M100|301|0|40,00|1,6500|||0,66|0|0|0|0,66|0|0,66|0|");
    antes(l, "M200", "|M105|01|56|400,00||400,00|40,00||||");
    antes(l, "M600", "|M500|101|0|240,00|7,6000|||18,24|0|0|0|18,24|0|18,24|0|");
    antes(l, "M600", "|M505|01|56|400,00||400,00|240,00||||");
}

// Whether a finding is of this family: block M against the documents and the apportionment.
bool desta_familia(std::string_view regra) {
    // The id is cut at the first space, so this serves both bare Achado::regra ids and resumo()
    // strings such as "REC-M210-VL_BC_CONT erro 27". When find gives npos, the whole id is kept.
    regra = regra.substr(0, regra.find(' '));
    return regra.starts_with("REC-") || regra.ends_with("-DOCS") || regra.ends_with("-RATEIO");
}

// Keeps the whole findings, for tests that read a finding's message and fields.
std::vector<conferencia::Achado> achados_desta_familia(const Linhas &l) {
    std::vector<conferencia::Achado> r;
    for (const conferencia::Achado &a : revisa(l))
        if (desta_familia(a.regra)) r.push_back(a);
    return r;
}

// ---- Revenue: M210/M610 and M400/M800 ---------------------------------------------------
const Caso kReceitas[] = {
    {"mes limpo", [](Linhas &) {}, {}},
    {"base do M210 difere", [](Linhas &l) { troca(l, "M210", 4, "990,00"); }, {"REC-M210-VL_BC_CONT erro 27"}},
    {"base do M610 difere", [](Linhas &l) { troca(l, "M610", 4, "1010,00"); }, {"REC-M610-VL_BC_CONT erro 30"}},
    {"um centavo acima", [](Linhas &l) { troca(l, "M210", 4, "1000,01"); }, {}},
    {"um centavo abaixo", [](Linhas &l) { troca(l, "M210", 4, "999,99"); }, {}},
    {"dois centavos acima", [](Linhas &l) { troca(l, "M210", 4, "1000,02"); }, {"REC-M210-VL_BC_CONT erro 27"}},
    {"dois centavos abaixo", [](Linhas &l) { troca(l, "M610", 4, "999,98"); }, {"REC-M610-VL_BC_CONT erro 30"}},
    {"base do item com meio centavo arredonda",
     [](Linhas &l) {
         // With 999,995 rounded to 1000,00, the M210's 1000,01 is one cent off, which the one-cent
         // cases above accept. The M610 still matches the item's COFINS base of 1000,00.
         troca(l, "C170", 26, "999,995");
         troca(l, "M210", 4, "1000,01");
     },
     {}},
    {"alíquota escrita com duas casas", [](Linhas &l) { troca(l, "M210", 8, "1,65"); }, {}},
    {"M210 ausente", [](Linhas &l) { remove(l, "M210"); }, {"PRE-M210-DOCS erro 16"}},
    {"M610 ausente", [](Linhas &l) { remove(l, "M610"); }, {"PRE-M610-DOCS erro 16"}},
    {"M210 de outra alíquota", [](Linhas &l) { troca(l, "M210", 8, "2,0000"); },
     {"PRE-M210-DOCS erro 16", "REC-M210-VL_BC_CONT erro 27", "REC-M210-VL_REC_BRT advertencia 27"}},
    {"receita bruta difere", [](Linhas &l) { troca(l, "M210", 3, "900,00"); }, {"REC-M210-VL_REC_BRT advertencia 27"}},
    {"M210 de 13 campos antes de 2019",
     [](Linhas &l) {
         troca(l, "0000", 2, "004");
         troca(l, "0000", 6, "01072018");
         troca(l, "0000", 7, "31072018");
         l[indice(l, "M210")] = "|M210|01|1000,00|1000,00|1,6500|||16,50|0|0|0|0|16,50|";
         l[indice(l, "M610")] = "|M610|01|1000,00|990,00|7,6000|||76,00|0|0|0|0|76,00|";
     },
     {"REC-M610-VL_BC_CONT erro 30"}},
    {"vários M210 do mesmo COD_CONT em alíquotas diferentes",
     [](Linhas &l) {
         // Two CST 02 items at different rates, each met by its own M210 and M610 of COD_CONT 02.
         // The second insere_depois uses n = 1, the M210 just inserted, so the three M210 stay
         // together. No finding is expected.
         antes(l, "C990", item("300,00", "02", "300,00", "2,0000", "9,0000"));
         antes(l, "C990", item("200,00", "02", "200,00", "1,0000", "5,0000"));
         insere_depois(l, "M210", m210("M210", "02", "300,00", "300,00", "2,0000"));
         insere_depois(l, "M210", m210("M210", "02", "200,00", "200,00", "1,0000"), 1);
         antes(l, "M990", m210("M610", "02", "300,00", "300,00", "9,0000"));
         antes(l, "M990", m210("M610", "02", "200,00", "200,00", "5,0000"));
     },
     {}},
    {"CST 02 sem M210",
     [](Linhas &l) { antes(l, "C990", item("300,00", "02", "300,00", "2,0000", "9,0000")); },
     {"PRE-M210-DOCS erro 17", "PRE-M610-DOCS erro 17"}},
    {"CST 02 em regime misto: 02 e 52 somados",
     [](Linhas &l) {
         // Mixed regime (0110 field 2 at 3): the item's 300,00 is met by M210 02 of 200,00 and
         // M210 52 of 100,00 together, and by one M610 52 of 300,00.
         troca(l, "0110", 2, "3");
         antes(l, "C990", item("300,00", "02", "300,00", "2,0000", "9,0000"));
         insere_depois(l, "M210", m210("M210", "02", "200,00", "200,00", "2,0000"));
         insere_depois(l, "M210", m210("M210", "52", "100,00", "100,00", "2,0000"), 1);
         antes(l, "M990", m210("M610", "52", "300,00", "300,00", "9,0000"));
     },
     {}},
    {"CST 02 no regime cumulativo vai ao 52",
     [](Linhas &l) {
         troca(l, "0110", 2, "2");
         antes(l, "C990", item("300,00", "02", "300,00", "2,0000", "9,0000"));
         insere_depois(l, "M210", m210("M210", "02", "300,00", "300,00", "2,0000"));
         antes(l, "M990", m210("M610", "52", "300,00", "300,00", "9,0000"));
     },
     {"PRE-M210-DOCS erro 17", "REC-M210-VL_BC_CONT erro 29", "REC-M210-VL_REC_BRT advertencia 29"}},
    {"COD_CONT 71, 72 e 99 não são recalculados",
     [](Linhas &l) {
         // 500,00 each under COD_CONT 71, 72 and 99, with no document behind any of them and no
         // finding.
         for (const char *cod : {"71", "72", "99"}) {
             antes(l, "M600", m210("M210", cod, "500,00", "500,00", "1,6500"));
             antes(l, "M990", m210("M610", cod, "500,00", "500,00", "7,6000"));
         }
     },
     {}},
    {"quantidade do CST 03 confere",
     [](Linhas &l) {
         // CST 03 by quantity: base and percentage rate are empty, and the item has 100,000 units
         // at 0,8640 and 3,9800 in reais. The M210 and M610 03 carry base 0 and the same quantity.
         antes(l, "C990", item("100,00", "03", "", "", "", "100,000", "0,8640", "3,9800"));
         insere_depois(l, "M210", m210("M210", "03", "100,00", "0", "", "100,000", "0,8640"));
         antes(l, "M990", m210("M610", "03", "100,00", "0", "", "100,000", "3,9800"));
     },
     {}},
    {"quantidade do CST 03 difere",
     [](Linhas &l) {
         antes(l, "C990", item("100,00", "03", "", "", "", "100,000", "0,8640", "3,9800"));
         insere_depois(l, "M210", m210("M210", "03", "100,00", "0", "", "99,998", "0,8640"));
         antes(l, "M990", m210("M610", "03", "100,00", "0", "", "100,001", "3,9800"));
     },
     {"REC-M210-QUANT_BC erro 29"}},
    {"CST 03 sem M210 de sua alíquota em reais",
     [](Linhas &l) { antes(l, "C990", item("100,00", "03", "", "", "", "100,000", "0,8640", "3,9800")); },
     {"PRE-M210-DOCS erro 17", "PRE-M610-DOCS erro 17"}},
    {"CST 03 com alíquota percentual não é comparado",
     [](Linhas &l) {
         // A CST 03 item at a percentage rate, with an M210 03 of base 0 and no M610 03 at all,
         // and nothing expected.
         antes(l, "C990", item("100,00", "03", "100,00", "2,0000", "9,0000"));
         insere_depois(l, "M210", m210("M210", "03", "100,00", "0", "2,0000"));
     },
     {}},
    {"CST 05 com alíquota zero: 31 e 32 não comparados",
     [](Linhas &l) {
         // The M210 32 of 40,00 matches no document and still raises nothing.
         antes(l, "C990", item("100,00", "05", "100,00", "0", "0"));
         insere_depois(l, "M210", m210("M210", "32", "40,00", "40,00", "0"));
     },
     {}},
    {"CST 05 de revenda com base zero a 0,65",
     [](Linhas &l) { antes(l, "C990", item("0", "05", "0", "0,6500", "3,0000")); },
     {}},
    {"CST 05 a 0,65 vai ao 31",
     [](Linhas &l) {
         antes(l, "C990", item("100,00", "05", "100,00", "0,6500", "3,0000"));
         insere_depois(l, "M210", m210("M210", "31", "100,00", "100,00", "0,6500"));
         antes(l, "M990", m210("M610", "32", "100,00", "100,00", "3,0000"));
     },
     {"PRE-M610-DOCS erro 17", "REC-M610-VL_BC_CONT erro 33", "REC-M610-VL_REC_BRT advertencia 33"}},
    {"CST 01 de alíquota sem COD_CONT não é comparado",
     [](Linhas &l) {
         // CST 01 at 2,0000 with an M210 of 500,00 at that rate, half the item's 1000,00, and yet
         // no finding.
         troca(l, "C170", 27, "2,0000");
         troca(l, "M210", 8, "2,0000");
         troca(l, "M210", 4, "500,00");
     },
     {}},
    {"documento cancelado não conta",
     [](Linhas &l) { venda(l, item("500,00", "01", "500,00", "1,6500", "7,6000"), "02"); }, {}},
    {"documento extemporâneo: sem ele",
     [](Linhas &l) { venda(l, item("500,00", "01", "500,00", "1,6500", "7,6000"), "01"); }, {}},
    {"documento extemporâneo: com ele",
     [](Linhas &l) {
         // With COD_SIT 07 the added 500,00 may be counted, so 1500,00 passes. The case before,
         // with COD_SIT 01 and 1000,00, shows it may also be left out.
         venda(l, item("500,00", "01", "500,00", "1,6500", "7,6000"), "07");
         troca(l, "M210", 3, "1500,00");
         troca(l, "M210", 4, "1500,00");
     },
     {}},
    {"documento extemporâneo: nenhuma das leituras",
     [](Linhas &l) {
         venda(l, item("500,00", "01", "500,00", "1,6500", "7,6000"), "01");
         troca(l, "M210", 4, "1200,00");
     },
     {"REC-M210-VL_BC_CONT erro 29"}},
    {"dois estabelecimentos somados",
     [](Linhas &l) {
         // A second C010, with venda's sale placed after it. M210 and M610 must carry the 1500,00
         // of both establishments.
         antes(l, "C990", "|C010|11222333000262|2|");
         venda(l, item("500,00", "01", "500,00", "1,6500", "7,6000"));
         for (const char *m : {"M210", "M610"}) {
             troca(l, m, 3, "1500,00");
             troca(l, m, 4, "1500,00");
         }
     },
     {}},
    {"COD_INC_TRIB cumulativo: CST 01 a 0,65 no 51",
     [](Linhas &l) {
         // The item's rates become 0,65 and 3,00 (fields 27 and 33), and both M lines move to
         // COD_CONT 51 at those rates.
         troca(l, "0110", 2, "2");
         troca(l, "C170", 27, "0,6500");
         troca(l, "C170", 33, "3,0000");
         troca(l, "M210", 2, "51");
         troca(l, "M210", 8, "0,6500");
         troca(l, "M610", 2, "51");
         troca(l, "M610", 8, "3,0000");
     },
     {}},
    {"cooperativa: base da M211 antes das exclusões",
     [](Linhas &l) {
         // 0000 field 13 is set to 01. The M211's 1000,00 less 100,00 gives the M210's 900,00, and
         // its 1000,00 matches the sale.
         troca(l, "0000", 13, "01");
         troca(l, "M210", 4, "900,00");
         insere_depois(l, "M210", "|M211|01|1000,00|100,00|0|900,00|");
         troca(l, "M610", 4, "900,00");
         insere_depois(l, "M610", "|M611|01|1000,00|100,00|0|900,00|");
     },
     {}},
    {"cooperativa: M211 difere",
     [](Linhas &l) {
         troca(l, "0000", 13, "01");
         troca(l, "M210", 4, "900,00");
         insere_depois(l, "M210", "|M211|01|950,00|50,00|0|900,00|");
         troca(l, "M610", 4, "900,00");
         insere_depois(l, "M610", "|M611|01|1000,00|100,00|0|900,00|");
     },
     {"REC-M210-VL_BC_CONT erro 28"}},
    {"receita de CST 06 sem M400",
     [](Linhas &l) { antes(l, "C990", item("500,00", "06", "", "", "")); },
     {"PRE-M400-DOCS erro 17", "PRE-M800-DOCS erro 17"}},
    {"receita de CST 06 com M400",
     [](Linhas &l) {
         antes(l, "C990", item("500,00", "06", "", "", ""));
         receita_m400(l, "06", "500,00", "500,00");
     },
     {}},
    {"M400 difere",
     [](Linhas &l) {
         antes(l, "C990", item("500,00", "06", "", "", ""));
         receita_m400(l, "06", "400,00", "500,00");
     },
     {"REC-M400-VL_TOT_REC erro 29"}},
    {"M800 difere",
     [](Linhas &l) {
         antes(l, "C990", item("500,00", "06", "", "", ""));
         receita_m400(l, "06", "500,00", "499,98");
     },
     {"REC-M800-VL_TOT_REC erro 34"}},
    {"receita do item antes ou depois do desconto",
     [](Linhas &l) {
         antes(l, "C990", item("500,00", "06", "", "", ""));
         // A discount of 50,00 on the added item (n = 1). The M400's 450,00, net of it, and the
         // M800's 500,00, before it, both pass.
         troca(l, "C170", 8, "50,00", 1);
         receita_m400(l, "06", "450,00", "500,00");
     },
     {}},
    {"receita do item: nenhuma das leituras",
     [](Linhas &l) {
         antes(l, "C990", item("500,00", "06", "", "", ""));
         troca(l, "C170", 8, "50,00", 1);
         // 475,00 is neither 500,00 nor 450,00, so the M400 is flagged.
         receita_m400(l, "06", "475,00", "500,00");
     },
     {"REC-M400-VL_TOT_REC erro 29"}},
    {"M400 sem receita nos documentos", [](Linhas &l) { receita_m400(l, "04", "10,00", "10,00"); },
     {"REC-M400-VL_TOT_REC erro 28", "REC-M800-VL_TOT_REC erro 33"}},
    {"C870 no M400: com ou sem",
     [](Linhas &l) {
         antes(l, "C990", item("500,00", "06", "", "", ""));
         // The C860/C870 adds 200,00 of CST 06. The M400's 700,00 counts it and the M800's 500,00
         // does not, and both pass.
         antes(l, "C990", "|C860|59|900001|15072024|1|10|");
         antes(l, "C990", "|C870|P001|5102|200,00|0|06||||06||||1.1.01|");
         receita_m400(l, "06", "700,00", "500,00");
     },
     {}},
    {"C870 no M400: nenhuma das leituras",
     [](Linhas &l) {
         antes(l, "C990", item("500,00", "06", "", "", ""));
         antes(l, "C990", "|C860|59|900001|15072024|1|10|");
         antes(l, "C990", "|C870|P001|5102|200,00|0|06||||06||||1.1.01|");
         receita_m400(l, "06", "600,00", "500,00");
     },
     {"REC-M400-VL_TOT_REC erro 31"}},
    {"C810 no M210: com ou sem",
     [](Linhas &l) {
         // A C800/C810 of 300,00. The M210's 1300,00 counts it, the M610's 1000,00 leaves it out,
         // and both pass.
         antes(l, "C990", "|C800|59|00|1|15072024|300,00|4,95|22,80||900001||0|300,00|0|0|0|0|");
         antes(l, "C990", "|C810|5102|300,00|P001|01|300,00|1,6500|4,95|01|300,00|7,6000|22,80|1.1.01|");
         troca(l, "M210", 4, "1300,00");
     },
     {}},
    {"C810 no M210: nenhuma das leituras",
     [](Linhas &l) {
         antes(l, "C990", "|C800|59|00|1|15072024|300,00|4,95|22,80||900001||0|300,00|0|0|0|0|");
         antes(l, "C990", "|C810|5102|300,00|P001|01|300,00|1,6500|4,95|01|300,00|7,6000|22,80|1.1.01|");
         troca(l, "M210", 4, "1100,00");
     },
     {"REC-M210-VL_BC_CONT erro 29"}},
    {"serviço prestado (A170) soma ao M210",
     [](Linhas &l) {
         // Block A gets an establishment, a service document and its A170 of 500,00, so M210 and
         // M610 must carry 1500,00.
         antes(l, "A990", "|A010|11222333000181|");
         antes(l, "A990", "|A100|1|0|F001|00|1||10||02072024|02072024|500,00|0|0|500,00|8,25|500,00|38,00|0|0|0|");
         antes(l, "A990", "|A170|1|P001||500,00|0|||01|500,00|1,6500|8,25|01|500,00|7,6000|38,00|1.1.01||");
         for (const char *m : {"M210", "M610"}) {
             troca(l, m, 3, "1500,00");
             troca(l, m, 4, "1500,00");
         }
     },
     {}},
    {"CST 49 na receita bruta do PIS, não na da COFINS",
     [](Linhas &l) {
         antes(l, "C990", item("200,00", "49", "", "", ""));
         troca(l, "M210", 3, "1200,00");
         troca(l, "M610", 3, "1200,00");
     },
     {"REC-M610-VL_REC_BRT advertencia 31"}},
};

// ---- C010.IND_ESCRI: the consolidated C180/C181 or the individual C100/C170 -------------
void consolidado(Linhas &l) {
    antes(l, "C990", "|C180|55|01072024|31072024|P001|19053100||1000,00|");
    antes(l, "C990", "|C181|01|5102|1000,00|0|1000,00|1,6500|||16,50|1.1.01|");
    antes(l, "C990", "|C185|01|5102|1000,00|0|1000,00|7,6000|||76,00|1.1.01|");
}

const Caso kEscrituracao[] = {
    {"consolidada: conta o C181, não o C170 do modelo 55",
     [](Linhas &l) {
         // C010 field 3 at 1: the C181 is counted instead of the model-55 C170, and the total
         // stays 1000,00.
         troca(l, "C010", 3, "1");
         consolidado(l);
     },
     {}},
    {"consolidada: o C170 do modelo 01 conta",
     [](Linhas &l) {
         troca(l, "C010", 3, "1");
         // Model 01 with no key, whose C170 is counted even under consolidated bookkeeping.
         troca(l, "C100", 5, "01");
         troca(l, "C100", 9, "");
     },
     {}},
    {"individual: o C181 é informativo", [](Linhas &l) { consolidado(l); }, {}},
    {"individual: M210 que soma o C181",
     [](Linhas &l) {
         consolidado(l);
         troca(l, "M210", 4, "2000,00");
     },
     {"REC-M210-VL_BC_CONT erro 30"}},
    {"vazio com um só estilo", [](Linhas &l) { troca(l, "C010", 3, ""); }, {}},
    {"vazio: os dois estilos contam",
     [](Linhas &l) {
         troca(l, "C010", 3, "");
         consolidado(l);
     },
     {"REC-M210-VL_BC_CONT erro 30", "REC-M210-VL_REC_BRT advertencia 30", "REC-M610-VL_BC_CONT erro 33",
      "REC-M610-VL_REC_BRT advertencia 33"}},
};

// ---- F100, F200: revenue of other operations ---------------------------------------------
void bloco_f(Linhas &l, std::string linha) {
    // The F010 is added only while the line before F990 is the F001, so only a case's first call
    // adds it. rfind at position 0 tests a prefix.
    if (indice(l, "F990") > 0 && l[indice(l, "F990") - 1].rfind("|F001|", 0) == 0) antes(l, "F990", "|F010|11222333000181|");
    antes(l, "F990", std::move(linha));
}

const Caso kBlocoF[] = {
    {"F100 de CST 02 sem M210", [](Linhas &l) { bloco_f(l, "|F100|1|F001|P001|15072024|300,00|02|300,00|2,0000|6,00|02|300,00|9,0000|27,00|||1.1.01||Receita|"); }, {}},
    {"F100 de CST 02 com M210",
     [](Linhas &l) {
         bloco_f(l, "|F100|1|F001|P001|15072024|300,00|02|300,00|2,0000|6,00|02|300,00|9,0000|27,00|||1.1.01||Receita|");
         insere_depois(l, "M210", m210("M210", "02", "300,00", "300,00", "2,0000"));
     },
     {}},
    {"F100 de CST 02: nenhuma das leituras",
     [](Linhas &l) {
         bloco_f(l, "|F100|1|F001|P001|15072024|300,00|02|300,00|2,0000|6,00|02|300,00|9,0000|27,00|||1.1.01||Receita|");
         insere_depois(l, "M210", m210("M210", "02", "300,00", "100,00", "2,0000"));
     },
     {"REC-M210-VL_BC_CONT erro 30"}},
    {"F100 de CST 03 lido como quantidade",
     [](Linhas &l) {
         // The F100's base 100,00 is read as a quantity: 100,000 units at 0,8640 in reais give
         // 86,40, the M210 03's revenue.
         bloco_f(l, "|F100|1|F001|P001|15072024|86,40|03|100,00|0,8640|86,40|03|100,00|3,9800|398,00|||1.1.01||Receita|");
         insere_depois(l, "M210", m210("M210", "03", "86,40", "0", "", "100,000", "0,8640"));
     },
     {}},
    {"F100 de saída com IND_OPER 2 conta",
     [](Linhas &l) { bloco_f(l, "|F100|2|F001|P001|15072024|300,00|01|300,00|1,6500|4,95|01|300,00|7,6000|22,80|||1.1.01||Receita|"); },
     {"REC-M210-VL_BC_CONT erro 29", "REC-M210-VL_REC_BRT advertencia 29", "REC-M610-VL_BC_CONT erro 32",
      "REC-M610-VL_REC_BRT advertencia 32"}},
    {"F200 de CST 01 vai ao COD_CONT 04",
     [](Linhas &l) {
         bloco_f(l, "|F200|01|01|Emp|Unidade 1|C1|11444777000161|10072024|500,00|0|500,00|01|500,00|1,6500|8,25|01|500,00|7,6000|38,00|100,00|1||");
         insere_depois(l, "M210", m210("M210", "04", "500,00", "500,00", "1,6500"));
     },
     {"PRE-M610-DOCS erro 22"}},
};

// ---- Credits: M100/M105 and M500/M505 ------------------------------------------------------
const Caso kCreditos[] = {
    {"compra com seu M105", [](Linhas &l) { compra(l); }, {}},
    {"M105 difere",
     [](Linhas &l) {
         compra(l);
         troca(l, "M105", 4, "300,00");
     },
     {"REC-M105-VL_BC_TOT advertencia 28"}},
    {"M505 difere",
     [](Linhas &l) {
         compra(l);
         troca(l, "M505", 4, "400,02");
     },
     {"REC-M505-VL_BC_TOT advertencia 33"}},
    {"quantidade do M105 difere",
     [](Linhas &l) {
         compra(l);
         // A quantity of 5,000 where the purchase has none brings a warning at the M105.
         troca(l, "M105", 8, "5,000");
     },
     {"REC-M105-QUANT_TOT advertencia 28"}},
    {"compra sem M105", [](Linhas &l) { compra(l, "50", true); }, {"PRE-M100-DOCS erro 18", "PRE-M500-DOCS erro 18"}},
    {"frete (D101/D105) sem M105",
     [](Linhas &l) {
         antes(l, "D990", "|D010|11222333000181|");
         antes(l, "D990", "|D100|0|1|F001|57|00|1||123||02072024|02072024|0||300,00|0|1|300,00|0|0|0||1.1.01|");
         antes(l, "D990", "|D101|0|300,00|50|07|300,00|1,6500|4,95|1.1.01|");
         antes(l, "D990", "|D105|0|300,00|50|07|300,00|7,6000|22,80|1.1.01|");
     },
     {"PRE-M100-DOCS erro 21", "PRE-M500-DOCS erro 22"}},
    {"vários M100 do mesmo COD_CRED em alíquotas diferentes",
     [](Linhas &l) {
         // One purchase with items at 2 / 9 and at 1 / 5. Each rate gets its own M100 and M500 102
         // (6,00 and 1,00; 27,00 and 5,00) with its M105 or M505, and no finding is expected.
         antes(l, "C990", documento("0", "00", "9"));
         antes(l, "C990", item("300,00", "50", "300,00", "2,0000", "9,0000"));
         antes(l, "C990", item("100,00", "50", "100,00", "1,0000", "5,0000"));
         antes(l, "M200", "|M100|102|0|300,00|2,0000|||6,00|0|0|0|6,00|0|6,00|0|");
         antes(l, "M200", "|M105|01|50|300,00||300,00|300,00||||");
         antes(l, "M200", "|M100|102|0|100,00|1,0000|||1,00|0|0|0|1,00|0|1,00|0|");
         antes(l, "M200", "|M105|01|50|100,00||100,00|100,00||||");
         antes(l, "M600", "|M500|102|0|300,00|9,0000|||27,00|0|0|0|27,00|0|27,00|0|");
         antes(l, "M600", "|M505|01|50|300,00||300,00|300,00||||");
         antes(l, "M600", "|M500|102|0|100,00|5,0000|||5,00|0|0|0|5,00|0|5,00|0|");
         antes(l, "M600", "|M505|01|50|100,00||100,00|100,00||||");
     },
     {}},
    {"compra sem M105 no regime cumulativo",
     [](Linhas &l) {
         // Cumulative regime: a purchase without M105 is expected to raise nothing.
         troca(l, "0110", 2, "2");
         compra(l, "50", true);
     },
     {}},
    {"compra cancelada", [](Linhas &l) { compra(l, "50", true, "02"); }, {}},
    {"compra sem crédito (CST 70)", [](Linhas &l) { compra(l, "70", true); }, {}},
    {"compra extemporânea: com ou sem", [](Linhas &l) { compra(l, "50", true, "01"); }, {}},
    {"M105 repetido sob três M100 e rateio conforme", [](Linhas &l) { compra_rateada(l); }, {}},
    {"rateio difere", [](Linhas &l) { compra_rateada(l, "250,00"); }, {"ARI-M105-RATEIO advertencia 29"}},
    {"rateio de valores cujo produto passa de 64 bits",
     [](Linhas &l) {
         compra_rateada(l);
         l[indice(l, "0111")] = "|0111|6000000000,00|3000000000,00|1000000000,00|0|10000000000,00|";
         troca(l, "C170", 26, "400000000,00", 1);
         troca(l, "C170", 32, "400000000,00", 1);
         const char *rateadas[] = {"240000000,00", "120000000,00", "40000000,01"};
         for (int i = 0; i < 3; ++i) {
             troca(l, "M105", 4, "400000000,00", i);
             troca(l, "M105", 6, "400000000,00", i);
             troca(l, "M105", 7, rateadas[i], i);
         }
         troca(l, "M505", 4, "400000000,00");
         troca(l, "M505", 6, "400000000,00");
         troca(l, "M505", 7, "240000000,03");
     },
     {"ARI-M505-RATEIO advertencia 38"}},
    {"apropriação direta não é conferida",
     [](Linhas &l) {
         // With 0110 field 3 back at 1, the 250,00 of group 100 is not flagged.
         compra_rateada(l, "250,00");
         troca(l, "0110", 3, "1");
     },
     {}},
    {"regime misto: parcela cumulativa",
     [](Linhas &l) {
         troca(l, "0110", 2, "3");
         troca(l, "0110", 3, "2");
         insere_depois(l, "0110", "|0111|500,00|250,00|50,00|200,00|1000,00|");
         compra(l, "56", true);
         antes(l, "M200", "|M100|101|0|200,00|1,6500|||3,30|0|0|0|3,30|0|3,30|0|");
         antes(l, "M200", "|M105|01|56|400,00|90,00|310,00|193,75||||");
         antes(l, "M600", "|M500|101|0|200,00|7,6000|||15,20|0|0|0|15,20|0|15,20|0|");
         antes(l, "M600", "|M505|01|56|400,00|80,00|320,00|200,00||||");
     },
     {"ARI-M105-RATEIO advertencia 29"}},
};

void bloco_f_credito(Linhas &l, std::string linha, std::string m100, std::string m105 = {}) {
    // The F line goes first, then the M100 and, when one is given, its M105, both before M200.
    bloco_f(l, std::move(linha));
    antes(l, "M200", std::move(m100));
    if (!m105.empty()) antes(l, "M200", std::move(m105));
}

const Caso kCreditosDoBlocoF[] = {
    {"M100 109 igual a F205 e F210",
     [](Linhas &l) {
         // F205 and F210 give 20,00 + 10,00 = 30,00 of PIS and 92,00 + 46,00 = 138,00 of COFINS,
         // the amounts of the M100 and M500 109.
         bloco_f(l, "|F205|0|0|0|0|0|56|1,6500|0|0|20,00|0|56|7,6000|0|0|92,00|0|");
         bloco_f(l, "|F210|0|0|0|0|56|1,6500|10,00|56|7,6000|46,00|");
         antes(l, "M200", "|M100|109|0|||||30,00|0|0|0|30,00|0|30,00|0|");
         antes(l, "M600", "|M500|109|0|||||138,00|0|0|0|138,00|0|138,00|0|");
     },
     {}},
    {"M100 109 difere",
     [](Linhas &l) {
         bloco_f(l, "|F205|0|0|0|0|0|56|1,6500|0|0|20,00|0|56|7,6000|0|0|92,00|0|");
         bloco_f(l, "|F210|0|0|0|0|56|1,6500|10,00|56|7,6000|46,00|");
         antes(l, "M200", "|M100|109|0|||||35,00|0|0|0|35,00|0|35,00|0|");
         antes(l, "M600", "|M500|109|0|||||138,00|0|0|0|138,00|0|138,00|0|");
     },
     {"REC-M100-109 advertencia 28"}},
    {"M100 transferido igual ao F800",
     [](Linhas &l) {
         // An F800 of 50,00 PIS and 230,00 COFINS, matched by M100 and M500 101 whose field 3 is
         // 1.
         bloco_f_credito(l, "|F800|01|15072024|11444777000161|062024|101|50,00|230,00||", "|M100|101|1|||||50,00|0|0|0|50,00|0|50,00|0|");
         antes(l, "M600", "|M500|101|1|||||230,00|0|0|0|230,00|0|230,00|0|");
     },
     {}},
    {"M500 transferido difere do F800",
     [](Linhas &l) {
         bloco_f_credito(l, "|F800|01|15072024|11444777000161|062024|101|50,00|230,00||", "|M100|101|1|||||50,00|0|0|0|50,00|0|50,00|0|");
         antes(l, "M600", "|M500|101|1|||||240,00|0|0|0|240,00|0|240,00|0|");
     },
     {"REC-M500-F800 advertencia 31"}},
    {"estoque de abertura igual ao F150",
     [](Linhas &l) {
         // An F150 base of 100,00 at 0,65 / 3,00 gives 0,65 and 3,00, matched by M100 and M500 104
         // with their M105 and M505.
         bloco_f_credito(l, "|F150|18|1200,00|0|1200,00|100,00|50|0,6500|0,65|50|3,0000|3,00|Estoque||",
                         "|M100|104|0|100,00|0,6500|||0,65|0|0|0|0,65|0|0,65|0|", "|M105|18|50|100,00||100,00|100,00||||");
         antes(l, "M600", "|M500|104|0|100,00|3,0000|||3,00|0|0|0|3,00|0|3,00|0|");
         antes(l, "M600", "|M505|18|50|100,00||100,00|100,00||||");
     },
     {}},
    {"estoque de abertura difere do F150",
     [](Linhas &l) {
         bloco_f_credito(l, "|F150|18|1200,00|0|1200,00|100,00|50|0,6500|0,65|50|3,0000|3,00|Estoque||",
                         "|M100|104|0|90,00|0,6500|||0,59|0|0|0|0,59|0|0,59|0|", "|M105|18|50|90,00||90,00|90,00||||");
         antes(l, "M600", "|M500|104|0|100,00|3,0000|||3,00|0|0|0|3,00|0|3,00|0|");
         antes(l, "M600", "|M505|18|50|100,00||100,00|100,00||||");
     },
     {"REC-M100-F150 advertencia 27", "REC-M105-VL_BC_TOT advertencia 28"}},
};

class Apuracao : public testing::TestWithParam<Caso> {};

// Each instance starts from a fresh clean month.
TEST_P(Apuracao, AchadosComoEsperados) {
    Linhas linhas = arquivo_limpo();
    confere_caso(GetParam(), linhas, desta_familia);
}

// Instances are named by their index in the table, not by the case names, which hold spaces and
// accents.
INSTANTIATE_TEST_SUITE_P(Receitas, Apuracao, testing::ValuesIn(kReceitas), nome_do_caso("receita"));
INSTANTIATE_TEST_SUITE_P(Escrituracao, Apuracao, testing::ValuesIn(kEscrituracao), nome_do_caso("escrituracao"));
INSTANTIATE_TEST_SUITE_P(BlocoF, Apuracao, testing::ValuesIn(kBlocoF), nome_do_caso("bloco_f"));
INSTANTIATE_TEST_SUITE_P(Creditos, Apuracao, testing::ValuesIn(kCreditos), nome_do_caso("credito"));
INSTANTIATE_TEST_SUITE_P(CreditosDoBlocoF, Apuracao, testing::ValuesIn(kCreditosDoBlocoF), nome_do_caso("credito_f"));

// The finding carries the values, the key and the source lines: the first 20 and a count.
TEST(ApuracaoAchado, ValoresChaveELinhasDeOrigem) {
    Linhas l = arquivo_limpo();
    // 24 items of 40,00 add 960,00 to the sale's 1000,00, for 1960,00. The M210's base of 1950,00
    // is 10,00 short and is flagged at its line, 27 + 24 = 51.
    for (int i = 0; i < 24; ++i) antes(l, "C990", item("40,00", "01", "40,00", "1,6500", "7,6000"));
    troca(l, "M210", 3, "1960,00");
    troca(l, "M210", 4, "1950,00");
    troca(l, "M610", 3, "1960,00");
    troca(l, "M610", 4, "1960,00");
    const auto achados = achados_desta_familia(l);
    ASSERT_EQ(resumo(achados), std::vector<std::string>{"REC-M210-VL_BC_CONT erro 51"});
    const conferencia::Achado &a = achados[0];
    EXPECT_EQ(a.registro, "M210");
    EXPECT_EQ(a.mensagem,
              "«M210.VL_BC_CONT» (COD_CONT «01», alíquota «1,65») difere da base dos documentos: informado «1950,00», documentos «1960,00».");
    // The difference is informado minus calculado: 1950,00 − 1960,00 = −10,00. The message shows
    // the rate as 1,65 while the field keeps 1,6500.
    EXPECT_EQ(a.campos, "COD_CONT=\"01\" ALIQ_PIS=\"1,6500\" informado=\"1950,00\" calculado=\"1960,00\" diferenca=\"-10,00\"");
    // The source lines are the clean C170 at 16 and the 24 items at 17 to 40. The first twenty, 16
    // to 35, are listed and the other five are counted.
    EXPECT_EQ(a.relacionadas, "16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 (+5)");
}

TEST(ApuracaoAchado, DocumentoSemRegistroDoBlocoM) {
    Linhas l = arquivo_limpo();
    antes(l, "C990", item("500,00", "06", "", "", ""));
    receita_m400(l, "06", "500,00", "500,00");
    remove(l, "M400");
    remove(l, "M410");
    const auto achados = achados_desta_familia(l);
    ASSERT_EQ(resumo(achados), std::vector<std::string>{"PRE-M400-DOCS erro 17"});
    EXPECT_EQ(achados[0].registro, "C170");
    EXPECT_EQ(achados[0].mensagem, "Receita com CST «06» nos documentos sem registro «M400» correspondente.");
    EXPECT_EQ(achados[0].relacionadas, "17");
}

}  // namespace
}  // namespace escrivex::teste_conferencia
