// Sums across records: a total against the sum of its own children, closed when the
// children end; and the company-wide totals of block M against block M, block F and
// block 1, kept per code while the file is read and compared once it has ended.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/windows1252.hpp"
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

// Operands are already whole cents (thousandths for quantities), so a sum is exact; one
// unit either way absorbs a producer that rounded its total from unrounded values.
constexpr int64_t kTolerancia = 1;
// Lines of the sum named in a finding besides its anchor.
constexpr int kLinhasCitadas = 5;
// One slot per Reg value from 0 through kUltimoRegistro, so indice(r) of any type is a valid index
// into the per-type arrays below.
constexpr std::size_t kTipos = kUltimoRegistro + 1;

// When a parent's total is compared with the sum of its children.
enum class Quando : uint8_t {
    // Compared at every close of the parent, children or not: a parent with no children is held to
    // a sum of 0, so a total of 12,00 over no children is reported as differing by 12,00.
    Sempre,
    // The count includes children the filter then drops, so a parent whose children all carry
    // other codes is still compared, against 0.
    ComFilhos,           // only when it has children of the type summed
    DocumentoComFilhos,  // a regular document with children of the type summed
    DocumentoRegular,    // a regular document: cancelled ones carry no items
    Cooperativa,         // 0000.IND_NAT_PJ 01 or 04, its child present
    ComM205,             // the M200 has M205 lines, or owes them (field 08 or 12 above 0)
};

// The M210 lines of COD_CONT 32 belong to the non-cumulative or the cumulative total
// according to 0110.COD_INC_TRIB.
enum class Cod32 : uint8_t { Nenhum, NaoCumulativo, Cumulativo };

// The lines that count: those whose field `campo` holds one of `codigos` (separated by
// blanks). campo 0: every line.
struct Filtro {
    // Field number in the child line, as the current layout numbers it; escrito maps it for a
    // 13-field M210 or M610.
    int campo = 0;
    // The field's name as the finding's qualification shows it.
    const char *nome = nullptr;
    // Compared by um_de with the field's text stripped of its trailing blanks, so "1" matches a
    // field written "1  ".
    const char *codigos = nullptr;
};

// One row per comparison. Rows may share a regra id (SUM-C180-VL_TOT_ITEM appears twice) and still
// get an accumulator each, because somas_ is indexed by row, not by id.
struct SomaDosFilhos {
    const char *regra;
    Reg pai;
    // Field number as the current layout numbers it; total_de and escrito map it for older M210 or
    // M610 lines.
    int campo_pai;
    const char *nome_pai;
    Reg filho;
    int campo_filho;
    const char *nome_filho;
    Filtro filtro;
    // Decides in se_aplica whether the comparison runs at all. It is checked only after desde and
    // only when no child failed to read.
    Quando quando;
    // Nenhum for every row whose filter cannot see COD_CONT 32. A 32 line is then dropped like any
    // other code that is not in the list.
    Cod32 cod32;
    // Passed to decimal_de for both the parent and the children, so both sides share one unit:
    // cents for 2, thousandths for 3.
    int casas;  // 2: amounts; 3: quantities
    Severidade severidade;
    // Checked against ctx.periodo in confere_filhos. With 201510, a file whose period is 201509
    // skips the row and a file of 201510 applies it.
    int32_t desde;  // YYYYMM; 0: always
};

