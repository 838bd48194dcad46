// Conditional presence: children that a parent needs or refuses, fields that a situation
// requires, records that a period or a profile refuses, records the file needs.
#include <gtest/gtest.h>

#include "apoio_conferencia.hpp"

namespace escrivex::teste_conferencia {
namespace {

// Lines the clean month lacks, each consistent on its own.
// Its sale's item with the 37 fields of the layout, so that CST_PIS (25) and COD_CTA (37)
// are where the rules read them.
const std::string kC170 = "|C170|1|P001||1|UN|1000,00|0|0|000|5102|N01|0|0|0|0|0|0|0|||0|0|0|01|1000,00|1,6500|||16,50|01|"
                          "1000,00|7,6000|||76,00|1.1.01|";
// A010 carrying the same CNPJ as the clean month's C010, opening the A100 and A170 that the block
// A cases insert after A001.
const std::string kA010 = "|A010|11222333000181|";
// A service document whose totals match one kA170: PIS 500,00 × 1,6500 % = 8,25 and COFINS 500,00
// × 7,6000 % = 38,00. Field 5 (COD_SIT "00") and field 4 (participant F001) are what the cancelled
// and missing-participant cases overwrite.
const std::string kA100 = "|A100|0|1|F001|00|1||123||02072024|02072024|500,00|0|0|500,00|8,25|500,00|38,00|0|0|0|";
// Field 7 ("03") is the credit nature that "crédito sem natureza" empties, and field 8 ("0") is
// what "serviço importado sem A120" sets to 1. CST 50 on both taxes makes this an item that takes
// credit.
const std::string kA170 = "|A170|1|P001||500,00|0|03|0|50|500,00|1,6500|8,25|50|500,00|7,6000|38,00|1.1.01||";
const std::string kD010 = "|D010|11222333000181|";
// CT-e of model 57 whose 44-digit key sits in field 10, the field that "CT-e sem chave" empties.
// Only kD101 and kD105 make it complete.
const std::string kD100 = "|D100|0|1|F001|57|00|1||10|53240711444777000161570010000000101000000105|02072024|02072024|0||"
                          "100,00|0|1|100,00|0|0|0||1.1.01|";
// PIS detail of the CT-e: 100,00 × 1,6500 % = 1,65.
const std::string kD101 = "|D101|1|100,00|50|07|100,00|1,6500|1,65|1.1.01|";
// COFINS detail: 100,00 × 7,6000 % = 7,60. Field 5 ("07") is the nature that "crédito da COFINS
// sem natureza" empties.
const std::string kD105 = "|D105|1|100,00|50|07|100,00|7,6000|7,60|1.1.01|";
// Consolidated sales; field 6 holds the NCM that "consolidação sem NCM" empties. It needs both
// kC181 and kC185 to be complete.
const std::string kC180 = "|C180|55|01072024|31072024|P001|19053100||500,00|";
// 500,00 × 1,6500 % = 8,25.
const std::string kC181 = "|C181|01|5102|500,00|0|500,00|1,6500|||8,25|1.1.01|";
// 500,00 × 7,6000 % = 38,00.
const std::string kC185 = "|C185|01|5102|500,00|0|500,00|7,6000|||38,00|1.1.01|";
// Same layout as kC180. It is followed by C191 and C195 whose CFOP 3102 and CST 50 make it an
// import, which is what requires a C199.
const std::string kC190 = "|C190|55|01072024|31072024|P001|19053100||500,00|";
const std::string kC191 = "|C191|11444777000161|50|3102|500,00|0|500,00|1,6500|||8,25|1.1.01|";
const std::string kC195 = "|C195|11444777000161|50|3102|500,00|0|500,00|7,6000|||38,00|1.1.01|";
// A model 66 document with its key in field 15, the field that "C500 de modelo 66 sem chave"
// empties. Fields 13 and 14 (4,95 and 22,80) are the totals of kC501 and kC505.
const std::string kC500 = "|C500|F001|66|00|1||55|02072024|02072024|300,00|0||4,95|22,80|"
                          "53240711444777000161660010000000551000000553|";
// 300,00 × 1,6500 % = 4,95.
const std::string kC501 = "|C501|50|300,00|04|300,00|1,6500|4,95|1.1.01|";
// 300,00 × 7,6000 % = 22,80.
const std::string kC505 = "|C505|50|300,00|04|300,00|7,6000|22,80|1.1.01|";
// Credit of 100,00 × 1,6500 % = 1,65. Fields 3, 9 and 11 start at zero, so M110, M230 and F800 are
// not required until a case sets one of them.
const std::string kM100 = "|M100|101|0|100,00|1,6500|||1,65|0|0|0|1,65|0|1,65|0|";
// F010 with the informant's CNPJ, opening the block F cases.
const std::string kF010 = "|F010|11222333000181|";
// Cumulative-regime receipts: 1000,00 × 0,65 % = 6,50 and 1000,00 × 3 % = 30,00. The clean month's
// profile refuses it, and the cash profile accepts it only with kF525.
const std::string kF500 = "|F500|1000,00|01|0|1000,00|0,6500|6,50|01|0|1000,00|3,0000|30,00|55|5102|1.1.01||";
// The composition detail of kF500 that the cash profile requires.
const std::string kF525 = "|F525|1000,00|01|11444777000161||P001|1000,00|01|01||1.1.01|";
// An M210 and an M610 of the 13-field layout (until 2018).
const std::string kM210Antigo = "|M210|01|1000,00|1000,00|1,6500|||16,50|0|0|0|0|16,50|";
// 1000,00 × 7,6000 % = 76,00. Field 12 is the value that "M210 de 13 campos com ajuste" sets, and
// it leads to PRE-M610-M700.
const std::string kM610Antigo = "|M610|01|1000,00|1000,00|7,6000|||76,00|0|0|0|0|76,00|";

// Sets the block's IND_MOV to 0 and puts `linhas` after its opening line.
void abre(Linhas &l, std::string_view abertura, const std::vector<std::string> &linhas) {
    // Field 2 of the opening line is IND_MOV. "0" declares that the block has data, so the
    // inserted lines do not trigger PRE-…-IND_MOV.
    troca(l, abertura, 2, "0");
    // Each insertion lands right after the opening line, so inserting from the last element to the
    // first leaves `linhas` in the order given.
    for (auto it = linhas.rbegin(); it != linhas.rend(); ++it) insere_depois(l, abertura, *it);
}

// Puts `linhas` after the n-th line of `codigo`, in order.
void poe(Linhas &l, std::string_view codigo, const std::vector<std::string> &linhas, int n = 0) {
    // The insertions are reversed for the same reason as in abre. `n` picks which line of `codigo`
    // to anchor on, and the default 0 means the first one.
    for (auto it = linhas.rbegin(); it != linhas.rend(); ++it) insere_depois(l, codigo, *it, n);
}

// Moves the month to another period (MMAAAA) of layout `versao`, dates of the sale included.
void periodo(Linhas &l, std::string_view mes_ano, std::string_view versao) {
    // For example, "122018" gives mes 12 and ano 2018.
    const int mes = std::stoi(std::string(mes_ano.substr(0, 2))), ano = std::stoi(std::string(mes_ano.substr(2)));
    static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The leap-year rule only tests ano % 4. For example, "122018" gives 31 days, so the period
    // ends on "31122018".
    const int dias = kDias[mes - 1] + (mes == 2 && ano % 4 == 0 ? 1 : 0);
    // Field 2 of 0000 is the layout version; fields 6 and 7 are the first and last days of the
    // period.
    troca(l, "0000", 2, versao);
    troca(l, "0000", 6, "01" + std::string(mes_ano));
    troca(l, "0000", 7, std::to_string(dias) + std::string(mes_ano));
    // The document's two dates (fields 10 and 11) move to day 02 of the new month, so the sale
    // stays inside the period.
    troca(l, "C100", 10, "02" + std::string(mes_ano));
    troca(l, "C100", 11, "02" + std::string(mes_ano));
    // The account's DT_ALT moves to day 01. A DT_ALT later than the period gives DAT-0500-DT_ALT,
    // as the engine tests show with 01082024.
    troca(l, "0500", 2, "01" + std::string(mes_ano));
}

// Leaves block C with no line but C001 and C990.
void sem_bloco_c(Linhas &l) {
    // IND_MOV "1" declares the block empty, so every data line must go as well; otherwise
    // PRE-C001-IND_MOV is raised.
    troca(l, "C001", 2, "1");
    remove(l, "C170");
    remove(l, "C100");
    remove(l, "C010");
}

// The C100 of the clean month cancelled as accepted files carry it: identifying fields only.
void so_identificacao(Linhas &l, std::string_view cod_sit) {
    // Field 6 is COD_SIT. The participant (field 4) and fields 10 to 29 are emptied, and the item
    // is removed. "cancelado com item e valores" shows the findings that keeping them raises.
    troca(l, "C100", 6, cod_sit);
    troca(l, "C100", 4, "");
    for (int campo = 10; campo <= 29; ++campo) troca(l, "C100", campo, "");
    remove(l, "C170");
}

// The month used by every presence case: the clean file with its C170 replaced by the full
// 37-field kC170.
Linhas mes() {
    Linhas l = arquivo_limpo();
    l[indice(l, "C170")] = kC170;
    return l;
}

// Lines of the clean month: 0110 at 3, C010 14, C100 15, C170 16, D001 18, F001 20,
// M001 24, M200 25, M205 26, M210 27, M600 28, M610 30, P001 32, 1001 34.
const Caso kCasos[] = {
    {"mês limpo", [](Linhas &) {}, {}},
    // ---- Children of documents
    {"documento regular sem itens", [](Linhas &l) { remove(l, "C170"); }, {"PRE-C100-ITENS erro 15"}},
    {"NFC-e com C170 e sem C175", [](Linhas &l) { troca(l, "C100", 5, "65"); },
     {"PRE-C100-ITENS erro 15", "PRE-C100-ITENS erro 15"}},
    {"NFC-e com C175",
     [](Linhas &l) {
         // Model 65 (NFC-e) takes C175 instead of C170, so the item line is swapped for a C175
         // with the same values.
         troca(l, "C100", 5, "65");
         remove(l, "C170");
         insere_depois(l, "C100", "|C175|5102|1000,00|0|01|1000,00|1,6500|||16,50|01|1000,00|7,6000|||76,00|1.1.01||");
     },
     {}},
    {"cancelado só com identificação", [](Linhas &l) { so_identificacao(l, "02"); }, {}},
    {"número inutilizado sem chave",
     [](Linhas &l) {
         // COD_SIT "05" without a key in field 9 raises no finding, unlike the missing key of a
         // regular NF-e.
         so_identificacao(l, "05");
         troca(l, "C100", 9, "");
     },
     {}},
    {"cancelado com item e valores", [](Linhas &l) { troca(l, "C100", 6, "02"); },
     {"PRE-C100-CANC-VALORES advertencia 15", "PRE-C100-CANC-FILHOS erro 15"}},
    {"importação sem C120",
     [](Linhas &l) {
         // Entry (field 2 "0"), CST 50 and CFOP 3102 make the item an import, which requires a
         // C120 under the C100.
         troca(l, "C100", 2, "0");
         troca(l, "C170", 25, "50");
         troca(l, "C170", 11, "3102");
     },
     {"PRE-C100-C120 erro 15"}},
    {"importação com C120",
     [](Linhas &l) {
         troca(l, "C100", 2, "0");
         troca(l, "C170", 25, "50");
         troca(l, "C170", 11, "3102");
         // The import declaration that makes the previous case clean.
         insere_depois(l, "C100", "|C120|0|DI123|16,50|76,00||");
     },
     {}},
    {"D100 sem D105", [](Linhas &l) { abre(l, "D001", {kD010, kD100, kD101}); }, {"PRE-D100-D101 erro 20"}},
    {"D100 completo", [](Linhas &l) { abre(l, "D001", {kD010, kD100, kD101, kD105}); }, {}},
    {"C180 sem C185", [](Linhas &l) { poe(l, "C170", {kC180, kC181}); }, {"PRE-C180-DETALHE erro 17"}},
    {"C500 sem C505", [](Linhas &l) { poe(l, "C170", {kC500, kC501}); }, {"PRE-C500-DETALHE erro 17"}},
    {"C190 de importação sem C199", [](Linhas &l) { poe(l, "C170", {kC190, kC191, kC195}); }, {"PRE-C190-C199 erro 17"}},
    {"C190 de importação com C199", [](Linhas &l) { poe(l, "C170", {kC190, kC191, kC195, "|C199|0|DI123|8,25|38,00||"}); },
     {}},
    {"A100 sem A170", [](Linhas &l) { abre(l, "A001", {kA010, kA100}); }, {"PRE-A100-ITENS erro 13"}},
    {"serviço importado sem A120",
     [](Linhas &l) {
         // Field 8 of A170 set to 1 turns the service into an imported one, which requires an
         // A120.
         abre(l, "A001", {kA010, kA100, kA170});
         troca(l, "A170", 8, "1");
     },
     {"PRE-A100-A120 erro 13"}},
    {"A100 cancelado com item, valores e datas",
     [](Linhas &l) {
         // COD_SIT "02" with item, values and dates kept. The expected list has PRE-A100-CANC
         // twice alongside one warning.
         abre(l, "A001", {kA010, kA100, kA170});
         troca(l, "A100", 5, "02");
     },
     {"PRE-A100-CANC erro 13", "PRE-A100-CANC-OUTROS advertencia 13", "PRE-A100-CANC erro 13"}},
    {"A100 cancelado só com identificação",
     [](Linhas &l) { abre(l, "A001", {kA010, "|A100|0|1||02|1||123|" + std::string(13, '|')}); }, {}},

    // ---- Totals and their detail
    {"M400 sem M410", [](Linhas &l) { insere_depois(l, "M210", "|M400|06|500,00|1.1.01||"); }, {"PRE-M400-M410 erro 28"}},
    {"M800 sem M810", [](Linhas &l) { insere_depois(l, "M610", "|M800|06|500,00|1.1.01||"); }, {"PRE-M800-M810 erro 31"}},
    {"M200 sem M205", [](Linhas &l) { remove(l, "M205"); }, {"PRE-M200-M205 erro 25"}},
    {"sem contribuição a recolher, sem M205",
     [](Linhas &l) {
         // Field 8 of M200 set to zero means there is no contribution to collect, so M205 may be
         // absent.
         troca(l, "M200", 8, "0");
         remove(l, "M205");
     },
     {}},
    {"M205 sem contribuição a recolher", [](Linhas &l) { troca(l, "M200", 8, "0"); }, {"PRE-M200-M205 advertencia 25"}},
    {"M205 ausente antes de 04/2014",
     [](Linhas &l) {
         // In 03/2014, on layout 003, neither M205 nor M605 is required, so removing both raises
         // nothing.
         periodo(l, "032014", "003");
         remove(l, "M205");
         remove(l, "M605");
     },
     {}},
    {"M605 ausente", [](Linhas &l) { remove(l, "M605"); }, {"PRE-M600-M605 erro 28"}},
    {"cooperativa sem M211", [](Linhas &l) { troca(l, "0000", 13, "01"); },
     {"PRE-M210-M211 erro 27", "PRE-M610-M611 erro 30"}},
    {"ajuste de base sem M215", [](Linhas &l) { troca(l, "M210", 5, "10,00"); }, {"PRE-M210-M215 erro 27"}},
    {"M215 sem ajuste de base", [](Linhas &l) { insere_depois(l, "M210", "|M215|0|10,00|01|||01072024|1.1.01|11222333000181||"); },
     {"PRE-M210-M215 advertencia 27"}},
    {"ajuste da contribuição sem M220", [](Linhas &l) { troca(l, "M210", 12, "1,00"); }, {"PRE-M210-M220 erro 27"}},
    {"ajuste da COFINS sem M620", [](Linhas &l) { troca(l, "M610", 13, "1,00"); }, {"PRE-M610-M620 erro 30"}},
    {"diferimento sem M230", [](Linhas &l) { troca(l, "M210", 14, "1,00"); }, {"PRE-M210-M230 erro 27"}},
    {"diferido antes sem M300", [](Linhas &l) { troca(l, "M210", 15, "10,00"); }, {"PRE-M210-M300 erro 27"}},
    {"diferido antes com M300",
     [](Linhas &l) {
         // Field 15 of M210 holds a contribution deferred in an earlier period, which the M300
         // inserted next accounts for.
         troca(l, "M210", 15, "10,00");
         insere_depois(l, "M210", "|M300|01|10,00|||10,00|062024|10072024|");
     },
     {}},
    {"COFINS diferida antes sem M700", [](Linhas &l) { troca(l, "M610", 15, "10,00"); }, {"PRE-M610-M700 erro 30"}},
    {"M210 de 13 campos em 2018",
     [](Linhas &l) {
         // In 12/2018, on layout 004, the 13-field M210 and M610 are accepted in place of the
         // current ones.
         periodo(l, "122018", "004");
         l[indice(l, "M210")] = kM210Antigo;
         l[indice(l, "M610")] = kM610Antigo;
     },
     {}},
    {"M210 de 13 campos com ajuste",
     [](Linhas &l) {
         // In the older layout the adjustment of M210 is field 9 and the deferred value of M610 is
         // field 12, which raise PRE-M210-M220 and PRE-M610-M700.
         periodo(l, "122018", "004");
         l[indice(l, "M210")] = kM210Antigo;
         troca(l, "M210", 9, "1,00");
         l[indice(l, "M610")] = kM610Antigo;
         troca(l, "M610", 12, "10,00");
     },
     {"PRE-M210-M220 erro 27", "PRE-M610-M700 erro 30"}},
    {"ajuste do crédito sem M110",
     [](Linhas &l) {
         // kM100 is inserted under M001; field 9 (credit adjustment) then requires an M110.
         insere_depois(l, "M001", kM100);
         troca(l, "M100", 9, "1,00");
     },
     {"PRE-M100-M110 erro 25"}},
    {"crédito diferido sem M230",
     [](Linhas &l) {
         // Field 11 (deferred credit) requires an M230.
         insere_depois(l, "M001", kM100);
         troca(l, "M100", 11, "1,00");
     },
     {"PRE-M100-M230 erro 25"}},
    {"crédito de sucessão sem F800",
     [](Linhas &l) {
         // Field 3 set to 1 expects an F800, and only a warning is raised.
         insere_depois(l, "M001", kM100);
         troca(l, "M100", 3, "1");
     },
     {"PRE-M100-F800 advertencia 25"}},

    // ---- Block 0 and the profile
    {"rateio sem 0111", [](Linhas &l) { troca(l, "0110", 3, "2"); }, {"PRE-0110-0111 erro 3"}},
    {"rateio com 0111",
     [](Linhas &l) {
         // Field 3 of 0110 set to "2" requires exactly one 0111; the next case shows that two also
         // raise the error.
         troca(l, "0110", 3, "2");
         insere_depois(l, "0110", "|0111|1000,00|0|0|0|1000,00|");
     },
     {}},
    {"dois 0111",
     [](Linhas &l) {
         troca(l, "0110", 3, "2");
         poe(l, "0110", {"|0111|1000,00|0|0|0|1000,00|", "|0111|1000,00|0|0|0|1000,00|"});
     },
     {"PRE-0110-0111 erro 3"}},
    {"0111 sem rateio", [](Linhas &l) { insere_depois(l, "0110", "|0111|1000,00|0|0|0|1000,00|"); },
     {"PRE-0111-INDEVIDO advertencia 4"}},
    {"SCP sem 0035", [](Linhas &l) { troca(l, "0000", 13, "03"); }, {"PRE-0000-0035 erro 1"}},
    {"SCP com dois 0035",
     [](Linhas &l) {
         // With field 13 of 0000 at "05", two 0035 lines give a warning, while "03" with none
         // gives an error.
         troca(l, "0000", 13, "05");
         poe(l, "0001", {"|0035|SCP001|Obra|Consorcio|", "|0035|SCP002|Obra|Consorcio|"});
     },
     {"PRE-0000-0035 advertencia 1"}},
    {"M100 no regime cumulativo",
     [](Linhas &l) {
         // Field 2 of 0110 set to "2" is the cumulative regime, under which M100 is refused.
         troca(l, "0110", 2, "2");
         insere_depois(l, "M001", kM100);
     },
     {"PRE-M100-REGIME erro 25"}},
    {"perfil consolidado com bloco C",
     [](Linhas &l) {
         // Field 5 of 0110 set to "1", together with field 2 at "2", gives a profile that refuses
         // the clean month's block C.
         troca(l, "0110", 2, "2");
         troca(l, "0110", 5, "1");
     },
     {"PRE-0110-PERFIL erro 14"}},
    {"F500 no regime não cumulativo", [](Linhas &l) { abre(l, "F001", {kF010, kF500}); }, {"PRE-F500-PERFIL erro 22"}},
    {"caixa sem F525",
     [](Linhas &l) {
         // Same profile, with block C emptied so that its refusal does not mix in; F500 without
         // F525 is the only fault left.
         troca(l, "0110", 2, "2");
         troca(l, "0110", 5, "1");
         sem_bloco_c(l);
         abre(l, "F001", {kF010, kF500});
     },
     {"PRE-0110-F525 erro 3"}},
    {"caixa com F525",
     [](Linhas &l) {
         troca(l, "0110", 2, "2");
         troca(l, "0110", 5, "1");
         sem_bloco_c(l);
         abre(l, "F001", {kF010, kF500, kF525});
     },
     {}},
    {"alíquotas específicas sem M210 02 ou 03", [](Linhas &l) { troca(l, "0110", 4, "2"); },
     {"PRE-0110-TIPO_CONT advertencia 3"}},

    // ---- Blocks
    {"IND_MOV 0 sem linhas", [](Linhas &l) { troca(l, "D001", 2, "0"); },
     {"PRE-D001-IND_MOV erro 18", "PRE-D001-D010 erro 18"}},
    {"IND_MOV 1 com linhas", [](Linhas &l) { troca(l, "C001", 2, "1"); }, {"PRE-C001-IND_MOV erro 13"}},
    {"sem operações e sem 0120", [](Linhas &l) { sem_bloco_c(l); }, {"PRE-0000-0120 erro 1"}},
    {"sem operações com 0120",
     [](Linhas &l) {
         // A 0120 for the period explains the lack of operations, so emptying block C raises
         // nothing.
         sem_bloco_c(l);
         insere_depois(l, "0110", "|0120|072024|01|");
     },
     {}},
    {"bloco P sem 0145",
     [](Linhas &l) { abre(l, "P001", {"|P010|11222333000181|", "|P100|01072024|31072024|1000,00|12345678|1000,00|0|1000,00|1,0000|10,00|1.1.01||"}); },
     {"PRE-0145-P100 advertencia 34"}},
    {"IND_ESCRI vazio com C100 e C180",
     [](Linhas &l) {
         // An empty IND_ESCRI only draws a warning when the block has both styles, C100 and C180,
         // as the next case confirms.
         troca(l, "C010", 3, "");
         poe(l, "C170", {kC180, kC181, kC185});
     },
     {"PRE-C010-IND_ESCRI advertencia 14"}},
    {"IND_ESCRI vazio com um só estilo", [](Linhas &l) { troca(l, "C010", 3, ""); }, {}},
    {"C800 e C860 no estabelecimento",
     [](Linhas &l) {
         // Both records placed in the establishment's block C draw warnings, one on the C860 line
         // and one on the C800 line.
         poe(l, "C170", {"|C800|59|00|123|02072024|10,00|0,17|0,76||123456789|"
                         "35240711222333000181590001234560001230000001|0|10,00|0|0|0|0|",
                         "|C860|59|123456789|02072024|1|10|"});
     },
     {"PRE-C860-C800 advertencia 14", "PRE-C800-PVA advertencia 17"}},

    // ---- Fields a situation requires
    {"NF-e própria sem chave", [](Linhas &l) { troca(l, "C100", 9, ""); }, {"PRE-C100-CHV_NFE erro 15"}},
    {"NF-e de terceiros sem chave",
     [](Linhas &l) {
         // Entry from a third party (field 3 "1") without a key draws only a warning, while the
         // issuer's own NF-e raises an error.
         troca(l, "C100", 2, "0");
         troca(l, "C100", 3, "1");
         troca(l, "C100", 9, "");
     },
     {"PRE-C100-CHV_TERC advertencia 15"}},
    {"CT-e sem chave",
     [](Linhas &l) {
         // The complete D100 of the earlier case, with its key removed.
         abre(l, "D001", {kD010, kD100, kD101, kD105});
         troca(l, "D100", 10, "");
     },
     {"PRE-D100-CHV_CTE erro 20"}},
    {"C500 de modelo 66 sem chave",
     [](Linhas &l) {
         // The C500 with both details, so the missing key is the only fault.
         poe(l, "C170", {kC500, kC501, kC505});
         troca(l, "C500", 15, "");
     },
     {"PRE-C500-CHV_DOCe erro 17"}},
    {"entrada sem data de entrada",
     [](Linhas &l) {
         // An entry (field 2 "0") without the entry date in field 11.
         troca(l, "C100", 2, "0");
         troca(l, "C100", 11, "");
     },
     {"PRE-C100-DT_E_S erro 15"}},
    {"série de um caractere", [](Linhas &l) { troca(l, "C100", 7, "1"); }, {"PRE-C100-SER advertencia 15"}},
    {"serviço contratado sem participante",
     [](Linhas &l) {
         // An empty participant in A100 field 4 is an error, since the item claims credit.
         abre(l, "A001", {kA010, kA100, kA170});
         troca(l, "A100", 4, "");
     },
     {"PRE-A100-COD_PART-CRED erro 13"}},
    {"crédito sem natureza",
     [](Linhas &l) {
         // Removing the nature from an otherwise complete service item.
         abre(l, "A001", {kA010, kA100, kA170});
         troca(l, "A170", 7, "");
     },
     {"PRE-A170-NAT_BC_CRED erro 14"}},
    {"crédito da COFINS sem natureza",
     [](Linhas &l) {
         // Removing the nature from the COFINS detail of the CT-e.
         abre(l, "D001", {kD010, kD100, kD101, kD105});
         troca(l, "D105", 5, "");
     },
     {"PRE-D105-NAT_BC_CRED erro 22"}},
    {"entrada sem crédito sem natureza nem conta",
     [](Linhas &l) {
         // An item with CST 70 carries no credit. Zeroing A100 fields 15 to 18 keeps the totals
         // consistent, and neither the nature nor the account is then required.
         abre(l, "A001", {kA010, kA100, "|A170|1|P001||500,00|0||0|70||||70||||||"});
         // Fields 15 to 18 of kA100 hold the tax values; all four become zero.
         for (int campo = 15; campo <= 18; ++campo) troca(l, "A100", campo, "0");
     },
     {}},
    {"item sem conta", [](Linhas &l) { troca(l, "C170", 37, ""); }, {"PRE-C170-COD_CTA erro 16"}},
    {"item sem conta no lucro presumido",
     [](Linhas &l) {
         // In the cumulative regime a missing account drops from error to warning.
         troca(l, "0110", 2, "2");
         troca(l, "C170", 37, "");
     },
     {"PRE-C170-COD_CTA advertencia 16"}},
    {"item sem conta antes de 11/2017",
     [](Linhas &l) {
         // Before 11/2017 a missing account is also only a warning.
         periodo(l, "102017", "003");
         troca(l, "C170", 37, "");
     },
     {"PRE-C170-COD_CTA advertencia 16"}},
    {"conta dispensada de ECD", [](Linhas &l) { troca(l, "C170", 37, "Dispensa de ECD - IN RFB nº 1.774/2017"); }, {}},
    {"detalhe de receita sem conta",
     [](Linhas &l) { poe(l, "M210", {"|M400|06|500,00|1.1.01||", "|M410|101|500,00|||"}); },
     {"PRE-M410-COD_CTA erro 29"}},
    {"consolidação sem NCM",
     [](Linhas &l) {
         // The consolidated record with both details, so the missing NCM is the only fault.
         poe(l, "C170", {kC180, kC181, kC185});
         troca(l, "C180", 6, "");
     },
     {"PRE-C180-COD_NCM erro 17"}},

    // ---- Block 1
    {"decisão judicial sem 1011", [](Linhas &l) { abre(l, "1001", {"|1010|12345678901234567890|01|Vara 1|12|Decisao|01072024|"}); },
     {"PRE-1010-1011 erro 35"}},
    {"extemporâneo a partir de 08/2013",
     [](Linhas &l) { abre(l, "1001", {"|1200|062024|01|100,00|0|0|0|100,00|0|0|10072024|"}); },
     {"PRE-1100-EXTEMP erro 35"}},
    {"extemporâneo até 07/2013",
     [](Linhas &l) {
         // The same 1200 line that 2024 refuses is accepted in 07/2013, since the refusal starts
         // at 08/2013.
         periodo(l, "072013", "003");
         abre(l, "1001", {"|1200|062013|01|100,00|0|0|0|100,00|0|0|10072013|"});
     },
     {}},
};

// The rules of this family; the block M recomputation reports its own PRE-…-DOCS.
bool desta_familia(std::string_view achado) {
    // A finding reads as "rule severity line". The id is the text before the first space, or the
    // whole string when there is no space.
    const std::string_view id = achado.substr(0, achado.find(' '));
    // PRE-…-DOCS findings come from the block M recomputation and are left out of this family's
    // comparison.
    return id.starts_with("PRE-") && !id.ends_with("-DOCS");
}

class Presenca : public testing::TestWithParam<Caso> {};

// Each case edits its own copy of mes(), and only the findings that desta_familia accepts are
// compared.
TEST_P(Presenca, AchadosComoEsperados) {
    Linhas linhas = mes();
    confere_caso(GetParam(), linhas, desta_familia);
}

// One test per entry of kCasos, named by nome_do_caso.
INSTANTIATE_TEST_SUITE_P(Casos, Presenca, testing::ValuesIn(kCasos), nome_do_caso());

// The messages follow the report's templates and cite the fields that decided.
TEST(PresencaMensagens, FilhoAusenteERegistroRecusado) {
    Linhas linhas = mes();
    remove(linhas, "C170");
    abre(linhas, "1001", {"|1200|062024|01|100,00|0|0|0|100,00|0|0|10072024|"});
    // The pointers below point into achados, which must outlive them.
    const auto achados = revisa(linhas);
    const conferencia::Achado *itens = nullptr, *extemporaneo = nullptr;
    for (const auto &a : achados) {
        // If a rule appears more than once, the last occurrence is kept.
        if (a.regra == "PRE-C100-ITENS") itens = &a;
        if (a.regra == "PRE-1100-EXTEMP") extemporaneo = &a;
    }
    // Both findings must exist before they are dereferenced.
    ASSERT_TRUE(itens && extemporaneo);
    EXPECT_EQ(itens->mensagem, "Documento regular sem itens: «C100» exige ao menos um «C170».");
    // The cited fields are the ones the rule used to decide; here they are the clean month's
    // COD_SIT and COD_MOD.
    EXPECT_EQ(itens->campos, "COD_SIT=\"00\" COD_MOD=\"55\"");
    EXPECT_EQ(itens->registro, "C100");
    EXPECT_EQ(extemporaneo->mensagem, "Registro «1200» não é aceito para períodos a partir de 08/2013.");
}

}  // namespace
}  // namespace escrivex::teste_conferencia
