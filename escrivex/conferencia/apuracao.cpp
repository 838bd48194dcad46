// Block M recomputed from the documents, as the validator's "Gerar Apurações" does: the
// bases and revenues of M210 and M400 against the revenue lines of blocks A, C, D, F and
// I, the credit bases of M105 against the purchase lines, the credits of M100 that come
// from F150, F205/F210 and F800, and the apportionment of M105 by the revenues of 0111.
// Each rule holds for PIS/Pasep and for its COFINS twin (M610, M800, M500, M505).
//
// Block M is company-wide: every establishment and every date counts. The lines are summed
// as they arrive into small tables keyed by (COD_CONT, rate), by CST, or by (CST, credit
// group), which grow with distinct keys and never with documents; the comparisons run
// once, at the end of the file. Where the validator's reading is not known, the lines
// are summed apart and the file's figure is accepted with or without them.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/windows1252.hpp"
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

// ---- The two contributions --------------------------------------------------------------

enum Tributo : uint8_t { kPis = 0, kCofins = 1 };

// What differs between PIS/Pasep and COFINS in block M: the records and the names.
struct Contribuicao {
    // The block M records of this contribution, in the PIS/Pasep or COFINS form; regra() picks one
    // to build a rule's id, and the findings cite them as the record where the difference lies.
    Reg m210, m211, m400, m100, m105;
    // Compared with a CST 01 line's percentage rate, read with four decimals: 16500 is 1,65, so a
    // PIS line at that rate goes to COD_CONT 01 and one at 6500 (0,65) to 51.
    int64_t aliquota_basica, aliquota_cumulativa;  // 1/10 000 of a percent
    // Name of the M210 rate field in texts; with _QUANT appended it names the per-unit rate.
    const char *aliquota;                           // ALIQ_PIS
    // Names the M210 quantity in findings; base_total and quantidade_total name the M105 totals
    // compared in confere_creditos.
    const char *quantidade;                         // QUANT_BC_PIS
    const char *base_total, *quantidade_total;      // of M105
    // Names of the M105 fields that confere_rateio checks: the NC base, the split base and the
    // cumulative base.
    const char *base_nc, *base_rateada, *base_cumulativa;
    // Field numbers, not names: le_f800 and the F205/F210 cases of linha() read this
    // contribution's credit through them.
    int f205, f210, f800;                           // the credit fields of F205, F210 and F800
    // Field names of F205, F210 and F800, used only in the texts of the 109 and F800 findings.
    const char *nome_f205, *nome_f210, *nome_f800;
};

// clang-format off
constexpr Contribuicao kContribuicoes[] = {
    {Reg::RM210, Reg::RM211, Reg::RM400, Reg::RM100, Reg::RM105, 16500, 6500,
     "ALIQ_PIS", "QUANT_BC_PIS", "VL_BC_PIS_TOT", "QUANT_BC_PIS_TOT", "VL_BC_PIS_NC", "VL_BC_PIS", "VL_BC_PIS_CUM",
     c::RF205::VL_CRED_PIS_DESC, c::RF210::VL_CRED_PIS_UTIL, c::RF800::VL_CRED_PIS,
     "VL_CRED_PIS_DESC", "VL_CRED_PIS_UTIL", "VL_CRED_PIS"},
    {Reg::RM610, Reg::RM611, Reg::RM800, Reg::RM500, Reg::RM505, 76000, 30000,
     "ALIQ_COFINS", "QUANT_BC_COFINS", "VL_BC_COFINS_TOT", "QUANT_BC_COFINS_TOT", "VL_BC_COFINS_NC", "VL_BC_COFINS", "VL_BC_COFINS_CUM",
     c::RF205::VL_CRED_COFINS_DESC, c::RF210::VL_CRED_COFINS_UTIL, c::RF800::VL_CRED_COFINS,
     "VL_CRED_COFINS_DESC", "VL_CRED_COFINS_UTIL", "VL_CRED_COFINS"},
};
// clang-format on

// The twin records share their field numbers, so one set of names serves both.
constexpr bool mesmo(int a, int b) { return a == b; }
// The readers below use only the PIS record's field numbers (c::RM210, c::RM400, c::RM100,
// c::RM105, c::RM211) for both twins; each assertion stops the build if a COFINS record places one
// of those fields elsewhere.
static_assert(mesmo(c::RM210::VL_BC_CONT, c::RM610::VL_BC_CONT) && mesmo(c::RM210::ALIQ_PIS, c::RM610::ALIQ_COFINS) &&
              mesmo(c::RM210::QUANT_BC_PIS, c::RM610::QUANT_BC_COFINS) && mesmo(c::RM210::ALIQ_PIS_QUANT, c::RM610::ALIQ_COFINS_QUANT) &&
              mesmo(c::RM210::VL_REC_BRT, c::RM610::VL_REC_BRT));
static_assert(mesmo(c::RM211::VL_BC_CONT_ANT_EXC_COOP, c::RM611::VL_BC_CONT_ANT_EXC_COOP));
// le_m400 reads CST and VL_TOT_REC of M800 through the M400 numbers.
static_assert(mesmo(c::RM400::CST_PIS, c::RM800::CST_COFINS) && mesmo(c::RM400::VL_TOT_REC, c::RM800::VL_TOT_REC));
// le_m100 reads COD_CRED, IND_CRED_ORI and VL_CRED of M500 through the M100 numbers.
static_assert(mesmo(c::RM100::COD_CRED, c::RM500::COD_CRED) && mesmo(c::RM100::IND_CRED_ORI, c::RM500::IND_CRED_ORI) &&
              mesmo(c::RM100::VL_CRED, c::RM500::VL_CRED));
// confere_rateio and le_m105 read the bases and quantity of an M505 through these same M105
// numbers.
static_assert(mesmo(c::RM105::NAT_BC_CRED, c::RM505::NAT_BC_CRED) && mesmo(c::RM105::CST_PIS, c::RM505::CST_COFINS) &&
              mesmo(c::RM105::VL_BC_PIS_TOT, c::RM505::VL_BC_COFINS_TOT) && mesmo(c::RM105::VL_BC_PIS_CUM, c::RM505::VL_BC_COFINS_CUM) &&
              mesmo(c::RM105::VL_BC_PIS_NC, c::RM505::VL_BC_COFINS_NC) && mesmo(c::RM105::VL_BC_PIS, c::RM505::VL_BC_COFINS) &&
              mesmo(c::RM105::QUANT_BC_PIS_TOT, c::RM505::QUANT_BC_COFINS_TOT));

// Before 2019 M210 and M610 had 13 fields: the rates and the quantity came right after
// VL_BC_CONT.
constexpr int kCamposM210Antigo = 13;
// Used by le_m210 when the line has 13 fields or fewer; COD_CONT, VL_BC_CONT and VL_REC_BRT are
// read at the current numbers in both layouts.
constexpr int kAliquotaAntiga = 5, kQuantidadeAntiga = 6, kAliquotaQuantAntiga = 7;

// ---- The rules ----------------------------------------------------------------------------

// The M record a rule names: its id carries the contribution's record (M210 or M610).
enum class RegistroM : uint8_t { M210, M400, M100, M105 };

// A rule id is prefixo, then the code codigo_de gives for the contribution's record, then sufixo,
// so one row serves PIS/Pasep and COFINS.
struct RegraDoBlocoM {
    const char *prefixo;
    RegistroM registro;
    const char *sufixo;
    // One severity per rule, shared by both contributions.
    Severidade severidade;
};

// Each enumerator indexes kRegras, so the two lists must keep the same order and length.
enum IdRegra : uint8_t {
    kRecBase, kRecQuant, kPreM210, kRecReceitaBruta, kRecM400, kPreM400,
    kRecM105Base, kRecM105Quant, kPreM100, kRec109, kRecF800, kRecF150, kRateio,
};

// clang-format off
constexpr RegraDoBlocoM kRegras[] = {
    // prefixo  registro          sufixo          severidade
    {"REC-",    RegistroM::M210,  "-VL_BC_CONT",  kErro},         // kRecBase
    {"REC-",    RegistroM::M210,  "-QUANT_BC",    kErro},         // kRecQuant
    {"PRE-",    RegistroM::M210,  "-DOCS",        kErro},         // kPreM210
    {"REC-",    RegistroM::M210,  "-VL_REC_BRT",  kAdvertencia},  // kRecReceitaBruta
    {"REC-",    RegistroM::M400,  "-VL_TOT_REC",  kErro},         // kRecM400
    {"PRE-",    RegistroM::M400,  "-DOCS",        kErro},         // kPreM400
    {"REC-",    RegistroM::M105,  "-VL_BC_TOT",   kAdvertencia},  // kRecM105Base
    {"REC-",    RegistroM::M105,  "-QUANT_TOT",   kAdvertencia},  // kRecM105Quant
    {"PRE-",    RegistroM::M100,  "-DOCS",        kErro},         // kPreM100
    {"REC-",    RegistroM::M100,  "-109",         kAdvertencia},  // kRec109
    {"REC-",    RegistroM::M100,  "-F800",        kAdvertencia},  // kRecF800
    {"REC-",    RegistroM::M100,  "-F150",        kAdvertencia},  // kRecF150
    {"ARI-",    RegistroM::M105,  "-RATEIO",      kAdvertencia},  // kRateio
};
// clang-format on

// ---- The documents ------------------------------------------------------------------------

// Why a line's sum is uncertain (the validator's reading is not known): each category is
// summed apart, and the file may hold the sure sum with or without any of them.
enum Categoria : uint8_t {
    // A category indexes Soma::parcelas and is bit c of Soma::presentes; kCerta is always part of
    // a sum, while the five others are tried in every combination by Soma::aceita.
    kCerta = 0,
    kExtemporaneo = 1,  // a document of COD_SIT 01 or 07
    kC800 = 2,          // C810/C820: the CF-e of C800 is not in the validator
    kF100Cst0203 = 3,   // F100 with CST 02 or 03: value or quantity, by a table not held
    kC870NoM400 = 4,    // C870/C880: listed for M210, not for M400
    kDesconto = 5,      // the revenue net of the item's discount (VL_DESC, as a negative amount)
};
// Must equal the number of categories: aceita walks 2^(kCategorias − 1) = 32 masks, and presentes
// is eight bits wide.
constexpr int kCategorias = 6;

// The document whose situation (and direction) decides whether its lines count.
struct Documento {
    // A row's position here is what Faixa::documento stores, so fonte() reaches a document's
    // fields by index.
    Reg registro;
    // Field numbers inside the document line; when one is 0, fonte() skips the COD_SIT test, or
    // leaves IND_OPER or the model empty.
    int cod_sit, ind_oper, cod_mod;  // 0: the document has no such field
};

// clang-format off
constexpr Documento kDocumentos[] = {
    {Reg::RA100, c::RA100::COD_SIT, c::RA100::IND_OPER, 0},
    {Reg::RC100, c::RC100::COD_SIT, c::RC100::IND_OPER, c::RC100::COD_MOD},
    {Reg::RC500, c::RC500::COD_SIT, 0,                  0},
    {Reg::RC800, c::RC800::COD_SIT, 0,                  0},
    {Reg::RD100, c::RD100::COD_SIT, 0,                  0},
    {Reg::RD200, c::RD200::COD_SIT, 0,                  0},
    {Reg::RD500, c::RD500::COD_SIT, 0,                  0},
    {Reg::RF100, 0,                 c::RF100::IND_OPER, 0},  // its own direction
};
// clang-format on