using Q = Quando;
using K = Cod32;
// clang-format off
constexpr SomaDosFilhos kSomas[] = {
    // regra                  pai                                                                          filho                                                        filtro                                                  quando                  COD_CONT 32        casas   severidade     desde
    {"SUM-C100-VL_MERC",      Reg::RC100,  c::RC100::VL_MERC,                  "VL_MERC",                  Reg::RC170,  c::RC170::VL_ITEM,          "VL_ITEM",          {},                                                     Q::DocumentoComFilhos,  K::Nenhum,         2,      kErro,         0},
    {"SUM-C100-VL_PIS",       Reg::RC100,  c::RC100::VL_PIS,                   "VL_PIS",                   Reg::RC170,  c::RC170::VL_PIS,           "VL_PIS",           {},                                                     Q::DocumentoComFilhos,  K::Nenhum,         2,      kAdvertencia,  0},
    {"SUM-C100-VL_COFINS",    Reg::RC100,  c::RC100::VL_COFINS,                "VL_COFINS",                Reg::RC170,  c::RC170::VL_COFINS,        "VL_COFINS",        {},                                                     Q::DocumentoComFilhos,  K::Nenhum,         2,      kAdvertencia,  0},
    {"SUM-A100-VL_PIS",       Reg::RA100,  c::RA100::VL_PIS,                   "VL_PIS",                   Reg::RA170,  c::RA170::VL_PIS,           "VL_PIS",           {},                                                     Q::DocumentoRegular,    K::Nenhum,         2,      kErro,         0},
    {"SUM-A100-VL_COFINS",    Reg::RA100,  c::RA100::VL_COFINS,                "VL_COFINS",                Reg::RA170,  c::RA170::VL_COFINS,        "VL_COFINS",        {},                                                     Q::DocumentoRegular,    K::Nenhum,         2,      kErro,         0},
    {"SUM-C180-VL_TOT_ITEM",  Reg::RC180,  c::RC180::VL_TOT_ITEM,              "VL_TOT_ITEM",              Reg::RC181,  c::RC181::VL_ITEM,          "VL_ITEM",          {},                                                     Q::Sempre,              K::Nenhum,         2,      kAdvertencia,  0},
    {"SUM-C180-VL_TOT_ITEM",  Reg::RC180,  c::RC180::VL_TOT_ITEM,              "VL_TOT_ITEM",              Reg::RC185,  c::RC185::VL_ITEM,          "VL_ITEM",          {},                                                     Q::Sempre,              K::Nenhum,         2,      kAdvertencia,  0},
    {"SUM-C190-VL_TOT_ITEM",  Reg::RC190,  c::RC190::VL_TOT_ITEM,              "VL_TOT_ITEM",              Reg::RC191,  c::RC191::VL_ITEM,          "VL_ITEM",          {},                                                     Q::Sempre,              K::Nenhum,         2,      kAdvertencia,  0},
    {"SUM-C190-VL_TOT_ITEM",  Reg::RC190,  c::RC190::VL_TOT_ITEM,              "VL_TOT_ITEM",              Reg::RC195,  c::RC195::VL_ITEM,          "VL_ITEM",          {},                                                     Q::Sempre,              K::Nenhum,         2,      kAdvertencia,  0},
    // A credit of origin 109 (IND_CRED_ORI 1) has no M105: nothing to add up.
    {"SUM-M100-VL_BC",        Reg::RM100,  c::RM100::VL_BC_PIS,                "VL_BC_PIS",                Reg::RM105,  c::RM105::VL_BC_PIS,        "VL_BC_PIS",        {},                                                     Q::ComFilhos,           K::Nenhum,         2,      kErro,         0},
    {"SUM-M100-VL_BC",        Reg::RM100,  c::RM100::QUANT_BC_PIS,             "QUANT_BC_PIS",             Reg::RM105,  c::RM105::QUANT_BC_PIS,     "QUANT_BC_PIS",     {},                                                     Q::ComFilhos,           K::Nenhum,         3,      kErro,         0},
    {"SUM-M500-VL_BC",        Reg::RM500,  c::RM500::VL_BC_COFINS,             "VL_BC_COFINS",             Reg::RM505,  c::RM505::VL_BC_COFINS,     "VL_BC_COFINS",     {},                                                     Q::ComFilhos,           K::Nenhum,         2,      kErro,         0},
    {"SUM-M500-VL_BC",        Reg::RM500,  c::RM500::QUANT_BC_COFINS,          "QUANT_BC_COFINS",          Reg::RM505,  c::RM505::QUANT_BC_COFINS,  "QUANT_BC_COFINS",  {},                                                     Q::ComFilhos,           K::Nenhum,         3,      kErro,         0},
    {"SUM-M100-AJUSTES",      Reg::RM100,  c::RM100::VL_AJUS_ACRES,            "VL_AJUS_ACRES",            Reg::RM110,  c::RM110::VL_AJ,            "VL_AJ",            {c::RM110::IND_AJ, "IND_AJ", "1"},                      Q::Sempre,              K::Nenhum,         2,      kErro,         0},
    {"SUM-M100-AJUSTES",      Reg::RM100,  c::RM100::VL_AJUS_REDUC,            "VL_AJUS_REDUC",            Reg::RM110,  c::RM110::VL_AJ,            "VL_AJ",            {c::RM110::IND_AJ, "IND_AJ", "0"},                      Q::Sempre,              K::Nenhum,         2,      kErro,         0},
    {"SUM-M500-AJUSTES",      Reg::RM500,  c::RM500::VL_AJUS_ACRES,            "VL_AJUS_ACRES",            Reg::RM510,  c::RM510::VL_AJ,            "VL_AJ",            {c::RM510::IND_AJ, "IND_AJ", "1"},                      Q::Sempre,              K::Nenhum,         2,      kErro,         0},
    {"SUM-M500-AJUSTES",      Reg::RM500,  c::RM500::VL_AJUS_REDUC,            "VL_AJUS_REDUC",            Reg::RM510,  c::RM510::VL_AJ,            "VL_AJ",            {c::RM510::IND_AJ, "IND_AJ", "0"},                      Q::Sempre,              K::Nenhum,         2,      kErro,         0},
    {"SUM-M110-M115",         Reg::RM110,  c::RM110::VL_AJ,                    "VL_AJ",                    Reg::RM115,  c::RM115::DET_VALOR_AJ,     "DET_VALOR_AJ",     {},                                                     Q::ComFilhos,           K::Nenhum,         2,      kAdvertencia,  201510},
    {"SUM-M510-M515",         Reg::RM510,  c::RM510::VL_AJ,                    "VL_AJ",                    Reg::RM515,  c::RM515::DET_VALOR_AJ,     "DET_VALOR_AJ",     {},                                                     Q::ComFilhos,           K::Nenhum,         2,      kAdvertencia,  201510},
    // COD_CONT 32 goes to the total of the company's regime (see inclui_32).
    {"SUM-M200-NC_PER",       Reg::RM200,  c::RM200::VL_TOT_CONT_NC_PER,       "VL_TOT_CONT_NC_PER",       Reg::RM210,  c::RM210::VL_CONT_PER,      "VL_CONT_PER",      {c::RM210::COD_CONT, "COD_CONT", "01 02 03 04 71"},     Q::Sempre,              K::NaoCumulativo,  2,      kErro,         0},
    {"SUM-M200-CUM_PER",      Reg::RM200,  c::RM200::VL_TOT_CONT_CUM_PER,      "VL_TOT_CONT_CUM_PER",      Reg::RM210,  c::RM210::VL_CONT_PER,      "VL_CONT_PER",      {c::RM210::COD_CONT, "COD_CONT", "31 51 52 53 54 72"},  Q::Sempre,              K::Cumulativo,     2,      kErro,         0},
    {"SUM-M600-NC_PER",       Reg::RM600,  c::RM600::VL_TOT_CONT_NC_PER,       "VL_TOT_CONT_NC_PER",       Reg::RM610,  c::RM610::VL_CONT_PER,      "VL_CONT_PER",      {c::RM610::COD_CONT, "COD_CONT", "01 02 03 04 71"},     Q::Sempre,              K::NaoCumulativo,  2,      kErro,         0},
    {"SUM-M600-CUM_PER",      Reg::RM600,  c::RM600::VL_TOT_CONT_CUM_PER,      "VL_TOT_CONT_CUM_PER",      Reg::RM610,  c::RM610::VL_CONT_PER,      "VL_CONT_PER",      {c::RM610::COD_CONT, "COD_CONT", "31 51 52 53 54 72"},  Q::Sempre,              K::Cumulativo,     2,      kErro,         0},
    // M205 details 08 and 12 by revenue code: compared where the file has them or owes them.
    {"SUM-M205-M200",         Reg::RM200,  c::RM200::VL_CONT_NC_REC,           "VL_CONT_NC_REC",           Reg::RM205,  c::RM205::VL_DEBITO,        "VL_DEBITO",        {c::RM205::NUM_CAMPO, "NUM_CAMPO", "08"},               Q::ComM205,             K::Nenhum,         2,      kErro,         201404},
    {"SUM-M205-M200",         Reg::RM200,  c::RM200::VL_CONT_CUM_REC,          "VL_CONT_CUM_REC",          Reg::RM205,  c::RM205::VL_DEBITO,        "VL_DEBITO",        {c::RM205::NUM_CAMPO, "NUM_CAMPO", "12"},               Q::ComM205,             K::Nenhum,         2,      kErro,         201404},
    {"SUM-M605-M600",         Reg::RM600,  c::RM600::VL_CONT_NC_REC,           "VL_CONT_NC_REC",           Reg::RM605,  c::RM605::VL_DEBITO,        "VL_DEBITO",        {c::RM605::NUM_CAMPO, "NUM_CAMPO", "08"},               Q::ComM205,             K::Nenhum,         2,      kErro,         201404},
    {"SUM-M605-M600",         Reg::RM600,  c::RM600::VL_CONT_CUM_REC,          "VL_CONT_CUM_REC",          Reg::RM605,  c::RM605::VL_DEBITO,        "VL_DEBITO",        {c::RM605::NUM_CAMPO, "NUM_CAMPO", "12"},               Q::ComM205,             K::Nenhum,         2,      kErro,         201404},
    // M210 fields are named as in the 16-field layout; a 13-field line is read by no_leiaute.
    {"SUM-M210-M211",         Reg::RM210,  c::RM210::VL_BC_CONT,               "VL_BC_CONT",               Reg::RM211,  c::RM211::VL_BC_CONT,       "VL_BC_CONT",       {},                                                     Q::Cooperativa,         K::Nenhum,         2,      kErro,         0},
    {"SUM-M210-M215",         Reg::RM210,  c::RM210::VL_AJUS_ACRES_BC_PIS,     "VL_AJUS_ACRES_BC_PIS",     Reg::RM215,  c::RM215::VL_AJ_BC,         "VL_AJ_BC",         {c::RM215::IND_AJ_BC, "IND_AJ_BC", "1"},                Q::Sempre,              K::Nenhum,         2,      kErro,         201901},
    {"SUM-M210-M215",         Reg::RM210,  c::RM210::VL_AJUS_REDUC_BC_PIS,     "VL_AJUS_REDUC_BC_PIS",     Reg::RM215,  c::RM215::VL_AJ_BC,         "VL_AJ_BC",         {c::RM215::IND_AJ_BC, "IND_AJ_BC", "0"},                Q::Sempre,              K::Nenhum,         2,      kErro,         201901},
    {"SUM-M210-M220",         Reg::RM210,  c::RM210::VL_AJUS_ACRES,            "VL_AJUS_ACRES",            Reg::RM220,  c::RM220::VL_AJ,            "VL_AJ",            {c::RM220::IND_AJ, "IND_AJ", "1"},                      Q::Sempre,              K::Nenhum,         2,      kErro,         0},
    {"SUM-M210-M220",         Reg::RM210,  c::RM210::VL_AJUS_REDUC,            "VL_AJUS_REDUC",            Reg::RM220,  c::RM220::VL_AJ,            "VL_AJ",            {c::RM220::IND_AJ, "IND_AJ", "0"},                      Q::Sempre,              K::Nenhum,         2,      kErro,         0},
    {"SUM-M210-M230",         Reg::RM210,  c::RM210::VL_CONT_DIFER,            "VL_CONT_DIFER",            Reg::RM230,  c::RM230::VL_CONT_DIF,      "VL_CONT_DIF",      {},                                                     Q::Sempre,              K::Nenhum,         2,      kErro,         0},
    {"SUM-M610-M611",         Reg::RM610,  c::RM610::VL_BC_CONT,               "VL_BC_CONT",               Reg::RM611,  c::RM611::VL_BC_CONT,       "VL_BC_CONT",       {},                                                     Q::Cooperativa,         K::Nenhum,         2,      kErro,         0},
    {"SUM-M610-M615",         Reg::RM610,  c::RM610::VL_AJUS_ACRES_BC_COFINS,  "VL_AJUS_ACRES_BC_COFINS",  Reg::RM615,  c::RM615::VL_AJ_BC,         "VL_AJ_BC",         {c::RM615::IND_AJ_BC, "IND_AJ_BC", "1"},                Q::Sempre,              K::Nenhum,         2,      kErro,         201901},
    {"SUM-M610-M615",         Reg::RM610,  c::RM610::VL_AJUS_REDUC_BC_COFINS,  "VL_AJUS_REDUC_BC_COFINS",  Reg::RM615,  c::RM615::VL_AJ_BC,         "VL_AJ_BC",         {c::RM615::IND_AJ_BC, "IND_AJ_BC", "0"},                Q::Sempre,              K::Nenhum,         2,      kErro,         201901},
    {"SUM-M610-M620",         Reg::RM610,  c::RM610::VL_AJUS_ACRES,            "VL_AJUS_ACRES",            Reg::RM620,  c::RM620::VL_AJ,            "VL_AJ",            {c::RM620::IND_AJ, "IND_AJ", "1"},                      Q::Sempre,              K::Nenhum,         2,      kErro,         0},
    {"SUM-M610-M620",         Reg::RM610,  c::RM610::VL_AJUS_REDUC,            "VL_AJUS_REDUC",            Reg::RM620,  c::RM620::VL_AJ,            "VL_AJ",            {c::RM620::IND_AJ, "IND_AJ", "0"},                      Q::Sempre,              K::Nenhum,         2,      kErro,         0},
    {"SUM-M610-M630",         Reg::RM610,  c::RM610::VL_CONT_DIFER,            "VL_CONT_DIFER",            Reg::RM630,  c::RM630::VL_CONT_DIF,      "VL_CONT_DIF",      {},                                                     Q::Sempre,              K::Nenhum,         2,      kErro,         0},
    {"SUM-M400-M410",         Reg::RM400,  c::RM400::VL_TOT_REC,               "VL_TOT_REC",               Reg::RM410,  c::RM410::VL_REC,           "VL_REC",           {},                                                     Q::Sempre,              K::Nenhum,         2,      kErro,         0},
    {"SUM-M800-M810",         Reg::RM800,  c::RM800::VL_TOT_REC,               "VL_TOT_REC",               Reg::RM810,  c::RM810::VL_REC,           "VL_REC",           {},                                                     Q::Sempre,              K::Nenhum,         2,      kErro,         0},
};

// A parent whose PIS/Pasep details and COFINS details describe the same items.
struct ParDeDetalhes {
    // Rule id reported when the two detail sums differ.
    const char *regra;
    // The parent whose close triggers the comparison; its COD_SIT, when its type has one, can
    // exempt it.
    Reg pai;
    Reg pis;
    // Field of the PIS/Pasep detail line that is summed, with empty counting as 0.
    int campo_pis;
    Reg cofins;
    // Field of the COFINS detail line that is summed, with empty counting as 0.
    int campo_cofins;
};

