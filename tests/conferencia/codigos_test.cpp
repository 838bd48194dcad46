// Code combinations: CSTs by direction and in pairs, CFOP first digits, the code pairs
// of one record, credit groups, natures of the credit base and revenue CSTs.
#include <gtest/gtest.h>

#include "apoio_conferencia.hpp"

namespace escrivex::teste_conferencia {
namespace {

// Lines 1 to 35 of the clean month: 0110 is line 3, 0150 5, C100 15, C170 16, F001 20,
// I001 22, M001 24, M200 25, M210 27, M600 28, M610 30, 1001 34.

// Inserts the lines, in order, right after the first line of `codigo`.
void insere(Linhas &l, std::string_view codigo, std::initializer_list<std::string> novas) {
    std::size_t i = indice(l, codigo) + 1;
    // begin() is taken anew on each pass, so no iterator obtained before an earlier insertion is
    // reused. The cast turns the unsigned index into the signed offset that iterator arithmetic
    // takes.
    for (const std::string &n : novas) l.insert(l.begin() + static_cast<std::ptrdiff_t>(i++), n);
}

// Only the first line of that code is replaced, and it is replaced whole. Cases use it where they
// need another layout or several fields at once, rather than one field set by troca.
void substitui(Linhas &l, std::string_view codigo, std::string linha) { l[indice(l, codigo)] = std::move(linha); }

// The clean month as an entry: C100 with IND_OPER 0 and an item of entry CFOP. The
// item's CST stays 01 (a case sets it).
void entrada(Linhas &l) {
    // Field 2 of C100 is IND_OPER, so the document becomes an entry.
    troca(l, "C100", 2, "0");
    // Field 11 of C170 is the CFOP. 1102 starts with the entry digit 1, so only the item's CST 01
    // is left at odds with the direction.
    troca(l, "C170", 11, "1102");
}

// The clean month of a cumulative company (COD_INC_TRIB 2, detailed competence basis),
// its block M at the cumulative rates.
void cumulativo(Linhas &l) {
    // COD_INC_TRIB 2, IND_APRO_CRED in field 3 left empty and IND_REG_CUM 9 in field 5. The 0110
    // cases show that blanking field 5 here, or filling it in the non-cumulative month, is
    // flagged.
    substitui(l, "0110", "|0110|2||1|9|");
    // The totals agree with the M210 below: 1000,00 at 0,6500 % gives 6,50.
    substitui(l, "M200", "|M200|0|0|0|0|0|0|0|6,50|0|0|6,50|6,50|");
    // Contribution code 51 in field 2 with the rate in field 8. The regime cases change exactly
    // these two fields to cross cumulative and non-cumulative codes.
    substitui(l, "M210", "|M210|51|1000,00|1000,00|0|0|1000,00|0,6500|||6,50|0|0|0|0|6,50|");
    substitui(l, "M600", "|M600|0|0|0|0|0|0|0|30,00|0|0|30,00|30,00|");
    // COFINS at 3,0000 %: 1000,00 × 3 % = 30,00, the total that M600 above carries.
    substitui(l, "M610", "|M610|51|1000,00|1000,00|0|0|1000,00|3,0000|||30,00|0|0|0|0|30,00|");
}

// An F100 of the given operation, CSTs and NAT_BC_CRED (lines 21 F010 and 22 F100).
void f100(Linhas &l, const std::string &ind_oper, const std::string &cst, const std::string &nat = "") {
    insere(l, "F001", {"|F010|11222333000181|",
                       "|F100|" + ind_oper + "|F001||01072024|1000,00|" + cst + "|1000,00|1,6500|16,50|" + cst +
                           "|1000,00|7,6000|76,00|" + nat + "||1.1.01||Receita|"});
}

// A real-estate sale of the given IND_OPER with its budgeted cost (F200 22, F210 23).
void f200(Linhas &l, const std::string &ind_oper) {
    // Only IND_OPER varies: with 01 the F210 cost is flagged, with 03 it is accepted. The F210
    // charges 1,65 % and 7,6 % on its 500,00 of cost, giving 8,25 and 38,00.
    insere(l, "F001", {"|F010|11222333000181|",
                       "|F200|" + ind_oper + "|01|EMP1|Lote 1|C1|11444777000161|01072024|100000,00|0|1000,00|01|1000,00|1,6500|16,50|01|"
                                             "1000,00|7,6000|76,00|100,00|1||",
                       "|F210|500,00|0|500,00|500,00|51|1,6500|8,25|51|7,6000|38,00|"});
}

// A consolidated purchase: C190 17, C191 18, C195 19.
void c190(Linhas &l) {
    // Both children carry CST 50 and CFOP 1102, so the unchanged group gives no finding. Cases
    // then alter field 3 (CST) or field 4 (CFOP) of one child.
    insere(l, "C170", {"|C190|55|01072024|31072024|P001|19053100||1000,00|",
                       "|C191|11444777000161|50|1102|1000,00|0|1000,00|1,6500|||16,50|1.1.01|",
                       "|C195|11444777000161|50|1102|1000,00|0|1000,00|7,6000|||76,00|1.1.01|"});
}

// Consolidated sales: C180 17, C181 18, C185 19.
void c180(Linhas &l) {
    // Unlike C191, these children have no participant field, so the CST is field 2 and the CFOP is
    // field 3. Both children start as CST 01 with CFOP 5102.
    insere(l, "C170", {"|C180|55|01072024|31072024|P001|19053100||1000,00|",
                       "|C181|01|5102|1000,00|0|1000,00|1,6500|||16,50|1.1.01|",
                       "|C185|01|5102|1000,00|0|1000,00|7,6000|||76,00|1.1.01|"});
}

// Energy bought: C500 17, C501 18, C505 19.
void c500(Linhas &l) {
    // Field 4 of C501 and C505 holds the credit-base nature, 04 here, which cases set to 03 or 19.
    // The amounts are 100,00 at 1,65 % and 7,6 %, giving 1,65 and 7,60.
    insere(l, "C170", {"|C500|F001|06|00|||123|02072024|02072024|100,00|0||1,65|7,60||",
                       "|C501|50|100,00|04|100,00|1,6500|1,65|1.1.01|", "|C505|50|100,00|04|100,00|7,6000|7,60|1.1.01|"});
}

// A service taken (A010 12, A100 13, A170 14), with credit.
void a170(Linhas &l) {
    // A100 field 2 is 0, a service taken, which makes the A170's CST 50 in fields 9 and 13
    // acceptable. Setting that field to 1 turns the same CST into an output error.
    insere(l, "A001", {"|A010|11222333000181|",
                       "|A100|0|1|F001|00|||123||02072024|02072024|1000,00|0|0|1000,00|16,50|1000,00|76,00|0|0|0|",
                       "|A170|1|P001||1000,00|0|03|0|50|1000,00|1,6500|16,50|50|1000,00|7,6000|76,00|1.1.01||"});
}

// A credit of the given COD_CRED with one M105 of the given CST (M100 25, M105 26).
void m100(Linhas &l, const std::string &cod_cred, const std::string &cst) {
    // M105 field 2 is the nature (01) and field 3 is the CST tested against the group of
    // `cod_cred`. M100's 16,50 is 1000,00 at 1,6500 %, with field 5 as the rate and field 6 as a
    // quantity slot.
    insere(l, "M001", {"|M100|" + cod_cred + "|0|1000,00|1,6500|||16,50|0|0|0|16,50|1|16,50|0|",
                       "|M105|01|" + cst + "|1000,00|0|1000,00|1000,00|||Compras|"});
}

// The COFINS twin (M500 31, M505 32).
void m500(Linhas &l, const std::string &cod_cred, const std::string &cst) {
    insere(l, "M610", {"|M500|" + cod_cred + "|0|1000,00|7,6000|||76,00|0|0|0|76,00|1|76,00|0|",
                       "|M505|01|" + cst + "|1000,00|0|1000,00|1000,00|||Compras|"});
}

// A credit of earlier periods (line 35).
void r1100(Linhas &l, const std::string &registro, const std::string &cod_cred, const std::string &ressarcido,
           const std::string &compensado) {
    insere(l, "1001", {"|" + registro + "|062024|01||" + cod_cred + "|100,00|0|100,00|0|0|0|100,00|0|" + ressarcido + "|" +
                       compensado + "|0|0|0|"});
}

// A financial institution's revenue (I010 23, I100 24), COFINS at 4 %.
void i100(Linhas &l) {
    insere(l, "I001", {"|I010|11222333000181|01||",
                       "|I100|1000,00|01|0|0|1000,00|0,6500|6,50|1000,00|4,0000|40,00||"});
}

// Each case has a name, a change applied to the clean month, and the findings it must produce,
// each written as rule, severity and line. An empty list means no COD- finding at all.
const Caso kCasos[] = {
    {"mes limpo", [](Linhas &) {}, {}},

    // CSTs: the pair, the direction of the item or of the record.
    {"CST do PIS diferente do da COFINS", [](Linhas &l) { troca(l, "C170", 31, "02"); }, {"COD-C170-CST_PAR erro 16"}},
    {"CST de entrada em venda",
     [](Linhas &l) {
         // PIS (field 25) and COFINS (field 31) both get 50, so the pair rule stays quiet and only
         // the direction rule fires.
         troca(l, "C170", 25, "50");
         troca(l, "C170", 31, "50");
     },
     {"COD-C170-CST_SAIDA erro 16"}},
    {"CST de saída em compra", [](Linhas &l) { entrada(l); }, {"COD-C170-CST_ENTRADA erro 16"}},
    {"entrada sem crédito",
     [](Linhas &l) {
         entrada(l);
         // CST 70 goes in both slots and the base, rate and value fields are blanked, so an entry
         // item without credit gives no finding.
         for (int k : {25, 31}) troca(l, "C170", k, "70");
         for (int k : {26, 27, 30, 32, 33, 36}) troca(l, "C170", k, "");
     },
     {}},
    {"serviço prestado com CST de crédito", [](Linhas &l) {
         a170(l);
         // A100 field 2 set to 1 makes the document a service provided, while the item keeps its
         // credit CST 50.
         troca(l, "A100", 2, "1");
     },
     {"COD-A170-CST_SAIDA erro 14"}},
    {"serviço tomado com crédito", [](Linhas &l) { a170(l); }, {}},
    {"CST de saída em compra consolidada",
     [](Linhas &l) {
         c190(l);
         troca(l, "C191", 3, "01");
     },
     {"COD-C190-CST_PAR_FILHOS advertencia 17", "COD-C191-CST_ENTRADA erro 18"}},
    {"devolução de compras com CST 49",
     [](Linhas &l) {
         // CST 49 is set in both children. The expectation is empty, so 49 is accepted in a
         // purchase and no pair warning arises.
         c190(l);
         troca(l, "C191", 3, "49");
         troca(l, "C195", 3, "49");
     },
     {}},
    {"CSTs dos filhos de PIS e de COFINS", [](Linhas &l) {
         c190(l);
         // 50 and 51 are both entry CSTs, so only the parent's pair warning is expected.
         troca(l, "C195", 3, "51");
     },
     {"COD-C190-CST_PAR_FILHOS advertencia 17"}},
    {"CST de entrada na COFINS de venda consolidada",
     [](Linhas &l) {
         c180(l);
         // Only the COFINS child changes, which gives both the parent warning and the child's
         // direction error.
         troca(l, "C185", 2, "50");
     },
     {"COD-C180-CST_PAR_FILHOS advertencia 17", "COD-C185-CST_SAIDA erro 19"}},

    // CFOP first digits.
    {"CFOP de entrada em venda", [](Linhas &l) { troca(l, "C170", 11, "1102"); }, {"COD-C170-CFOP erro 16"}},
    {"itens de um documento com dígitos diferentes",
     [](Linhas &l) {
         insere(l, "C170", {l[indice(l, "C170")]});
         troca(l, "C170", 2, "2", 1);
         troca(l, "C170", 11, "6102", 1);
     },
     {"COD-C170-CFOP erro 17"}},
    {"outro documento começa de novo",
     [](Linhas &l) {
         insere(l, "C170", {l[indice(l, "C100")], l[indice(l, "C170")]});
         troca(l, "C100", 8, "2", 1);
         troca(l, "C170", 11, "6102", 1);
     },
     {}},
    {"CFOP de saída em compra consolidada",
     [](Linhas &l) {
         c190(l);
         troca(l, "C191", 4, "5102");
     },
     {"COD-C191-CFOP_ENTRADA erro 18"}},
    {"CFOP de saída na COFINS da compra consolidada",
     [](Linhas &l) {
         c190(l);
         troca(l, "C195", 4, "5102");
     },
     {"COD-C195-CFOP_ENTRADA erro 19"}},
    {"NFC-e interestadual",
     [](Linhas &l) {
         insere(l, "C170", {"|C175|6102|1000,00|0|01|1000,00|1,6500|||16,50|01|1000,00|7,6000|||76,00|1.1.01||"});
     },
     {"COD-C175-CFOP erro 17"}},
    {"CFOP de entrada em venda consolidada",
     [](Linhas &l) {
         c180(l);
         // Unlike the C191 case, an entry CFOP in a consolidated sale draws only a warning.
         troca(l, "C181", 3, "1102");
     },
     {"COD-C181-CFOP_SAIDA advertencia 18"}},

    // C100: issuer, situation and model.
    {"terceiros em saída", [](Linhas &l) { troca(l, "C100", 3, "1"); }, {"COD-C100-IND_EMIT erro 15"}},
    {"inutilizada de modelo 01",
     [](Linhas &l) {
         // 05 in field 6 is the situation and 01 in field 5 the model. The item is removed, as in
         // the next case, so the model is the only difference between an error and no finding.
         troca(l, "C100", 6, "05");
         troca(l, "C100", 5, "01");
         remove(l, "C170");
     },
     {"COD-C100-COD_SIT erro 15"}},
    {"NF-e própria denegada",
     [](Linhas &l) {
         troca(l, "C100", 6, "04");
         remove(l, "C170");
     },
     {}},
    {"NF-e avulsa de emissão própria", [](Linhas &l) { troca(l, "C100", 7, "890"); }, {"COD-C100-AVULSA advertencia 15"}},
    {"NFC-e de terceiros",
     [](Linhas &l) {
         troca(l, "C100", 5, "65");
         troca(l, "C100", 3, "1");
     },
     {"COD-C100-IND_EMIT erro 15", "COD-C100-NFCE advertencia 15"}},

    // Block 0.
    {"participante estrangeiro", [](Linhas &l) { substitui(l, "0150", "|0150|F001|Client Inc|02496||||9999999||Main St|1||Downtown|"); }, {}},
    {"participante estrangeiro sem município", [](Linhas &l) {
         // The replacement carries country 02496 and no CNPJ or CPF. Blanking the municipality in
         // field 8 is then accepted, while the same blank on a Brazilian participant is an error.
         substitui(l, "0150", "|0150|F001|Client Inc|02496||||9999999||Main St|1||Downtown|");
         troca(l, "0150", 8, "");
     },
     {}},
    {"participante estrangeiro com CNPJ", [](Linhas &l) { troca(l, "0150", 4, "02496"); }, {"COD-0150-DOC erro 5"}},
    {"participante com CNPJ e CPF", [](Linhas &l) { troca(l, "0150", 6, "11144477735"); }, {"COD-0150-DOC erro 5"}},
    {"participante do Brasil sem município", [](Linhas &l) { troca(l, "0150", 8, ""); }, {"COD-0150-DOC erro 5"}},
    {"Brasil em quatro dígitos", [](Linhas &l) { troca(l, "0150", 4, "1058"); }, {}},
    {"unidade descrita pelo código", [](Linhas &l) { troca(l, "0190", 3, "UN"); }, {"COD-0190-DESCR advertencia 6"}},
    {"não cumulativa sem IND_APRO_CRED", [](Linhas &l) { troca(l, "0110", 3, ""); }, {"COD-0110-INDICADORES advertencia 3"}},
    {"não cumulativa com IND_REG_CUM", [](Linhas &l) { troca(l, "0110", 5, "1"); }, {"COD-0110-INDICADORES advertencia 3"}},
    {"0110 de quatro campos", [](Linhas &l) { substitui(l, "0110", "|0110|1|1|1|"); }, {}},
    {"cumulativa sem IND_REG_CUM",
     [](Linhas &l) {
         cumulativo(l);
         troca(l, "0110", 5, "");
     },
     {"COD-0110-INDICADORES advertencia 3"}},
    {"bloco I de empresa comercial", [](Linhas &l) { i100(l); }, {"COD-0000-ATIV_I100 advertencia 24"}},
    {"bloco I de instituição financeira",
     [](Linhas &l) {
         troca(l, "0000", 14, "3");
         i100(l);
     },
     {}},

    // M200/M210 and their twins against the regime.
    {"mês cumulativo", [](Linhas &l) { cumulativo(l); }, {}},
    {"contribuição cumulativa em empresa não cumulativa",
     [](Linhas &l) {
         troca(l, "M210", 2, "51");
         troca(l, "M210", 8, "0,6500");
     },
     {"COD-M210-REGIME erro 27"}},
    {"contribuição cumulativa da COFINS em empresa não cumulativa",
     [](Linhas &l) {
         troca(l, "M610", 2, "51");
         troca(l, "M610", 8, "3,0000");
     },
     {"COD-M610-REGIME erro 30"}},
    {"contribuição não cumulativa em empresa cumulativa",
     [](Linhas &l) {
         cumulativo(l);
         // The reverse case: code 01 at 1,6500 in the cumulative month.
         troca(l, "M210", 2, "01");
         troca(l, "M210", 8, "1,6500");
     },
     {"COD-M210-REGIME erro 27"}},
    {"substituição 31 em empresa cumulativa",
     [](Linhas &l) {
         cumulativo(l);
         // Codes 31 and 32 are accepted in either regime here, so only the M210 and M610 codes
         // change and nothing is expected.
         troca(l, "M210", 2, "31");
         troca(l, "M610", 2, "31");
     },
     {}},
    {"substituição 32 em empresa não cumulativa",
     [](Linhas &l) {
         troca(l, "M210", 2, "32");
         troca(l, "M610", 2, "32");
     },
     {}},
    {"retenção cumulativa sem contribuição cumulativa", [](Linhas &l) { troca(l, "M200", 10, "1,00"); }, {"COD-M200-REGIME erro 25"}},
    {"retenção cumulativa sobre a substituição",
     [](Linhas &l) {
         // With field 9 at 16,50, the retention in field 10 is accepted. Field 10 alone, in the
         // previous case, is an error.
         troca(l, "M200", 9, "16,50");
         troca(l, "M200", 10, "1,00");
     },
     {}},
    {"valores não cumulativos em empresa cumulativa",
     [](Linhas &l) {
         cumulativo(l);
         // Non-cumulative fields of M200 and M600 are filled in a cumulative month, giving one
         // finding per record.
         troca(l, "M200", 2, "1,00");
         troca(l, "M600", 3, "1,00");
     },
     {"COD-M200-REGIME erro 25", "COD-M600-REGIME erro 28"}},

    // M210: rate and base of each contribution code, in both layouts.
    {"alíquota básica diferente", [](Linhas &l) { troca(l, "M210", 8, "1,0000"); }, {"COD-M210-ALIQ advertencia 27"}},
    {"M210 de 13 campos", [](Linhas &l) { substitui(l, "M210", "|M210|01|1000,00|1000,00|1,6500|||16,50|0|0|0|0|16,50|"); }, {}},
    {"M210 de 13 campos com outra alíquota",
     [](Linhas &l) { substitui(l, "M210", "|M210|01|1000,00|1000,00|1,0000|||10,00|0|0|0|0|10,00|"); },
     {"COD-M210-ALIQ advertencia 27"}},
    {"substituição 32 à alíquota cumulativa",
     [](Linhas &l) {
         // Code 32 itself is accepted in this month, so the warning here comes from the cumulative
         // rate alone.
         troca(l, "M210", 2, "32");
         troca(l, "M210", 8, "0,6500");
     },
     {"COD-M210-ALIQ advertencia 27"}},
    {"alíquota percentual com quantidade", [](Linhas &l) { troca(l, "M210", 9, "5,000"); }, {"COD-M210-QUANT advertencia 27"}},
    {"unidade de medida com base em valor",
     [](Linhas &l) { substitui(l, "M210", "|M210|03|1000,00|1000,00|0|0|1000,00||1000,000|0,8640|864,00|0|0|0|0|864,00|"); },
     {"COD-M210-QUANT advertencia 27"}},
    {"03 a alíquota percentual",
     [](Linhas &l) { substitui(l, "M210", "|M210|03|1000,00|1000,00|0|0|1000,00|1,6500|||16,50|0|0|0|0|16,50|"); },
     {}},

    // M100/M105 and M500/M505.
    {"crédito básico", [](Linhas &l) { m100(l, "101", "56"); }, {}},
    {"CST fora do grupo", [](Linhas &l) { m100(l, "101", "52"); }, {"COD-M105-GRUPO erro 26"}},
    {"CST fora do grupo na COFINS", [](Linhas &l) { m500(l, "101", "52"); }, {"COD-M505-GRUPO erro 32"}},
    {"presumido com CST comum", [](Linhas &l) { m100(l, "106", "50"); }, {"COD-M100-PRESUMIDO advertencia 26"}},
    {"presumido com CST presumido", [](Linhas &l) { m100(l, "106", "60"); }, {}},
    {"quantidade em crédito por valor",
     [](Linhas &l) {
         m100(l, "101", "50");
         // Field 6 of M100 is a quantity. 10,000 there in a credit by value is an error, while
         // writing 0 in fields 6 and 7, below, is accepted.
         troca(l, "M100", 6, "10,000");
     },
     {"COD-M100-QUANT erro 25"}},
    {"quantidade zero escrita",
     [](Linhas &l) {
         m100(l, "101", "50");
         troca(l, "M100", 6, "0");
         troca(l, "M100", 7, "0");
     },
     {}},
    {"crédito básico à alíquota cumulativa",
     [](Linhas &l) {
         m100(l, "101", "50");
         // Field 5 is the rate; 0,6500 under code 101 draws only a warning.
         troca(l, "M100", 5, "0,6500");
     },
     {"COD-M100-ALIQ advertencia 25"}},
    {"natureza de crédito fora da tabela",
     [](Linhas &l) {
         m100(l, "101", "50");
         troca(l, "M105", 2, "19");
     },
     {"COD-M105-NAT_BC_CRED erro 26"}},

    // M400/M800.
    {"receita sem contribuição", [](Linhas &l) { insere(l, "M210", {"|M400|06|500,00|1.1.01||", "|M410|999|500,00|1.1.01||"}); }, {}},
    {"M400 de CST tributado", [](Linhas &l) { insere(l, "M210", {"|M400|01|500,00|1.1.01||", "|M410|101|500,00|1.1.01||"}); }, {"COD-M400-CST erro 28"}},
    {"M800 de CST tributado", [](Linhas &l) { insere(l, "M610", {"|M800|01|500,00|1.1.01||", "|M810|101|500,00|1.1.01||"}); }, {"COD-M800-CST erro 31"}},

    // 1100/1500.
    {"ressarcimento de crédito do mercado interno", [](Linhas &l) { r1100(l, "1100", "101", "100,00", "0"); }, {"COD-1100-UTILIZACAO erro 35"}},
    {"ressarcimento de crédito de venda não tributada", [](Linhas &l) { r1100(l, "1100", "201", "100,00", "0"); }, {}},
    {"compensação de crédito de venda não tributada", [](Linhas &l) { r1100(l, "1100", "201", "0", "100,00"); }, {"COD-1100-UTILIZACAO erro 35"}},
    {"compensação na COFINS", [](Linhas &l) { r1100(l, "1500", "201", "0", "100,00"); }, {"COD-1500-UTILIZACAO erro 35"}},
    {"crédito de sucedida sem CNPJ",
     [](Linhas &l) {
         r1100(l, "1100", "101", "0", "0");
         // Field 3 set to 02 while field 4, the CNPJ, stays empty draws a warning.
         troca(l, "1100", 3, "02");
     },
     {"COD-1100-CNPJ_SUC advertencia 35"}},

    // Block F.
    {"F100 de crédito", [](Linhas &l) { f100(l, "0", "50", "13"); }, {}},
    {"F100 de crédito com CST de receita", [](Linhas &l) { f100(l, "0", "01"); }, {"COD-F100-IND_OPER erro 22"}},
    {"F100 tributado com CST 49", [](Linhas &l) { f100(l, "1", "49"); }, {"COD-F100-IND_OPER erro 22"}},
    {"F100 não tributado com CST 01", [](Linhas &l) { f100(l, "2", "01"); }, {"COD-F100-IND_OPER erro 22"}},
    {"F100 não tributado com CST 05", [](Linhas &l) { f100(l, "2", "05"); }, {}},
    {"F100 tributado com CST 05", [](Linhas &l) { f100(l, "1", "05"); }, {}},
    {"F100 de crédito com CST sem crédito", [](Linhas &l) { f100(l, "0", "70"); }, {"COD-F100-IND_OPER0 advertencia 22"}},
    {"F100 com natureza fora da tabela", [](Linhas &l) { f100(l, "0", "50", "19"); }, {"COD-F100-NAT_BC_CRED erro 22"}},
    {"F100 de receita com natureza de crédito", [](Linhas &l) { f100(l, "1", "01", "01"); }, {"COD-F100-NAT_SEM_CRED advertencia 22"}},
    {"A170 sem crédito com natureza",
     [](Linhas &l) {
         a170(l);
         // CST 98 goes in both slots while field 7 keeps its nature 03, so a nature on an item
         // without credit is flagged.
         troca(l, "A170", 9, "98");
         troca(l, "A170", 13, "98");
     },
     {"COD-A170-NAT_SEM_CRED advertencia 14"}},
    {"F120 de natureza de F130",
     [](Linhas &l) {
         // F010 sits at 21 and F120 at 22; the nature 10 in field 2 is rejected for this record.
         insere(l, "F001", {"|F010|11222333000181|", "|F120|10|BEM1|0|1|1000,00|0|50|1000,00|1,6500|16,50|50|1000,00|7,6000|76,00|1.1.01||Maquina|"});
     },
     {"COD-F120-NAT_BC_CRED erro 22"}},
    {"F210 de venda sem custo orçado", [](Linhas &l) { f200(l, "01"); }, {"COD-F210-F200 erro 23"}},
    {"F210 de venda a prazo com custo orçado", [](Linhas &l) { f200(l, "03"); }, {}},
    {"energia com natureza de outro serviço",
     [](Linhas &l) {
         c500(l);
         // Only one child's nature changes, so each child is checked on its own line, 18 or 19.
         troca(l, "C501", 4, "03");
     },
     {"COD-C501-NAT_SUBCONJ advertencia 18"}},
    {"energia com natureza de outro serviço na COFINS",
     [](Linhas &l) {
         c500(l);
         troca(l, "C505", 4, "03");
     },
     {"COD-C505-NAT_SUBCONJ advertencia 19"}},
    {"energia com natureza fora da tabela",
     [](Linhas &l) {
         c500(l);
         // 19 is outside the table, which is an error rather than the subset warning that 03
         // draws.
         troca(l, "C501", 4, "19");
     },
     {"COD-C501-NAT_BC_CRED erro 18"}},

    // Revenue lines.
    {"alíquota zero com valor",
     [](Linhas &l) {
         // CST 06 goes in both slots while the clean item keeps its base and values, which draws
         // the without-contribution warning.
         troca(l, "C170", 25, "06");
         troca(l, "C170", 31, "06");
     },
     {"COD-CST-SEM_CONTRIB advertencia 16"}},
    {"CST 01 a outra alíquota", [](Linhas &l) { troca(l, "C170", 27, "1,0000"); }, {"COD-CST-ALIQ advertencia 16"}},
    {"CST 01 à alíquota cumulativa da COFINS", [](Linhas &l) { troca(l, "C170", 33, "3,0000"); }, {}},
    {"revenda de CST 05 sem valor",
     [](Linhas &l) {
         // CST 05 with zero values and the cumulative rates 0,6500 and 3,0000 gives no finding, so
         // CST 05 may carry no amounts.
         for (int k : {25, 31}) troca(l, "C170", k, "05");
         for (int k : {26, 30, 32, 36}) troca(l, "C170", k, "0");
         troca(l, "C170", 27, "0,6500");
         troca(l, "C170", 33, "3,0000");
     },
     {}},
    {"base em valor e em quantidade", [](Linhas &l) { troca(l, "C170", 28, "10,000"); }, {"COD-C170-BASE_DUPLA advertencia 16"}},
    {"venda consolidada com duas bases",
     [](Linhas &l) {
         c180(l);
         // Field 8 of C181 gets a quantity while the base in value stays, the same double base as
         // C170 field 28.
         troca(l, "C181", 8, "10,000");
     },
     {"COD-C181-BASE_DUPLA advertencia 18"}},
};

// A failing case names itself.
class Codigos : public testing::TestWithParam<Caso> {};

TEST_P(Codigos, AchadosComoEsperados) {
    // Each case starts from a fresh clean month, so no change carries from one case to the next.
    // Only findings with the COD- prefix are compared.
    Linhas linhas = arquivo_limpo();
    confere_caso(GetParam(), linhas, com_prefixo("COD-"));
}

// nome_do_caso turns each case into a test name, so a failure shows which case it was.
INSTANTIATE_TEST_SUITE_P(Casos, Codigos, testing::ValuesIn(kCasos), nome_do_caso());

// What a finding says: its message, its fields as written and its related lines.
TEST(CodigosMensagens, CitamOsCampos) {
    // This sets three faults at once: the PIS/COFINS pair on C170, a third-party issuer on an
    // output C100, and mismatched children under C190. The expectations list them in file order
    // (C100, C170, C190), and each ends with an empty related-lines part.
    Linhas linhas = arquivo_limpo();
    troca(linhas, "C170", 31, "02");
    troca(linhas, "C100", 3, "1");
    c190(linhas);
    troca(linhas, "C195", 3, "51");
    std::vector<std::string> vistos;
    // Only COD- findings are kept. Each is flattened into rule, record, fields, message and
    // related lines, joined by |.
    for (const conferencia::Achado &a : revisa(linhas)) {
        if (!a.regra.starts_with("COD-")) continue;
        vistos.push_back(a.regra + "|" + a.registro + "|" + a.campos + "|" + a.mensagem + "|" + a.relacionadas);
    }
    const std::vector<std::string> esperados = {
        "COD-C100-IND_EMIT|C100|IND_EMIT=\"1\" IND_OPER=\"1\"|Documento emitido por terceiros deve ser de entrada: "
        "IND_EMIT=«1», IND_OPER=«1».|",
        "COD-C170-CST_PAR|C170|CST_PIS=\"01\" CST_COFINS=\"02\"|CST do PIS («01») diferente do CST da COFINS («02»).|",
        "COD-C190-CST_PAR_FILHOS|C190|CST_PIS=\"50\" CST_COFINS=\"51\"|CSTs do PIS nos registros «C191» («50») "
        "diferentes dos CSTs da COFINS nos registros «C195» («51»).|",
    };
    // Whole vectors are compared, so order and count matter as much as content.
    EXPECT_EQ(vistos, esperados);

    linhas = arquivo_limpo();
    // PIS CST 50 is set before the item is copied, so both items carry it and each repeats the
    // pair and direction findings. The copy's 6102 adds the CFOP finding, whose related part is
    // 16, the first item, which sets the digit 5.
    troca(linhas, "C170", 25, "50");
    insere(linhas, "C170", {linhas[indice(linhas, "C170")]});
    troca(linhas, "C170", 11, "6102", 1);
    vistos.clear();
    // This pass leaves the record name out of each entry.
    for (const conferencia::Achado &a : revisa(linhas))
        if (a.regra.starts_with("COD-")) vistos.push_back(a.regra + "|" + a.campos + "|" + a.mensagem + "|" + a.relacionadas);
    EXPECT_EQ(vistos, (std::vector<std::string>{
                          "COD-C170-CST_PAR|CST_PIS=\"50\" CST_COFINS=\"01\"|CST do PIS («50») diferente do CST da COFINS («01»).|",
                          "COD-C170-CST_SAIDA|CST_PIS=\"50\" IND_OPER=\"1\"|CST de entrada em item de saída: CST_PIS=«50», IND_OPER=«1».|",
                          "COD-C170-CST_PAR|CST_PIS=\"50\" CST_COFINS=\"01\"|CST do PIS («50») diferente do CST da COFINS («01»).|",
                          "COD-C170-CST_SAIDA|CST_PIS=\"50\" IND_OPER=\"1\"|CST de entrada em item de saída: CST_PIS=«50», IND_OPER=«1».|",
                          "COD-C170-CFOP|CFOP=\"6102\"|CFOP de primeiro dígito diferente do primeiro item do documento («5»): "
                          "CFOP=«6102».|16",
                      }));
}

}  // namespace
}  // namespace escrivex::teste_conferencia