// The direction a line must have to count on a side.
enum class Sentido : uint8_t { Qualquer, Saida, Entrada };
// What C010.IND_ESCRI does to a C record of its establishment.
enum class Escrituracao : uint8_t {
    // Set per row of the source tables and tested by fonte() against C010.IND_ESCRI of the open
    // establishment; with no C010 open nothing is left out.
    Sempre,
    Consolidada,  // left out when IND_ESCRI = 2
    Individual,   // left out when IND_ESCRI = 1
    PorModelo,    // C170: individual under a C100 of model 55, always counted otherwise
};

// A record that feeds M210 and M400 (one row per contribution).
struct FonteDeReceita {
    Reg registro;
    Tributo tributo;
    // Reg::Nenhum gives the type no kDocumentos row, so its lines are summed as kCerta with no
    // COD_SIT test; a type whose rows named different documents would keep only the last one in
    // kFaixas.
    Reg documento;  // Reg::Nenhum: none; the record itself: its own IND_OPER
    // Saida needs the document's IND_OPER 1 or 2, Entrada needs 0, and Qualquer takes any line,
    // with or without a document.
    Sentido sentido;
    Escrituracao escrituracao;
    // kCerta means the document decides (kCerta, or kExtemporaneo for COD_SIT 01/07); any other
    // value overrides it. For example, C870 revenue counts for sure in M210 but only optionally in
    // M400.
    Categoria m210, m400;  // the category of its sums on each side
    // Field numbers in the line itself; rates are read with four decimals, quantities with three,
    // amounts in cents.
    int cst, base, quantidade, aliquota, aliquota_quant, receita, desconto;  // 0: no such field
};

// clang-format off
constexpr FonteDeReceita kFontesDeReceita[] = {
    // registro  tributo  documento   sentido          escrituração               M210    M400    CST, base, quantidade, alíquota, alíquota em reais, receita, desconto
    {Reg::RA170, kPis,    Reg::RA100, Sentido::Saida,  Escrituracao::Sempre,      kCerta, kCerta, c::RA170::CST_PIS, c::RA170::VL_BC_PIS, 0, c::RA170::ALIQ_PIS, 0, c::RA170::VL_ITEM, c::RA170::VL_DESC},
    {Reg::RA170, kCofins, Reg::RA100, Sentido::Saida,  Escrituracao::Sempre,      kCerta, kCerta, c::RA170::CST_COFINS, c::RA170::VL_BC_COFINS, 0, c::RA170::ALIQ_COFINS, 0, c::RA170::VL_ITEM, c::RA170::VL_DESC},
    {Reg::RC170, kPis,    Reg::RC100, Sentido::Saida,  Escrituracao::PorModelo,   kCerta, kCerta, c::RC170::CST_PIS, c::RC170::VL_BC_PIS, c::RC170::QUANT_BC_PIS, c::RC170::ALIQ_PIS, c::RC170::ALIQ_PIS_QUANT, c::RC170::VL_ITEM, c::RC170::VL_DESC},
    {Reg::RC170, kCofins, Reg::RC100, Sentido::Saida,  Escrituracao::PorModelo,   kCerta, kCerta, c::RC170::CST_COFINS, c::RC170::VL_BC_COFINS, c::RC170::QUANT_BC_COFINS, c::RC170::ALIQ_COFINS, c::RC170::ALIQ_COFINS_QUANT, c::RC170::VL_ITEM, c::RC170::VL_DESC},
    {Reg::RC175, kPis,    Reg::RC100, Sentido::Qualquer, Escrituracao::Sempre,    kCerta, kCerta, c::RC175::CST_PIS, c::RC175::VL_BC_PIS, c::RC175::QUANT_BC_PIS, c::RC175::ALIQ_PIS, c::RC175::ALIQ_PIS_QUANT, c::RC175::VL_OPR, c::RC175::VL_DESC},
    {Reg::RC175, kCofins, Reg::RC100, Sentido::Qualquer, Escrituracao::Sempre,    kCerta, kCerta, c::RC175::CST_COFINS, c::RC175::VL_BC_COFINS, c::RC175::QUANT_BC_COFINS, c::RC175::ALIQ_COFINS, c::RC175::ALIQ_COFINS_QUANT, c::RC175::VL_OPR, c::RC175::VL_DESC},
    {Reg::RC181, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Consolidada, kCerta, kCerta, c::RC181::CST_PIS, c::RC181::VL_BC_PIS, c::RC181::QUANT_BC_PIS, c::RC181::ALIQ_PIS, c::RC181::ALIQ_PIS_QUANT, c::RC181::VL_ITEM, c::RC181::VL_DESC},
    {Reg::RC185, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Consolidada, kCerta, kCerta, c::RC185::CST_COFINS, c::RC185::VL_BC_COFINS, c::RC185::QUANT_BC_COFINS, c::RC185::ALIQ_COFINS, c::RC185::ALIQ_COFINS_QUANT, c::RC185::VL_ITEM, c::RC185::VL_DESC},
    {Reg::RC381, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RC381::CST_PIS, c::RC381::VL_BC_PIS, c::RC381::QUANT_BC_PIS, c::RC381::ALIQ_PIS, c::RC381::ALIQ_PIS_QUANT, c::RC381::VL_ITEM, 0},
    {Reg::RC385, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RC385::CST_COFINS, c::RC385::VL_BC_COFINS, c::RC385::QUANT_BC_COFINS, c::RC385::ALIQ_COFINS, c::RC385::ALIQ_COFINS_QUANT, c::RC385::VL_ITEM, 0},
    {Reg::RC481, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Individual, kCerta, kCerta, c::RC481::CST_PIS, c::RC481::VL_BC_PIS, c::RC481::QUANT_BC_PIS, c::RC481::ALIQ_PIS, c::RC481::ALIQ_PIS_QUANT, c::RC481::VL_ITEM, 0},
    {Reg::RC485, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Individual, kCerta, kCerta, c::RC485::CST_COFINS, c::RC485::VL_BC_COFINS, c::RC485::QUANT_BC_COFINS, c::RC485::ALIQ_COFINS, c::RC485::ALIQ_COFINS_QUANT, c::RC485::VL_ITEM, 0},
    {Reg::RC491, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Consolidada, kCerta, kCerta, c::RC491::CST_PIS, c::RC491::VL_BC_PIS, c::RC491::QUANT_BC_PIS, c::RC491::ALIQ_PIS, c::RC491::ALIQ_PIS_QUANT, c::RC491::VL_ITEM, 0},
    {Reg::RC495, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Consolidada, kCerta, kCerta, c::RC495::CST_COFINS, c::RC495::VL_BC_COFINS, c::RC495::QUANT_BC_COFINS, c::RC495::ALIQ_COFINS, c::RC495::ALIQ_COFINS_QUANT, c::RC495::VL_ITEM, 0},
    {Reg::RC601, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RC601::CST_PIS, c::RC601::VL_BC_PIS, 0, c::RC601::ALIQ_PIS, 0, c::RC601::VL_ITEM, 0},
    {Reg::RC605, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RC605::CST_COFINS, c::RC605::VL_BC_COFINS, 0, c::RC605::ALIQ_COFINS, 0, c::RC605::VL_ITEM, 0},
    {Reg::RC810, kPis,    Reg::RC800, Sentido::Qualquer, Escrituracao::Sempre,    kC800,  kC800, c::RC810::CST_PIS, c::RC810::VL_BC_PIS, 0, c::RC810::ALIQ_PIS, 0, c::RC810::VL_ITEM, 0},
    {Reg::RC810, kCofins, Reg::RC800, Sentido::Qualquer, Escrituracao::Sempre,    kC800,  kC800, c::RC810::CST_COFINS, c::RC810::VL_BC_COFINS, 0, c::RC810::ALIQ_COFINS, 0, c::RC810::VL_ITEM, 0},
    {Reg::RC820, kPis,    Reg::RC800, Sentido::Qualquer, Escrituracao::Sempre,    kC800,  kC800, c::RC820::CST_PIS, 0, c::RC820::QUANT_BC_PIS, 0, c::RC820::ALIQ_PIS_QUANT, c::RC820::VL_ITEM, 0},
    {Reg::RC820, kCofins, Reg::RC800, Sentido::Qualquer, Escrituracao::Sempre,    kC800,  kC800, c::RC820::CST_COFINS, 0, c::RC820::QUANT_BC_COFINS, 0, c::RC820::ALIQ_COFINS_QUANT, c::RC820::VL_ITEM, 0},
    {Reg::RC870, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kC870NoM400, c::RC870::CST_PIS, c::RC870::VL_BC_PIS, 0, c::RC870::ALIQ_PIS, 0, c::RC870::VL_ITEM, c::RC870::VL_DESC},
    {Reg::RC870, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kC870NoM400, c::RC870::CST_COFINS, c::RC870::VL_BC_COFINS, 0, c::RC870::ALIQ_COFINS, 0, c::RC870::VL_ITEM, c::RC870::VL_DESC},
    {Reg::RC880, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kC870NoM400, c::RC880::CST_PIS, 0, c::RC880::QUANT_BC_PIS, 0, c::RC880::ALIQ_PIS_QUANT, c::RC880::VL_ITEM, c::RC880::VL_DESC},
    {Reg::RC880, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kC870NoM400, c::RC880::CST_COFINS, 0, c::RC880::QUANT_BC_COFINS, 0, c::RC880::ALIQ_COFINS_QUANT, c::RC880::VL_ITEM, c::RC880::VL_DESC},
    {Reg::RD201, kPis,    Reg::RD200, Sentido::Qualquer, Escrituracao::Sempre,    kCerta, kCerta, c::RD201::CST_PIS, c::RD201::VL_BC_PIS, 0, c::RD201::ALIQ_PIS, 0, c::RD201::VL_ITEM, 0},
    {Reg::RD205, kCofins, Reg::RD200, Sentido::Qualquer, Escrituracao::Sempre,    kCerta, kCerta, c::RD205::CST_COFINS, c::RD205::VL_BC_COFINS, 0, c::RD205::ALIQ_COFINS, 0, c::RD205::VL_ITEM, 0},
    {Reg::RD300, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RD300::CST_PIS, c::RD300::VL_BC_PIS, 0, c::RD300::ALIQ_PIS, 0, c::RD300::VL_DOC, c::RD300::VL_DESC},
    {Reg::RD300, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RD300::CST_COFINS, c::RD300::VL_BC_COFINS, 0, c::RD300::ALIQ_COFINS, 0, c::RD300::VL_DOC, c::RD300::VL_DESC},
    {Reg::RD350, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RD350::CST_PIS, c::RD350::VL_BC_PIS, c::RD350::QUANT_BC_PIS, c::RD350::ALIQ_PIS, c::RD350::ALIQ_PIS_QUANT, c::RD350::VL_BRT, 0},
    {Reg::RD350, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RD350::CST_COFINS, c::RD350::VL_BC_COFINS, c::RD350::QUANT_BC_COFINS, c::RD350::ALIQ_COFINS, c::RD350::ALIQ_COFINS_QUANT, c::RD350::VL_BRT, 0},
    {Reg::RD601, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RD601::CST_PIS, c::RD601::VL_BC_PIS, 0, c::RD601::ALIQ_PIS, 0, c::RD601::VL_ITEM, c::RD601::VL_DESC},
    {Reg::RD605, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RD605::CST_COFINS, c::RD605::VL_BC_COFINS, 0, c::RD605::ALIQ_COFINS, 0, c::RD605::VL_ITEM, c::RD605::VL_DESC},
    {Reg::RF100, kPis,    Reg::RF100, Sentido::Saida,  Escrituracao::Sempre,      kCerta, kCerta, c::RF100::CST_PIS, c::RF100::VL_BC_PIS, 0, c::RF100::ALIQ_PIS, 0, c::RF100::VL_OPER, 0},
    {Reg::RF100, kCofins, Reg::RF100, Sentido::Saida,  Escrituracao::Sempre,      kCerta, kCerta, c::RF100::CST_COFINS, c::RF100::VL_BC_COFINS, 0, c::RF100::ALIQ_COFINS, 0, c::RF100::VL_OPER, 0},
    {Reg::RF200, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RF200::CST_PIS, c::RF200::VL_BC_PIS, 0, c::RF200::ALIQ_PIS, 0, c::RF200::VL_TOT_REC, 0},
    {Reg::RF200, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RF200::CST_COFINS, c::RF200::VL_BC_COFINS, 0, c::RF200::ALIQ_COFINS, 0, c::RF200::VL_TOT_REC, 0},
    {Reg::RF500, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RF500::CST_PIS, c::RF500::VL_BC_PIS, 0, c::RF500::ALIQ_PIS, 0, c::RF500::VL_REC_CAIXA, 0},
    {Reg::RF500, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RF500::CST_COFINS, c::RF500::VL_BC_COFINS, 0, c::RF500::ALIQ_COFINS, 0, c::RF500::VL_REC_CAIXA, 0},
    {Reg::RF510, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RF510::CST_PIS, 0, c::RF510::QUANT_BC_PIS, 0, c::RF510::ALIQ_PIS_QUANT, c::RF510::VL_REC_CAIXA, 0},
    {Reg::RF510, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RF510::CST_COFINS, 0, c::RF510::QUANT_BC_COFINS, 0, c::RF510::ALIQ_COFINS_QUANT, c::RF510::VL_REC_CAIXA, 0},
    {Reg::RF550, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RF550::CST_PIS, c::RF550::VL_BC_PIS, 0, c::RF550::ALIQ_PIS, 0, c::RF550::VL_REC_COMP, 0},
    {Reg::RF550, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RF550::CST_COFINS, c::RF550::VL_BC_COFINS, 0, c::RF550::ALIQ_COFINS, 0, c::RF550::VL_REC_COMP, 0},
    {Reg::RF560, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RF560::CST_PIS, 0, c::RF560::QUANT_BC_PIS, 0, c::RF560::ALIQ_PIS_QUANT, c::RF560::VL_REC_COMP, 0},
    {Reg::RF560, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RF560::CST_COFINS, 0, c::RF560::QUANT_BC_COFINS, 0, c::RF560::ALIQ_COFINS_QUANT, c::RF560::VL_REC_COMP, 0},
    {Reg::RI100, kPis,    Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RI100::CST_PIS_COFINS, c::RI100::VL_BC_PIS, 0, c::RI100::ALIQ_PIS, 0, c::RI100::VL_REC, 0},
    {Reg::RI100, kCofins, Reg::Nenhum, Sentido::Qualquer, Escrituracao::Sempre,   kCerta, kCerta, c::RI100::CST_PIS_COFINS, c::RI100::VL_BC_COFINS, 0, c::RI100::ALIQ_COFINS, 0, c::RI100::VL_REC, 0},
};