// Row k owns two accumulators, pares_[2k] for PIS/Pasep and pares_[2k+1] for COFINS, both opened
// when the parent line arrives.
constexpr ParDeDetalhes kPares[] = {
    // regra                 pai          PIS/Pasep                        COFINS
    {"SUM-C180-PIS_COFINS",  Reg::RC180,  Reg::RC181,  c::RC181::VL_ITEM,  Reg::RC185,  c::RC185::VL_ITEM},
    {"SUM-C190-PIS_COFINS",  Reg::RC190,  Reg::RC191,  c::RC191::VL_ITEM,  Reg::RC195,  c::RC195::VL_ITEM},
    {"SUM-C380-PIS_COFINS",  Reg::RC380,  Reg::RC381,  c::RC381::VL_ITEM,  Reg::RC385,  c::RC385::VL_ITEM},
    {"SUM-C490-PIS_COFINS",  Reg::RC490,  Reg::RC491,  c::RC491::VL_ITEM,  Reg::RC495,  c::RC495::VL_ITEM},
    {"SUM-C500-PIS_COFINS",  Reg::RC500,  Reg::RC501,  c::RC501::VL_ITEM,  Reg::RC505,  c::RC505::VL_ITEM},
    {"SUM-C600-PIS_COFINS",  Reg::RC600,  Reg::RC601,  c::RC601::VL_ITEM,  Reg::RC605,  c::RC605::VL_ITEM},
    {"SUM-D100-PIS_COFINS",  Reg::RD100,  Reg::RD101,  c::RD101::VL_ITEM,  Reg::RD105,  c::RD105::VL_ITEM},
    {"SUM-D200-PIS_COFINS",  Reg::RD200,  Reg::RD201,  c::RD201::VL_ITEM,  Reg::RD205,  c::RD205::VL_ITEM},
    {"SUM-D500-PIS_COFINS",  Reg::RD500,  Reg::RD501,  c::RD501::VL_ITEM,  Reg::RD505,  c::RD505::VL_ITEM},
    {"SUM-D600-PIS_COFINS",  Reg::RD600,  Reg::RD601,  c::RD601::VL_ITEM,  Reg::RD605,  c::RD605::VL_ITEM},
};

// A company-wide total per code: the sum of one record's field for each code against
// the sum of another's.
struct SomaPorCodigo {
    // Rule id reported for each code whose two sums differ.
    const char *regra;
    // Record whose amounts form the "informado" side. Its lines go to the total side of PorCodigo.
    Reg total;
    int campo_total;
    const char *nome_total;
    // Field of the total line holding the code that groups its amount; read through escrito, so it
    // is trimmed and layout-mapped.
    int codigo_total;
    // Record whose amounts form the "calculado" side, grouped by the code in codigo_parcela.
    Reg parcela;
    int campo_parcela;
    const char *nome_parcela;
    int codigo_parcela;
    // Field name quoted in the finding's fields and qualification for the differing code.
    const char *nome_codigo;
    Severidade severidade;
};

// Summed over the whole file as lines arrive, with no regard to parent scope, and compared only in
// conclui.
constexpr SomaPorCodigo kPorCodigo[] = {
    // regra           total                                                            código               parcela                                                          código
    {"SUM-M100-M230",  Reg::RM100,  c::RM100::VL_CRED_DIF,        "VL_CRED_DIF",        c::RM100::COD_CRED,  Reg::RM230,  c::RM230::VL_CRED_DIF,        "VL_CRED_DIF",        c::RM230::COD_CRED,  "COD_CRED",  kErro},
    {"SUM-M500-M630",  Reg::RM500,  c::RM500::VL_CRED_DIFER,      "VL_CRED_DIFER",      c::RM500::COD_CRED,  Reg::RM630,  c::RM630::VL_CRED_DIF,        "VL_CRED_DIF",        c::RM630::COD_CRED,  "COD_CRED",  kErro},
    {"SUM-M210-M300",  Reg::RM210,  c::RM210::VL_CONT_DIFER_ANT,  "VL_CONT_DIFER_ANT",  c::RM210::COD_CONT,  Reg::RM300,  c::RM300::VL_CONT_DIFER_ANT,  "VL_CONT_DIFER_ANT",  c::RM300::COD_CONT,  "COD_CONT",  kErro},
    {"SUM-M610-M700",  Reg::RM610,  c::RM610::VL_CONT_DIFER_ANT,  "VL_CONT_DIFER_ANT",  c::RM610::COD_CONT,  Reg::RM700,  c::RM700::VL_CONT_DIFER_ANT,  "VL_CONT_DIFER_ANT",  c::RM700::COD_CONT,  "COD_CONT",  kErro},
};

// Which source lines a total of the period adds up.
enum class Origem : uint8_t {
    // Every line of the source type that passes the filter.
    Todas,
    PeriodosAnteriores,  // 1100/1500 whose PER_APU_CRED comes before the file's period
};

// Igual passes within one unit either way. NaoExcede lets the total fall below its sum by any
// amount and exceed it by at most one unit.
enum class Comparacao : uint8_t { Igual, NaoExcede };

// A field of M200 (M600) against a company-wide sum.
struct TotalDoPeriodo {
    // Rule id of the finding, anchored on the kept M200 or M600 line.
    const char *regra;
    // RM200 or RM600. total_do_periodo treats every other value as M200.
    Reg total;
    int campo_total;
    const char *nome_total;
    // Lines of this type are summed wherever they appear, filtered by filtro and origem.
    Reg fonte;
    int campo_fonte;
    const char *nome_fonte;
    Filtro filtro;
    // With PeriodosAnteriores, a source line whose PER_APU_CRED does not read makes the whole row
    // unreadable, so its comparison is skipped.
    Origem origem;
    // Also accepted: the sum plus VL_CRED_DESC_EFD of the lines of this type that control
    // the period's own credits (an accepted file carries them in VL_TOT_CRED_DESC).
    Reg mais_do_periodo;
    // Also chooses the verb of the finding's message in relata.
    Comparacao comparacao;
    Severidade severidade;
};

// Totals are read from the first M200 or M600 only and compared once the file has ended, after
// every source line has been summed.
constexpr TotalDoPeriodo kTotais[] = {
    // regra                total                                                                  fonte                                                          filtro                                        origem                       mais          comparação              severidade
    {"SUM-M200-CRED_DESC",  Reg::RM200,  c::RM200::VL_TOT_CRED_DESC,      "VL_TOT_CRED_DESC",      Reg::RM100,  c::RM100::VL_CRED_DESC,      "VL_CRED_DESC",      {},                                           Origem::Todas,               Reg::R1100,   Comparacao::Igual,      kErro},
    {"SUM-M200-CRED_ANT",   Reg::RM200,  c::RM200::VL_TOT_CRED_DESC_ANT,  "VL_TOT_CRED_DESC_ANT",  Reg::R1100,  c::R1100::VL_CRED_DESC_EFD,  "VL_CRED_DESC_EFD",  {},                                           Origem::PeriodosAnteriores,  Reg::Nenhum,  Comparacao::Igual,      kErro},
    // Deductions only up to their source: one smaller than F700 is lawful (the contribution
    // due may be smaller), so the guide's "correspondendo ao somatório" is not held as
    // an equality.
    {"SUM-M200-OUT_DED",    Reg::RM200,  c::RM200::VL_OUT_DED_NC,         "VL_OUT_DED_NC",         Reg::RF700,  c::RF700::VL_DED_PIS,        "VL_DED_PIS",        {c::RF700::IND_NAT_DED, "IND_NAT_DED", "0"},  Origem::Todas,               Reg::Nenhum,  Comparacao::NaoExcede,  kErro},
    {"SUM-M200-OUT_DED",    Reg::RM200,  c::RM200::VL_OUT_DED_CUM,        "VL_OUT_DED_CUM",        Reg::RF700,  c::RF700::VL_DED_PIS,        "VL_DED_PIS",        {c::RF700::IND_NAT_DED, "IND_NAT_DED", "1"},  Origem::Todas,               Reg::Nenhum,  Comparacao::NaoExcede,  kErro},
    {"SUM-M600-CRED_DESC",  Reg::RM600,  c::RM600::VL_TOT_CRED_DESC,      "VL_TOT_CRED_DESC",      Reg::RM500,  c::RM500::VL_CRED_DESC,      "VL_CRED_DESC",      {},                                           Origem::Todas,               Reg::R1500,   Comparacao::Igual,      kErro},
    {"SUM-M600-CRED_ANT",   Reg::RM600,  c::RM600::VL_TOT_CRED_DESC_ANT,  "VL_TOT_CRED_DESC_ANT",  Reg::R1500,  c::R1500::VL_CRED_DESC_EFD,  "VL_CRED_DESC_EFD",  {},                                           Origem::PeriodosAnteriores,  Reg::Nenhum,  Comparacao::Igual,      kErro},
    {"SUM-M600-OUT_DED",    Reg::RM600,  c::RM600::VL_OUT_DED_NC,         "VL_OUT_DED_NC",         Reg::RF700,  c::RF700::VL_DED_COFINS,     "VL_DED_COFINS",     {c::RF700::IND_NAT_DED, "IND_NAT_DED", "0"},  Origem::Todas,               Reg::Nenhum,  Comparacao::NaoExcede,  kErro},
    {"SUM-M600-OUT_DED",    Reg::RM600,  c::RM600::VL_OUT_DED_CUM,        "VL_OUT_DED_CUM",        Reg::RF700,  c::RF700::VL_DED_COFINS,     "VL_DED_COFINS",     {c::RF700::IND_NAT_DED, "IND_NAT_DED", "1"},  Origem::Todas,               Reg::Nenhum,  Comparacao::NaoExcede,  kErro},
};

