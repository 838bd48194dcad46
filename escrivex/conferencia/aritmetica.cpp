// Arithmetic within a record: values declared as a base times a rate, totals and balances
// declared beside their parts, and fields that set a limit on others of the same line.
//
// Numbers are exact decimals: amounts rounded to cents, quantities to thousandths, rates
// kept at four places. A product or a division is rounded half up to cents and a declared
// value within one cent of it is accepted; so are sums and differences within one cent,
// a ≤ b when a ≤ b + 0,01, and quantities within one thousandth. A rule is skipped when
// one of its operands is an optional field left empty (a required one counts as 0).
#include "engine/windows1252.hpp"
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

// A field by its number and its name, the name being what a finding cites.
struct Campo {
    // The number selects the field in every Linha accessor used below. The empty Campo{} in the
    // tables keeps this at 0, so citados leaves the field out and confere_produto skips the
    // formula that would use it.
    int n = 0;  // 0: the rule has no such operand
    // The text that findings and the formulas in their messages print for this field. CAMPO fills
    // it with the spelling of the field's constant, so the cited name and the field number come
    // from the same identifier.
    const char *nome = "";
};

// Pairs the constant c::registro::nome with its own spelling through #nome. A table row therefore
// cannot cite one field while reading another, and a misspelt field fails to compile rather than
// reading field 0.
#define CAMPO(registro, nome) Campo{c::registro::nome, #nome}
// A term that adds the field to a sum. soma, expressao and citados read terms in order until they
// meet a zero sign.
#define MAIS(registro, nome) Termo{+1, CAMPO(registro, nome)}
// A term that subtracts the field. expressao prints it as " - NAME", or as a leading "-" when it
// comes first.
#define MENOS(registro, nome) Termo{-1, CAMPO(registro, nome)}

// One signed operand of a sum. Termos holds at most six of them, and brace-initialised lists
// shorter than six leave the remaining entries with sign 0. The longest lists, the SLD_CRED_FIM
// rows of 1100 and 1500, fill all six slots, so loops over them run to the end of the array.
struct Termo {
    // Only the sign's polarity matters: soma adds when it is positive and subtracts otherwise.
    // Entries after the first zero are never read, even if they hold a field.
    int sinal = 0;  // 0 ends the list
    Campo campo;
};
using Termos = std::array<Termo, 6>;

// A rule that holds only on lines whose field has one of the listed codes ("50|51|").
struct Condicao {
    // The field whose text is matched as a whole code against the list. For an unconditional rule
    // it is Campo{}, which citados then skips.
    Campo campo;
    // Codes each end with '|', and na_lista needs that closing bar to match the last code. A null
    // list makes vale accept every line.
    const char *valores = nullptr;
};

// ---- Base × rate --------------------------------------------------------------------------

// Lines a product rule does not apply to. Entries without credit (CST 70 to 99) need no
// exception: their operands are empty, optional ones skip the rule and required ones are 0.
enum class Dispensa : uint8_t {
    // The default for every table row that is always recomputed.
    Nenhuma,
    // dispensado tests COD_CRED against 109, 209 and 309 as whole codes, and IND_CRED_ORI against
    // exactly "1".
    SemBase,       // M100/M500 of COD_CRED x09 or IND_CRED_ORI 1: the credit has no base there
    // With an empty ALIQ_PIS_QUANT, COD_CONT 03 and 53 are exempt. With that field filled they are
    // still checked, by quantity or by value.
    Contribuicao,  // M210/M610: COD_CONT 99, and 03/53 without a rate in reais
};

// resultado = base × aliquota / 100, or quantidade × aliquota_reais when the line is by
// quantity: the formula whose operands are filled, either one when both are.
struct Produto {
    // The identifier a finding carries. Two rows may share it, as the PIS and COFINS halves of
    // ARI-F150-CRED do.
    const char *regra;
    // The line type the row belongs to. faixas indexes by it, so that a line only runs the rows of
    // its own type.
    Reg registro;
    // The declared amount read with l.valor. When it is empty or unreadable, the rule is skipped
    // before any product is formed.
    Campo resultado;
    // Read with l.valor and l.aliquota. Leaving the base as Campo{} disables the by-value formula,
    // as in the C880, F510 and F560 rows.
    Campo base, aliquota;
    // The by-quantity pair, read with l.quantidade and l.aliquota. Campo{} here makes the row
    // check only base × rate.
    Campo quantidade, aliquota_reais;
    // Passed through unchanged to ctx.acha. Rows for credit and apportionment lines use kErro, and
    // most document lines use kAdvertencia.
    Severidade severidade;
    // Consulted first by confere_produto. Dispensa::Contribuicao also makes the rate apply to
    // VL_BC_CONT before 2019.
    Dispensa dispensa;
};