// A record that feeds M105 (one row per contribution). Only CST 50–56 and 60–66 with a
// base count; the validator derives NAT_BC_CRED from the CFOP where the line has none,
// so the credits are compared per CST alone.
struct FonteDeCredito {
    // Same layout as FonteDeReceita without the revenue fields; credito() sums base and quantity
    // by CST and contribution, with the document's category.
    Reg registro;
    Tributo tributo;
    Reg documento;
    Sentido sentido;
    Escrituracao escrituracao;
    int cst, base, quantidade;
};

// A170, C170 and F100 have rows in both tables: their revenue rows take outgoing lines, and these
// credit rows take incoming ones (IND_OPER 0).
constexpr FonteDeCredito kFontesDeCredito[] = {
    // registro  tributo  documento    sentido             escrituração   CST, base, quantidade
    {Reg::RA170, kPis,    Reg::RA100,  Sentido::Entrada,   Escrituracao::Sempre, c::RA170::CST_PIS, c::RA170::VL_BC_PIS, 0},
    {Reg::RA170, kCofins, Reg::RA100,  Sentido::Entrada,   Escrituracao::Sempre, c::RA170::CST_COFINS, c::RA170::VL_BC_COFINS, 0},
    {Reg::RC170, kPis,    Reg::RC100,  Sentido::Entrada,   Escrituracao::PorModelo, c::RC170::CST_PIS, c::RC170::VL_BC_PIS, c::RC170::QUANT_BC_PIS},
    {Reg::RC170, kCofins, Reg::RC100,  Sentido::Entrada,   Escrituracao::PorModelo, c::RC170::CST_COFINS, c::RC170::VL_BC_COFINS, c::RC170::QUANT_BC_COFINS},
    {Reg::RC191, kPis,    Reg::Nenhum, Sentido::Qualquer,  Escrituracao::Consolidada, c::RC191::CST_PIS, c::RC191::VL_BC_PIS, c::RC191::QUANT_BC_PIS},
    {Reg::RC195, kCofins, Reg::Nenhum, Sentido::Qualquer,  Escrituracao::Consolidada, c::RC195::CST_COFINS, c::RC195::VL_BC_COFINS, c::RC195::QUANT_BC_COFINS},
    {Reg::RC396, kPis,    Reg::Nenhum, Sentido::Qualquer,  Escrituracao::Sempre, c::RC396::CST_PIS, c::RC396::VL_BC_PIS, 0},
    {Reg::RC396, kCofins, Reg::Nenhum, Sentido::Qualquer,  Escrituracao::Sempre, c::RC396::CST_COFINS, c::RC396::VL_BC_COFINS, 0},
    {Reg::RC501, kPis,    Reg::RC500,  Sentido::Qualquer,  Escrituracao::Sempre, c::RC501::CST_PIS, c::RC501::VL_BC_PIS, 0},
    {Reg::RC505, kCofins, Reg::RC500,  Sentido::Qualquer,  Escrituracao::Sempre, c::RC505::CST_COFINS, c::RC505::VL_BC_COFINS, 0},
    {Reg::RD101, kPis,    Reg::RD100,  Sentido::Qualquer,  Escrituracao::Sempre, c::RD101::CST_PIS, c::RD101::VL_BC_PIS, 0},
    {Reg::RD105, kCofins, Reg::RD100,  Sentido::Qualquer,  Escrituracao::Sempre, c::RD105::CST_COFINS, c::RD105::VL_BC_COFINS, 0},
    {Reg::RD501, kPis,    Reg::RD500,  Sentido::Qualquer,  Escrituracao::Sempre, c::RD501::CST_PIS, c::RD501::VL_BC_PIS, 0},
    {Reg::RD505, kCofins, Reg::RD500,  Sentido::Qualquer,  Escrituracao::Sempre, c::RD505::CST_COFINS, c::RD505::VL_BC_COFINS, 0},
    {Reg::RF100, kPis,    Reg::RF100,  Sentido::Entrada,   Escrituracao::Sempre, c::RF100::CST_PIS, c::RF100::VL_BC_PIS, 0},
    {Reg::RF100, kCofins, Reg::RF100,  Sentido::Entrada,   Escrituracao::Sempre, c::RF100::CST_COFINS, c::RF100::VL_BC_COFINS, 0},
    {Reg::RF120, kPis,    Reg::Nenhum, Sentido::Qualquer,  Escrituracao::Sempre, c::RF120::CST_PIS, c::RF120::VL_BC_PIS, 0},
    {Reg::RF120, kCofins, Reg::Nenhum, Sentido::Qualquer,  Escrituracao::Sempre, c::RF120::CST_COFINS, c::RF120::VL_BC_COFINS, 0},
    {Reg::RF130, kPis,    Reg::Nenhum, Sentido::Qualquer,  Escrituracao::Sempre, c::RF130::CST_PIS, c::RF130::VL_BC_PIS, 0},
    {Reg::RF130, kCofins, Reg::Nenhum, Sentido::Qualquer,  Escrituracao::Sempre, c::RF130::CST_COFINS, c::RF130::VL_BC_COFINS, 0},
    {Reg::RF150, kPis,    Reg::Nenhum, Sentido::Qualquer,  Escrituracao::Sempre, c::RF150::CST_PIS, c::RF150::VL_BC_MEN_EST, 0},
    {Reg::RF150, kCofins, Reg::Nenhum, Sentido::Qualquer,  Escrituracao::Sempre, c::RF150::CST_COFINS, c::RF150::VL_BC_MEN_EST, 0},
};
// clang-format on


// Per type, the rows of the tables that read it (rows of one type are adjacent).
struct Faixa {
    // receita and credito are the first row of the type in each table, n_receita and n_credito
    // their counts (0 when the type feeds none), documento an index into kDocumentos or 0xFF for
    // none.
    uint8_t receita = 0, n_receita = 0, credito = 0, n_credito = 0, documento = 0xFF;
};

// Built at compile time from the two tables; a type's first row is recorded while its count is
// still 0, which gives a correct range only because faixas_contiguas proves that a type's rows are
// adjacent. The uint8_t indices fit only while each table stays under 256 rows.
constexpr std::array<Faixa, kUltimoRegistro + 1> kFaixas = [] {
    std::array<Faixa, kUltimoRegistro + 1> f{};
    auto documento = [](Reg d) -> uint8_t {
        for (std::size_t i = 0; i < std::size(kDocumentos); ++i)
            if (kDocumentos[i].registro == d) return static_cast<uint8_t>(i);
        return 0xFF;
    };
    // Revenue rows first, then credit rows, each pass recording where a type starts and how many
    // rows it has.
    for (std::size_t i = 0; i < std::size(kFontesDeReceita); ++i) {
        Faixa &x = f[static_cast<std::size_t>(kFontesDeReceita[i].registro)];
        if (x.n_receita++ == 0) x.receita = static_cast<uint8_t>(i);
        // Overwritten by every row of the type, in both tables, so all of them must name the same
        // document: A170, C170 and F100 appear in both and agree.
        x.documento = documento(kFontesDeReceita[i].documento);
    }
    for (std::size_t i = 0; i < std::size(kFontesDeCredito); ++i) {
        Faixa &x = f[static_cast<std::size_t>(kFontesDeCredito[i].registro)];
        if (x.n_credito++ == 0) x.credito = static_cast<uint8_t>(i);
        x.documento = documento(kFontesDeCredito[i].documento);
    }
    return f;
}();

// Fails when a row's type occurs in some row before its predecessor while the predecessor is of
// another type, that is, when the type comes back after a gap; quadratic, but evaluated only by
// the compiler.
constexpr bool faixas_contiguas() {
    for (std::size_t i = 1; i < std::size(kFontesDeReceita); ++i)
        for (std::size_t j = 0; j + 1 < i; ++j)
            if (kFontesDeReceita[j].registro == kFontesDeReceita[i].registro &&
                kFontesDeReceita[i - 1].registro != kFontesDeReceita[i].registro)
                return false;
    for (std::size_t i = 1; i < std::size(kFontesDeCredito); ++i)
        for (std::size_t j = 0; j + 1 < i; ++j)
            if (kFontesDeCredito[j].registro == kFontesDeCredito[i].registro &&
                kFontesDeCredito[i - 1].registro != kFontesDeCredito[i].registro)
                return false;
    return true;
}
// Broken adjacency would make kFaixas cover the wrong rows, so the build stops instead.
static_assert(faixas_contiguas(), "the rows of one type must be adjacent");

// ---- Where a revenue line goes ------------------------------------------------------------