// Withholdings deducted in M200 (M600) need their source somewhere in the file.
struct Retencao {
    // Rule id of the warning raised when withholdings are deducted with no source in the file.
    const char *regra;
    // Its VL_RET_NC and VL_RET_CUM are read with the field numbers of M200 for both records.
    Reg total;
    // The presence of any line of this type anywhere in the file cancels the finding, as does the
    // presence of controle.
    Reg fonte;
    Reg controle;
};

// Both rows share F600 as their source and differ in the control record and in the total they
// read.
constexpr Retencao kRetencoes[] = {
    {"SUM-M200-RETENCAO",  Reg::RM200,  Reg::RF600,  Reg::R1300},
    {"SUM-M600-RETENCAO",  Reg::RM600,  Reg::RF600,  Reg::R1700},
};

// The period's own credit in its control line against the credit available in block M.
struct CreditoDoPeriodo {
    // Rule id of the finding, anchored on the control line.
    const char *regra;
    // Control record: each of its lines is checked on arrival, against the credits summed so far.
    Reg controle;
    // Block M record whose VL_CRED_DISP, per COD_CRED and of IND_CRED_ORI 0, gives the credit
    // available.
    Reg credito;
};

// Row k owns disponivel_[k]. Rows are linked to their record types through kCreditosDoBloco and
// kCreditosDoControle.
constexpr CreditoDoPeriodo kCreditos[] = {
    {"SUM-1100-M100",  Reg::R1100,  Reg::RM100},
    {"SUM-1500-M500",  Reg::R1500,  Reg::RM500},
};
// clang-format on

// The code below reads M600 with the field numbers of M200, 1500 with those of 1100 and
// M500 with those of M100.
constexpr bool mesmos(std::initializer_list<std::array<int, 2>> pares) {
    // Evaluated at compile time. The first pair whose numbers differ makes it false.
    for (const auto &p : pares)
        if (p[0] != p[1]) return false;
    return true;
}
// Code below passes c::RM200, c::R1100 and c::RM100 field numbers when it reads M600, 1500 and
// M500 lines. If the layout ever gave a twin another number, the build stops here instead of
// reading the wrong field.
static_assert(mesmos({{c::RM600::VL_CONT_NC_REC, c::RM200::VL_CONT_NC_REC}, {c::RM600::VL_CONT_CUM_REC, c::RM200::VL_CONT_CUM_REC},
                      {c::RM600::VL_RET_NC, c::RM200::VL_RET_NC}, {c::RM600::VL_RET_CUM, c::RM200::VL_RET_CUM},
                      {c::R1500::PER_APU_CRED, c::R1100::PER_APU_CRED}, {c::R1500::ORIG_CRED, c::R1100::ORIG_CRED},
                      {c::R1500::COD_CRED, c::R1100::COD_CRED}, {c::R1500::VL_CRED_APU, c::R1100::VL_CRED_APU},
                      {c::R1500::VL_CRED_DESC_EFD, c::R1100::VL_CRED_DESC_EFD}, {c::RM500::COD_CRED, c::RM100::COD_CRED},
                      {c::RM500::IND_CRED_ORI, c::RM100::IND_CRED_ORI}, {c::RM500::VL_CRED_DISP, c::RM100::VL_CRED_DISP}}),
              "the COFINS twins keep the field numbers of their PIS/Pasep records");

// ---- Per-type lists of rows, built once ------------------------------------------------

template <std::size_t N>
struct Lista {
    // How many of the slots in i are in use, filled in table order.
    uint8_t n = 0;
    // Row indices into the table, stored as uint8_t; N is the most rows any one type has in that
    // column.
    std::array<uint8_t, N> i{};
    // begin and end let a range-for walk only the n rows in use.
    const uint8_t *begin() const { return i.data(); }
    const uint8_t *end() const { return i.data() + n; }
};

// For each type, the rows of `tabela` whose column `membro` names it.
template <std::size_t N, typename T, std::size_t M>
constexpr std::array<Lista<N>, kTipos> por_tipo(const T (&tabela)[M], Reg T::*membro) {
    // Every type starts with an empty list; types named by no row keep n 0.
    std::array<Lista<N>, kTipos> l{};
    for (std::size_t k = 0; k < M; ++k) {
        const Reg r = tabela[k].*membro;
        // Nenhum marks a column that does not apply to the row, as mais_do_periodo does in most of
        // kTotais.
        if (r == Reg::Nenhum) continue;
        // Indexed by the Reg value itself, matching indice.
        Lista<N> &x = l[static_cast<std::size_t>(r)];
        x.i[x.n++] = static_cast<uint8_t>(k);  // beyond N: not a constant, fails to compile
    }
    return l;
}

// Capacity 8 covers M210 and M610, each the parent of six rows. Any table with more rows per type
// than its capacity is rejected at compile time by the write below the capacity line.
constexpr auto kSomasDoPai = por_tipo<8>(kSomas, &SomaDosFilhos::pai);
// Capacity 4 covers C170, the child of three rows, and M210, M610, M110, M510, M205 and M605, each
// the child of two.
constexpr auto kSomasDoFilho = por_tipo<4>(kSomas, &SomaDosFilhos::filho);
constexpr auto kParesDoPai = por_tipo<1>(kPares, &ParDeDetalhes::pai);
constexpr auto kParesDoPis = por_tipo<1>(kPares, &ParDeDetalhes::pis);
constexpr auto kParesDaCofins = por_tipo<1>(kPares, &ParDeDetalhes::cofins);
constexpr auto kPorCodigoDoTotal = por_tipo<1>(kPorCodigo, &SomaPorCodigo::total);
constexpr auto kPorCodigoDaParcela = por_tipo<1>(kPorCodigo, &SomaPorCodigo::parcela);
// F700 is the source of four rows: two deduction fields for each of M200 and M600.
constexpr auto kTotaisDaFonte = por_tipo<4>(kTotais, &TotalDoPeriodo::fonte);
constexpr auto kTotaisMaisDoPeriodo = por_tipo<1>(kTotais, &TotalDoPeriodo::mais_do_periodo);
constexpr auto kCreditosDoControle = por_tipo<1>(kCreditos, &CreditoDoPeriodo::controle);
constexpr auto kCreditosDoBloco = por_tipo<1>(kCreditos, &CreditoDoPeriodo::credito);

// Reg values index every per-type array directly.
constexpr std::size_t indice(Reg r) { return static_cast<std::size_t>(r); }

// ---- Reading the operands ----------------------------------------------------------------

// The place of field k (numbered as the current layout) in the line: an M210 or M610 of
// 13 fields, the layout before 2019, lacks 05 to 07 and has the others three places
// earlier. 0: the line has no such field.
int no_leiaute(const Linha &l, int k) {
    // Every line other than a 13-field M210 or M610 keeps its numbering, and fields 01 to 04 keep
    // it even there.
    if ((l.tipo != Reg::RM210 && l.tipo != Reg::RM610) || l.quantos() != 13 || k <= 4) return k;
    // Example: in a 13-field line, current field 08 is found at 05 and field 16 at 13, while 05,
    // 06 and 07 give 0, that is, absent.
    return k <= 7 ? 0 : k - 3;
}

// Trimmed text of a field given by its current-layout number, empty when the older layout lacks it
// or the line ends before it.
std::string_view escrito(const Linha &l, int k) {
    const int n = no_leiaute(l, k);
    return n > 0 ? l.texto(n) : std::string_view();
}

// A total: empty is 0 when the layout requires the field, nothing when it may be left
// empty (the rule is then skipped); nothing as well when malformed or absent.
std::optional<int64_t> total_de(const Linha &l, int k, int casas) {
    // n is the field's place in this line; k stays the layout's number, as campo_opcional expects.
    const int n = no_leiaute(l, k);
    // A field the older layout lacks, or one past the end of a short line, gives no total, so the
    // rule is skipped instead of reading 0.
    if (n == 0 || n > l.quantos()) return std::nullopt;
    const std::string_view t = l.texto(n);
    // Optionality is asked of the current-layout number k, not of the mapped place n.
    if (t.empty()) return campo_opcional(l.tipo, k) ? std::nullopt : std::optional<int64_t>(0);
    // Goes through the line's cache, so a field read by several rows is parsed once.
    return l.decimal_de(n, casas);
}

// A part of a sum: empty counts as 0; nothing when malformed.
std::optional<int64_t> parcela_de(const Linha &l, int k, int casas) {
    // Unlike total_de, a field that is absent or past the line's end counts as 0, because texto
    // returns empty beyond the last field.
    const int n = no_leiaute(l, k);
    // An absent or empty part adds nothing, and this is not flagged as unreadable.
    if (n <= 0 || l.texto(n).empty()) return 0;
    return l.decimal_de(n, casas);
}

// Whether `codigo` is one of the blank-separated codes of `lista`.
bool um_de(std::string_view codigo, std::string_view lista) {
    // Walks the tokens one at a time. Example: codigo "02" in "01 02" fails on "01", drops "01 ",
    // then matches "02".
    while (!lista.empty()) {
        // find gives npos on the last token; min turns that into the list's size, so substr takes
        // the rest.
        const std::size_t fim = std::min(lista.find(' '), lista.size());
        if (lista.substr(0, fim) == codigo) return true;
        // min keeps remove_prefix within the view when the last token has no blank after it.
        lista.remove_prefix(std::min(fim + 1, lista.size()));
    }
    return false;
}

// Adds without overflowing; false when the sum would not fit.
bool acrescenta(int64_t &soma, int64_t v) { return !__builtin_add_overflow(soma, v, &soma); }