// clang-format off
constexpr Produto kProdutos[] = {
    // regra                   registro    resultado                      base                              alíquota                          quantidade                           alíquota em reais                       severidade    dispensa
    {"ARI-A170-VL_PIS",        Reg::RA170, CAMPO(RA170, VL_PIS),          CAMPO(RA170, VL_BC_PIS),          CAMPO(RA170, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-A170-VL_COFINS",     Reg::RA170, CAMPO(RA170, VL_COFINS),       CAMPO(RA170, VL_BC_COFINS),       CAMPO(RA170, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C170-VL_PIS",        Reg::RC170, CAMPO(RC170, VL_PIS),          CAMPO(RC170, VL_BC_PIS),          CAMPO(RC170, ALIQ_PIS),           CAMPO(RC170, QUANT_BC_PIS),          CAMPO(RC170, ALIQ_PIS_QUANT),           kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C170-VL_COFINS",     Reg::RC170, CAMPO(RC170, VL_COFINS),       CAMPO(RC170, VL_BC_COFINS),       CAMPO(RC170, ALIQ_COFINS),        CAMPO(RC170, QUANT_BC_COFINS),       CAMPO(RC170, ALIQ_COFINS_QUANT),        kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C175-VL_PIS",        Reg::RC175, CAMPO(RC175, VL_PIS),          CAMPO(RC175, VL_BC_PIS),          CAMPO(RC175, ALIQ_PIS),           CAMPO(RC175, QUANT_BC_PIS),          CAMPO(RC175, ALIQ_PIS_QUANT),           kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C175-VL_COFINS",     Reg::RC175, CAMPO(RC175, VL_COFINS),       CAMPO(RC175, VL_BC_COFINS),       CAMPO(RC175, ALIQ_COFINS),        CAMPO(RC175, QUANT_BC_COFINS),       CAMPO(RC175, ALIQ_COFINS_QUANT),        kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C181-VL_PIS",        Reg::RC181, CAMPO(RC181, VL_PIS),          CAMPO(RC181, VL_BC_PIS),          CAMPO(RC181, ALIQ_PIS),           CAMPO(RC181, QUANT_BC_PIS),          CAMPO(RC181, ALIQ_PIS_QUANT),           kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C185-VL_COFINS",     Reg::RC185, CAMPO(RC185, VL_COFINS),       CAMPO(RC185, VL_BC_COFINS),       CAMPO(RC185, ALIQ_COFINS),        CAMPO(RC185, QUANT_BC_COFINS),       CAMPO(RC185, ALIQ_COFINS_QUANT),        kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C191-VL_PIS",        Reg::RC191, CAMPO(RC191, VL_PIS),          CAMPO(RC191, VL_BC_PIS),          CAMPO(RC191, ALIQ_PIS),           CAMPO(RC191, QUANT_BC_PIS),          CAMPO(RC191, ALIQ_PIS_QUANT),           kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C195-VL_COFINS",     Reg::RC195, CAMPO(RC195, VL_COFINS),       CAMPO(RC195, VL_BC_COFINS),       CAMPO(RC195, ALIQ_COFINS),        CAMPO(RC195, QUANT_BC_COFINS),       CAMPO(RC195, ALIQ_COFINS_QUANT),        kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C381-VL_PIS",        Reg::RC381, CAMPO(RC381, VL_PIS),          CAMPO(RC381, VL_BC_PIS),          CAMPO(RC381, ALIQ_PIS),           CAMPO(RC381, QUANT_BC_PIS),          CAMPO(RC381, ALIQ_PIS_QUANT),           kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C385-VL_COFINS",     Reg::RC385, CAMPO(RC385, VL_COFINS),       CAMPO(RC385, VL_BC_COFINS),       CAMPO(RC385, ALIQ_COFINS),        CAMPO(RC385, QUANT_BC_COFINS),       CAMPO(RC385, ALIQ_COFINS_QUANT),        kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C396-VL_PIS-EX",     Reg::RC396, CAMPO(RC396, VL_PIS),          CAMPO(RC396, VL_BC_PIS),          CAMPO(RC396, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C396-VL_COFINS-EX",  Reg::RC396, CAMPO(RC396, VL_COFINS),       CAMPO(RC396, VL_BC_COFINS),       CAMPO(RC396, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C481-VL_PIS",        Reg::RC481, CAMPO(RC481, VL_PIS),          CAMPO(RC481, VL_BC_PIS),          CAMPO(RC481, ALIQ_PIS),           CAMPO(RC481, QUANT_BC_PIS),          CAMPO(RC481, ALIQ_PIS_QUANT),           kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C485-VL_COFINS",     Reg::RC485, CAMPO(RC485, VL_COFINS),       CAMPO(RC485, VL_BC_COFINS),       CAMPO(RC485, ALIQ_COFINS),        CAMPO(RC485, QUANT_BC_COFINS),       CAMPO(RC485, ALIQ_COFINS_QUANT),        kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C491-VL_PIS",        Reg::RC491, CAMPO(RC491, VL_PIS),          CAMPO(RC491, VL_BC_PIS),          CAMPO(RC491, ALIQ_PIS),           CAMPO(RC491, QUANT_BC_PIS),          CAMPO(RC491, ALIQ_PIS_QUANT),           kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C495-VL_COFINS",     Reg::RC495, CAMPO(RC495, VL_COFINS),       CAMPO(RC495, VL_BC_COFINS),       CAMPO(RC495, ALIQ_COFINS),        CAMPO(RC495, QUANT_BC_COFINS),       CAMPO(RC495, ALIQ_COFINS_QUANT),        kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C501-VL_PIS",        Reg::RC501, CAMPO(RC501, VL_PIS),          CAMPO(RC501, VL_BC_PIS),          CAMPO(RC501, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C505-VL_COFINS",     Reg::RC505, CAMPO(RC505, VL_COFINS),       CAMPO(RC505, VL_BC_COFINS),       CAMPO(RC505, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C601-VL_PIS-EX",     Reg::RC601, CAMPO(RC601, VL_PIS),          CAMPO(RC601, VL_BC_PIS),          CAMPO(RC601, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C605-VL_COFINS-EX",  Reg::RC605, CAMPO(RC605, VL_COFINS),       CAMPO(RC605, VL_BC_COFINS),       CAMPO(RC605, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C870-VL_PIS",        Reg::RC870, CAMPO(RC870, VL_PIS),          CAMPO(RC870, VL_BC_PIS),          CAMPO(RC870, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C870-VL_COFINS",     Reg::RC870, CAMPO(RC870, VL_COFINS),       CAMPO(RC870, VL_BC_COFINS),       CAMPO(RC870, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C880-VL_PIS",        Reg::RC880, CAMPO(RC880, VL_PIS),          {},                               {},                               CAMPO(RC880, QUANT_BC_PIS),          CAMPO(RC880, ALIQ_PIS_QUANT),           kAdvertencia, Dispensa::Nenhuma},
    {"ARI-C880-VL_COFINS",     Reg::RC880, CAMPO(RC880, VL_COFINS),       {},                               {},                               CAMPO(RC880, QUANT_BC_COFINS),       CAMPO(RC880, ALIQ_COFINS_QUANT),        kAdvertencia, Dispensa::Nenhuma},
    {"ARI-D101-VL_PIS",        Reg::RD101, CAMPO(RD101, VL_PIS),          CAMPO(RD101, VL_BC_PIS),          CAMPO(RD101, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-D105-VL_COFINS",     Reg::RD105, CAMPO(RD105, VL_COFINS),       CAMPO(RD105, VL_BC_COFINS),       CAMPO(RD105, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-D201-VL_PIS-EX",     Reg::RD201, CAMPO(RD201, VL_PIS),          CAMPO(RD201, VL_BC_PIS),          CAMPO(RD201, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-D205-VL_COFINS-EX",  Reg::RD205, CAMPO(RD205, VL_COFINS),       CAMPO(RD205, VL_BC_COFINS),       CAMPO(RD205, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-D300-VL_PIS-EX",     Reg::RD300, CAMPO(RD300, VL_PIS),          CAMPO(RD300, VL_BC_PIS),          CAMPO(RD300, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-D300-VL_COFINS-EX",  Reg::RD300, CAMPO(RD300, VL_COFINS),       CAMPO(RD300, VL_BC_COFINS),       CAMPO(RD300, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-D350-VL_PIS-EX",     Reg::RD350, CAMPO(RD350, VL_PIS),          CAMPO(RD350, VL_BC_PIS),          CAMPO(RD350, ALIQ_PIS),           CAMPO(RD350, QUANT_BC_PIS),          CAMPO(RD350, ALIQ_PIS_QUANT),           kAdvertencia, Dispensa::Nenhuma},
    {"ARI-D350-VL_COFINS-EX",  Reg::RD350, CAMPO(RD350, VL_COFINS),       CAMPO(RD350, VL_BC_COFINS),       CAMPO(RD350, ALIQ_COFINS),        CAMPO(RD350, QUANT_BC_COFINS),       CAMPO(RD350, ALIQ_COFINS_QUANT),        kAdvertencia, Dispensa::Nenhuma},
    {"ARI-D501-VL_PIS",        Reg::RD501, CAMPO(RD501, VL_PIS),          CAMPO(RD501, VL_BC_PIS),          CAMPO(RD501, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-D505-VL_COFINS",     Reg::RD505, CAMPO(RD505, VL_COFINS),       CAMPO(RD505, VL_BC_COFINS),       CAMPO(RD505, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F100-VL_PIS",        Reg::RF100, CAMPO(RF100, VL_PIS),          CAMPO(RF100, VL_BC_PIS),          CAMPO(RF100, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F100-VL_COFINS",     Reg::RF100, CAMPO(RF100, VL_COFINS),       CAMPO(RF100, VL_BC_COFINS),       CAMPO(RF100, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F120-VL_PIS",        Reg::RF120, CAMPO(RF120, VL_PIS),          CAMPO(RF120, VL_BC_PIS),          CAMPO(RF120, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F120-VL_COFINS",     Reg::RF120, CAMPO(RF120, VL_COFINS),       CAMPO(RF120, VL_BC_COFINS),       CAMPO(RF120, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F130-VL_PIS",        Reg::RF130, CAMPO(RF130, VL_PIS),          CAMPO(RF130, VL_BC_PIS),          CAMPO(RF130, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F130-VL_COFINS",     Reg::RF130, CAMPO(RF130, VL_COFINS),       CAMPO(RF130, VL_BC_COFINS),       CAMPO(RF130, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F150-CRED",          Reg::RF150, CAMPO(RF150, VL_CRED_PIS),     CAMPO(RF150, VL_BC_MEN_EST),      CAMPO(RF150, ALIQ_PIS),           {},                                  {},                                     kErro,        Dispensa::Nenhuma},
    {"ARI-F150-CRED",          Reg::RF150, CAMPO(RF150, VL_CRED_COFINS),  CAMPO(RF150, VL_BC_MEN_EST),      CAMPO(RF150, ALIQ_COFINS),        {},                                  {},                                     kErro,        Dispensa::Nenhuma},
    {"ARI-F205-CUSTO",         Reg::RF205, CAMPO(RF205, VL_CRED_PIS_ACUM), CAMPO(RF205, VL_BC_CUS_INC),     CAMPO(RF205, ALIQ_PIS),           {},                                  {},                                     kErro,        Dispensa::Nenhuma},
    {"ARI-F205-CUSTO",         Reg::RF205, CAMPO(RF205, VL_CRED_COFINS_ACUM), CAMPO(RF205, VL_BC_CUS_INC),  CAMPO(RF205, ALIQ_COFINS),        {},                                  {},                                     kErro,        Dispensa::Nenhuma},
    {"ARI-F210-CUSTO",         Reg::RF210, CAMPO(RF210, VL_CRED_PIS_UTIL), CAMPO(RF210, VL_BC_CRED),        CAMPO(RF210, ALIQ_PIS),           {},                                  {},                                     kErro,        Dispensa::Nenhuma},
    {"ARI-F210-CUSTO",         Reg::RF210, CAMPO(RF210, VL_CRED_COFINS_UTIL), CAMPO(RF210, VL_BC_CRED),     CAMPO(RF210, ALIQ_COFINS),        {},                                  {},                                     kErro,        Dispensa::Nenhuma},
    {"ARI-F500-VL_PIS",        Reg::RF500, CAMPO(RF500, VL_PIS),          CAMPO(RF500, VL_BC_PIS),          CAMPO(RF500, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F500-VL_COFINS",     Reg::RF500, CAMPO(RF500, VL_COFINS),       CAMPO(RF500, VL_BC_COFINS),       CAMPO(RF500, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F510-VL_PIS",        Reg::RF510, CAMPO(RF510, VL_PIS),          {},                               {},                               CAMPO(RF510, QUANT_BC_PIS),          CAMPO(RF510, ALIQ_PIS_QUANT),           kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F510-VL_COFINS",     Reg::RF510, CAMPO(RF510, VL_COFINS),       {},                               {},                               CAMPO(RF510, QUANT_BC_COFINS),       CAMPO(RF510, ALIQ_COFINS_QUANT),        kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F550-VL_PIS",        Reg::RF550, CAMPO(RF550, VL_PIS),          CAMPO(RF550, VL_BC_PIS),          CAMPO(RF550, ALIQ_PIS),           {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F550-VL_COFINS",     Reg::RF550, CAMPO(RF550, VL_COFINS),       CAMPO(RF550, VL_BC_COFINS),       CAMPO(RF550, ALIQ_COFINS),        {},                                  {},                                     kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F560-VL_PIS",        Reg::RF560, CAMPO(RF560, VL_PIS),          {},                               {},                               CAMPO(RF560, QUANT_BC_PIS),          CAMPO(RF560, ALIQ_PIS_QUANT),           kAdvertencia, Dispensa::Nenhuma},
    {"ARI-F560-VL_COFINS",     Reg::RF560, CAMPO(RF560, VL_COFINS),       {},                               {},                               CAMPO(RF560, QUANT_BC_COFINS),       CAMPO(RF560, ALIQ_COFINS_QUANT),        kAdvertencia, Dispensa::Nenhuma},
    {"ARI-M100-VL_CRED",       Reg::RM100, CAMPO(RM100, VL_CRED),         CAMPO(RM100, VL_BC_PIS),          CAMPO(RM100, ALIQ_PIS),           CAMPO(RM100, QUANT_BC_PIS),          CAMPO(RM100, ALIQ_PIS_QUANT),           kErro,        Dispensa::SemBase},
    {"ARI-M210-VL_CONT_APUR",  Reg::RM210, CAMPO(RM210, VL_CONT_APUR),    CAMPO(RM210, VL_BC_CONT_AJUS),    CAMPO(RM210, ALIQ_PIS),           CAMPO(RM210, QUANT_BC_PIS),          CAMPO(RM210, ALIQ_PIS_QUANT),           kErro,        Dispensa::Contribuicao},
    {"ARI-M350-CONT_FOL",      Reg::RM350, CAMPO(RM350, VL_TOT_CONT_FOL), CAMPO(RM350, VL_TOT_BC),          CAMPO(RM350, ALIQ_PIS_FOL),       {},                                  {},                                     kErro,        Dispensa::Nenhuma},
    {"ARI-M500-VL_CRED",       Reg::RM500, CAMPO(RM500, VL_CRED),         CAMPO(RM500, VL_BC_COFINS),       CAMPO(RM500, ALIQ_COFINS),        CAMPO(RM500, QUANT_BC_COFINS),       CAMPO(RM500, ALIQ_COFINS_QUANT),        kErro,        Dispensa::SemBase},
    {"ARI-M610-VL_CONT_APUR",  Reg::RM610, CAMPO(RM610, VL_CONT_APUR),    CAMPO(RM610, VL_BC_CONT_AJUS),    CAMPO(RM610, ALIQ_COFINS),        CAMPO(RM610, QUANT_BC_COFINS),       CAMPO(RM610, ALIQ_COFINS_QUANT),        kErro,        Dispensa::Contribuicao},
};

// ---- Sums and differences -----------------------------------------------------------------

// resultado = Σ termos, within one cent (one thousandth for quantities).
struct Identidade {
    // The identifier of the finding. F205 shares ARI-F205-CUSTO across four sums.
    const char *regra;
    Reg registro;
    // Read through operando with vazio_e_zero false. An empty optional result therefore always
    // skips the rule, whatever the row's own vazio_e_zero says.
    Campo resultado;
    // Added left to right with overflow checks. The calculated value is their signed sum at the
    // row's scale.
    Termos termos;
    // This scale is both the number of decimals parsed and the unit of tolerance: 1 at scale 2 is
    // 0,01, and 1 at scale 3 is 0,001.
    int casas;            // 2: amounts; 3: quantities
    // Applies to the terms only. The VL_CONT_PER rows and the SLD_CRED_FIM rows use it, so an
    // empty deduction there does not silence the whole check.
    bool vazio_e_zero;    // an empty term counts as 0 even where the layout lets it be empty
    // Compared as a plain integer with ctx.periodo. For example, 201812 < 201901 skips the row,
    // while 201901 and later run it.
    int32_t desde;        // YYYYMM of the first period it applies to; 0: always
    // Tested by vale before anything is parsed. A line whose code is not listed produces no
    // finding for this row.
    Condicao so_quando;
    // Handed to ctx.acha as is. Every identity here is kErro except the D100 ICMS base, which only
    // warns.
    Severidade severidade;
};

// Rows of one line type must stay next to each other, because the static_assert on agrupadas
// rejects a table where they are split. New rows for an existing type go beside that type's other
// rows.
constexpr Identidade kIdentidades[] = {
    // regra                  registro    resultado                               termos                                                                                                                                     casas vazio=0 desde   só quando                                                        severidade
    {"ARI-0111-TOTAL",        Reg::R0111, CAMPO(R0111, REC_BRU_TOTAL),            {MAIS(R0111, REC_BRU_NCUM_TRIB_MI), MAIS(R0111, REC_BRU_NCUM_NT_MI), MAIS(R0111, REC_BRU_NCUM_EXP), MAIS(R0111, REC_BRU_CUM)},              2, false, 0,      {},                                                              kErro},
    {"ARI-D100-VL_BC_ICMS",   Reg::RD100, CAMPO(RD100, VL_BC_ICMS),               {MAIS(RD100, VL_SERV), MENOS(RD100, VL_NT)},                                                                                               2, false, 0,      {},                                                              kAdvertencia},
    {"ARI-F120-VL_BC",        Reg::RF120, CAMPO(RF120, VL_BC_PIS),                {MAIS(RF120, VL_OPER_DEP), MENOS(RF120, PARC_OPER_NAO_BC_CRED)},                                                                           2, false, 0,      {},                                                              kErro},
    {"ARI-F120-VL_BC",        Reg::RF120, CAMPO(RF120, VL_BC_COFINS),             {MAIS(RF120, VL_OPER_DEP), MENOS(RF120, PARC_OPER_NAO_BC_CRED)},                                                                           2, false, 0,      {},                                                              kErro},
    {"ARI-F130-VL_BC_CRED",   Reg::RF130, CAMPO(RF130, VL_BC_CRED),               {MAIS(RF130, VL_OPER_AQUIS), MENOS(RF130, PARC_OPER_NAO_BC_CRED)},                                                                         2, false, 0,      {},                                                              kErro},
    {"ARI-F150-BASES",        Reg::RF150, CAMPO(RF150, VL_BC_EST),                {MAIS(RF150, VL_TOT_EST), MENOS(RF150, EST_IMP)},                                                                                          2, false, 0,      {},                                                              kErro},
    {"ARI-F205-CUSTO",        Reg::RF205, CAMPO(RF205, VL_CUS_INC_ACUM),          {MAIS(RF205, VL_CUS_INC_ACUM_ANT), MAIS(RF205, VL_CUS_INC_PER_ESC)},                                                                       2, false, 0,      {},                                                              kErro},
    {"ARI-F205-CUSTO",        Reg::RF205, CAMPO(RF205, VL_BC_CUS_INC),            {MAIS(RF205, VL_CUS_INC_ACUM), MENOS(RF205, VL_EXC_BC_CUS_INC_ACUM)},                                                                      2, false, 0,      {},                                                              kErro},
    {"ARI-F205-CUSTO",        Reg::RF205, CAMPO(RF205, VL_CRED_PIS_DESC_FUT),     {MAIS(RF205, VL_CRED_PIS_ACUM), MENOS(RF205, VL_CRED_PIS_DESC_ANT), MENOS(RF205, VL_CRED_PIS_DESC)},                                      2, false, 0,      {},                                                              kErro},
    {"ARI-F205-CUSTO",        Reg::RF205, CAMPO(RF205, VL_CRED_COFINS_DESC_FUT),  {MAIS(RF205, VL_CRED_COFINS_ACUM), MENOS(RF205, VL_CRED_COFINS_DESC_ANT), MENOS(RF205, VL_CRED_COFINS_DESC)},                       2, false, 0,      {},                                                              kErro},
    {"ARI-F210-CUSTO",        Reg::RF210, CAMPO(RF210, VL_CUS_ORC_AJU),           {MAIS(RF210, VL_CUS_ORC), MENOS(RF210, VL_EXC)},                                                                                           2, false, 0,      {},                                                              kErro},
    {"ARI-M100-VL_CRED_DISP", Reg::RM100, CAMPO(RM100, VL_CRED_DISP),             {MAIS(RM100, VL_CRED), MAIS(RM100, VL_AJUS_ACRES), MENOS(RM100, VL_AJUS_REDUC), MENOS(RM100, VL_CRED_DIF)},                              2, false, 0,      {},                                                              kErro},
    {"ARI-M100-VL_CRED_DESC", Reg::RM100, CAMPO(RM100, VL_CRED_DESC),             {MAIS(RM100, VL_CRED_DISP)},                                                                                                               2, false, 0,      {CAMPO(RM100, IND_DESC_CRED), "0|"},                             kErro},
    {"ARI-M100-SLD_CRED",     Reg::RM100, CAMPO(RM100, SLD_CRED),                 {MAIS(RM100, VL_CRED_DISP), MENOS(RM100, VL_CRED_DESC)},                                                                                   2, false, 0,      {},                                                              kErro},
    {"ARI-M105-VL_BC_NC",     Reg::RM105, CAMPO(RM105, VL_BC_PIS_NC),             {MAIS(RM105, VL_BC_PIS_TOT), MENOS(RM105, VL_BC_PIS_CUM)},                                                                                 2, false, 0,      {},                                                              kErro},
    {"ARI-M105-UNICO",        Reg::RM105, CAMPO(RM105, VL_BC_PIS),                {MAIS(RM105, VL_BC_PIS_NC)},                                                                                                               2, false, 0,      {CAMPO(RM105, CST_PIS), "50|51|52|60|61|62|"},                   kErro},
    {"ARI-M105-UNICO",        Reg::RM105, CAMPO(RM105, QUANT_BC_PIS),             {MAIS(RM105, QUANT_BC_PIS_TOT)},                                                                                                           3, false, 0,      {CAMPO(RM105, CST_PIS), "50|51|52|60|61|62|"},                   kErro},
    {"ARI-M200-NC_DEV",       Reg::RM200, CAMPO(RM200, VL_TOT_CONT_NC_DEV),       {MAIS(RM200, VL_TOT_CONT_NC_PER), MENOS(RM200, VL_TOT_CRED_DESC), MENOS(RM200, VL_TOT_CRED_DESC_ANT)},                                    2, false, 0,      {},                                                              kErro},
    {"ARI-M200-NC_REC",       Reg::RM200, CAMPO(RM200, VL_CONT_NC_REC),           {MAIS(RM200, VL_TOT_CONT_NC_DEV), MENOS(RM200, VL_RET_NC), MENOS(RM200, VL_OUT_DED_NC)},                                                  2, false, 0,      {},                                                              kErro},
    {"ARI-M200-CUM_REC",      Reg::RM200, CAMPO(RM200, VL_CONT_CUM_REC),          {MAIS(RM200, VL_TOT_CONT_CUM_PER), MENOS(RM200, VL_RET_CUM), MENOS(RM200, VL_OUT_DED_CUM)},                                               2, false, 0,      {},                                                              kErro},
    {"ARI-M200-TOT_REC",      Reg::RM200, CAMPO(RM200, VL_TOT_CONT_REC),          {MAIS(RM200, VL_CONT_NC_REC), MAIS(RM200, VL_CONT_CUM_REC)},                                                                               2, false, 0,      {},                                                              kErro},
    {"ARI-M210-BC_AJUS",      Reg::RM210, CAMPO(RM210, VL_BC_CONT_AJUS),          {MAIS(RM210, VL_BC_CONT), MAIS(RM210, VL_AJUS_ACRES_BC_PIS), MENOS(RM210, VL_AJUS_REDUC_BC_PIS)},                                          2, false, 201901, {},                                                              kErro},
    {"ARI-M210-VL_CONT_PER",  Reg::RM210, CAMPO(RM210, VL_CONT_PER),              {MAIS(RM210, VL_CONT_APUR), MAIS(RM210, VL_AJUS_ACRES), MENOS(RM210, VL_AJUS_REDUC), MENOS(RM210, VL_CONT_DIFER), MAIS(RM210, VL_CONT_DIFER_ANT)}, 2, true, 0, {},                                                            kErro},
    {"ARI-M211-VL_BC_CONT",   Reg::RM211, CAMPO(RM211, VL_BC_CONT),               {MAIS(RM211, VL_BC_CONT_ANT_EXC_COOP), MENOS(RM211, VL_EXC_COOP_GER), MENOS(RM211, VL_EXC_ESP_COOP)},                                     2, false, 0,      {},                                                              kErro},
    {"ARI-M300-DIFER_ANT",    Reg::RM300, CAMPO(RM300, VL_CONT_DIFER_ANT),        {MAIS(RM300, VL_CONT_APUR_DIFER), MENOS(RM300, VL_CRED_DESC_DIFER)},                                                                       2, false, 0,      {},                                                              kErro},
    {"ARI-M500-VL_CRED_DISP", Reg::RM500, CAMPO(RM500, VL_CRED_DISP),             {MAIS(RM500, VL_CRED), MAIS(RM500, VL_AJUS_ACRES), MENOS(RM500, VL_AJUS_REDUC), MENOS(RM500, VL_CRED_DIFER)},                            2, false, 0,      {},                                                              kErro},
    {"ARI-M500-VL_CRED_DESC", Reg::RM500, CAMPO(RM500, VL_CRED_DESC),             {MAIS(RM500, VL_CRED_DISP)},                                                                                                               2, false, 0,      {CAMPO(RM500, IND_DESC_CRED), "0|"},                             kErro},
    {"ARI-M500-SLD_CRED",     Reg::RM500, CAMPO(RM500, SLD_CRED),                 {MAIS(RM500, VL_CRED_DISP), MENOS(RM500, VL_CRED_DESC)},                                                                                   2, false, 0,      {},                                                              kErro},
    {"ARI-M505-VL_BC_NC",     Reg::RM505, CAMPO(RM505, VL_BC_COFINS_NC),          {MAIS(RM505, VL_BC_COFINS_TOT), MENOS(RM505, VL_BC_COFINS_CUM)},                                                                           2, false, 0,      {},                                                              kErro},
    {"ARI-M505-UNICO",        Reg::RM505, CAMPO(RM505, VL_BC_COFINS),             {MAIS(RM505, VL_BC_COFINS_NC)},                                                                                                            2, false, 0,      {CAMPO(RM505, CST_COFINS), "50|51|52|60|61|62|"},                kErro},
    {"ARI-M505-UNICO",        Reg::RM505, CAMPO(RM505, QUANT_BC_COFINS),          {MAIS(RM505, QUANT_BC_COFINS_TOT)},                                                                                                        3, false, 0,      {CAMPO(RM505, CST_COFINS), "50|51|52|60|61|62|"},                kErro},
    {"ARI-M600-NC_DEV",       Reg::RM600, CAMPO(RM600, VL_TOT_CONT_NC_DEV),       {MAIS(RM600, VL_TOT_CONT_NC_PER), MENOS(RM600, VL_TOT_CRED_DESC), MENOS(RM600, VL_TOT_CRED_DESC_ANT)},                                    2, false, 0,      {},                                                              kErro},
    {"ARI-M600-NC_REC",       Reg::RM600, CAMPO(RM600, VL_CONT_NC_REC),           {MAIS(RM600, VL_TOT_CONT_NC_DEV), MENOS(RM600, VL_RET_NC), MENOS(RM600, VL_OUT_DED_NC)},                                                  2, false, 0,      {},                                                              kErro},
    {"ARI-M600-CUM_REC",      Reg::RM600, CAMPO(RM600, VL_CONT_CUM_REC),          {MAIS(RM600, VL_TOT_CONT_CUM_PER), MENOS(RM600, VL_RET_CUM), MENOS(RM600, VL_OUT_DED_CUM)},                                               2, false, 0,      {},                                                              kErro},
    {"ARI-M600-TOT_REC",      Reg::RM600, CAMPO(RM600, VL_TOT_CONT_REC),          {MAIS(RM600, VL_CONT_NC_REC), MAIS(RM600, VL_CONT_CUM_REC)},                                                                               2, false, 0,      {},                                                              kErro},
    {"ARI-M610-BC_AJUS",      Reg::RM610, CAMPO(RM610, VL_BC_CONT_AJUS),          {MAIS(RM610, VL_BC_CONT), MAIS(RM610, VL_AJUS_ACRES_BC_COFINS), MENOS(RM610, VL_AJUS_REDUC_BC_COFINS)},                                    2, false, 201901, {},                                                              kErro},
    {"ARI-M610-VL_CONT_PER",  Reg::RM610, CAMPO(RM610, VL_CONT_PER),              {MAIS(RM610, VL_CONT_APUR), MAIS(RM610, VL_AJUS_ACRES), MENOS(RM610, VL_AJUS_REDUC), MENOS(RM610, VL_CONT_DIFER), MAIS(RM610, VL_CONT_DIFER_ANT)}, 2, true, 0, {},                                                            kErro},
    {"ARI-M611-VL_BC_CONT",   Reg::RM611, CAMPO(RM611, VL_BC_CONT),               {MAIS(RM611, VL_BC_CONT_ANT_EXC_COOP), MENOS(RM611, VL_EXC_COOP_GER), MENOS(RM611, VL_EXC_ESP_COOP)},                                     2, false, 0,      {},                                                              kErro},
    {"ARI-M700-DIFER_ANT",    Reg::RM700, CAMPO(RM700, VL_CONT_DIFER_ANT),        {MAIS(RM700, VL_CONT_APUR_DIFER), MENOS(RM700, VL_CRED_DESC_DIFER)},                                                                       2, false, 0,      {},                                                              kErro},
    {"ARI-1100-TOT_CRED",     Reg::R1100, CAMPO(R1100, VL_TOT_CRED_APU),          {MAIS(R1100, VL_CRED_APU), MAIS(R1100, VL_CRED_EXT_APU)},                                                                                  2, false, 0,      {},                                                              kErro},
    {"ARI-1100-SD_DISP",      Reg::R1100, CAMPO(R1100, SD_CRED_DISP_EFD),         {MAIS(R1100, VL_TOT_CRED_APU), MENOS(R1100, VL_CRED_DESC_PA_ANT), MENOS(R1100, VL_CRED_PER_PA_ANT), MENOS(R1100, VL_CRED_DCOMP_PA_ANT)},   2, false, 0,      {},                                                              kErro},
    {"ARI-1100-SLD_FIM",      Reg::R1100, CAMPO(R1100, SLD_CRED_FIM),             {MAIS(R1100, SD_CRED_DISP_EFD), MENOS(R1100, VL_CRED_DESC_EFD), MENOS(R1100, VL_CRED_PER_EFD), MENOS(R1100, VL_CRED_DCOMP_EFD), MENOS(R1100, VL_CRED_TRANS), MENOS(R1100, VL_CRED_OUT)}, 2, true, 0, {},          kErro},
    {"ARI-1500-TOT_CRED",     Reg::R1500, CAMPO(R1500, VL_TOT_CRED_APU),          {MAIS(R1500, VL_CRED_APU), MAIS(R1500, VL_CRED_EXT_APU)},                                                                                  2, false, 0,      {},                                                              kErro},
    {"ARI-1500-SD_DISP",      Reg::R1500, CAMPO(R1500, SD_CRED_DISP_EFD),         {MAIS(R1500, VL_TOT_CRED_APU), MENOS(R1500, VL_CRED_DESC_PA_ANT), MENOS(R1500, VL_CRED_PER_PA_ANT), MENOS(R1500, VL_CRED_DCOMP_PA_ANT)},   2, false, 0,      {},                                                              kErro},
    {"ARI-1500-SLD_FIM",      Reg::R1500, CAMPO(R1500, SLD_CRED_FIM),             {MAIS(R1500, SD_CRED_DISP_EFD), MENOS(R1500, VL_CRED_DESC_EFD), MENOS(R1500, VL_CRED_PER_EFD), MENOS(R1500, VL_CRED_DCOMP_EFD), MENOS(R1500, VL_CRED_TRANS), MENOS(R1500, VL_CRED_OUT)}, 2, true, 0, {},          kErro},
};

// ---- Limits -------------------------------------------------------------------------------

// Σ menor ≤ Σ maior, within one cent for amounts; numbers of documents and counts exactly.
struct Desigualdade {
    // The identifier of the finding. M200 and M600 each use RET_LIMITE on two rows, one for the
    // non-cumulative retention and one for the cumulative retention.
    const char *regra;
    Reg registro;
    // Both sides go through soma with vazio_e_zero false. An empty optional field on either side
    // therefore skips the comparison.
    Termos menor, maior;
    // Tolerance is 1 unit above 0 places and 0 at 0 places. At 0 places, NUM_DOC_INI 150 against
    // NUM_DOC_FIN 149 gives an excess of 1 and so a finding.
    int casas;  // 0: whole numbers; 2: amounts
    // Lets one pair of fields be an identity under one code and a limit under another. M100 and
    // M500 use IND_DESC_CRED "0|" in kIdentidades and "1|" here.
    Condicao so_quando;
    // Only C405's gross-total check warns instead of reporting an error.
    Severidade severidade;
};

// Each side lists up to six signed terms, so a limit can itself be a balance. For example,
// VL_CRED_DIF may not exceed VL_CRED + VL_AJUS_ACRES − VL_AJUS_REDUC.
constexpr Desigualdade kDesigualdades[] = {
    // regra                  registro    menor                                                                     maior                                                                                     casas  só quando                             severidade
    {"ARI-0145-RECEITAS",     Reg::R0145, {MAIS(R0145, VL_REC_ATIV), MAIS(R0145, VL_REC_DEMAIS_ATIV)},              {MAIS(R0145, VL_REC_TOT)},                                                                 2, {},                                   kErro},
    {"ARI-C380-NUMERACAO",    Reg::RC380, {MAIS(RC380, NUM_DOC_INI)},                                               {MAIS(RC380, NUM_DOC_FIN)},                                                                0, {},                                   kErro},
    // A reset of the fiscal printer (a new CRO) cannot be told from one line.
    {"ARI-C405-GT_FIN",       Reg::RC405, {MAIS(RC405, VL_BRT)},                                                    {MAIS(RC405, GT_FIN)},                                                                     2, {},                                   kAdvertencia},
    {"ARI-C600-QTD_CANC",     Reg::RC600, {MAIS(RC600, QTD_CANC)},                                                  {MAIS(RC600, QTD_CONS)},                                                                   0, {},                                   kErro},
    {"ARI-C860-NUMERACAO",    Reg::RC860, {MAIS(RC860, DOC_INI)},                                                   {MAIS(RC860, DOC_FIM)},                                                                    0, {},                                   kErro},
    {"ARI-D200-NUMERACAO",    Reg::RD200, {MAIS(RD200, NUM_DOC_INI)},                                               {MAIS(RD200, NUM_DOC_FIN)},                                                                0, {},                                   kErro},
    {"ARI-D300-NUMERACAO",    Reg::RD300, {MAIS(RD300, NUM_DOC_INI)},                                               {MAIS(RD300, NUM_DOC_FIN)},                                                                0, {},                                   kErro},
    {"ARI-M100-VL_CRED_DIF",  Reg::RM100, {MAIS(RM100, VL_CRED_DIF)},                                               {MAIS(RM100, VL_CRED), MAIS(RM100, VL_AJUS_ACRES), MENOS(RM100, VL_AJUS_REDUC)},           2, {},                                   kErro},
    {"ARI-M100-VL_CRED_DESC", Reg::RM100, {MAIS(RM100, VL_CRED_DESC)},                                              {MAIS(RM100, VL_CRED_DISP)},                                                               2, {CAMPO(RM100, IND_DESC_CRED), "1|"},  kErro},
    {"ARI-M200-CRED_LIMITE",  Reg::RM200, {MAIS(RM200, VL_TOT_CRED_DESC), MAIS(RM200, VL_TOT_CRED_DESC_ANT)},       {MAIS(RM200, VL_TOT_CONT_NC_PER)},                                                         2, {},                                   kErro},
    {"ARI-M200-RET_LIMITE",   Reg::RM200, {MAIS(RM200, VL_RET_NC)},                                                 {MAIS(RM200, VL_TOT_CONT_NC_DEV)},                                                         2, {},                                   kErro},
    {"ARI-M200-RET_LIMITE",   Reg::RM200, {MAIS(RM200, VL_RET_CUM)},                                                {MAIS(RM200, VL_TOT_CONT_CUM_PER)},                                                        2, {},                                   kErro},
    {"ARI-M500-VL_CRED_DIFER", Reg::RM500, {MAIS(RM500, VL_CRED_DIFER)},                                            {MAIS(RM500, VL_CRED), MAIS(RM500, VL_AJUS_ACRES), MENOS(RM500, VL_AJUS_REDUC)},           2, {},                                   kErro},
    {"ARI-M500-VL_CRED_DESC", Reg::RM500, {MAIS(RM500, VL_CRED_DESC)},                                              {MAIS(RM500, VL_CRED_DISP)},                                                               2, {CAMPO(RM500, IND_DESC_CRED), "1|"},  kErro},
    {"ARI-M600-CRED_LIMITE",  Reg::RM600, {MAIS(RM600, VL_TOT_CRED_DESC), MAIS(RM600, VL_TOT_CRED_DESC_ANT)},       {MAIS(RM600, VL_TOT_CONT_NC_PER)},                                                         2, {},                                   kErro},
    {"ARI-M600-RET_LIMITE",   Reg::RM600, {MAIS(RM600, VL_RET_NC)},                                                 {MAIS(RM600, VL_TOT_CONT_NC_DEV)},                                                         2, {},                                   kErro},
    {"ARI-M600-RET_LIMITE",   Reg::RM600, {MAIS(RM600, VL_RET_CUM)},                                                {MAIS(RM600, VL_TOT_CONT_CUM_PER)},                                                        2, {},                                   kErro},
};

// ---- Divisions ------------------------------------------------------------------------------

// resultado = base / n: n fixed, or read from the line's code of instalments.
struct Parcela {
    // Both F130 rows share ARI-F130-PARCELA and differ only in the field they check.
    const char *regra;
    Reg registro;
    // The result and the base are read with l.valor. Either one being empty or unreadable skips
    // the row.
    Campo resultado, base;
    // A fixed divisor must be positive, because divide requires b > 0. F150 uses 12 to spread the
    // base over twelve months.
    int divisor;     // 0: by the code in `parcelas`
    // Read only when divisor is 0. With a fixed divisor it is Campo{}, and citados then leaves it
    // out of the finding.
    Campo parcelas;
    // Every division row reports an error.
    Severidade severidade;
};

// Grouped by line type like the other tables, since faixas builds one index range per type from
// it.
constexpr Parcela kParcelas[] = {
    // regra                registro    resultado                         base                          divisor  parcelas                     severidade
    {"ARI-F130-PARCELA",    Reg::RF130, CAMPO(RF130, VL_BC_PIS),          CAMPO(RF130, VL_BC_CRED),     0,       CAMPO(RF130, IND_NR_PARC),   kErro},
    {"ARI-F130-PARCELA",    Reg::RF130, CAMPO(RF130, VL_BC_COFINS),       CAMPO(RF130, VL_BC_CRED),     0,       CAMPO(RF130, IND_NR_PARC),   kErro},
    {"ARI-F150-BASES",      Reg::RF150, CAMPO(RF150, VL_BC_MEN_EST),      CAMPO(RF150, VL_BC_EST),      12,      {},                          kErro},
};
// clang-format on

#undef MENOS
#undef MAIS
#undef CAMPO

// The months over which F130's IND_NR_PARC spreads a credit; 0 for 9 (another count).
int meses_da_parcela(std::string_view codigo) {
    // A code of any other length, including an empty field, gives 0, and confere_parcela then
    // skips the row.
    if (codigo.size() != 1) return 0;
    // A switch on the single character maps each code to its count of months.
    switch (codigo[0]) {
        // The credit is taken in one month, so the monthly base equals VL_BC_CRED.
        case '1': return 1;
        // For example, VL_BC_CRED 1.000,00 is 100000 cents; divide(100000, 12) gives 8333, so
        // 83,33 is expected.
        case '2': return 12;
        // Twenty-four months.
        case '3': return 24;
        // Forty-eight months.
        case '4': return 48;
        // The codes are not in month order: code 5 means six months.
        case '5': return 6;
        // 9 and any unknown character fall here. No division is checked for those lines.
        default: return 0;
    }
}

// ---- Which rows read which type -------------------------------------------------------------

struct Faixa {
    // A half-open range [de, ate) of row indices into one table. {0, 0} means the type has no rows
    // there. uint16_t limits each table to 65535 rows.
    uint16_t de = 0, ate = 0;
};
using Faixas = std::array<Faixa, kUltimoRegistro + 1>;

// The rows of one type follow each other in every table, so that a line reads only its own.
template <typename T, std::size_t N>
constexpr bool agrupadas(const T (&tabela)[N]) {
    // For each row i, looks at every earlier row j, stopping short of i − 1. If one has the same
    // type while row i − 1 does not, the type's rows are split and the check fails.
    for (std::size_t i = 1; i < N; ++i)
        for (std::size_t j = 0; j + 1 < i; ++j)
            if (tabela[j].registro == tabela[i].registro && tabela[i - 1].registro != tabela[i].registro) return false;
    // Every row either starts its type's run or follows a row of the same type. The rows of each
    // type therefore form a single block.
    return true;
}

// Builds, at compile time, the range of rows each line type reads from one table. It relies on
// agrupadas having held for that table.
template <typename T, std::size_t N>
constexpr Faixas faixas(const T (&tabela)[N]) {
    // Value-initialised, so every type starts with the empty range {0, 0}.
    Faixas f{};
    // Each row's type picks its slot, so every value of Reg reaching here must be at most
    // kUltimoRegistro.
    for (std::size_t i = 0; i < N; ++i) {
        // A reference, so the two updates below change the slot inside f.
        Faixa &x = f[static_cast<std::size_t>(tabela[i].registro)];
        // de == ate holds only while the slot is still empty. After its first row, ate is i + 1,
        // which is above de, so later rows leave de alone.
        if (x.de == x.ate) x.de = static_cast<uint16_t>(i);
        // Pushing the end past each row gives the block its bounds. For kParcelas, F130 gets {0,
        // 2} and F150 gets {2, 3}.
        x.ate = static_cast<uint16_t>(i + 1);
    }
    // Returned by value into the constexpr tables below.
    return f;
}

// Without this grouping, a range built by faixas would also cover rows of other types, and those
// rows would then read a line's fields by another layout's numbers.
static_assert(agrupadas(kProdutos) && agrupadas(kIdentidades) && agrupadas(kDesigualdades) && agrupadas(kParcelas));

// One range table per rule table, computed at compile time. le and linha index each of them by
// line type.
constexpr Faixas kFaixaProdutos = faixas(kProdutos);
constexpr Faixas kFaixaIdentidades = faixas(kIdentidades);
constexpr Faixas kFaixaDesigualdades = faixas(kDesigualdades);
constexpr Faixas kFaixaParcelas = faixas(kParcelas);

// ---- Numbers ----------------------------------------------------------------------------------

// Field k with `casas` places: an empty field is 0 when the layout requires it (or when the
// rule counts it so) and nothing otherwise, which skips the rule.
std::optional<int64_t> operando(const Linha &l, int k, int casas, bool vazio_e_zero = false) {
    // The field's raw text. Only emptiness is tested here, and parsing is left to decimal_de.
    const std::string_view t = l.texto(k);
    // Only field numbers up to l.quantos() are asked whether they are required. An empty field
    // past the line's count skips the rule unless the caller counts empty as zero.
    if (t.empty()) return vazio_e_zero || (k <= l.quantos() && l.obrigatorio(k)) ? std::optional<int64_t>(0) : std::nullopt;
    // The parsed value at the requested scale, returned unchanged. It may itself be empty, in
    // which case the caller skips the rule.
    return l.decimal_de(k, casas);
}

// Σ of the terms; nothing when one is missing or the sum overflows.
std::optional<int64_t> soma(const Linha &l, const Termos &termos, int casas, bool vazio_e_zero) {
    // Scaled integers, such as cents at two places, so the sum is exact.
    int64_t total = 0;
    // Terms are read in table order, and the first zero sign stops the loop.
    for (const Termo &t : termos) {
        // The end marker. Entries filled in after a zero would be ignored.
        if (t.sinal == 0) break;
        // The rule's scale and empty-field policy apply to every term alike.
        const auto v = operando(l, t.campo.n, casas, vazio_e_zero);
        // One missing operand invalidates the whole sum instead of being treated as zero.
        if (!v) return std::nullopt;
        // The builtins return true on overflow, and the whole sum is then dropped. For example,
        // VL_SERV 100,00 minus VL_NT 20,00 is 10000 − 2000 = 8000, which is 80,00.
        if (t.sinal > 0 ? __builtin_add_overflow(total, *v, &total) : __builtin_sub_overflow(total, *v, &total))
            return std::nullopt;
    }
    // The exact signed total, to be compared with the declared value within the rule's tolerance.
    return total;
}

// a / b rounded half up (away from zero), b > 0.
int64_t divide(int64_t a, int64_t b) {
    // C++ division truncates toward zero, so the remainder has the sign of a. resto is its
    // absolute value.
    const int64_t q = a / b, r = a % b, resto = r < 0 ? -r : r;
    // Comparing resto >= b − resto means 2·resto >= b without computing 2·resto, which could
    // overflow. For example, 7/2 gives 4, −7/2 gives −4, and 1000/12 gives 83, since 4 < 8.
    return resto >= b - resto ? q + (a < 0 ? -1 : 1) : q;
}

// Returns a − b, or nothing when the subtraction overflows int64_t.
std::optional<int64_t> diferenca(int64_t a, int64_t b) {
    // Written only by the builtin below.
    int64_t d;
    // Callers skip a finding when this fails, because contas prints informado − calculado without
    // any check of its own.
    if (__builtin_sub_overflow(a, b, &d)) return std::nullopt;
    // Reached only when d holds the exact difference.
    return d;
}

// Checks whether a and b differ by at most tolerancia units in either direction.
bool perto(int64_t a, int64_t b, int64_t tolerancia) {
    // A difference too large to represent counts as not near.
    const auto d = diferenca(a, b);
    // Symmetric: a is accepted anywhere from b − tolerancia to b + tolerancia.
    return d && *d <= tolerancia && *d >= -tolerancia;
}

// One unit at the rule's scale, which is 0,01 for amounts and 0,001 for quantities. Whole-number
// rules get 0, so counts and document numbers must hold exactly.
int64_t tolerancia(int casas) { return casas > 0 ? 1 : 0; }

// The field's code is one of "50|51|…|".
bool na_lista(std::string_view lista, std::string_view codigo) {
    // string_view::find with an empty needle would match at 0, so an empty field is rejected here
    // and never satisfies a condition.
    if (codigo.empty()) return false;
    // Each occurrence is tested. The search resumes after it, so a code that is only a prefix of a
    // listed code does not stop the scan.
    for (std::size_t p = 0; (p = lista.find(codigo, p)) != std::string_view::npos; p += codigo.size())
        if ((p == 0 || lista[p - 1] == '|') && p + codigo.size() < lista.size() && lista[p + codigo.size()] == '|')
            return true;
    // No occurrence was bounded by bars on both sides.
    return false;
}

// Checks whether a rule applies to this line.
bool vale(const Condicao &condicao, const Linha &l) {
    // An unconditional rule has a null list and always applies. Otherwise the condition field's
    // text must be one of the listed codes.
    return condicao.valores == nullptr || na_lista(condicao.valores, l.texto(condicao.campo.n));
}

// ---- Findings ---------------------------------------------------------------------------------

std::string expressao(const Termos &termos) {
    // Builds the readable formula for the message, such as "VL_SERV - VL_NT".
    std::string e;
    // The loop stops at the same end marker that soma uses, so the formula shows exactly the terms
    // that were added.
    for (const Termo &t : termos) {
        // Stops at the first zero sign.
        if (t.sinal == 0) break;
        // Later terms get " + " or " - " according to their sign.
        if (!e.empty()) e += t.sinal > 0 ? " + " : " - ";
        else if (t.sinal < 0) e += "-";
        // The spelling from CAMPO, which is the constant's own name.
        e += t.campo.nome;
    }
    // Empty when there are no terms. None of the shown tables has such a row.
    return e;
}

// Cites each listed field with its raw text, separated by spaces, in the order given.
std::string citados(const Linha &l, std::initializer_list<Campo> campos) {
    // Starts empty, so the first citation gets no leading space.
    std::string s;
    // The order of the list is the order in the finding.
    for (const Campo &f : campos) {
        // Campo{} entries are dropped. Callers can therefore pass an unconditional rule's
        // condition field, or F150's absent IND_NR_PARC, without an empty citation.
        if (f.n == 0) continue;
        // A space goes between citations only.
        if (!s.empty()) s += ' ';
        // Quotes the field's raw text rather than the parsed value, so the finding shows what the
        // line actually holds.
        s += campo_citado(f.nome, l.texto(f.n));
    }
    // Returns the joined citations.
    return s;
}

// Appends each term's citation to s. Callers nest calls of this overload so that condition, result
// and terms end up in one string.
std::string citados(const Linha &l, const Termos &termos, std::string s = {}) {
    // Terms are cited in table order.
    for (const Termo &t : termos) {
        // Stops at the first zero sign, like soma and expressao.
        if (t.sinal == 0) break;
        // A space goes before each citation only when s already holds text.
        if (!s.empty()) s += ' ';
        // Terms are never Campo{} before the end marker, so this loop has no zero-field skip.
        s += campo_citado(t.campo.nome, l.texto(t.campo.n));
    }
    // Returns s with the terms appended.
    return s;
}

// Appends the declared value, the computed value and their difference, each printed with formata
// at the rule's scale.
std::string contas(std::string campos, int64_t informado, int64_t calculado, int casas) {
    // Adds the computed figures after the quoted fields. The difference is informado − calculado
    // with no overflow check here, so every caller first makes sure diferenca succeeds.
    campos += " " + campo_citado("informado", formata(informado, casas)) + " " +
              campo_citado("calculado", formata(calculado, casas)) + " " +
              campo_citado("diferenca", formata(informado - calculado, casas));
    // Handed to ctx.acha as the finding's field list.
    return campos;
}

// «VL_PIS» difere de «VL_BC_PIS × ALIQ_PIS / 100»: informado «10,00», calculado «9,90».
void difere(Contexto &ctx, const char *regra, Severidade severidade, const Linha &l, const char *nome,
            const std::string &formula, std::string campos, int64_t informado, int64_t calculado, int casas = 2) {
    // Emits one finding carrying the rule, its severity, the line, the citations and the
    // comparison figures. The message pieces with «, » or × use the _cp1252 suffix from the
    // included windows1252 header.
    ctx.acha(regra, severidade, l, contas(std::move(campos), informado, calculado, casas),
             "«"_cp1252 + std::string(nome) + "» difere de «"_cp1252 + formula + "»: informado «"_cp1252 +
                 formata(informado, casas) + "», calculado «"_cp1252 + formata(calculado, casas) + "»."_cp1252);
}

// ---- The rules ----------------------------------------------------------------------------------

bool dispensado(const Produto &p, const Linha &l) {
    // Decides from the line's own codes whether the product row does not apply to it.
    switch (p.dispensa) {
        // Rows with no exemption are always checked.
        case Dispensa::Nenhuma: return false;
        case Dispensa::SemBase:  // M500 numbers these fields as M100 does
            // Both tests read M100's field numbers, and M500 lines are tested through them.
            // COD_CRED must match 109, 209 or 309 as a whole code, or IND_CRED_ORI must be exactly
            // "1".
            return na_lista("109|209|309|", l.texto(c::RM100::COD_CRED)) || l.texto(c::RM100::IND_CRED_ORI) == "1";
        case Dispensa::Contribuicao: {  // M610 numbers these fields as M210 does
            // 03 and 53 with a percentage rate keep a zero base: not recomputed.
            const std::string_view cod = l.texto(c::RM210::COD_CONT);
            // The test reads M210's numbering for M610 too. l.vazio is asked about the by-quantity
            // rate only, so 03 or 53 with that rate filled is still recomputed.
            return cod == "99" || ((cod == "03" || cod == "53") && l.vazio(c::RM210::ALIQ_PIS_QUANT));
        }
    }
    // Reached only if dispensa holds a value outside its enumerators, which is then treated as no
    // exemption.
    return false;
}

// Checks one base × rate row against the line. Either filled formula may justify the declared
// value, so a line is reported only when neither one lands within a cent.
void confere_produto(const Produto &p, const Linha &l, Contexto &ctx) {
    // An exempt line is dropped before any field is parsed.
    if (dispensado(p, l)) return;
    // The declared result as an amount.
    const auto informado = l.valor(p.resultado.n);
    // An empty or unreadable declared result skips the row.
    if (!informado) return;
    // Before 2019 the contribution line had no adjusted base: the rate applies to VL_BC_CONT.
    const Campo base = p.dispensa == Dispensa::Contribuicao && !ctx.desde(2019, 1)
                           ? Campo{c::RM210::VL_BC_CONT, "VL_BC_CONT"}
                           : p.base;
    // Each formula stays empty unless all of its operands parse.
    std::optional<int64_t> por_valor, por_quantidade;
    // Rows with Campo{} as base have no by-value formula.
    if (base.n != 0) {
        // The amount and the percentage rate. Both must be present.
        const auto b = l.valor(base.n), a = l.aliquota(p.aliquota.n);
        // Forms the product of the base and the rate, which the row then compares with the
        // declared result in cents.
        if (b && a) por_valor = base_vezes_aliquota(*b, *a);
    }
    // Rows with Campo{} as quantity have no by-quantity formula.
    if (p.quantidade.n != 0) {
        // A quantity and a rate in reais, parsed with their own accessors.
        const auto q = l.quantidade(p.quantidade.n), a = l.aliquota(p.aliquota_reais.n);
        // The by-quantity product, computed only when both operands parse.
        if (q && a) por_quantidade = quantidade_vezes_aliquota(*q, *a);
    }
    // With neither formula computable, nothing is reported. For example, an empty optional rate
    // skips the row.
    if (!por_valor && !por_quantidade) return;
    // Either formula whose operands are filled may be the one the line uses.
    if ((por_valor && perto(*informado, *por_valor, 1)) || (por_quantidade && perto(*informado, *por_quantidade, 1)))
        return;
    // The finding compares against the by-value result when there is one. If that difference
    // overflows, nothing is reported.
    if (!diferenca(*informado, por_valor ? *por_valor : *por_quantidade)) return;
    // When both formulas exist and neither matches, the message shows only base × rate.
    if (por_valor)
        difere(ctx, p.regra, p.severidade, l, p.resultado.nome,
               std::string(base.nome) + " × "_cp1252 + p.aliquota.nome + " / 100",
               citados(l, {base, p.aliquota, p.resultado}), *informado, *por_valor);
    else
        difere(ctx, p.regra, p.severidade, l, p.resultado.nome,
               std::string(p.quantidade.nome) + " × "_cp1252 + p.aliquota_reais.nome,
               citados(l, {p.quantidade, p.aliquota_reais, p.resultado}), *informado, *por_quantidade);
}

// Checks one declared total or balance against the signed sum of its parts.
void confere_identidade(const Identidade &id, const Linha &l, Contexto &ctx) {
    // The period gate comes first, then the code condition. A row from 201901 does not run for
    // 201812.
    if ((id.desde != 0 && ctx.periodo < id.desde) || !vale(id.so_quando, l)) return;
    // The declared total, at the row's scale.
    const auto informado = operando(l, id.resultado.n, id.casas);
    // An empty optional total or an unreadable one skips the row.
    if (!informado) return;
    // The computed side follows the row's empty-field policy.
    const auto calculado = soma(l, id.termos, id.casas, id.vazio_e_zero);
    // Nothing is reported when a part is missing, when the sum overflows, when the values are
    // within one unit, or when their difference cannot be printed.
    if (!calculado || perto(*informado, *calculado, tolerancia(id.casas)) || !diferenca(*informado, *calculado)) return;
    // The message prints the formula through expressao. The citations run condition field, result,
    // then terms.
    difere(ctx, id.regra, id.severidade, l, id.resultado.nome, expressao(id.termos),
           citados(l, id.termos, citados(l, {id.so_quando.campo, id.resultado})), *informado, *calculado, id.casas);
}

// Checks that one sum does not exceed another, with a one-unit margin unless the row has whole
// numbers.
void confere_desigualdade(const Desigualdade &d, const Linha &l, Contexto &ctx) {
    // Rows conditioned on a code run only on lines with that code.
    if (!vale(d.so_quando, l)) return;
    // Both sides treat empty optional fields as missing, whatever layout the line has.
    const auto menor = soma(l, d.menor, d.casas, false), maior = soma(l, d.maior, d.casas, false);
    // A side that cannot be summed skips the row.
    if (!menor || !maior) return;
    // The excess is the smaller side minus the larger one, so a positive value means the limit was
    // passed.
    const auto excesso = diferenca(*menor, *maior);
    // For example, at 2 places 100,01 against 100,00 gives 1, which is not reported, while 100,02
    // is.
    if (!excesso || *excesso <= tolerancia(d.casas)) return;
    // contas labels the smaller side "informado" and the limit "calculado". The citations run
    // condition, smaller side, then larger side.
    ctx.acha(d.regra, d.severidade, l,
             contas(citados(l, d.maior, citados(l, d.menor, citados(l, {d.so_quando.campo}))), *menor, *maior, d.casas),
             "«"_cp1252 + expressao(d.menor) + "» maior que «"_cp1252 + expressao(d.maior) + "»: informado «"_cp1252 +
                 formata(*menor, d.casas) + "», limite «"_cp1252 + formata(*maior, d.casas) + "»."_cp1252);
}

// Checks one monthly share against its base divided by the number of months.
void confere_parcela(const Parcela &p, const Linha &l, Contexto &ctx) {
    // A fixed divisor wins. Otherwise the month count comes from the line's code.
    const int n = p.divisor != 0 ? p.divisor : meses_da_parcela(l.texto(p.parcelas.n));
    // Code 9, an unknown code or an empty code gives 0, and the row is skipped, which also keeps
    // divide from getting a zero divisor.
    if (n == 0) return;
    // Both amounts are needed.
    const auto informado = l.valor(p.resultado.n), base = l.valor(p.base.n);
    // Either one missing or unreadable skips the row.
    if (!informado || !base) return;
    // Rounded half up. For F150, VL_BC_EST 1.000,00 divided by 12 is 83,33.
    const int64_t calculado = divide(*base, n);
    // A share within one cent passes, so 83,34 would be accepted.
    if (perto(*informado, calculado, 1) || !diferenca(*informado, calculado)) return;
    // The formula printed is the base name, " / " and the month count used.
    difere(ctx, p.regra, p.severidade, l, p.resultado.nome, std::string(p.base.nome) + " / " + std::to_string(n),
           citados(l, {p.parcelas, p.base, p.resultado}), *informado, calculado);
}

// ARI-F200-PERC: the share of the sale price received so far, in percent with two places.
void confere_f200(const Linha &l, Contexto &ctx) {
    // All four amounts are read at two places. The percentage is also held in hundredths, so 50,00
    // % is 5000.
    const auto perc = l.valor(c::RF200::PERC_REC_RECEB), acumulado = l.valor(c::RF200::VL_REC_ACUM),
               recebido = l.valor(c::RF200::VL_TOT_REC), venda = l.valor(c::RF200::VL_TOT_VEND);
    // Any missing amount, or a sale total of zero or less, skips the check. A positive divisor is
    // what divide requires.
    if (!perc || !acumulado || !recebido || !venda || *venda <= 0) return;
    // Written only by the overflow builtins.
    int64_t total, escalado;
    // The received amounts are multiplied by 10 000, so the quotient comes out in hundredths of a
    // percent. An overflow in the addition or the multiplication drops the check.
    if (__builtin_add_overflow(*acumulado, *recebido, &total) || __builtin_mul_overflow(total, 10'000, &escalado)) return;
    // For example, VL_REC_ACUM 300,00 and VL_TOT_REC 200,00 give 50000 × 10000 / 100000 = 5000,
    // which is 50,00 %.
    const int64_t calculado = divide(escalado, *venda);
    // The declared percentage may differ by 0,01 point.
    if (perto(*perc, calculado, 1) || !diferenca(*perc, calculado)) return;
    // Reported only as a warning, citing the three amounts and the declared percentage.
    difere(ctx, "ARI-F200-PERC", kAdvertencia, l, "PERC_REC_RECEB", "(VL_REC_ACUM + VL_TOT_REC) / VL_TOT_VEND × 100"_cp1252,
           citados(l, {Campo{c::RF200::VL_REC_ACUM, "VL_REC_ACUM"}, Campo{c::RF200::VL_TOT_REC, "VL_TOT_REC"},
                       Campo{c::RF200::VL_TOT_VEND, "VL_TOT_VEND"}, Campo{c::RF200::PERC_REC_RECEB, "PERC_REC_RECEB"}}),
           *perc, calculado);
}

// The family of arithmetic checks over single lines. It implements Familia's le and linha from the
// compile-time range tables.
class Aritmetica final : public Familia {
public:
    // Tells whether this family has anything to check on lines of type r.
    bool le(Reg r) const override {
        // The same index that faixas used to fill the range tables.
        const auto i = static_cast<std::size_t>(r);
        // A non-zero ate means the type has at least one row in that table. F200 is checked
        // outside the tables, so it is named on its own.
        return r == Reg::RF200 || kFaixaProdutos[i].ate != 0 || kFaixaIdentidades[i].ate != 0 ||
               kFaixaDesigualdades[i].ate != 0 || kFaixaParcelas[i].ate != 0;
    }

    // Runs every rule of the line's type. Findings come in a fixed order: products, identities,
    // limits, divisions, then F200.
    void linha(const Linha &l, Contexto &ctx) override {
        // A contribution line of the 13-field layout numbers its fields otherwise.
        if ((l.tipo == Reg::RM210 || l.tipo == Reg::RM610) && l.quantos() < c::RM210::VL_CONT_PER) return;
        // The line type picks one range in each table.
        const auto i = static_cast<std::size_t>(l.tipo);
        // Product rows of this type only, in table order.
        for (std::size_t k = kFaixaProdutos[i].de; k < kFaixaProdutos[i].ate; ++k) confere_produto(kProdutos[k], l, ctx);
        // Runs the line's identity rows in table order.
        for (std::size_t k = kFaixaIdentidades[i].de; k < kFaixaIdentidades[i].ate; ++k)
            confere_identidade(kIdentidades[k], l, ctx);
        // Runs the line's limit rows in table order.
        for (std::size_t k = kFaixaDesigualdades[i].de; k < kFaixaDesigualdades[i].ate; ++k)
            confere_desigualdade(kDesigualdades[k], l, ctx);
        // Runs the line's division rows in table order.
        for (std::size_t k = kFaixaParcelas[i].de; k < kFaixaParcelas[i].ate; ++k) confere_parcela(kParcelas[k], l, ctx);
        // The percentage check has no table row, so it is called here for F200 lines.
        if (l.tipo == Reg::RF200) confere_f200(l, ctx);
    }
};

}  // namespace

// Gives access to the single instance of this family.
Familia &aritmetica() {
    // A function-local static, built on the first call. Every later call returns the same object.
    static Aritmetica f;
    // Returned by reference.
    return f;
}

}  // namespace escrivex::conferencia