// COD_CONT never recomputed from the documents (the validator does not check them).
constexpr bool recalculado(int cod_cont) {
    // True for 01–04, 31, 32 and 51–54; le_m210 drops M210 lines of any other COD_CONT, and
    // receita() creates groups only under these codes.
    switch (cod_cont) {
        case 1: case 2: case 3: case 4: case 31: case 32: case 51: case 52: case 53: case 54: return true;
        default: return false;
    }
}
// The base is compared for every recomputed code except 03 and 53; the quantity for 03, 53 and 32,
// and confere_m210 also requires the key's rate to be in reais.
constexpr bool compara_base(int cod_cont) { return recalculado(cod_cont) && cod_cont != 3 && cod_cont != 53; }
constexpr bool compara_quantidade(int cod_cont) { return cod_cont == 3 || cod_cont == 53 || cod_cont == 32; }

// The credit groups of M100 (100, 200, 300) that each credit CST links (by its last
// digit: 50 and 60 link group 100 alone, 56 and 66 all three).
constexpr uint8_t kGruposDoCst[7] = {0b001, 0b010, 0b100, 0b011, 0b101, 0b110, 0b111};
// Size of creditos_, m105_ and m105_f150_ per contribution: seven CSTs in each of the two ranges.
// In kGruposDoCst, bit j is group (j + 1) × 100: CST 53 takes 0b011 (groups 100 and 200), and CST
// 64 takes 0b101 (groups 100 and 300).
constexpr int kCstsDeCredito = 14;  // 50–56, 60–66

int indice_de_credito(int cst) {
    // 50–56 map to 0–6 and 60–66 to 7–13 (62 → 9); -1 for any other CST tells callers to skip the
    // line.
    if (cst >= 50 && cst <= 56) return cst - 50;
    if (cst >= 60 && cst <= 66) return cst - 60 + 7;
    return -1;
}
// Inverse of indice_de_credito for 0–13: 0 → 50, 7 → 60, 13 → 66.
int cst_de_credito(int indice) { return indice < 7 ? 50 + indice : 60 + indice - 7; }

// A two-digit code as a number; -1 when it is not one.
int dois_digitos(std::string_view t) {
    // Exactly two ASCII digits: "05" gives 5, while "5", "5 " or "-5" give -1, which each caller's
    // range test then rejects.
    if (t.size() != 2 || t[0] < '0' || t[0] > '9' || t[1] < '0' || t[1] > '9') return -1;
    return (t[0] - '0') * 10 + (t[1] - '0');
}
int tres_digitos(std::string_view t) {
    // Exactly three digits, so "109" gives 109 and "09" gives -1.
    if (t.size() != 3) return -1;
    int v = 0;
    for (char ch : t) {
        if (ch < '0' || ch > '9') return -1;
        // At most 999, so the sum cannot overflow.
        v = v * 10 + (ch - '0');
    }
    return v;
}

// A number of a field in units of 10^-casas, 0 when absent, empty or malformed (the field
// checks report those).
int64_t numero(const Linha &l, int k, int casas) {
    // An empty field is 0 before decimal_de is tried, and a malformed one is 0 too, so it adds
    // nothing to a sum and never stops a comparison.
    if (l.vazio(k)) return 0;
    return l.decimal_de(k, casas).value_or(0);
}
// Amounts with two decimals, kept as cents; most comparisons below allow ±1 of this unit.
int64_t centavos(const Linha &l, int k) { return numero(l, k, 2); }

// Rates beyond this are not rates: such a line is left to the field checks.
constexpr int64_t kMaiorAliquota = int64_t{1} << 40;

// The key of an M210 group: COD_CONT, whether the rate is in reais, the rate.
int64_t chave_de(Tributo t, int cod_cont, bool em_reais, int64_t aliquota) {
    // Bit 0 is the contribution, bit 1 the rate in reais, bits 2–8 COD_CONT (4 × 54 + 3 = 219 <
    // 512), and the rate sits above them. COFINS, COD_CONT 01, rate 76000 gives 76000 × 512 + 4 +
    // 1 = 38 912 005. kMaiorAliquota keeps the product within 2^49, and keys stay distinct for
    // negative rates too.
    return aliquota * 512 + cod_cont * 4 + (em_reais ? 2 : 0) + t;
}

// ---- Sums ------------------------------------------------------------------------------------

constexpr int kLinhasCitadas = 20;

// The source lines of a group, for `relacionadas`: the first ones and their count.
struct Fontes {
    // The l.numero of a group's first 20 source lines, and primeiro, the type of its first line,
    // which PRE findings cite together with linhas[0].
    std::array<int64_t, kLinhasCitadas> linhas{};
    int64_t total = 0;
    Reg primeiro = Reg::Nenhum;

    void junta(const Linha &l) {
        if (total == 0) primeiro = l.tipo;
        // Lines past the 20th are only counted.
        if (total < kLinhasCitadas) linhas[static_cast<std::size_t>(total)] = l.numero;
        ++total;
    }
    std::string texto() const {
        std::string s;
        // 23 lines give the first 20 numbers, separated by spaces, then " (+3)".
        for (int64_t i = 0; i < std::min<int64_t>(total, kLinhasCitadas); ++i) {
            if (!s.empty()) s += ' ';
            s += std::to_string(linhas[static_cast<std::size_t>(i)]);
        }
        if (total > kLinhasCitadas) s += " (+" + std::to_string(total - kLinhasCitadas) + ")";
        return s;
    }
};

// One amount summed per category; a sum that overflows is no longer compared.
struct Soma {
    std::array<int64_t, kCategorias> parcelas{};
    uint8_t presentes = 0;  // bit c: category c had a line
    bool estouro = false;

    void junta(Categoria c, int64_t v) {
        presentes = static_cast<uint8_t>(presentes | (1U << c));
        // The overflow flag is sticky; once set, aceita accepts any figure, so an overflowed sum
        // never causes a finding.
        estouro |= __builtin_add_overflow(parcelas[c], v, &parcelas[c]);
    }
    // The sure sum alone, which findings cite as the documents' or calculated figure.
    int64_t certa() const { return parcelas[kCerta]; }

    // Whether `informado` is the sure sum alone or with some of the uncertain categories,
    // within the tolerance (and up to `folga` above it).
    bool aceita(int64_t informado, int64_t tolerancia, int64_t folga = 0) const {
        // m runs over the 32 subsets of categories 1–5 (bit c − 1 for category c); subsets naming
        // a category with no line are skipped. The sure sum plus the chosen parts is s, and the
        // figure passes when −tolerancia ≤ informado − s ≤ tolerancia + folga. With a sure sum of
        // 100 000 and a kDesconto part of −5 000, the figure 95 000 fails for m = 0 and passes for
        // m = 16.
        if (estouro) return true;
        for (unsigned m = 0; m < (1U << (kCategorias - 1)); ++m) {
            // (m << 1) lines the mask bits up with presentes, where category c is bit c.
            if ((m << 1) & ~static_cast<unsigned>(presentes)) continue;
            int64_t s = parcelas[kCerta];
            bool cabe = true;
            for (int c = 1; c < kCategorias; ++c)
                if (m & (1U << (c - 1))) cabe = cabe && !__builtin_add_overflow(s, parcelas[static_cast<std::size_t>(c)], &s);
            int64_t d;
            // d − tolerancia ≤ folga means d ≤ tolerancia + folga, so folga widens the range only
            // upward.
            if (cabe && !__builtin_sub_overflow(informado, s, &d) && d >= -tolerancia && d - tolerancia <= folga) return true;
        }
        return false;
    }
};

struct GrupoM210 {
    // chave comes from chave_de and is the only field searched; the others are kept for the texts
    // of PRE findings.
    int64_t chave = 0;
    Tributo tributo = kPis;
    int cod_cont = 0;
    // The CST of the line that created the group; later lines of the same key do not change it.
    int cst = 0;
    bool em_reais = false;
    int64_t aliquota = 0;
    bool incomparavel = false;  // holds a line the validator may place elsewhere
    // Each of the three sums one field of the same source lines, under the same categories.
    Soma base, quantidade, receita;
    Fontes fontes;
};

struct GrupoM400 {
    // Indexed by CST in m400_; holds the M400 side of each revenue line, under its own category.
    Soma receita;
    Fontes fontes;
};

// One per contribution and credit CST index: the whole document base of that CST, whatever credit
// group the M105 lines put it in.
struct GrupoCredito {
    Soma base, quantidade;  // only kCerta and kExtemporaneo
    int64_t f150 = 0;       // of which F150.VL_BC_MEN_EST
    bool estouro_f150 = false;
    Fontes fontes;
};

// The lines of block M, as read.
struct LinhaM210 {
    Tributo tributo;
    // 0 until confere_m210 computes it, after COD_CONT 52/53 may have become 02/03.
    int64_t chave;
    int cod_cont;  // after joining 02/52 and 03/53 where the regime allows both
    // COD_CONT as written, kept for the texts, since cod_cont may be rewritten.
    int cod_escrito;
    bool em_reais;
    int64_t aliquota;
    int64_t numero;
    int64_t receita, base, quantidade;
    // linha_coop stays 0 when no M211 follows; le_m211 fills these at most once per M210.
    int64_t base_coop = 0, linha_coop = 0;  // of its M211
};

// An amount of block M summed over the lines of one key.
struct Informado {
    // Used for M400 per CST, for M105 per CST and group, and for M100 code 109; linha 0 means no
    // block M line of that key was read, which decides between a REC and a PRE finding.
    int64_t valor = 0, quantidade = 0;
    int64_t linha = 0;  // the first line of the key
    // Set when either valor or quantidade overflows; the comparisons then skip the key.
    bool estouro = false;
};

struct CelulaF150 {
    // Sums VL_BC_*_TOT of the M105 lines with NAT_BC_CRED 18 under an M100 whose COD_CRED ends in
    // 04, per CST and group.
    int64_t base = 0;
    int64_t linha_m100 = 0;  // the M100 (x04) of its first M105 with NAT_BC_CRED 18
    bool estouro = false;
};

// A credit summed per COD_CRED (M100 of transferred credits, F800).
struct CreditoPorCodigo {
    // Kept in a vector searched linearly by cod_cred; linha is the first line of the code, where
    // an F800 finding is placed.
    int cod_cred;
    int64_t valor, linha;
    bool estouro;
};

// ---- Texts -----------------------------------------------------------------------------------

// A rate as the guide writes it: "1,65", "7,60", "0,864".
std::string aliquota_texto(int64_t a) {
    // formata with four decimals, then trailing zeros dropped while at least two decimals remain:
    // "1,6500" → "1,65", "0,8640" → "0,864".
    std::string s = formata(a, 4);
    while (s.size() > 2 && s.back() == '0' && s[s.size() - 3] != ',') s.pop_back();
    return s;
}

// Two digits, with a leading zero below 10: 5 → "05".
std::string dois(int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); }

std::string valores(int64_t informado, int64_t calculado, int casas) {
    // Quoted fields for the finding; the difference is left out when informado − calculado
    // overflows.
    std::string s = campo_citado("informado", formata(informado, casas)) + " " + campo_citado("calculado", formata(calculado, casas));
    int64_t d;
    if (!__builtin_sub_overflow(informado, calculado, &d)) s += " " + campo_citado("diferenca", formata(d, casas));
    return s;
}