// Equal within kTolerancia. Example: 100000 and 100001 cents are equal, 100002 is not. A
// difference that does not fit in int64_t counts as unequal.
bool iguais(int64_t a, int64_t b) {
    int64_t d;
    return !__builtin_sub_overflow(a, b, &d) && d <= kTolerancia && d >= -kTolerancia;
}

// Passes any a at or below limite, and up to one unit above it. Example: a total of 500,00 against
// a sum of 800,00 passes; 800,02 does not.
bool nao_excede(int64_t a, int64_t limite) {
    int64_t d;
    return !__builtin_sub_overflow(a, limite, &d) && d <= kTolerancia;
}

// ---- Reporting -----------------------------------------------------------------------------

// Lines named in a finding, by number.
struct Citadas {
    // Lines recorded so far, capped at kLinhasCitadas. Later lines are dropped without notice, so
    // a finding names at most five.
    int n = 0;
    std::array<int64_t, kLinhasCitadas> linhas{};
    // Called for every counted part, zero amounts included in Acumulado. The first five decide
    // what is shown.
    void cita(int64_t linha) {
        if (n < kLinhasCitadas) linhas[static_cast<std::size_t>(n++)] = linha;
    }
    // Appends to whatever s holds, with blanks between numbers, so two calls in a row give one
    // list: confere_par lists the PIS/Pasep lines, then the COFINS ones.
    void junta(std::string &s) const {
        for (int k = 0; k < n; ++k) {
            if (!s.empty()) s.push_back(' ');
            s += std::to_string(linhas[static_cast<std::size_t>(k)]);
        }
    }
};

// A total that differs from (or exceeds) its sum.
struct Diferenca {
    // Full rule id, moved into the finding.
    std::string regra;
    Severidade severidade;
    // Line the finding is attached to. confere_por_codigo uses a line of the summed record when a
    // code has no total line.
    int64_t linha;          // the anchor
    // Type of the anchor line, which can differ from total.
    Reg registro;           // its type
    // Record named on the left of the message, whichever line anchors the finding.
    Reg total;              // the record whose field holds the total
    // Points at the table's string literals or string literals of the code, which outlive the
    // finding.
    std::string_view nome;  // that field
    std::string citado;     // the fields as written: VL_MERC="1000,00"
    Reg parcela;
    std::string_view nome_parcela;
    // Starts with a blank and is appended directly after the quoted field; empty when every line
    // counts.
    std::string qualificacao;  // which lines of the sum count, as in: com IND_AJ «1»
    // Value of the total as written, in units of casas.
    int64_t informado;
    // Sum computed from the parts, in the same units as informado.
    int64_t calculado;
    int casas;
    Comparacao comparacao;
    std::string relacionadas;
};

// Assembles the fields string "citado informado=… calculado=… diferenca=…" and a message quoting
// the two record.field names.
void relata(Contexto &ctx, Diferenca d) {
    std::string campos = std::move(d.citado);
    // The blank separates citado from the amounts only when citado has text.
    if (!campos.empty()) campos.push_back(' ');
    campos.append("informado=").append(formata(d.informado, d.casas));
    campos.append(" calculado=").append(formata(d.calculado, d.casas));
    int64_t diferenca;
    // The difference is left out when informado minus calculado does not fit in int64_t; informado
    // and calculado are still given.
    if (!__builtin_sub_overflow(d.informado, d.calculado, &diferenca))
        campos.append(" diferenca=").append(formata(diferenca, d.casas));
    // Comparacao picks the verb: "difere da soma" for equality rows, "excede a soma" for NaoExcede
    // rows.
    const std::string mensagem =
        "«"_cp1252 + std::string(codigo_de(d.total)) + "." + std::string(d.nome) +
        (d.comparacao == Comparacao::Igual ? "» difere da soma de «"_cp1252 : "» excede a soma de «"_cp1252) +
        std::string(codigo_de(d.parcela)) + "." + std::string(d.nome_parcela) + "»"_cp1252 + d.qualificacao +
        ": informado «"_cp1252 + formata(d.informado, d.casas) + "», soma «"_cp1252 + formata(d.calculado, d.casas) +
        "»."_cp1252;
    ctx.acha(std::move(d.regra), d.severidade, d.linha, d.registro, std::move(campos), mensagem,
             std::move(d.relacionadas));
}

// Which lines of a sum count, as in: com IND_AJ «1».
std::string qualificacao(std::string_view nome, std::string_view codigos) {
    // Example: nome "IND_AJ" and codigos "1" give " com IND_AJ «1»". The leading blank lets it
    // follow the quoted field name directly.
    return " com " + std::string(nome) + " «"_cp1252 + std::string(codigos) + "»"_cp1252;
}

// ---- Accumulators ------------------------------------------------------------------------

// The children of the open parent of one row, reset when a parent opens.
struct Acumulado {
    // Set by abre when the parent line arrives and cleared by fecha. Children that arrive while it
    // is false are ignored.
    bool aberto = false;
    // Once set, confere_filhos and confere_par skip the comparison, since a partial sum would
    // report a false difference.
    bool ilegivel = false;  // a child's operand did not read, or the sum overflowed
    // In confere_par, a side with no children means the pair is not compared.
    int filhos = 0;         // children of the type, counted or not by the filter
    // Parts counted by the filter, COD_CONT 32 excluded; kept in the units of the row's casas.
    int64_t soma = 0;
    // confere_filhos adds it to soma or leaves it out according to the taxation regime.
    int64_t soma_32 = 0;  // M210 (M610) of COD_CONT 32, kept apart
    Citadas citadas;

    // Resets every counter and the cited lines, so a second parent of the same type starts its sum
    // from 0.
    void abre() {
        *this = Acumulado{};
        aberto = true;
    }
    // A counted part goes to soma_32 when e_32 is set and to soma otherwise. Its line is cited
    // even when its value is 0.
    void soma_mais(int64_t v, int64_t linha, bool e_32 = false) {
        // An overflow poisons the whole row's sum for this parent rather than one side only.
        if (!acrescenta(e_32 ? soma_32 : soma, v)) ilegivel = true;
        citadas.cita(linha);
    }
};

// A code of a few characters packed in an integer: a small key that needs no string.
uint64_t chave_de(std::string_view codigo) {
    // Packs up to eight bytes, the first in the highest place. Example: a two-character code gives
    // first×256 + second. Codes longer than eight characters share a key with their first eight.
    uint64_t k = 0;
    // Codes "01" and "1" give different keys, since the key also encodes length through the
    // leading byte.
    for (std::size_t i = 0; i < codigo.size() && i < 8; ++i) k = (k << 8) | static_cast<unsigned char>(codigo[i]);
    return k;
}

// Unpacks a key made by chave_de: the low byte is the code's last character, so each byte is
// inserted at the front.
std::string codigo_da_chave(uint64_t k) {
    std::string s;
    // Stops at a zero key, which gives back the code's characters in their order.
    for (; k != 0; k >>= 8) s.insert(s.begin(), static_cast<char>(k & 0xFF));
    return s;
}

// The two sums of one code and the first line of each side.
struct DoCodigo {
    uint64_t chave = 0;
    // total is the sum of the "informado" side and parcelas the sum of the summed side, both in
    // cents.
    int64_t total = 0, parcelas = 0;
    // 0 means no line of that side has been seen. The first line on each side gives the anchor and
    // the related line of a finding.
    int64_t linha_total = 0, linha_parcela = 0;
};

// Sums per code over the whole file: as many entries as distinct codes.
struct PorCodigo {
    // Found by a linear scan; a file usually has few distinct codes per row.
    std::vector<DoCodigo> codigos;
    // Receives every amount, with or without a code, for the case where codes cannot be matched.
    DoCodigo todos;           // every code together
    bool sem_codigo = false;  // some amount came without its code: only the whole is compared
    // Set when an amount fails to read or a sum overflows; the row then reports nothing.
    bool ilegivel = false;

    // Called from inicia, so sums from a previous file do not carry over.
    void limpa() {
        codigos.clear();
        todos = DoCodigo{};
        sem_codigo = ilegivel = false;
    }
    // Lookup without inserting; nullptr when the code has no entry.
    const DoCodigo *acha(uint64_t chave) const {
        for (const DoCodigo &d : codigos)
            if (d.chave == chave) return &d;
        return nullptr;
    }
    // Creates a zeroed entry for a new code. The returned reference is valid only until the next
    // push_back.
    DoCodigo &de(uint64_t chave) {
        for (DoCodigo &d : codigos)
            if (d.chave == chave) return d;
        codigos.push_back(DoCodigo{chave});
        return codigos.back();
    }
    // An amount of one side for `codigo`.
    void soma(bool do_total, std::string_view codigo, int64_t v, int64_t linha) {
        // A single empty code sets sem_codigo for the rest of the file.
        if (codigo.empty()) sem_codigo = true;
        for (DoCodigo *d : {&todos, codigo.empty() ? nullptr : &de(chave_de(codigo))}) {
            if (!d) continue;
            // An overflow on either target makes the whole row unreadable.
            if (!acrescenta(do_total ? d->total : d->parcelas, v)) ilegivel = true;
            int64_t &primeira = do_total ? d->linha_total : d->linha_parcela;
            // Keeps only the first line of each side; later lines of the same code do not move the
            // anchor.
            if (primeira == 0) primeira = linha;
        }
    }
};

// A sum of the period for one row of kTotais.
struct Somado {
    // Sum of the filtered source lines over the whole file, in cents.
    int64_t soma = 0;
    // Added to soma as a second accepted value only by rows whose mais_do_periodo names a type.
    int64_t do_periodo = 0;  // the period's own control lines (see mais_do_periodo)
    // Set when a source amount or its PER_APU_CRED fails to read, or a sum overflows;
    // confere_total then skips the row.
    bool ilegivel = false;
    // Only source lines with a non-zero amount are cited.
    Citadas citadas;
};

// Shared by all rows: one accumulator per table row, filled in linha, compared in fecha for
// parent-scoped rows and in conclui for file-wide ones.
class Somas final : public Familia {
public:
    // Asked once per type, so returning true for a type with nothing to do only costs a call per
    // line.
    bool le(Reg r) const override {
        const std::size_t t = indice(r);
        if (kSomasDoPai[t].n || kSomasDoFilho[t].n || kParesDoPai[t].n || kParesDoPis[t].n || kParesDaCofins[t].n ||
            kPorCodigoDoTotal[t].n || kPorCodigoDaParcela[t].n || kTotaisDaFonte[t].n || kTotaisMaisDoPeriodo[t].n ||
            kCreditosDoControle[t].n || kCreditosDoBloco[t].n)
            return true;
        // Totals types M200 and M600 have no per-type list and are found by a scan here.
        for (const TotalDoPeriodo &x : kTotais)
            if (x.total == r) return true;
        for (const Retencao &x : kRetencoes)
            if (x.fonte == r || x.controle == r) return true;
        // The cash-receipt check has no table: F500, F510 and F525 are handled by the switch in
        // linha.
        return r == Reg::RF500 || r == Reg::RF510 || r == Reg::RF525;
    }

    // The family is one static object reused across files, so every accumulator, the kept M200 and
    // M600, and the seen types are reset here.
    void inicia() override {
        for (Acumulado &a : somas_) a = Acumulado{};
        for (Acumulado &a : pares_) a = Acumulado{};
        for (PorCodigo &p : por_codigo_) p.limpa();
        for (Somado &s : totais_) s = Somado{};
        for (PorCodigo &p : disponivel_) p.limpa();
        visto_.fill(false);
        tem_total_.fill(false);
        // Caixa{} clears the sums, the first F525 line and the unreadable flag together.
        caixa_ = Caixa{};
    }

    // Every table lookup is by type, and one line can play several roles, for example M210 as a
    // child of M200 and as the parent of M215.
    void linha(const Linha &l, Contexto &ctx) override {
        const std::size_t t = indice(l.tipo);
        // Recorded for every line this family reads, including F600, 1300 and 1700, which only the
        // retention check needs.
        visto_[t] = true;
        // Opening resets the sums, so the children that follow are counted only for this parent.
        for (uint8_t k : kSomasDoPai[t]) somas_[k].abre();
        // The rows where this type is the child add the line to whichever parent is open.
        for (uint8_t k : kSomasDoFilho[t]) soma_filho(kSomas[k], somas_[k], l);
        for (uint8_t k : kParesDoPai[t]) {
            // Both sides open together, so fecha checks only the PIS/Pasep side's flag.
            pares_[2 * k].abre();
            pares_[2 * k + 1].abre();
        }
        for (uint8_t k : kParesDoPis[t]) soma_detalhe(pares_[2 * k], l, kPares[k].campo_pis);
        for (uint8_t k : kParesDaCofins[t]) soma_detalhe(pares_[2 * k + 1], l, kPares[k].campo_cofins);
        // A type may sit on both sides of different rows; each row's index picks its own
        // PorCodigo.
        for (uint8_t k : kPorCodigoDoTotal[t]) soma_por_codigo(k, true, l);
        for (uint8_t k : kPorCodigoDaParcela[t]) soma_por_codigo(k, false, l);
        // Only source lines are summed here; the totals they are compared with are read in
        // conclui.
        for (uint8_t k : kTotaisDaFonte[t]) soma_do_periodo(k, l, ctx);
        for (uint8_t k : kTotaisMaisDoPeriodo[t]) soma_controle_do_periodo(k, l, ctx);
        for (uint8_t k : kCreditosDoBloco[t]) soma_credito_disponivel(k, l);
        // Each 1100 or 1500 line is compared as soon as it arrives, against the M100 or M500
        // credits summed so far.
        for (uint8_t k : kCreditosDoControle[t]) confere_credito_do_periodo(kCreditos[k], disponivel_[k], l, ctx);
        switch (l.tipo) {
            // The first M200 is copied so conclui can read it after its text is gone.
            case Reg::RM200: guarda_total(0, l); break;
            case Reg::RM600: guarda_total(1, l); break;
            case Reg::RF500:
            // F510 lines are read at the F500 field number VL_REC_CAIXA and summed with F500 into
            // one total.
            case Reg::RF510: soma_caixa(caixa_.recebida, l, c::RF500::VL_REC_CAIXA); break;
            case Reg::RF525:
                // Anchors the finding and marks that F525 exists at all; confere_caixa does
                // nothing without one.
                if (caixa_.primeira == 0) caixa_.primeira = l.numero;
                soma_caixa(caixa_.composta, l, c::RF525::VL_REC);
                soma_caixa(caixa_.detalhada, l, c::RF525::VL_REC_DET);
                break;
            default: break;
        }
    }

    // Called when the parent's children have ended, so every child has been added before the
    // comparison.
    void fecha(const Linha &l, Contexto &ctx) override {
        const std::size_t t = indice(l.tipo);
        for (uint8_t k : kSomasDoPai[t]) {
            // Compares only while open; then closes, so stray children of the same type are
            // ignored until the next parent.
            if (somas_[k].aberto) confere_filhos(kSomas[k], somas_[k], l, ctx);
            somas_[k].aberto = false;
        }
        for (uint8_t k : kParesDoPai[t]) {
            // A pair is compared once per parent; both sides are then closed.
            if (pares_[2 * k].aberto) confere_par(kPares[k], pares_[2 * k], pares_[2 * k + 1], l, ctx);
            pares_[2 * k].aberto = pares_[2 * k + 1].aberto = false;
        }
    }

    // Runs after the whole file, 9999 included, because these comparisons join lines from
    // different blocks.
    void conclui(Contexto &ctx) override {
        for (std::size_t k = 0; k < std::size(kPorCodigo); ++k) confere_por_codigo(kPorCodigo[k], por_codigo_[k], ctx);
        for (std::size_t k = 0; k < std::size(kTotais); ++k) confere_total(kTotais[k], totais_[k], ctx);
        for (const Retencao &r : kRetencoes) confere_retencao(r, ctx);
        confere_caixa(ctx);
    }

private:
    // ---- Parent and children ----

    static void soma_filho(const SomaDosFilhos &s, Acumulado &a, const Linha &l) {
        // A child is ignored unless its parent is open.
        if (!a.aberto) return;  // a child without its parent: the structural checks say so
        // Counted before the filter, so quando sees every child of the type, not only those
        // summed.
        ++a.filhos;
        bool e_32 = false;
        if (s.filtro.campo) {
            // Read through escrito, so the code is trimmed and layout-mapped like the amount.
            const std::string_view codigo = escrito(l, s.filtro.campo);
            // Only rows with a cod32 set keep COD_CONT 32 apart; a 32 line on such a row bypasses
            // the code filter.
            e_32 = s.cod32 != Cod32::Nenhum && codigo == "32";
            // Lines whose code is not in the list are counted in filhos but not summed.
            if (!e_32 && !um_de(codigo, s.filtro.codigos)) return;
        }
        const auto v = parcela_de(l, s.campo_filho, s.casas);
        // A malformed amount marks the row unreadable; the parent's comparison is then skipped at
        // close.
        if (!v) {
            a.ilegivel = true;
            return;
        }
        a.soma_mais(*v, l.numero, e_32);
    }

    // COD_SIT field of each document type that has one; 0 for every other type.
    static int campo_da_situacao(Reg r) {
        switch (r) {
            case Reg::RA100: return c::RA100::COD_SIT;
            case Reg::RC100: return c::RC100::COD_SIT;
            case Reg::RC500: return c::RC500::COD_SIT;
            case Reg::RD100: return c::RD100::COD_SIT;
            case Reg::RD200: return c::RD200::COD_SIT;
            case Reg::RD500: return c::RD500::COD_SIT;
            default: return 0;
        }
    }

    // A type with no COD_SIT counts as regular, so its rows always pass this condition.
    static bool documento_regular(const Linha &pai) {
        const int k = campo_da_situacao(pai.tipo);
        return k == 0 || regular(pai.texto(k));
    }

    // Decided at close, with the children's count and the parent as written.
    static bool se_aplica(const SomaDosFilhos &s, const Acumulado &a, const Linha &pai, const Contexto &ctx) {
        switch (s.quando) {
            case Quando::Sempre: return true;
            case Quando::ComFilhos: return a.filhos > 0;
            case Quando::DocumentoComFilhos: return a.filhos > 0 && documento_regular(pai);
            case Quando::DocumentoRegular: return documento_regular(pai);
            // The cooperative condition reads IND_NAT_PJ from record 0000 as the shared state
            // keeps it.
            case Quando::Cooperativa: return a.filhos > 0 && (ctx.ind_nat_pj == "01" || ctx.ind_nat_pj == "04");
            case Quando::ComM205:
                // M600 rows read their parent with M200 field numbers, which the static_assert
                // keeps equal. Example: with no M205 and VL_CONT_NC_REC 150,00, the row applies
                // and the sum of 0 is reported.
                return a.filhos > 0 || total_de(pai, c::RM200::VL_CONT_NC_REC, 2).value_or(0) > 0 ||
                       total_de(pai, c::RM200::VL_CONT_CUM_REC, 2).value_or(0) > 0;
        }
        // Reached only for a value outside the enumerators, which the switch covers.
        return false;
    }