// a × b / d rounded half up, for non-negative operands, without a wider integer type:
// the product of two large amounts does not fit in 64 bits.
std::optional<int64_t> multiplica_divide(int64_t a, int64_t b, int64_t d) {
    // Negative operands and a non-positive divisor give nothing, as does a quotient beyond
    // INT64_MAX. For example, 10 × 3 / 4 is 7 remainder 2, and 2 ≥ 4 − 2 rounds it up to 8.
    if (a < 0 || b < 0 || d <= 0) return std::nullopt;
    const auto ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b), ud = static_cast<uint64_t>(d);
    // Each operand is split into 32-bit halves, so every partial product fits in 64 bits.
    const uint64_t a0 = ua & 0xFFFFFFFFU, a1 = ua >> 32, b0 = ub & 0xFFFFFFFFU, b1 = ub >> 32;
    const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // meio collects bits 32–63 of the product from three terms; at most 3 × (2^32 − 1), it cannot
    // overflow, and its carry above bit 31 goes to alto.
    const uint64_t meio = (p00 >> 32) + (p01 & 0xFFFFFFFFU) + (p10 & 0xFFFFFFFFU);
    const uint64_t baixo = (p00 & 0xFFFFFFFFU) | (meio << 32);
    const uint64_t alto = p11 + (p01 >> 32) + (p10 >> 32) + (meio >> 32);
    // The 128-bit product alto:baixo divided by d exceeds 64 bits exactly when alto ≥ d; below
    // that, the remainder starts under d.
    if (alto >= ud) return std::nullopt;  // the quotient does not fit
    uint64_t q = 0, r = alto;
    // Restoring long division over the 64 bits of baixo; r < d before each shift, so 2r + 1 may
    // need bit 64, which transborda keeps.
    for (int i = 63; i >= 0; --i) {
        const bool transborda = (r >> 63) != 0;
        r = (r << 1) | ((baixo >> i) & 1U);
        q <<= 1;
        if (transborda || r >= ud) {
            r -= ud;
            q |= 1U;
        }
    }
    // Rounds half up: 2r ≥ d, written as r ≥ d − r so that it cannot overflow.
    if (r >= ud - r) ++q;
    // A quotient of 2^63 or more cannot be an int64_t.
    if (q > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(q);
}

// ---- The family --------------------------------------------------------------------------------

class Apuracao final : public Familia {
public:
    // Claims every type with a row in either source table, plus 0111, F205, F210, F800 and the
    // block M records of both contributions.
    bool le(Reg r) const override {
        const Faixa &f = kFaixas[static_cast<std::size_t>(r)];
        if (f.n_receita || f.n_credito) return true;
        switch (r) {
            case Reg::R0111:
            case Reg::RF205: case Reg::RF210: case Reg::RF800:
            case Reg::RM100: case Reg::RM105: case Reg::RM210: case Reg::RM211: case Reg::RM400:
            case Reg::RM500: case Reg::RM505: case Reg::RM610: case Reg::RM611: case Reg::RM800: return true;
            default: return false;
        }
    }

    // Restores every sum, table and flag to its default by assigning a fresh object; otherwise the
    // single instance from apuracao() keeps its state across uses.
    void inicia() override { *this = Apuracao(); }

    void linha(const Linha &l, Contexto &ctx) override {
        const Faixa &f = kFaixas[static_cast<std::size_t>(l.tipo)];
        // Types in the source tables go to fonte() and end there, so such a type never reaches the
        // switch.
        if (f.n_receita || f.n_credito) return fonte(f, l, ctx);
        switch (l.tipo) {
            case Reg::R0111: le_0111(l); break;
            case Reg::RF205:
                // The credit fields of F205 and F210 go into one total per contribution, compared
                // at the end with M100 COD_CRED 109.
                for (Tributo t : {kPis, kCofins}) soma(f205_f210_[t], centavos(l, kContribuicoes[t].f205), estouro_f205_[t]);
                break;
            case Reg::RF210:
                for (Tributo t : {kPis, kCofins}) soma(f205_f210_[t], centavos(l, kContribuicoes[t].f210), estouro_f205_[t]);
                break;
            case Reg::RF800: le_f800(l); break;
            case Reg::RM210: le_m210(l, kPis); break;
            case Reg::RM610: le_m210(l, kCofins); break;
            case Reg::RM211: le_m211(l, ctx, kPis); break;
            case Reg::RM611: le_m211(l, ctx, kCofins); break;
            case Reg::RM400: le_m400(l, kPis); break;
            case Reg::RM800: le_m400(l, kCofins); break;
            case Reg::RM100: le_m100(l, kPis); break;
            case Reg::RM500: le_m100(l, kCofins); break;
            case Reg::RM105: le_m105(l, ctx, kPis); break;
            case Reg::RM505: le_m105(l, ctx, kCofins); break;
            default: break;
        }
    }

    // All comparisons wait for the end, when every document and block M line has been summed; each
    // runs for PIS/Pasep and then for COFINS.
    void conclui(Contexto &ctx) override {
        for (Tributo t : {kPis, kCofins}) {
            confere_m210(t, ctx);
            confere_m400(t, ctx);
            confere_creditos(t, ctx);
        }
    }

private:
    // Adds v; on overflow the total wraps and estouro stays set.
    static void soma(int64_t &total, int64_t v, bool &estouro) { estouro |= __builtin_add_overflow(total, v, &total); }

    static std::string regra(IdRegra id, Tributo t) {
        const RegraDoBlocoM &r = kRegras[id];
        const Contribuicao &k = kContribuicoes[t];
        // Starts as the M210 record only so that it is initialised; every RegistroM case replaces
        // it.
        Reg registro = k.m210;
        switch (r.registro) {
            case RegistroM::M210: registro = k.m210; break;
            case RegistroM::M400: registro = k.m400; break;
            case RegistroM::M100: registro = k.m100; break;
            case RegistroM::M105: registro = k.m105; break;
        }
        return std::string(r.prefixo) + std::string(codigo_de(registro)) + r.sufixo;
    }

    // ---- The documents' lines ----

    // Whether the line's document lets it count, and on which side.
    void fonte(const Faixa &f, const Linha &l, Contexto &ctx) {
        Categoria categoria = kCerta;
        std::string_view oper, modelo;
        // For types with a document, the line counts only while that document is open and regular,
        // and it takes its direction, model and category from that document.
        if (f.documento != 0xFF) {
            const Documento &d = kDocumentos[f.documento];
            // F100 is its own document (its kDocumentos row names itself); every other type looks
            // up the currently open document of the row's type.
            const Linha *doc = d.registro == l.tipo ? &l : ctx.aberto(d.registro);
            if (!doc) return;  // a line without its document: the structure checks report it
            if (d.cod_sit) {
                const std::string_view sit = doc->texto(d.cod_sit);
                // A document that regular() rejects drops every row of the line; 01 and 07 pass,
                // but they make the sums optional as kExtemporaneo.
                if (!regular(sit)) return;
                if (sit == "01" || sit == "07") categoria = kExtemporaneo;
            }
            // Types without IND_OPER leave oper empty, which only rows with Sentido::Qualquer
            // accept.
            if (d.ind_oper) oper = doc->texto(d.ind_oper);
            if (d.cod_mod) modelo = doc->texto(d.cod_mod);
        }
        std::string_view ind_escri;
        // IND_ESCRI is read only when the open establishment line is a C010; elsewhere it stays
        // empty, and neither Consolidada nor Individual drops a line.
        if (const Linha *e = ctx.estabelecimento(); e && e->tipo == Reg::RC010) ind_escri = e->texto(c::RC010::IND_ESCRI);

        // A C170 under an outgoing C100 (IND_OPER 1 or 2) feeds the revenue rows, and one under an
        // incoming C100 (0) feeds the credit rows; under a C100 of model 55 it counts as
        // Individual and drops out when IND_ESCRI is 1.
        auto conta = [&](Sentido s, Escrituracao e) {
            if (s == Sentido::Saida && oper != "1" && oper != "2") return false;
            if (s == Sentido::Entrada && oper != "0") return false;
            if (e == Escrituracao::PorModelo) e = modelo == "55" ? Escrituracao::Individual : Escrituracao::Sempre;
            if (e == Escrituracao::Consolidada && ind_escri == "2") return false;
            if (e == Escrituracao::Individual && ind_escri == "1") return false;
            return true;
        };
        // Each row is tested and summed on its own, so a line can feed the PIS row and not the
        // COFINS one.
        for (int i = f.receita; i < f.receita + f.n_receita; ++i) {
            const FonteDeReceita &r = kFontesDeReceita[i];
            if (conta(r.sentido, r.escrituracao)) receita(r, l, ctx, categoria);
        }
        for (int i = f.credito; i < f.credito + f.n_credito; ++i) {
            const FonteDeCredito &r = kFontesDeCredito[i];
            if (conta(r.sentido, r.escrituracao)) credito(r, l, categoria);
        }
    }

    // Linear search of the groups, tried first against the group of the previous call. The
    // returned reference lasts only until the next call that adds a group, since emplace_back may
    // move the vector.
    GrupoM210 &grupo(Tributo t, int cod_cont, bool em_reais, int64_t aliquota, int cst) {
        const int64_t chave = chave_de(t, cod_cont, em_reais, aliquota);
        if (ultimo_ < grupos_.size() && grupos_[ultimo_].chave == chave) return grupos_[ultimo_];
        for (std::size_t i = 0; i < grupos_.size(); ++i)
            if (grupos_[i].chave == chave) return grupos_[ultimo_ = i];
        GrupoM210 &g = grupos_.emplace_back();
        g.chave = chave;
        g.tributo = t;
        g.cod_cont = cod_cont;
        g.cst = cst;
        g.em_reais = em_reais;
        g.aliquota = aliquota;
        // The new group becomes the cached one.
        ultimo_ = grupos_.size() - 1;
        return g;
    }

    // Null when no document line produced the key; confere_m210 then compares with an empty group.
    const GrupoM210 *acha_grupo(int64_t chave) const {
        for (const GrupoM210 &g : grupos_)
            if (g.chave == chave) return &g;
        return nullptr;
    }

    // The COD_CONT of CST 02 and 03: by the regime, or 02/03 standing for both where the
    // regime is mixed (the generation table gives 02/03 only, 52/53 are accepted too).
    static int cod_diferenciado(const Contexto &ctx, int cod) { return ctx.cod_inc_trib == "2" ? cod + 50 : cod; }
    // COD_INC_TRIB 2 puts CST 02/03 in 52/53, and any other regime keeps 02/03; junta_02_52 covers
    // the regimes other than 1 and 2, where confere_m210 folds the M210's 52/53 into 02/03 to meet
    // these groups.
    static bool junta_02_52(const Contexto &ctx) { return ctx.cod_inc_trib != "1" && ctx.cod_inc_trib != "2"; }