    // Whether COD_CONT 32 belongs to this total: the guide names it in both totals, and
    // the regime decides; when the company has both regimes (3) either reading passes.
    enum class Inclui : uint8_t { Nao, Sim, Talvez };
    // Example: with COD_INC_TRIB "1", the non-cumulative row takes code 32 and the cumulative row
    // leaves it out; "2" does the reverse.
    static Inclui inclui_32(Cod32 c32, std::string_view cod_inc_trib) {
        if (c32 == Cod32::Nenhum) return Inclui::Nao;
        if (cod_inc_trib == "1") return c32 == Cod32::NaoCumulativo ? Inclui::Sim : Inclui::Nao;
        if (cod_inc_trib == "2") return c32 == Cod32::Cumulativo ? Inclui::Sim : Inclui::Nao;
        // COD_INC_TRIB "3", or any other value, including an empty one, accepts the total with or
        // without code 32.
        return Inclui::Talvez;
    }

    static void confere_filhos(const SomaDosFilhos &s, const Acumulado &a, const Linha &pai, Contexto &ctx) {
        // Rows with desde set do not apply to files of earlier periods.
        if (s.desde != 0 && ctx.periodo < s.desde) return;
        if (a.ilegivel || !se_aplica(s, a, pai, ctx)) return;
        const auto informado = total_de(pai, s.campo_pai, s.casas);
        // An optional total left empty, a malformed total, or one missing from the line skips the
        // row.
        if (!informado) return;
        const Inclui i32 = inclui_32(s.cod32, ctx.cod_inc_trib);
        int64_t com_32 = a.soma;
        // If adding the 32 sum overflows, only the reading without 32 can pass.
        const bool soma_ok = acrescenta(com_32, a.soma_32);
        const bool sem = iguais(*informado, a.soma), com = soma_ok && iguais(*informado, com_32);
        if (i32 == Inclui::Nao ? sem : i32 == Inclui::Sim ? com : (sem || com)) return;
        // Under both regimes the non-cumulative total is shown with COD_CONT 32, as the
        // validator generates it.
        const bool mostra_32 = i32 == Inclui::Sim || (i32 == Inclui::Talvez && s.cod32 == Cod32::NaoCumulativo);
        std::string q;
        // The code list shown has " 32" appended when the 32 reading is the one displayed.
        if (s.filtro.campo) q = qualificacao(s.filtro.nome, std::string(s.filtro.codigos) + (mostra_32 ? " 32" : ""));
        std::string relacionadas;
        a.citadas.junta(relacionadas);
        // The anchor is the parent; the cited child lines become the related lines.
        relata(ctx, Diferenca{s.regra, s.severidade, pai.numero, pai.tipo, pai.tipo, s.nome_pai,
                              campo_citado(s.nome_pai, escrito(pai, s.campo_pai)), s.filho, s.nome_filho, std::move(q),
                              *informado, mostra_32 && soma_ok ? com_32 : a.soma, s.casas, Comparacao::Igual,
                              std::move(relacionadas)});
    }

    // Detail lines have no filter: every child of the type is counted and summed.
    static void soma_detalhe(Acumulado &a, const Linha &l, int campo) {
        if (!a.aberto) return;
        ++a.filhos;
        const auto v = parcela_de(l, campo, 2);
        if (!v) {
            a.ilegivel = true;
            return;
        }
        a.soma_mais(*v, l.numero);
    }

    static void confere_par(const ParDeDetalhes &p, const Acumulado &pis, const Acumulado &cofins, const Linha &pai,
                            Contexto &ctx) {
        // Compared only when both sides have details and read cleanly, and the parent is not a
        // cancelled document.
        if (pis.filhos == 0 || cofins.filhos == 0 || pis.ilegivel || cofins.ilegivel || !documento_regular(pai)) return;
        // PIS/Pasep and COFINS items should sum to the same amount, within one cent.
        if (iguais(pis.soma, cofins.soma)) return;
        std::string relacionadas;
        pis.citadas.junta(relacionadas);
        cofins.citadas.junta(relacionadas);
        // PIS/Pasep is shown as "informado" and COFINS as "calculado".
        std::string campos = "informado=" + formata(pis.soma) + " calculado=" + formata(cofins.soma);
        int64_t d;
        if (!__builtin_sub_overflow(pis.soma, cofins.soma, &d)) campos += " diferenca=" + formata(d);
        const std::string pis_nome = std::string(codigo_de(p.pis)) + ".VL_ITEM";
        const std::string cofins_nome = std::string(codigo_de(p.cofins)) + ".VL_ITEM";
        // Anchored on the parent line, with the PIS/Pasep detail lines listed before the COFINS
        // ones.
        ctx.acha(p.regra, kAdvertencia, pai, std::move(campos),
                 "Soma de «"_cp1252 + pis_nome + "» difere da soma de «"_cp1252 + cofins_nome + "»: PIS/Pasep «"_cp1252 +
                     formata(pis.soma) + "», COFINS «"_cp1252 + formata(cofins.soma) + "»."_cp1252,
                 std::move(relacionadas));
    }

    // ---- Company-wide sums per code ----

    void soma_por_codigo(std::size_t k, bool do_total, const Linha &l) {
        const SomaPorCodigo &s = kPorCodigo[k];
        PorCodigo &p = por_codigo_[k];
        // Amounts are read with 2 places; every row of kPorCodigo holds amounts in cents.
        const auto v = parcela_de(l, do_total ? s.campo_total : s.campo_parcela, 2);
        if (!v) {
            p.ilegivel = true;
            return;
        }
        // A zero amount also sets no first line, so it cannot become an anchor.
        if (*v == 0) return;  // nothing to match: a code with no amount needs no partner
        // The code is read through escrito, so older M210 and M610 lines find COD_CONT at its
        // mapped place.
        p.soma(do_total, escrito(l, do_total ? s.codigo_total : s.codigo_parcela), *v, l.numero);
    }

    // Any unreadable amount silences the whole row, since a sum missing a part would report false
    // differences.
    static void confere_por_codigo(const SomaPorCodigo &s, const PorCodigo &p, Contexto &ctx) {
        if (p.ilegivel) return;
        // Anchored on the first line of the total, or of the sum when the code has no total.
        auto confere = [&](const DoCodigo &d, const std::string &codigo) {
            // A code present on one side only is compared with 0. Example: an M230 of COD_CRED 201
            // for 50,00 with no M100 of 201 is reported on the M230 line.
            if (iguais(d.total, d.parcelas)) return;
            const bool no_total = d.linha_total != 0;
            const int64_t outra = no_total ? d.linha_parcela : d.linha_total;
            relata(ctx, Diferenca{s.regra, s.severidade, no_total ? d.linha_total : d.linha_parcela,
                                  no_total ? s.total : s.parcela, s.total, s.nome_total,
                                  codigo.empty() ? std::string() : campo_citado(s.nome_codigo, codigo), s.parcela,
                                  s.nome_parcela,
                                  codigo.empty() ? std::string(" (todos os códigos)"_cp1252) : qualificacao(s.nome_codigo, codigo),
                                  d.total, d.parcelas, 2, Comparacao::Igual, outra ? std::to_string(outra) : std::string()});
        };
        // When any amount came without its code, per-code sums cannot be trusted, so only the
        // grand totals are compared.
        if (p.sem_codigo) {
            confere(p.todos, {});
            return;
        }
        // Keys are turned back into codes for the finding's text.
        for (const DoCodigo &d : p.codigos) confere(d, codigo_da_chave(d.chave));
    }

    // ---- Totals of the period (M200, M600) ----

    void guarda_total(std::size_t i, const Linha &l) {
        // A second M200 or M600 is not kept or compared.
        if (tem_total_[i]) return;  // one per file; a second one is the structural checks' to report
        // The line's text view does not outlive the call, so the text is copied.
        totais_do_periodo_[i].copia(l);
        tem_total_[i] = true;
    }

    const Linha *total_do_periodo(Reg r) const {
        // Any type other than RM600 reads slot 0, the M200.
        const std::size_t i = r == Reg::RM600 ? 1 : 0;
        return tem_total_[i] ? &totais_do_periodo_[i] : nullptr;
    }

    // The period of a credit control line, against the file's.
    static std::optional<int32_t> periodo_do_credito(const Linha &l) { return mes_ano(l.texto(c::R1100::PER_APU_CRED)); }

    void soma_do_periodo(std::size_t k, const Linha &l, const Contexto &ctx) {
        const TotalDoPeriodo &x = kTotais[k];
        Somado &s = totais_[k];
        // A source line whose code is not in the filter adds nothing and is not cited.
        if (x.filtro.campo && !um_de(l.texto(x.filtro.campo), x.filtro.codigos)) return;
        if (x.origem == Origem::PeriodosAnteriores) {
            const auto per = periodo_do_credito(l);
            // A malformed period cannot be placed before or after the file's, so the row is
            // skipped.
            if (!per) {
                s.ilegivel = true;
                return;
            }
            // Example: in a file of 202403, a credit of 022024 is counted and one of 032024 is
            // not.
            if (*per >= ctx.periodo) return;
        }
        const auto v = parcela_de(l, x.campo_fonte, 2);
        // A malformed amount or an overflow makes the row unreadable rather than leaving a partial
        // sum.
        if (!v || !acrescenta(s.soma, *v)) {
            s.ilegivel = true;
            return;
        }
        // Zero amounts are summed but not cited, so the five cited lines are the ones that matter.
        if (*v != 0) s.citadas.cita(l.numero);
    }