    void receita(const FonteDeReceita &f, const Linha &l, const Contexto &ctx, Categoria documento) {
        const int cst = dois_digitos(l.texto(f.cst));
        // A CST outside 01–09 counts nowhere, except that CST 49 revenue of the PIS rows is summed
        // as the allowance for PIS VL_REC_BRT.
        if (cst < 1 || cst > 9) {
            if (cst == 49 && f.tributo == kPis) soma(receita_49_, centavos(l, f.receita), estouro_49_);
            return;
        }
        const Tributo t = f.tributo;
        // Both rows of a type read the same revenue field.
        if (l.numero != receita_da_linha_) {
            receita_da_linha_ = l.numero;
            receita_ = centavos(l, f.receita);
            desconto_ = centavos(l, f.desconto);
        }
        const int64_t rec = receita_;
        // Whether the gross revenue is taken before or after the item's discount is not
        // stated: either is accepted.
        auto junta_receita = [&](Soma &soma, Categoria c) {
            soma.junta(c, rec);
            // Only a positive discount adds a part; a zero or negative VL_DESC leaves the revenue
            // alone.
            if (desconto_ > 0) soma.junta(kDesconto, -desconto_);
        };
        // CSTs 04 and 06–09 feed M400 by CST; 01, 02, 03 and 05 continue to M210.
        if (cst != 1 && cst != 2 && cst != 3 && cst != 5) {
            GrupoM400 &g = m400_[t][static_cast<std::size_t>(cst)];
            // A fixed category in the row (C870/C880 on the M400 side) replaces the document's;
            // otherwise the document's category is used.
            junta_receita(g.receita, f.m400 != kCerta ? f.m400 : documento);
            // The line is cited among the group's sources, whatever its category.
            g.fontes.junta(l);
            return;
        }
        const int64_t base = centavos(l, f.base), quant = numero(l, f.quantidade, 3);
        const int64_t aliq = numero(l, f.aliquota, 4), aliq_q = numero(l, f.aliquota_quant, 4);
        // A rate beyond kMaiorAliquota leaves the line out of M210 entirely, which keeps chave_de
        // within range.
        if (aliq < -kMaiorAliquota || aliq > kMaiorAliquota || aliq_q < -kMaiorAliquota || aliq_q > kMaiorAliquota) return;

        const Categoria categoria = f.m210 != kCerta ? f.m210 : documento;
        const Contribuicao &k = kContribuicoes[t];
        auto junta = [&](GrupoM210 &g, Categoria c, int64_t b, int64_t q) {
            // Base, quantity and revenue of a line go into their three sums under the same
            // category, and aceita judges each sum on its own.
            g.base.junta(c, b);
            g.quantidade.junta(c, q);
            junta_receita(g.receita, c);
            g.fontes.junta(l);
        };
        // A positive per-unit rate makes the line's key the rate in reais; a zero or negative one
        // falls back to the percentage rate.
        const bool em_reais = aliq_q > 0;
        switch (cst) {
            case 1: {
                const bool f200 = l.tipo == Reg::RF200;
                // The basic rate maps to 01 and the cumulative rate to 51, each plus 3 for F200:
                // PIS at 16500 from F200 goes to 04, and at 6500 from C170 to 51.
                if (!em_reais && (aliq == k.aliquota_basica || aliq == k.aliquota_cumulativa)) {
                    junta(grupo(t, (aliq == k.aliquota_basica ? 1 : 51) + (f200 ? 3 : 0), false, aliq, cst), categoria, base, quant);
                    return;
                }
                // Another rate has no COD_CONT: the groups it might be put in are not compared.
                const int64_t a = em_reais ? aliq_q : aliq;
                grupo(t, f200 ? 4 : 1, em_reais, a, cst).incomparavel = true;
                grupo(t, f200 ? 54 : 51, em_reais, a, cst).incomparavel = true;
                return;
            }
            case 2:
            case 3: {
                const int cod = cod_diferenciado(ctx, cst);
                // For F100 with CST 02/03, the base field is also read with three decimals as a
                // quantity and summed in the group of the same key in reais; both readings go in
                // kF100Cst0203, so M210 may hold either.
                if (l.tipo == Reg::RF100) {
                    // The base may be a value or a quantity: either reading is accepted.
                    const int64_t como_quantidade = numero(l, f.base, 3);
                    // CST 02 also sums the base as a value in the percentage group; for CST 03
                    // that group is marked incomparavel instead.
                    if (cst == 2) junta(grupo(t, cod, false, aliq, cst), kF100Cst0203, base, 0);
                    else grupo(t, cod, false, aliq, cst).incomparavel = true;
                    junta(grupo(t, cod, true, aliq, cst), kF100Cst0203, 0, como_quantidade);
                    return;
                }
                if (cst == 3 && !em_reais) {
                    // "03*": a percentage rate, where the guide disputes which base it fills.
                    grupo(t, cod, false, aliq, cst).incomparavel = true;
                    return;
                }
                // CST 02, and CST 03 with a rate in reais: summed under the key of whichever rate
                // applies.
                junta(grupo(t, cod, em_reais, em_reais ? aliq_q : aliq, cst), categoria, base, quant);
                return;
            }
            case 5: {
                // A zero percentage rate adds nothing. With a base or quantity, it suspends every
                // comparison and PRE finding for COD_CONT 31/32; with revenue alone, it suspends
                // only the VL_REC_BRT comparison.
                if (!em_reais && aliq == 0) {
                    // Before PVA 2.0.5 such a line went to M400, since then to M210: the groups
                    // of COD_CONT 31 and 32 are not compared where it carries a base.
                    if (base != 0 || quant != 0) cst05_sem_aliquota_[t] = true;
                    else if (rec != 0) receita_05_sem_aliquota_[t] = true;
                    return;
                }
                // The cumulative percentage rate goes to 31; any other rate, including one in
                // reais, goes to 32.
                const int cod = !em_reais && aliq == k.aliquota_cumulativa ? 31 : 32;
                junta(grupo(t, cod, em_reais, em_reais ? aliq_q : aliq, cst), categoria, base, quant);
                return;
            }
            default: return;
        }
    }

    void credito(const FonteDeCredito &f, const Linha &l, Categoria documento) {
        const int i = indice_de_credito(dois_digitos(l.texto(f.cst)));
        if (i < 0) return;
        const int64_t base = centavos(l, f.base), quant = numero(l, f.quantidade, 3);
        // Lines with neither a positive base nor a positive quantity add nothing and do not mark a
        // category present.
        if (base <= 0 && quant <= 0) return;
        GrupoCredito &g = creditos_[f.tributo][static_cast<std::size_t>(i)];
        g.base.junta(documento, base);
        g.quantidade.junta(documento, quant);
        g.fontes.junta(l);
        // F150's base is also kept apart for the F150 comparison with M105 NAT_BC_CRED 18.
        if (l.tipo == Reg::RF150) soma(g.f150, base, g.estouro_f150);
    }

    // ---- Block 0 and F ----

    void le_0111(const Linha &l) {
        // A later 0111 overwrites an earlier one. confere_rateio uses whatever has been read when
        // each M105 arrives, so an M105 before any 0111 is not checked.
        tem_0111_ = true;
        // The three revenues line up with credit groups 100, 200 and 300 for confere_rateio.
        receitas_0111_ = {centavos(l, c::R0111::REC_BRU_NCUM_TRIB_MI), centavos(l, c::R0111::REC_BRU_NCUM_NT_MI),
                          centavos(l, c::R0111::REC_BRU_NCUM_EXP)};
        // Used only for the cumulative share under COD_INC_TRIB 3.
        receita_cumulativa_ = centavos(l, c::R0111::REC_BRU_CUM);
        receita_total_ = centavos(l, c::R0111::REC_BRU_TOTAL);
    }

    void le_f800(const Linha &l) {
        // Codes that are not exactly three digits are skipped; each contribution sums its own
        // credit field per code, keeping the first line of each code.
        const int cod = tres_digitos(l.texto(c::RF800::COD_CRED));
        if (cod < 0) return;
        for (Tributo t : {kPis, kCofins}) {
            auto it = std::find_if(f800_[t].begin(), f800_[t].end(), [&](const CreditoPorCodigo &x) { return x.cod_cred == cod; });
            // A new code starts at 0, with this line as its first.
            if (it == f800_[t].end()) it = f800_[t].insert(f800_[t].end(), CreditoPorCodigo{cod, 0, l.numero, false});
            soma(it->valor, centavos(l, kContribuicoes[t].f800), it->estouro);
        }
    }

    // ---- Block M ----

    void le_m210(const Linha &l, Tributo t) {
        // The layout is judged by the field count; the line is kept as read, and keying and
        // summing wait for confere_m210.
        const bool antigo = l.quantos() <= kCamposM210Antigo;
        const int k_aliq = antigo ? kAliquotaAntiga : c::RM210::ALIQ_PIS;
        const int k_quant = antigo ? kQuantidadeAntiga : c::RM210::QUANT_BC_PIS;
        const int k_aliq_q = antigo ? kAliquotaQuantAntiga : c::RM210::ALIQ_PIS_QUANT;
        const int cod = dois_digitos(l.texto(c::RM210::COD_CONT));
        if (!recalculado(cod)) return;
        // A positive per-unit rate makes the key the rate in reais; otherwise the key uses the
        // percentage rate, as in receita().
        const int64_t aliq_q = numero(l, k_aliq_q, 4);
        const bool em_reais = aliq_q > 0;
        const int64_t aliq = em_reais ? aliq_q : numero(l, k_aliq, 4);
        // Rates beyond kMaiorAliquota drop the line, as in receita(), so chave_de stays in range.
        if (aliq < -kMaiorAliquota || aliq > kMaiorAliquota) return;
        m210_cru_.push_back(LinhaM210{t, 0, cod, cod, em_reais, aliq, l.numero, centavos(l, c::RM210::VL_REC_BRT),
                                      centavos(l, c::RM210::VL_BC_CONT), numero(l, k_quant, 3)});
    }

    // A cooperative's M210 base is compared through its M211 (before the exclusions).
    void le_m211(const Linha &l, const Contexto &ctx, Tributo t) {
        const Linha *pai = ctx.aberto(kContribuicoes[t].m210);
        // Attaches only to the last stored M210, and only if it is the open M210 of the same
        // contribution with no M211 yet; an M211 under a dropped M210, or a second M211, is
        // ignored.
        if (!pai || m210_cru_.empty() || m210_cru_.back().numero != pai->numero || m210_cru_.back().linha_coop) return;
        m210_cru_.back().base_coop = centavos(l, c::RM211::VL_BC_CONT_ANT_EXC_COOP);
        m210_cru_.back().linha_coop = l.numero;
    }

    void le_m400(const Linha &l, Tributo t) {
        const int cst = dois_digitos(l.texto(c::RM400::CST_PIS));
        // CSTs 00–09 are summed; confere_m400 looks only at 04 and 06–09.
        if (cst < 0 || cst > 9) return;
        auto &m = m400_informado_[t][static_cast<std::size_t>(cst)];
        soma(m.valor, centavos(l, c::RM400::VL_TOT_REC), m.estouro);
        // linha keeps the first M400 of the CST, where a REC finding is placed; its being non-zero
        // is what tells confere_m400 that an M400 exists.
        if (!m.linha) m.linha = l.numero;
    }

    void le_m100(const Linha &l, Tributo t) {
        const int cod = tres_digitos(l.texto(c::RM100::COD_CRED));
        if (cod < 0) return;
        const int64_t vl_cred = centavos(l, c::RM100::VL_CRED);
        // A line can feed both sums: COD_CRED 109 is compared with F205 + F210, and IND_CRED_ORI 1
        // per code with F800.
        if (cod == 109) {
            soma(m100_109_[t].valor, vl_cred, m100_109_[t].estouro);
            if (!m100_109_[t].linha) m100_109_[t].linha = l.numero;
        }
        if (l.texto(c::RM100::IND_CRED_ORI) == "1") {
            auto &v = m100_transferidos_[t];
            auto it = std::find_if(v.begin(), v.end(), [&](const CreditoPorCodigo &x) { return x.cod_cred == cod; });
            if (it == v.end()) it = v.insert(v.end(), CreditoPorCodigo{cod, 0, l.numero, false});
            soma(it->valor, vl_cred, it->estouro);
        }
    }

    void le_m105(const Linha &l, Contexto &ctx, Tributo t) {
        const Linha *m100 = ctx.aberto(kContribuicoes[t].m100);
        // An M105 with no open M100 is ignored here.
        if (!m100) return;
        const int cod_cred = tres_digitos(m100->texto(c::RM100::COD_CRED));
        // The hundreds digit picks the credit group: 101 → 0, 204 → 1, 308 → 2. Codes below 100 or
        // from 400 up, and CSTs outside the credit ranges, are dropped.
        const int g = cod_cred / 100 - 1;
        const int cst = dois_digitos(l.texto(c::RM105::CST_PIS));
        const int i = indice_de_credito(cst);
        if (cod_cred < 0 || g < 0 || g > 2 || i < 0) return;  // the code checks report these
        Informado &m = m105_[t][static_cast<std::size_t>(i)][static_cast<std::size_t>(g)];
        const int64_t base = centavos(l, c::RM105::VL_BC_PIS_TOT);
        // Base and quantity share one overflow flag.
        soma(m.valor, base, m.estouro);
        soma(m.quantidade, numero(l, c::RM105::QUANT_BC_PIS_TOT, 3), m.estouro);
        if (!m.linha) m.linha = l.numero;
        // Only COD_CRED x04 with NAT_BC_CRED 18 feeds the F150 cell, whose finding is placed at
        // the first such M100.
        if (cod_cred % 100 == 4 && l.texto(c::RM105::NAT_BC_CRED) == "18") {
            CelulaF150 &f = m105_f150_[t][static_cast<std::size_t>(i)][static_cast<std::size_t>(g)];
            soma(f.base, base, f.estouro);
            if (!f.linha_m100) f.linha_m100 = m100->numero;
        }
        // The apportionment check runs per line, as it arrives, not in conclui.
        confere_rateio(l, ctx, t, cst, g);
    }

    // ARI-M105-RATEIO: with apportionment (IND_APRO_CRED = 2), the base of a CST that links
    // several credit groups is split among them by the revenues of 0111.
    void confere_rateio(const Linha &l, Contexto &ctx, Tributo t, int cst, int g) {
        // Runs only with a 0111 read, IND_APRO_CRED 2 and a CST ending in 3–6, the digits that
        // link more than one group in kGruposDoCst.
        if (!tem_0111_ || ctx.ind_apro_cred != "2" || cst % 10 < 3 || cst % 10 > 6) return;
        const uint8_t grupos = kGruposDoCst[cst % 10];
        if (!(grupos & (1U << g))) return;  // a group the CST does not link: COD-M105-GRUPO
        const Contribuicao &k = kContribuicoes[t];
        constexpr int64_t kTolerancia = 2;
        int64_t total = 0;
        bool estouro = false;
        for (int j = 0; j < 3; ++j)
            if (grupos & (1U << j)) soma(total, receitas_0111_[static_cast<std::size_t>(j)], estouro);
        // Expected VL_BC_PIS = VL_BC_PIS_NC × revenue of group g ÷ revenues of the linked groups,
        // rounded half up, within kTolerancia. For CST 56, NC 100 000, revenues 60 000/30 000/10
        // 000 and group 200, that is 100 000 × 30 000 ÷ 100 000 = 30 000.
        const auto nc = l.valor(c::RM105::VL_BC_PIS_NC), rateada = l.valor(c::RM105::VL_BC_PIS);
        // Missing fields, or a zero, negative or overflowed revenue total, skip the first check;
        // multiplica_divide also returns nothing for negative amounts.
        if (nc && rateada && total > 0 && !estouro) {
            const auto calculado = multiplica_divide(*nc, receitas_0111_[static_cast<std::size_t>(g)], total);
            if (calculado && (*rateada > *calculado + kTolerancia || *rateada < *calculado - kTolerancia))
                acha_rateio(l, ctx, t, k.base_rateada, std::string(k.base_nc) + " × rateio do grupo "_cp1252 + std::to_string((g + 1) * 100),
                            *rateada, *calculado);
        }
        // The cumulative share is checked only when COD_INC_TRIB is 3 and REC_BRU_TOTAL is
        // positive, whether or not the first check ran.
        if (ctx.cod_inc_trib != "3" || receita_total_ <= 0) return;
        const auto tot = l.valor(c::RM105::VL_BC_PIS_TOT), cum = l.valor(c::RM105::VL_BC_PIS_CUM);
        if (!tot || !cum) return;
        // Expected VL_BC_PIS_CUM = VL_BC_PIS_TOT × REC_BRU_CUM ÷ REC_BRU_TOTAL, rounded half up.
        const auto calculado = multiplica_divide(*tot, receita_cumulativa_, receita_total_);
        if (calculado && (*cum > *calculado + kTolerancia || *cum < *calculado - kTolerancia))
            acha_rateio(l, ctx, t, k.base_cumulativa, std::string(k.base_total) + " × REC_BRU_CUM / REC_BRU_TOTAL"_cp1252, *cum, *calculado);
    }

    static void acha_rateio(const Linha &l, Contexto &ctx, Tributo t, const char *campo, const std::string &formula,
                            int64_t informado, int64_t calculado) {
        // The finding sits at the M105 line itself, under the contribution's RATEIO rule id.
        ctx.acha(regra(kRateio, t), kRegras[kRateio].severidade, l, valores(informado, calculado, 2),
                  "«"_cp1252 + std::string(campo) + "» difere de «"_cp1252 + formula + "» (registro 0111): informado «"_cp1252 +
                      formata(informado) + "», calculado «"_cp1252 + formata(calculado) + "»."_cp1252);
    }

    // ---- The comparisons ----

    // The M210 lines of one key, summed (two only where the key is repeated, or 02 and 52
    // under a mixed regime).
    struct ChaveM210 {
        // Points into m210_cru_, which confere_m210 does not resize while chaves is in use.
        const LinhaM210 *primeira;
        int64_t receita = 0, base = 0, quantidade = 0, base_coop = 0;
        // coop_completo turns false once any line of the key lacks its M211.
        bool coop_completo = true, estouro = false;
    };

    void confere_m210(Tributo t, Contexto &ctx) {
        const Contribuicao &k = kContribuicoes[t];
        const bool junta = junta_02_52(ctx);
        const bool cooperativa = ctx.ind_nat_pj == "01" || ctx.ind_nat_pj == "04";
        // One entry per distinct key among this contribution's M210 lines.
        std::vector<ChaveM210> chaves;
        for (LinhaM210 &m : m210_cru_) {
            if (m.tributo != t) continue;
            // Under a mixed regime, the M210's 52/53 become 02/03, the codes receita() gives CST
            // 02/03 there; cod_escrito keeps the written one.
            if (junta && (m.cod_cont == 52 || m.cod_cont == 53)) m.cod_cont -= 50;
            m.chave = chave_de(t, m.cod_cont, m.em_reais, m.aliquota);
            // Lines of one key are summed into one entry, found by linear search; the first line
            // is the one cited.
            auto it = std::find_if(chaves.begin(), chaves.end(), [&](const ChaveM210 &c) { return c.primeira->chave == m.chave; });
            if (it == chaves.end()) it = chaves.insert(chaves.end(), ChaveM210{&m});
            soma(it->receita, m.receita, it->estouro);
            soma(it->base, m.base, it->estouro);
            soma(it->quantidade, m.quantidade, it->estouro);
            soma(it->base_coop, m.base_coop, it->estouro);
            it->coop_completo = it->coop_completo && m.linha_coop != 0;
        }
        // A key with no document lines compares against this empty group, so a figure beyond ±1
        // cent is reported.
        static const GrupoM210 kVazio{};
        for (const ChaveM210 &c : chaves) {
            const LinhaM210 &m = *c.primeira;
            const GrupoM210 *achado = acha_grupo(m.chave);
            const GrupoM210 &g = achado ? *achado : kVazio;
            // COD_CONT 31 and 32 are the codes receita() gives CST 05.
            const bool cod_05 = m.cod_cont == 31 || m.cod_cont == 32;
            // Skipped: keys marked incomparavel, keys whose M210 sums overflowed, and COD_CONT
            // 31/32 while a zero-rate CST 05 line carried a base.
            if (g.incomparavel || c.estouro || (cod_05 && cst05_sem_aliquota_[t])) continue;
            const std::string onde = "(COD_CONT «"_cp1252 + dois(m.cod_escrito) + (m.em_reais ? "», alíquota em reais «"_cp1252 : "», alíquota «"_cp1252) +
                                     aliquota_texto(m.aliquota) + "»)"_cp1252;
            const std::string chave_citada = campo_citado("COD_CONT", dois(m.cod_escrito)) + " " +
                                             campo_citado(m.em_reais ? std::string(k.aliquota) + "_QUANT" : std::string(k.aliquota), formata(m.aliquota, 4));
            const std::string m210(codigo_de(k.m210));
            // A cooperative without its M211 is reported by PRE-M210-M211: nothing to compare.
            if (compara_base(m.cod_cont) && (!cooperativa || c.coop_completo)) {
                // Cooperatives compare the M211 figure and cite the M211 line.
                const bool pela_m211 = cooperativa;
                const int64_t informado = pela_m211 ? c.base_coop : c.base;
                if (!g.base.aceita(informado, 1)) {
                    const std::string campo = pela_m211 ? std::string(codigo_de(k.m211)) + ".VL_BC_CONT_ANT_EXC_COOP" : m210 + ".VL_BC_CONT";
                    ctx.acha(regra(kRecBase, t), kRegras[kRecBase].severidade, pela_m211 ? m.linha_coop : m.numero,
                             pela_m211 ? k.m211 : k.m210, chave_citada + " " + valores(informado, g.base.certa(), 2),
                             "«"_cp1252 + campo + "» "_cp1252 + onde + " difere da base dos documentos: informado «"_cp1252 + formata(informado) +
                                 "», documentos «"_cp1252 + formata(g.base.certa()) + "»."_cp1252,
                             g.fontes.texto());
                }
            }
            // The quantity is compared only for keys in reais with COD_CONT 03, 53 or 32.
            if (m.em_reais && compara_quantidade(m.cod_cont) && !g.quantidade.aceita(c.quantidade, 1))
                ctx.acha(regra(kRecQuant, t), kRegras[kRecQuant].severidade, m.numero, k.m210,
                         chave_citada + " " + valores(c.quantidade, g.quantidade.certa(), 3),
                         "«"_cp1252 + m210 + "." + k.quantidade + "» "_cp1252 + onde + " difere da quantidade dos documentos: informado «"_cp1252 +
                             formata(c.quantidade, 3) + "», documentos «"_cp1252 + formata(g.quantidade.certa(), 3) + "»."_cp1252,
                         g.fontes.texto());
            // The PIS text counts CST 49 in the gross revenue too; the COFINS text does not.
            const int64_t folga = t == kPis && !estouro_49_ ? receita_49_ : 0;
            // Skipped for COD_CONT 31/32 when a zero-rate CST 05 line had only revenue, and for
            // PIS when the CST 49 sum overflowed.
            if (!(cod_05 && receita_05_sem_aliquota_[t]) && !(t == kPis && estouro_49_) && !g.receita.aceita(c.receita, 1, folga))
                ctx.acha(regra(kRecReceitaBruta, t), kRegras[kRecReceitaBruta].severidade, m.numero, k.m210,
                         chave_citada + " " + valores(c.receita, g.receita.certa(), 2),
                         "«"_cp1252 + m210 + ".VL_REC_BRT» "_cp1252 + onde + " difere da receita dos documentos: informado «"_cp1252 +
                             formata(c.receita) + "», documentos «"_cp1252 + formata(g.receita.certa()) + "»."_cp1252,
                         g.fontes.texto());
        }
        // A group the documents fill with no M210 line of its key.
        for (const GrupoM210 &g : grupos_) {
            // Reports groups with a sure base or quantity and no M210 key, unless marked
            // incomparavel or overflowed; a group filled only by optional categories has a zero
            // sure sum and is not reported.
            if (g.tributo != t || g.incomparavel || g.base.estouro || g.quantidade.estouro) continue;
            if ((g.cod_cont == 31 || g.cod_cont == 32) && cst05_sem_aliquota_[t]) continue;
            if (g.base.certa() <= 0 && g.quantidade.certa() <= 0) continue;
            if (std::any_of(chaves.begin(), chaves.end(), [&](const ChaveM210 &c) { return c.primeira->chave == g.chave; })) continue;
            // Under a mixed regime the text names both 02 and 52 (or 03 and 53), since the M210
            // may use either.
            const bool ambos = junta && (g.cod_cont == 2 || g.cod_cont == 3);
            const std::string cod = "«"_cp1252 + dois(g.cod_cont) + (ambos ? "» ou «"_cp1252 + dois(g.cod_cont + 50) : std::string()) + "»"_cp1252;
            // The finding is placed at the group's first source line and cites that line's record
            // type.
            ctx.acha(regra(kPreM210, t), kRegras[kPreM210].severidade, g.fontes.linhas[0], g.fontes.primeiro,
                     campo_citado("CST", dois(g.cst)) + " " + campo_citado(g.em_reais ? std::string(k.aliquota) + "_QUANT" : std::string(k.aliquota), formata(g.aliquota, 4)),
                     "Receita com CST «"_cp1252 + dois(g.cst) + "» nos documentos sem registro «"_cp1252 + std::string(codigo_de(k.m210)) +
                         "» correspondente (COD_CONT "_cp1252 + cod + (g.em_reais ? ", alíquota em reais «"_cp1252 : ", alíquota «"_cp1252) +
                         aliquota_texto(g.aliquota) + "»)."_cp1252,
                     g.fontes.texto());
        }
    }