    void soma_controle_do_periodo(std::size_t k, const Linha &l, const Contexto &ctx) {
        // Only the file's own period counts here. A malformed period compares unequal and is
        // skipped without marking the row.
        if (periodo_do_credito(l) != ctx.periodo) return;
        // Reads 1500 lines with the 1100 field number as well.
        const auto v = parcela_de(l, c::R1100::VL_CRED_DESC_EFD, 2);
        if (!v || !acrescenta(totais_[k].do_periodo, *v)) totais_[k].ilegivel = true;
    }

    void confere_total(const TotalDoPeriodo &x, const Somado &s, Contexto &ctx) const {
        const Linha *total = total_do_periodo(x.total);
        // Nothing is compared when the file has no M200 or M600, or when any part failed to read.
        if (!total || s.ilegivel) return;
        const auto informado = total_de(*total, x.campo_total, 2);
        if (!informado) return;
        if (x.comparacao == Comparacao::NaoExcede) {
            if (nao_excede(*informado, s.soma)) return;
        } else {
            // Second accepted value, tried only when the row names a control type and that type
            // gave a non-zero sum. Example: M100 credits of 300,00 and 1100 period credits of
            // 50,00 accept an M200 total of 350,00.
            int64_t mais = s.soma;
            if (iguais(*informado, s.soma) ||
                (x.mais_do_periodo != Reg::Nenhum && s.do_periodo != 0 && acrescenta(mais, s.do_periodo) && iguais(*informado, mais)))
                return;
        }
        std::string q;
        if (x.filtro.campo) q = qualificacao(x.filtro.nome, x.filtro.codigos);
        // Rows of earlier periods have no filter, so this qualification replaces an empty one.
        if (x.origem == Origem::PeriodosAnteriores) q = " de períodos anteriores"_cp1252;
        std::string relacionadas;
        s.citadas.junta(relacionadas);
        // Anchored on the kept total line, with the cited source lines as related lines.
        relata(ctx, Diferenca{x.regra, x.severidade, total->numero, total->tipo, total->tipo, x.nome_total,
                              campo_citado(x.nome_total, total->texto(x.campo_total)), x.fonte, x.nome_fonte, std::move(q), *informado,
                              s.soma, 2, x.comparacao, std::move(relacionadas)});
    }

    void confere_retencao(const Retencao &r, Contexto &ctx) const {
        const Linha *total = total_do_periodo(r.total);
        // Any line of either the source or the control record anywhere in the file cancels the
        // warning.
        if (!total || visto_[indice(r.fonte)] || visto_[indice(r.controle)]) return;
        // M600 is read with M200 field numbers. An optional field left empty gives nothing, which
        // counts as 0 below.
        const auto nc = total_de(*total, c::RM200::VL_RET_NC, 2), cum = total_de(*total, c::RM200::VL_RET_CUM, 2);
        int64_t retido = nc.value_or(0);
        // No warning when nothing was withheld, when the sum is negative, or when the sum
        // overflows.
        if (!acrescenta(retido, cum.value_or(0)) || retido <= 0) return;
        ctx.acha(r.regra, kAdvertencia, *total,
                 campo_citado("VL_RET_NC", total->texto(c::RM200::VL_RET_NC)) + " " +
                     campo_citado("VL_RET_CUM", total->texto(c::RM200::VL_RET_CUM)),
                 "Retenção deduzida em «"_cp1252 + std::string(total->codigo()) + "» («"_cp1252 + formata(retido) +
                     "») sem registro «"_cp1252 + std::string(codigo_de(r.fonte)) + "» nem «"_cp1252 +
                     std::string(codigo_de(r.controle)) + "» no arquivo."_cp1252);
    }

    // ---- Credits of the period (1100, 1500) ----

    void soma_credito_disponivel(std::size_t k, const Linha &l) {
        // Only credits of IND_CRED_ORI 0 count. M500 lines are read with the M100 field numbers.
        if (l.texto(c::RM100::IND_CRED_ORI) != "0") return;
        PorCodigo &p = disponivel_[k];
        const auto v = parcela_de(l, c::RM100::VL_CRED_DISP, 2);
        if (!v) {
            p.ilegivel = true;
            return;
        }
        // Uses only the total side of PorCodigo, and zero amounts still create the code's entry.
        p.soma(true, l.texto(c::RM100::COD_CRED), *v, l.numero);
    }

    // Block M comes before block 1: the credits of the period are all known by now.
    static void confere_credito_do_periodo(const CreditoDoPeriodo &x, const PorCodigo &p, const Linha &l, Contexto &ctx) {
        // Only 1100 or 1500 lines with ORIG_CRED 01 whose credit is of the file's own period are
        // compared.
        if (p.ilegivel || l.texto(c::R1100::ORIG_CRED) != "01" || periodo_do_credito(l) != ctx.periodo) return;
        const auto informado = total_de(l, c::R1100::VL_CRED_APU, 2);
        const std::string_view codigo = l.texto(c::R1100::COD_CRED);
        // A line without a code, or with an unreadable or absent VL_CRED_APU, is not compared.
        if (!informado || codigo.empty()) return;
        const DoCodigo *d = p.acha(chave_de(codigo));
        // A code with no M100 (M500) credit is compared with 0. Example: VL_CRED_APU 1000,00 for a
        // code missing from block M reports a sum of 0,00 with no related line.
        const int64_t disponivel = d ? d->total : 0;
        if (iguais(*informado, disponivel)) return;
        relata(ctx, Diferenca{x.regra, kAdvertencia, l.numero, l.tipo, l.tipo, "VL_CRED_APU",
                              campo_citado("COD_CRED", codigo) + " " + campo_citado("VL_CRED_APU", l.texto(c::R1100::VL_CRED_APU)),
                              x.credito, "VL_CRED_DISP", qualificacao("COD_CRED", codigo) + " e IND_CRED_ORI «0»"_cp1252,
                              *informado, disponivel, 2, Comparacao::Igual,
                              d ? std::to_string(d->linha_total) : std::string()});
    }

    // ---- Revenue received in cash (F500, F510) and its composition (F525) ----

    struct Caixa {
        // F500 and F510 receipts summed into one value, in cents.
        int64_t recebida = 0;   // F500 and F510
        int64_t composta = 0;   // F525.VL_REC
        int64_t detalhada = 0;  // F525.VL_REC_DET
        // Line number of the first F525; 0 means the file has none.
        int64_t primeira = 0;   // the first F525
        // A malformed amount or an overflow in any of the three sums skips the comparison.
        bool ilegivel = false;
    };

    // Every field is summed with empty counting as 0.
    void soma_caixa(int64_t &soma, const Linha &l, int campo) {
        const auto v = parcela_de(l, campo, 2);
        if (!v || !acrescenta(soma, *v)) caixa_.ilegivel = true;
    }

    // Which F525 field adds up to the receipts is not settled: either one passes.
    void confere_caixa(Contexto &ctx) const {
        // Applies only from April 2013 onward, and only when the file has an F525.
        if (caixa_.primeira == 0 || caixa_.ilegivel || !ctx.desde(2013, 4)) return;
        // Passes if either VL_REC or VL_REC_DET matches the receipts within one cent.
        if (iguais(caixa_.composta, caixa_.recebida) || iguais(caixa_.detalhada, caixa_.recebida)) return;
        // Reports VL_REC as "informado"; VL_REC_DET appears only in the message.
        std::string campos = "informado=" + formata(caixa_.composta) + " calculado=" + formata(caixa_.recebida);
        int64_t d;
        if (!__builtin_sub_overflow(caixa_.composta, caixa_.recebida, &d)) campos += " diferenca=" + formata(d);
        // Anchored on the first F525 line, with no related lines.
        ctx.acha("SUM-F500-F525", kAdvertencia, caixa_.primeira, Reg::RF525, std::move(campos),
                 "«F525.VL_REC» difere da soma de «F500.VL_REC_CAIXA» e «F510.VL_REC_CAIXA»: informado «"_cp1252 +
                     formata(caixa_.composta) + "» (VL_REC_DET «"_cp1252 + formata(caixa_.detalhada) + "»), soma «"_cp1252 +
                     formata(caixa_.recebida) + "»."_cp1252);
    }

    // Indexed by the row's position in kSomas, the same index the per-type lists hold.
    std::array<Acumulado, std::size(kSomas)> somas_{};
    // Row k of kPares uses slots 2k and 2k+1.
    std::array<Acumulado, 2 * std::size(kPares)> pares_{};  // PIS/Pasep, then COFINS
    // Indexed by row of kPorCodigo; lives for the whole file.
    std::array<PorCodigo, std::size(kPorCodigo)> por_codigo_{};
    // Indexed by row of kTotais; filled as source lines arrive and compared in conclui.
    std::array<Somado, std::size(kTotais)> totais_{};
    std::array<PorCodigo, std::size(kCreditos)> disponivel_{};  // M100 (M500) VL_CRED_DISP per COD_CRED
    // Copies of the first M200 and M600, since their text views do not outlive linha.
    std::array<Linha, 2> totais_do_periodo_{};                  // M200, M600
    // Tells whether each slot of totais_do_periodo_ holds a line of this file.
    std::array<bool, 2> tem_total_{};
    // Indexed by Reg value; only the types this family reads are ever marked.
    std::array<bool, kTipos> visto_{};
    Caixa caixa_;
};

}  // namespace

// Returns one static instance for the engine's whole run; inicia clears it before each file.
Familia &somas() {
    static Somas f;
    return f;
}

}  // namespace escrivex::conferencia