    void confere_m400(Tributo t, Contexto &ctx) {
        const Contribuicao &k = kContribuicoes[t];
        const std::string m400(codigo_de(k.m400));
        // CSTs 04 and 06–09: with an M400, the sums are compared within 1 cent; without one, a
        // positive sure revenue gives a PRE finding.
        for (int cst : {4, 6, 7, 8, 9}) {
            const GrupoM400 &g = m400_[t][static_cast<std::size_t>(cst)];
            const Informado &m = m400_informado_[t][static_cast<std::size_t>(cst)];
            if (m.linha) {
                // Overflowed M400 sums, and figures within tolerance, pass silently.
                if (m.estouro || g.receita.aceita(m.valor, 1)) continue;
                ctx.acha(regra(kRecM400, t), kRegras[kRecM400].severidade, m.linha, k.m400,
                         campo_citado("CST", dois(cst)) + " " + valores(m.valor, g.receita.certa(), 2),
                         "«"_cp1252 + m400 + ".VL_TOT_REC» (CST «"_cp1252 + dois(cst) + "») difere da receita dos documentos: informado «"_cp1252 +
                             formata(m.valor) + "», documentos «"_cp1252 + formata(g.receita.certa()) + "»."_cp1252,
                         g.fontes.texto());
            } else if (!g.receita.estouro && g.receita.certa() > 0) {
                ctx.acha(regra(kPreM400, t), kRegras[kPreM400].severidade, g.fontes.linhas[0], g.fontes.primeiro, campo_citado("CST", dois(cst)),
                         "Receita com CST «"_cp1252 + dois(cst) + "» nos documentos sem registro «"_cp1252 + m400 + "» correspondente."_cp1252,
                         g.fontes.texto());
            }
        }
    }

    void confere_creditos(Tributo t, Contexto &ctx) {
        const Contribuicao &k = kContribuicoes[t];
        const std::string m105(codigo_de(k.m105)), m100(codigo_de(k.m100));
        // One pass per credit CST index, 50–56 then 60–66.
        for (int i = 0; i < kCstsDeCredito; ++i) {
            const GrupoCredito &g = creditos_[t][static_cast<std::size_t>(i)];
            const int cst = cst_de_credito(i);
            const uint8_t grupos = kGruposDoCst[cst % 10];
            bool algum_m105 = false;
            // Whether any credit group holds an M105 of this CST, with the group read from the
            // M100 above it.
            for (int j = 0; j < 3; ++j) algum_m105 = algum_m105 || m105_[t][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].linha;
            if (!algum_m105) {
                // With no M105 at all, a positive sure base or quantity is reported unless
                // COD_INC_TRIB is 2, and no group is compared.
                if (ctx.cod_inc_trib != "2" && !g.base.estouro && (g.base.certa() > 0 || g.quantidade.certa() > 0))
                    ctx.acha(regra(kPreM100, t), kRegras[kPreM100].severidade, g.fontes.linhas[0], g.fontes.primeiro,
                             campo_citado("CST", dois(cst)),
                             "Crédito com CST «"_cp1252 + dois(cst) + "» nos documentos sem registro «"_cp1252 + m105 + "» correspondente."_cp1252,
                             g.fontes.texto());
                continue;
            }
            for (int j = 0; j < 3; ++j) {
                if (!(grupos & (1U << j))) continue;
                const Informado &m = m105_[t][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                const std::string onde = "(CST «"_cp1252 + dois(cst) + "», crédito do grupo «"_cp1252 + std::to_string((j + 1) * 100) + "»)"_cp1252;
                // Each linked group's summed VL_BC_*_TOT is compared with the whole document base
                // of the CST, not a share of it, within 1 cent and the optional categories.
                if (m.linha && !m.estouro && !g.base.aceita(m.valor, 1))
                    ctx.acha(regra(kRecM105Base, t), kRegras[kRecM105Base].severidade, m.linha, k.m105,
                             campo_citado("CST", dois(cst)) + " " + valores(m.valor, g.base.certa(), 2),
                             "«"_cp1252 + m105 + "." + k.base_total + "» "_cp1252 + onde + " difere da base dos documentos: informado «"_cp1252 +
                                 formata(m.valor) + "», documentos «"_cp1252 + formata(g.base.certa()) + "»."_cp1252,
                             g.fontes.texto());
                if (m.linha && !m.estouro && !g.quantidade.aceita(m.quantidade, 1))
                    ctx.acha(regra(kRecM105Quant, t), kRegras[kRecM105Quant].severidade, m.linha, k.m105,
                             campo_citado("CST", dois(cst)) + " " + valores(m.quantidade, g.quantidade.certa(), 3),
                             "«"_cp1252 + m105 + "." + k.quantidade_total + "» "_cp1252 + onde + " difere da quantidade dos documentos: informado «"_cp1252 +
                                 formata(m.quantidade, 3) + "», documentos «"_cp1252 + formata(g.quantidade.certa(), 3) + "»."_cp1252,
                             g.fontes.texto());
                const CelulaF150 &f = m105_f150_[t][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                // F150: the M105 base of x04 with NAT_BC_CRED 18 against the F150 bases of the
                // CST, ±1 cent, with no optional parts.
                if (f.linha_m100 && !f.estouro && !g.estouro_f150 && (f.base > g.f150 + 1 || f.base < g.f150 - 1))
                    ctx.acha(regra(kRecF150, t), kRegras[kRecF150].severidade, f.linha_m100, k.m100,
                             campo_citado("CST", dois(cst)) + " " + valores(f.base, g.f150, 2),
                             "«"_cp1252 + m105 + "." + k.base_total + "» (NAT_BC_CRED «18», CST «"_cp1252 + dois(cst) + "», COD_CRED «"_cp1252 +
                                 std::to_string((j + 1) * 100 + 4) +
                                 "») difere da soma de «F150.VL_BC_MEN_EST»: informado «"_cp1252 + formata(f.base) + "», soma «"_cp1252 +
                                 formata(g.f150) + "»."_cp1252);
            }
        }
        const Informado &c109 = m100_109_[t];
        // COD_CRED 109 against F205 + F210 of the contribution, ±1 cent; without an M100 109
        // nothing is reported.
        if (c109.linha && !c109.estouro && !estouro_f205_[t] &&
            (c109.valor > f205_f210_[t] + 1 || c109.valor < f205_f210_[t] - 1))
            ctx.acha(regra(kRec109, t), kRegras[kRec109].severidade, c109.linha, k.m100,
                     campo_citado("COD_CRED", "109") + " " + valores(c109.valor, f205_f210_[t], 2),
                     "«"_cp1252 + m100 + ".VL_CRED» (COD_CRED «109») difere da soma de «F205."_cp1252 + k.nome_f205 + "» e «F210."_cp1252 +
                         k.nome_f210 + "»: informado «"_cp1252 + formata(c109.valor) + "», soma «"_cp1252 + formata(f205_f210_[t]) + "»."_cp1252);
        // Each transferred M100 code is compared with F800 of the same code, or with 0 when there
        // is none; F800 codes with no M100 are not reported.
        for (const CreditoPorCodigo &m : m100_transferidos_[t]) {
            const auto f = std::find_if(f800_[t].begin(), f800_[t].end(), [&](const CreditoPorCodigo &x) { return x.cod_cred == m.cod_cred; });
            // Overflow on either side skips the code.
            if (m.estouro || (f != f800_[t].end() && f->estouro)) continue;
            const int64_t soma_f800 = f == f800_[t].end() ? 0 : f->valor;
            if (m.valor <= soma_f800 + 1 && m.valor >= soma_f800 - 1) continue;
            const std::string cod = std::to_string(m.cod_cred);
            ctx.acha(regra(kRecF800, t), kRegras[kRecF800].severidade, m.linha, k.m100,
                     campo_citado("COD_CRED", cod) + " " + campo_citado("IND_CRED_ORI", "1") + " " + valores(m.valor, soma_f800, 2),
                     "«"_cp1252 + m100 + ".VL_CRED» (COD_CRED «"_cp1252 + cod + "», IND_CRED_ORI «1») difere da soma de «F800."_cp1252 +
                         k.nome_f800 + "»: informado «"_cp1252 + formata(m.valor) + "», soma «"_cp1252 + formata(soma_f800) + "»."_cp1252);
        }
    }

    // The documents' sums.
    int64_t receita_da_linha_ = 0, receita_ = 0, desconto_ = 0;
    std::vector<GrupoM210> grupos_;
    std::size_t ultimo_ = 0;  // the group of the last line: the next line is most often in it
    // Indexed [contribution][CST 0–9]; receita() fills 04 and 06–09.
    std::array<std::array<GrupoM400, 10>, 2> m400_{};
    // Indexed [contribution][indice_de_credito].
    std::array<std::array<GrupoCredito, kCstsDeCredito>, 2> creditos_{};
    // Per contribution, set by zero-rate CST 05 lines and kept until inicia.
    std::array<bool, 2> cst05_sem_aliquota_{}, receita_05_sem_aliquota_{};
    // Summed from PIS rows only; serves as folga for PIS VL_REC_BRT.
    int64_t receita_49_ = 0;
    bool estouro_49_ = false;
    std::array<int64_t, 2> f205_f210_{};
    std::array<bool, 2> estouro_f205_{};
    // Per contribution, summed per COD_CRED in le_f800.
    std::array<std::vector<CreditoPorCodigo>, 2> f800_;
    // Record 0111.
    bool tem_0111_ = false;
    std::array<int64_t, 3> receitas_0111_{};  // by credit group: taxed, untaxed, exports
    int64_t receita_cumulativa_ = 0, receita_total_ = 0;
    // Block M.
    std::vector<LinhaM210> m210_cru_;
    std::array<std::array<Informado, 10>, 2> m400_informado_{};
    // Indexed [contribution][credit CST index][group 100/200/300 as 0–2].
    std::array<std::array<std::array<Informado, 3>, kCstsDeCredito>, 2> m105_{};
    std::array<std::array<std::array<CelulaF150, 3>, kCstsDeCredito>, 2> m105_f150_{};
    std::array<Informado, 2> m100_109_{};
    // Per contribution: M100 lines with IND_CRED_ORI 1, summed per COD_CRED.
    std::array<std::vector<CreditoPorCodigo>, 2> m100_transferidos_;
};

}  // namespace

// One static instance; its state lasts between calls, and only inicia() clears it.
Familia &apuracao() {
    static Apuracao f;
    return f;
}

}  // namespace escrivex::conferencia
