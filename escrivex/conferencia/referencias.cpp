// References: the codes that lines take from the registries of block 0 (participants,
// units, items, natures, complementary texts, accounts, cost centres, establishments),
// the CNPJ of the establishments against 0140 and 0000, the processes of 1010 and 1020,
// the record type that 1011 names, and the access keys of NF-e, DOCe and CT-e against the
// document and its issuer.
//
// A reference is the field's text without its trailing blanks, equal to the registry's;
// an empty field refers to nothing. The registries of 0150 … 0450 are children of 0140,
// but a code resolves against every 0140's registry of the file: an accepted file may
// register a code under one establishment and use it in another.
#include <algorithm>
#include <bitset>
#include <unordered_map>

#include "engine/windows1252.hpp"
#include "impressoes.hpp"
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

// What a field refers to.
enum class Cadastro : uint8_t {
    // Resolved against participantes_, the map of every 0150's COD_PART across all 0140 sections;
    // the matched entries also feed the access-key checks of the issuing participant.
    Participante,     // 0150 COD_PART
    Unidade,          // 0190 UNID
    Item,             // 0200 COD_ITEM
    Natureza,         // 0400 COD_NAT
    Informacao,       // 0450 COD_INF
    // Besides any COD_CTA of 0500, the field may carry the ECD waiver text (in either encoding),
    // which counts as resolved.
    Conta,            // 0500 COD_CTA (any DT_ALT)
    CentroDeCustos,   // 0600 COD_CCUS
    Estabelecimento,  // 0140 CNPJ
    // Resolves when the value equals the 0000 CNPJ held in ctx.cnpj or any CNPJ registered by a
    // 0140.
    Informante,       // 0000 CNPJ or 0140 CNPJ
    // Compares only the first 8 characters; never deferred to the end of the file, since it
    // depends only on the 0000 CNPJ.
    Raiz,             // the first 8 digits of 0000 CNPJ
    // Always deferred to conclui, because 1010 and 1020 come after the lines that cite them; which
    // registry applies depends on the line's IND_PROC.
    Processo,         // 1010 NUM_PROC (IND_PROC 1) or 1020 NUM_PROC (IND_PROC 3)
    // The value must be exactly the code of a known record type that has at least one line;
    // resolution waits for conclui, so a type that appears later still counts.
    Registro,         // a record type with lines in the file
};

// One record·field reference.
struct Referencia {
    // Rule identifier handed to ctx.acha when the reference fails.
    const char *regra;
    // Record type the row applies to; it indexes kPorTipo, so each row runs only on lines of this
    // type.
    Reg registro;
    // Field index read with Linha::texto; an empty text is never checked.
    int campo;
    // Field name cited in the finding, as NAME=«value».
    const char *nome;
    // Chooses both the registry that resolves the value and the wording of the message in reporta.
    Cadastro cadastro;
    Severidade severidade;
    // Compared with ctx.periodo: with 201901 a line of period 201812 is skipped, while one of
    // 201901 or later is checked.
    int32_t desde = 0;   // YYYYMM of the first period it applies to; 0: always
    // Zero for every row other than the process rows, and then no indicator is read and the empty
    // view is passed on.
    int indicador = 0;   // of a process: the field IND_PROC
};

// clang-format off
constexpr Referencia kReferencias[] = {
    // regra                     registro    campo                  nome          cadastro                    severidade
    // Participants.
    {"REF-A100-COD_PART",        Reg::RA100, c::RA100::COD_PART,    "COD_PART",   Cadastro::Participante,     kErro},
    {"REF-C100-COD_PART",        Reg::RC100, c::RC100::COD_PART,    "COD_PART",   Cadastro::Participante,     kErro},
    {"REF-C395-COD_PART",        Reg::RC395, c::RC395::COD_PART,    "COD_PART",   Cadastro::Participante,     kErro},
    {"REF-C500-COD_PART",        Reg::RC500, c::RC500::COD_PART,    "COD_PART",   Cadastro::Participante,     kErro},
    {"REF-D100-COD_PART",        Reg::RD100, c::RD100::COD_PART,    "COD_PART",   Cadastro::Participante,     kErro},
    {"REF-D500-COD_PART",        Reg::RD500, c::RD500::COD_PART,    "COD_PART",   Cadastro::Participante,     kErro},
    {"REF-F100-COD_PART",        Reg::RF100, c::RF100::COD_PART,    "COD_PART",   Cadastro::Participante,     kErro},
    {"REF-1011-COD_PART",        Reg::R1011, c::R1011::COD_PART,    "COD_PART",   Cadastro::Participante,     kErro},
    {"REF-1101-COD_PART",        Reg::R1101, c::R1101::COD_PART,    "COD_PART",   Cadastro::Participante,     kErro},
    {"REF-1501-COD_PART",        Reg::R1501, c::R1501::COD_PART,    "COD_PART",   Cadastro::Participante,     kErro},
    // Items.
    {"REF-A170-COD_ITEM",        Reg::RA170, c::RA170::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C170-COD_ITEM",        Reg::RC170, c::RC170::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C180-COD_ITEM",        Reg::RC180, c::RC180::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C190-COD_ITEM",        Reg::RC190, c::RC190::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C381-COD_ITEM",        Reg::RC381, c::RC381::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C385-COD_ITEM",        Reg::RC385, c::RC385::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C396-COD_ITEM",        Reg::RC396, c::RC396::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C481-COD_ITEM",        Reg::RC481, c::RC481::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C485-COD_ITEM",        Reg::RC485, c::RC485::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C491-COD_ITEM",        Reg::RC491, c::RC491::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C495-COD_ITEM",        Reg::RC495, c::RC495::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C870-COD_ITEM",        Reg::RC870, c::RC870::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-C880-COD_ITEM",        Reg::RC880, c::RC880::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-F100-COD_ITEM",        Reg::RF100, c::RF100::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-F525-COD_ITEM",        Reg::RF525, c::RF525::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-1011-COD_ITEM",        Reg::R1011, c::R1011::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-1101-COD_ITEM",        Reg::R1101, c::R1101::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    {"REF-1501-COD_ITEM",        Reg::R1501, c::R1501::COD_ITEM,    "COD_ITEM",   Cadastro::Item,             kErro},
    // Units and natures.
    {"REF-C170-UNID",            Reg::RC170, c::RC170::UNID,        "UNID",       Cadastro::Unidade,          kErro},
    {"REF-0200-UNID_INV",        Reg::R0200, c::R0200::UNID_INV,    "UNID_INV",   Cadastro::Unidade,          kErro},
    {"REF-C170-COD_NAT",         Reg::RC170, c::RC170::COD_NAT,     "COD_NAT",    Cadastro::Natureza,         kErro},
    // Complementary texts.
    {"REF-A110-COD_INF",         Reg::RA110, c::RA110::COD_INF,     "COD_INF",    Cadastro::Informacao,       kErro},
    {"REF-C110-COD_INF",         Reg::RC110, c::RC110::COD_INF,     "COD_INF",    Cadastro::Informacao,       kErro},
    {"REF-C500-COD_INF",         Reg::RC500, c::RC500::COD_INF,     "COD_INF",    Cadastro::Informacao,       kErro},
    {"REF-D100-COD_INF",         Reg::RD100, c::RD100::COD_INF,     "COD_INF",    Cadastro::Informacao,       kErro},
    {"REF-D500-COD_INF",         Reg::RD500, c::RD500::COD_INF,     "COD_INF",    Cadastro::Informacao,       kErro},
    // Accounts, the COFINS twins beside their PIS records.
    {"REF-A170-COD_CTA",         Reg::RA170, c::RA170::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C170-COD_CTA",         Reg::RC170, c::RC170::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C175-COD_CTA",         Reg::RC175, c::RC175::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C181-COD_CTA",         Reg::RC181, c::RC181::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C185-COD_CTA",         Reg::RC185, c::RC185::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C191-COD_CTA",         Reg::RC191, c::RC191::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C195-COD_CTA",         Reg::RC195, c::RC195::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C381-COD_CTA",         Reg::RC381, c::RC381::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C385-COD_CTA",         Reg::RC385, c::RC385::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C396-COD_CTA",         Reg::RC396, c::RC396::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C481-COD_CTA",         Reg::RC481, c::RC481::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C485-COD_CTA",         Reg::RC485, c::RC485::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C491-COD_CTA",         Reg::RC491, c::RC491::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C495-COD_CTA",         Reg::RC495, c::RC495::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C501-COD_CTA",         Reg::RC501, c::RC501::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C505-COD_CTA",         Reg::RC505, c::RC505::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C601-COD_CTA",         Reg::RC601, c::RC601::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C605-COD_CTA",         Reg::RC605, c::RC605::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C870-COD_CTA",         Reg::RC870, c::RC870::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-C880-COD_CTA",         Reg::RC880, c::RC880::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-D100-COD_CTA",         Reg::RD100, c::RD100::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-D101-COD_CTA",         Reg::RD101, c::RD101::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-D105-COD_CTA",         Reg::RD105, c::RD105::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-D201-COD_CTA",         Reg::RD201, c::RD201::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-D205-COD_CTA",         Reg::RD205, c::RD205::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-D300-COD_CTA",         Reg::RD300, c::RD300::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-D350-COD_CTA",         Reg::RD350, c::RD350::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-D501-COD_CTA",         Reg::RD501, c::RD501::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-D505-COD_CTA",         Reg::RD505, c::RD505::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-D601-COD_CTA",         Reg::RD601, c::RD601::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-D605-COD_CTA",         Reg::RD605, c::RD605::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-F100-COD_CTA",         Reg::RF100, c::RF100::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-F120-COD_CTA",         Reg::RF120, c::RF120::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-F130-COD_CTA",         Reg::RF130, c::RF130::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-F150-COD_CTA",         Reg::RF150, c::RF150::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-F500-COD_CTA",         Reg::RF500, c::RF500::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-F510-COD_CTA",         Reg::RF510, c::RF510::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-F525-COD_CTA",         Reg::RF525, c::RF525::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-F550-COD_CTA",         Reg::RF550, c::RF550::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-F560-COD_CTA",         Reg::RF560, c::RF560::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-M115-COD_CTA",         Reg::RM115, c::RM115::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-M515-COD_CTA",         Reg::RM515, c::RM515::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-M215-COD_CTA",         Reg::RM215, c::RM215::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-M615-COD_CTA",         Reg::RM615, c::RM615::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-M225-COD_CTA",         Reg::RM225, c::RM225::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-M625-COD_CTA",         Reg::RM625, c::RM625::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-M400-COD_CTA",         Reg::RM400, c::RM400::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-M800-COD_CTA",         Reg::RM800, c::RM800::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-M410-COD_CTA",         Reg::RM410, c::RM410::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-M810-COD_CTA",         Reg::RM810, c::RM810::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-1011-COD_CTA",         Reg::R1011, c::R1011::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-1101-COD_CTA",         Reg::R1101, c::R1101::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    {"REF-1501-COD_CTA",         Reg::R1501, c::R1501::COD_CTA,     "COD_CTA",    Cadastro::Conta,            kErro},
    // Cost centres: the guide's general chapter only.
    {"REF-A170-COD_CCUS",        Reg::RA170, c::RA170::COD_CCUS,    "COD_CCUS",   Cadastro::CentroDeCustos,   kAdvertencia},
    {"REF-F100-COD_CCUS",        Reg::RF100, c::RF100::COD_CCUS,    "COD_CCUS",   Cadastro::CentroDeCustos,   kAdvertencia},
    {"REF-F120-COD_CCUS",        Reg::RF120, c::RF120::COD_CCUS,    "COD_CCUS",   Cadastro::CentroDeCustos,   kAdvertencia},
    {"REF-F130-COD_CCUS",        Reg::RF130, c::RF130::COD_CCUS,    "COD_CCUS",   Cadastro::CentroDeCustos,   kAdvertencia},
    {"REF-1011-COD_CCUS",        Reg::R1011, c::R1011::COD_CCUS,    "COD_CCUS",   Cadastro::CentroDeCustos,   kAdvertencia},
    {"REF-1101-COD_CCUS",        Reg::R1101, c::R1101::COD_CCUS,    "COD_CCUS",   Cadastro::CentroDeCustos,   kAdvertencia},
    {"REF-1501-COD_CCUS",        Reg::R1501, c::R1501::COD_CCUS,    "COD_CCUS",   Cadastro::CentroDeCustos,   kAdvertencia},
    // The establishments of the blocks against 0140, and every CNPJ against the informant's root.
    {"REF-A010-CNPJ",            Reg::RA010, c::RA010::CNPJ,        "CNPJ",       Cadastro::Estabelecimento,  kErro},
    {"REF-C010-CNPJ",            Reg::RC010, c::RC010::CNPJ,        "CNPJ",       Cadastro::Estabelecimento,  kErro},
    {"REF-D010-CNPJ",            Reg::RD010, c::RD010::CNPJ,        "CNPJ",       Cadastro::Estabelecimento,  kErro},
    {"REF-F010-CNPJ",            Reg::RF010, c::RF010::CNPJ,        "CNPJ",       Cadastro::Estabelecimento,  kErro},
    {"REF-0140-RAIZ",            Reg::R0140, c::R0140::CNPJ,        "CNPJ",       Cadastro::Raiz,             kAdvertencia},
    {"REF-A010-RAIZ",            Reg::RA010, c::RA010::CNPJ,        "CNPJ",       Cadastro::Raiz,             kAdvertencia},
    {"REF-C010-RAIZ",            Reg::RC010, c::RC010::CNPJ,        "CNPJ",       Cadastro::Raiz,             kAdvertencia},
    {"REF-D010-RAIZ",            Reg::RD010, c::RD010::CNPJ,        "CNPJ",       Cadastro::Raiz,             kAdvertencia},
    {"REF-F010-RAIZ",            Reg::RF010, c::RF010::CNPJ,        "CNPJ",       Cadastro::Raiz,             kAdvertencia},
    {"REF-M215-CNPJ_EST",        Reg::RM215, c::RM215::CNPJ,        "CNPJ",       Cadastro::Informante,       kAdvertencia, 201901},
    {"REF-M615-CNPJ_EST",        Reg::RM615, c::RM615::CNPJ,        "CNPJ",       Cadastro::Informante,       kAdvertencia, 201901},
    {"REF-1050-CNPJ_EST",        Reg::R1050, c::R1050::CNPJ,        "CNPJ",       Cadastro::Informante,       kAdvertencia, 201901},
    // The record type that a process's operation names.
    {"REF-1011-REG_REF",         Reg::R1011, c::R1011::REG_REF,     "REG_REF",    Cadastro::Registro,         kErro,        202001},
    // Processes: 1010 and 1020 come at the end of the file.
    {"REF-A111-NUM_PROC",        Reg::RA111, c::RA111::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RA111::IND_PROC},
    {"REF-C111-NUM_PROC",        Reg::RC111, c::RC111::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RC111::IND_PROC},
    {"REF-C188-NUM_PROC",        Reg::RC188, c::RC188::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RC188::IND_PROC},
    {"REF-C198-NUM_PROC",        Reg::RC198, c::RC198::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RC198::IND_PROC},
    {"REF-C489-NUM_PROC",        Reg::RC489, c::RC489::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RC489::IND_PROC},
    {"REF-C499-NUM_PROC",        Reg::RC499, c::RC499::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RC499::IND_PROC},
    {"REF-C509-NUM_PROC",        Reg::RC509, c::RC509::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RC509::IND_PROC},
    {"REF-C609-NUM_PROC",        Reg::RC609, c::RC609::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RC609::IND_PROC},
    {"REF-C890-NUM_PROC",        Reg::RC890, c::RC890::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RC890::IND_PROC},
    {"REF-D111-NUM_PROC",        Reg::RD111, c::RD111::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RD111::IND_PROC},
    {"REF-D209-NUM_PROC",        Reg::RD209, c::RD209::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RD209::IND_PROC},
    {"REF-D309-NUM_PROC",        Reg::RD309, c::RD309::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RD309::IND_PROC},
    {"REF-D359-NUM_PROC",        Reg::RD359, c::RD359::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RD359::IND_PROC},
    {"REF-D509-NUM_PROC",        Reg::RD509, c::RD509::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RD509::IND_PROC},
    {"REF-D609-NUM_PROC",        Reg::RD609, c::RD609::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RD609::IND_PROC},
    {"REF-F111-NUM_PROC",        Reg::RF111, c::RF111::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RF111::IND_PROC},
    {"REF-F129-NUM_PROC",        Reg::RF129, c::RF129::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RF129::IND_PROC},
    {"REF-F139-NUM_PROC",        Reg::RF139, c::RF139::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RF139::IND_PROC},
    {"REF-F211-NUM_PROC",        Reg::RF211, c::RF211::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RF211::IND_PROC},
    {"REF-F509-NUM_PROC",        Reg::RF509, c::RF509::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RF509::IND_PROC},
    {"REF-F519-NUM_PROC",        Reg::RF519, c::RF519::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RF519::IND_PROC},
    {"REF-F559-NUM_PROC",        Reg::RF559, c::RF559::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RF559::IND_PROC},
    {"REF-F569-NUM_PROC",        Reg::RF569, c::RF569::NUM_PROC,    "NUM_PROC",   Cadastro::Processo,         kAdvertencia, 0, c::RF569::IND_PROC},
};

// An access key (44 characters) against the document that carries it and its issuer:
// positions 1–2 the issuer's UF (IBGE), 7–20 its CNPJ (compared as text: a CNPJ may hold
// letters), 21–22 the model, 23–25 the series, 26–34 the number (compared as numbers).
struct Chave {
    // Rule identifier; key findings are always reported as kErro, whatever the record.
    const char *regra;
    Reg registro;
    // Field index of the 44-character key; any other length skips the row.
    int chave;
    const char *nome_chave;
    // Inserted after "Chave " to build the message opening.
    const char *documento;    // the document as the message names it, after "Chave"
    // Checked with na_lista against the line's COD_MOD; only the C100 row restricts it, so a C100
    // of any other model skips the key check.
    const char *modelos;      // the COD_MOD the rule applies to ("55|65|"); nullptr: any
    // Field indexes of the document's own data; ser 0 (the C100 row) leaves the series uncompared.
    int cod_mod, ser, num_doc;
    // With 0 the issuer is taken as "1", so the C500 row always goes down the participant branch.
    int ind_emit;             // 0: the issuer is always the participant
    // Field index of COD_PART; the C100 row has 0, so its participant branch does nothing.
    int cod_part;             // 0: a participant's key is not compared with the participant
    // 14 compares the whole CNPJ (C100), 8 compares only the root (D100); C500 has 0 and never
    // takes the own-issue branch.
    int digitos_proprios;     // CNPJ digits compared with the establishment's when it issued; 0: none
    // Same rule as Referencia::desde: with 202001 the C500 key is compared only from that period
    // on.
    int32_t desde;            // YYYYMM; 0: always
};

// Three rows, scanned linearly for each line in linha; a line type with no row costs three
// comparisons.
constexpr Chave kChaves[] = {
    {"REF-C100-CHV_NFE",  Reg::RC100, c::RC100::CHV_NFE,  "CHV_NFE",  "da NF-e", "55|65|",
     c::RC100::COD_MOD, 0, c::RC100::NUM_DOC, c::RC100::IND_EMIT, 0, 14, 0},
    {"REF-C500-CHV_DOCe", Reg::RC500, c::RC500::CHV_DOCe, "CHV_DOCe", "do documento eletrônico"_cp1252, nullptr,
     c::RC500::COD_MOD, c::RC500::SER, c::RC500::NUM_DOC, 0, c::RC500::COD_PART, 0, 202001},
    {"REF-D100-CHV_CTE",  Reg::RD100, c::RD100::CHV_CTE,  "CHV_CTE",  "do CT-e", nullptr,
     c::RD100::COD_MOD, c::RD100::SER, c::RD100::NUM_DOC, c::RD100::IND_EMIT, c::RD100::COD_PART, 8, 0},
};

// The IBGE code of each UF: the first two digits of a key and of a municipality's code.
struct CodigoUf {
    // Two-letter abbreviation, as written in the UF fields of 0000 and 0140.
    const char *uf;
    // Two digits that open an access key and a COD_MUN.
    const char *codigo;
};

// Searched linearly in both directions by codigo_da_uf and codigo_de_uf; 27 entries.
constexpr CodigoUf kUfs[] = {
    {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
    {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
    {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
    {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"},
};
// clang-format on

// Per type, the rows of kReferencias that read it.
constexpr int kMaxPorTipo = 6;
// Lets linha run only the rows of the current type instead of scanning the whole table for every
// line.
struct PorTipo {
    // Indexes into kReferencias; only the first quantas entries are meaningful.
    std::array<uint8_t, kMaxPorTipo> linhas{};
    // Count of rows used; at most kMaxPorTipo.
    uint8_t quantas = 0;
};

// Pendente::referencia is also a uint8_t, so this bound covers deferred references as well.
static_assert(std::size(kReferencias) < 256, "PorTipo holds a row as one byte");

// Built during constant evaluation; the busiest type is 1011 with five rows (COD_PART, COD_ITEM,
// COD_CTA, COD_CCUS, REG_REF), within the six slots.
constexpr std::array<PorTipo, kUltimoRegistro + 1> kPorTipo = [] {
    // Value-initialised, so every type starts with quantas 0 and a type absent from the table runs
    // no row.
    std::array<PorTipo, kUltimoRegistro + 1> p{};
    for (std::size_t i = 0; i < std::size(kReferencias); ++i) {
        // Indexed by the enum value, which requires every registro in the table to be at most
        // kUltimoRegistro.
        PorTipo &t = p[static_cast<std::size_t>(kReferencias[i].registro)];
        // A throw reached during constant evaluation makes the initialiser fail to compile, so
        // adding a seventh row for one type stops the build here.
        if (t.quantas == kMaxPorTipo) throw "kMaxPorTipo is too small";
        // Rows are appended in table order, so a line's checks, and any findings they raise,
        // follow that order.
        t.linhas[t.quantas++] = static_cast<uint8_t>(i);
    }
    // Copied into the constexpr kPorTipo; nothing is built at run time.
    return p;
}();

// The text an account field may carry instead of an account (ECD waived): no reference.
// Accepted in Windows-1252, as the files are written, and in UTF-8.
constexpr std::string_view kDispensaDeEcd = "Dispensa de ECD - IN RFB nº 1.774/2017"_cp1252;
// The same text in its UTF-8 spelling, compared byte for byte in resolvida.
constexpr std::string_view kDispensaDeEcdUtf8 = "Dispensa de ECD - IN RFB n\xC2\xBA 1.774/2017";

// Returns the two-digit code for a UF such as "SP" → "35", or an empty view for an unknown or
// empty UF, which Candidatos::inclui then ignores.
std::string_view codigo_da_uf(std::string_view uf) {
    for (const CodigoUf &u : kUfs)
        if (uf == u.uf) return u.codigo;
    return {};
}

// Used to keep only COD_MUN prefixes that are real UF codes, so a malformed municipality does not
// become a candidate.
bool codigo_de_uf(std::string_view dois) {
    for (const CodigoUf &u : kUfs)
        if (dois == u.codigo) return true;
    return false;
}

// An empty text is rejected, so a blank field never reads as the number zero.
bool digitos(std::string_view t) {
    if (t.empty()) return false;
    for (char ch : t)
        if (ch < '0' || ch > '9') return false;
    return true;
}

// A whole number written in digits only; nothing otherwise.
std::optional<int64_t> inteiro(std::string_view t) {
    // At most 18 digits keeps v below 10^18, within int64_t, so the accumulation cannot overflow;
    // longer or non-digit text gives nullopt and the caller skips the comparison.
    if (!digitos(t) || t.size() > 18) return std::nullopt;
    // Leading zeros vanish, so a SER of "1" equals the key's "001" and only the value is compared.
    int64_t v = 0;
    for (char ch : t) v = v * 10 + (ch - '0');
    return v;
}

// Together with std::equal_to<>, is_transparent lets find and contains take a string_view without
// building a std::string for each lookup.
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// What a key rule needs of a participant.
struct Participante {
    // Copied from the 0150, either possibly empty; an empty or short value simply offers no
    // candidate to the key checks.
    std::string cnpj, cod_mun;
};

// A reference that the end of the file resolves: to a process, to a record type not
// seen yet, or from block 0 to a registry that a later 0140 may still extend.
struct Pendente {
    // Row index into kReferencias, narrow per the static_assert on the table size.
    uint8_t referencia;
    // Line number the finding is reported at when conclui still cannot resolve the value.
    int64_t linha;
    // Owned copies, so the deferred check does not depend on the line outliving the call to linha.
    std::string valor, indicador;
};

// The few values a key part may equal (UF codes, CNPJ roots), kept without allocating.
// Past its room it gives up: a part it cannot hold every candidate of is not compared.
class Candidatos {
public:
    // Empty and repeated values are skipped; once all eight slots are full, any new value only
    // sets cheio_, which from then on disables difere.
    void inclui(std::string_view x) {
        if (x.empty() || tem(x)) return;
        if (n_ == v_.size()) {
            cheio_ = true;
            return;
        }
        v_[n_++] = x;
    }
    // Whether the part differs from every candidate (never when there is none to compare).
    bool difere(std::string_view parte) const { return n_ > 0 && !cheio_ && !tem(parte); }
    // Joins the candidates as «a» ou «b» for the finding; with none it returns an empty string,
    // but difere then never reports.
    std::string lista() const {
        std::string s;
        for (std::size_t i = 0; i < n_; ++i) {
            if (i > 0) s += " ou ";
            s.append("«"_cp1252).append(v_[i]).append("»"_cp1252);
        }
        return s;
    }

private:
    // Linear scan over at most eight views.
    bool tem(std::string_view x) const {
        for (std::size_t i = 0; i < n_; ++i)
            if (v_[i] == x) return true;
        return false;
    }
    // Views only: they point into participantes_ or into kUfs, both of which outlive each
    // Candidatos.
    std::array<std::string_view, 8> v_{};
    // Number of slots in use.
    std::size_t n_ = 0;
    // Set when a ninth distinct value arrived; difere then returns false so that a possibly
    // missing candidate never triggers a finding.
    bool cheio_ = false;
};

// Whether `valor` is one of the entries of "55|65|".
bool na_lista(std::string_view lista, std::string_view valor) {
    // Walks "55|65|" one entry at a time: for "65" the "55" entry fails, "55|" is dropped, and
    // "65" then matches; the trailing bar leaves an empty list, so an empty valor never matches.
    while (!lista.empty()) {
        const std::size_t barra = lista.find('|');
        if (lista.substr(0, barra) == valor) return true;
        // Without a further bar the last entry has been tried, and the loop stops instead of
        // removing past the end.
        if (barra == std::string_view::npos) break;
        lista.remove_prefix(barra + 1);
    }
    return false;
}

// Receives every line through linha, keeps the registries in its members, checks what it can
// immediately, and leaves the rest to conclui; inicia must run before each file because the state
// carries over.
class Referencias final : public Familia {
public:
    // Every type: 1011 may name any record type that has lines.
    bool le(Reg r) const override { return r != Reg::Nenhum; }

    // Clears every registry, the pending list and the seen types; a zero line number means no 0000
    // or 0140 has been seen yet.
    void inicia() override {
        participantes_.clear();
        unidades_.limpa();
        itens_.limpa();
        naturezas_.limpa();
        informacoes_.limpa();
        contas_.limpa();
        centros_.limpa();
        processos_1010_.limpa();
        processos_1020_.limpa();
        estabelecimentos_.clear();
        pendentes_.clear();
        vistos_.reset();
        linha_0000_ = 0;
        linha_0140_ = 0;
    }

    // Called once per line in file order; the steps run in this order on purpose.
    void linha(const Linha &l, Contexto &ctx) override {
        // Marked first, so a 1011 whose REG_REF names its own type already finds it seen.
        vistos_.set(static_cast<std::size_t>(l.tipo));
        // Registered before checking, so a 0200's UNID_INV is checked against registries that
        // include everything registered up to and including this line.
        cadastra(l);
        // Only the rows that read this type run, as precomputed in kPorTipo.
        const PorTipo &p = kPorTipo[static_cast<std::size_t>(l.tipo)];
        for (uint8_t i = 0; i < p.quantas; ++i) confere(p.linhas[i], l, ctx);
        // Key checks run on every line of C100, C500 and D100, independently of the reference
        // rows.
        for (const Chave &k : kChaves)
            if (k.registro == l.tipo) confere_chave(k, l, ctx);
    }

    // Runs after the last line: by now every 0140 section, 1010, 1020 and record type has been
    // registered, so each deferred reference either resolves or becomes a finding.
    void conclui(Contexto &ctx) override {
        for (const Pendente &p : pendentes_) {
            const Referencia &r = kReferencias[p.referencia];
            // Same resolution as during the pass, now against the complete registries.
            if (!resolvida(r, p.valor, p.indicador, ctx)) reporta(r, p.linha, p.valor, p.indicador, ctx);
        }
        // Emptied so that a second conclui without inicia does not report the same findings twice.
        pendentes_.clear();
        // The informant's own 0140 check needs every 0140, so it runs only at the end.
        confere_matriz(ctx);
    }

private:
    // ---- The registries ----------------------------------------------------------------

    void cadastra(const Linha &l) {
        // Registers only non-empty codes, matching the rule that an empty field refers to nothing.
        auto guarda = [&](Conjunto &c, int campo) {
            const std::string_view v = l.texto(campo);
            if (!v.empty()) c.inclui(v);
        };
        switch (l.tipo) {
            // Kept so that the REF-0140-MATRIZ finding points at the 0000 line.
            case Reg::R0000: linha_0000_ = l.numero; break;
            case Reg::R0140: {
                // Only the first 0140 line is kept, and it is cited by confere_matriz.
                if (linha_0140_ == 0) linha_0140_ = l.numero;
                const std::string_view cnpj = l.texto(c::R0140::CNPJ);
                // A 0140 without CNPJ registers nothing, although it still counts for linha_0140_.
                if (cnpj.empty()) break;
                auto it = estabelecimentos_.find(cnpj);
                // A CNPJ repeated across 0140 lines keeps a single entry and gathers the UF of
                // each such line.
                if (it == estabelecimentos_.end()) it = estabelecimentos_.emplace(std::string(cnpj), std::vector<std::string>{}).first;
                const std::string_view uf = l.texto(c::R0140::UF);
                // An empty UF adds nothing, so the entry's list may be empty.
                if (!uf.empty()) it->second.emplace_back(uf);
                break;
            }
            // A COD_PART may be registered under several 0140; every registration is kept, so the
            // key check can accept any of them.
            case Reg::R0150: {
                const std::string_view cod = l.texto(c::R0150::COD_PART);
                if (cod.empty()) break;
                auto it = participantes_.find(cod);
                // The code is stored as an owned string, since the map outlives the line.
                if (it == participantes_.end()) it = participantes_.emplace(std::string(cod), std::vector<Participante>{}).first;
                // The CNPJ and COD_MUN are copied even when empty; the key check filters them
                // afterwards.
                it->second.push_back({std::string(l.texto(c::R0150::CNPJ)), std::string(l.texto(c::R0150::COD_MUN))});
                break;
            }
            case Reg::R0190: guarda(unidades_, c::R0190::UNID); break;
            case Reg::R0200: guarda(itens_, c::R0200::COD_ITEM); break;
            case Reg::R0400: guarda(naturezas_, c::R0400::COD_NAT); break;
            case Reg::R0450: guarda(informacoes_, c::R0450::COD_INF); break;
            case Reg::R0500: guarda(contas_, c::R0500::COD_CTA); break;
            case Reg::R0600: guarda(centros_, c::R0600::COD_CCUS); break;
            // 1010 and 1020 get separate sets because a reference resolves against one or the
            // other according to IND_PROC.
            case Reg::R1010: guarda(processos_1010_, c::R1010::NUM_PROC); break;
            case Reg::R1020: guarda(processos_1020_, c::R1020::NUM_PROC); break;
            default: break;
        }
    }

    // ---- References ---------------------------------------------------------------------

    void confere(uint8_t i, const Linha &l, Contexto &ctx) {
        // i comes from kPorTipo, so r.registro equals l.tipo.
        const Referencia &r = kReferencias[i];
        // Example: with desde 202001 and period 201912 the row is skipped.
        if (r.desde != 0 && ctx.periodo < r.desde) return;  // without a period, not applied either
        const std::string_view valor = l.texto(r.campo);
        // An empty field refers to nothing and is never reported.
        if (valor.empty()) return;
        // Only the process rows name an indicator field; the others pass an empty view.
        const std::string_view indicador = r.indicador ? l.texto(r.indicador) : std::string_view();
        // Processes never resolve during the pass, because their registries sit at the end of the
        // file.
        if (r.cadastro == Cadastro::Processo) {
            // IND_PROC 9 (or anything else) requires no process record.
            if (indicador == "1" || indicador == "3")
                pendentes_.push_back({i, l.numero, std::string(valor), std::string(indicador)});
            return;
        }
        // Most references resolve here against what has been registered so far.
        if (resolvida(r, valor, indicador, ctx)) return;
        // A registry still open: block 0 (a later 0140 may register the code), or a
        // record type that may come later in the file.
        if (r.cadastro == Cadastro::Registro || (r.cadastro != Cadastro::Raiz && l.codigo()[0] == '0')) {
            // Deferred with an owned copy of the value and indicator, checked again in conclui.
            pendentes_.push_back({i, l.numero, std::string(valor), std::string(indicador)});
            return;
        }
        // Outside block 0, all the registries this row can resolve against have already been read
        // in full, so a miss is final.
        reporta(r, l.numero, valor, indicador, ctx);
    }

    // Shared by the pass and by conclui; it reads only state and ctx and reports nothing.
    bool resolvida(const Referencia &r, std::string_view valor, std::string_view indicador, const Contexto &ctx) const {
        switch (r.cadastro) {
            // Any registration under any 0140 resolves the code.
            case Cadastro::Participante: return participantes_.contains(valor);
            case Cadastro::Unidade: return unidades_.contem(valor);
            case Cadastro::Item: return itens_.contem(valor);
            case Cadastro::Natureza: return naturezas_.contem(valor);
            case Cadastro::Informacao: return informacoes_.contem(valor);
            case Cadastro::Conta:
                // The waiver text is accepted in Windows-1252 and in UTF-8 even when no 0500
                // registers it.
                return contas_.contem(valor) || valor == kDispensaDeEcd || valor == kDispensaDeEcdUtf8;
            case Cadastro::CentroDeCustos: return centros_.contem(valor);
            case Cadastro::Estabelecimento: return estabelecimentos_.contains(valor);
            // Example: for an M215 CNPJ equal to the 0000 CNPJ no 0140 is needed.
            case Cadastro::Informante: return valor == ctx.cnpj || estabelecimentos_.contains(valor);
            case Cadastro::Raiz:
                // Not checked for the file of an SCP, nor against a CNPJ too short to have a root.
                return ctx.ind_nat_pj == "05" || valor.size() < 8 || ctx.cnpj.size() < 8 ||
                       valor.substr(0, 8) == std::string_view(ctx.cnpj).substr(0, 8);
            case Cadastro::Processo:
                // The indicator selects the registry: "1" uses 1010 and "3" uses 1020; confere
                // defers nothing else, so the final true branch is never reached from there.
                return indicador == "1"   ? processos_1010_.contem(valor)
                       : indicador == "3" ? processos_1020_.contem(valor)
                                          : true;
            case Cadastro::Registro: {
                // The round trip through codigo_de requires the text to be exactly that type's
                // code, and vistos_ requires at least one line of it.
                const Reg t = tipo_do_codigo(valor);
                return t != Reg::Nenhum && codigo_de(t) == valor && vistos_.test(static_cast<std::size_t>(t));
            }
        }
        // Reached only by an enum value that none of the cases covers; it counts as resolved.
        return true;
    }

    // Builds the cited fields and the message, then hands them to ctx.acha with the row's rule and
    // severity.
    void reporta(const Referencia &r, int64_t linha, std::string_view valor, std::string_view indicador, Contexto &ctx) const {
        // Holds the cited field in the form campo_citado gives; the process case appends IND_PROC
        // to it.
        std::string campos = campo_citado(r.nome, valor);
        // The NAME=«value» text that every message ends with.
        const std::string citado = std::string(r.nome) + "=«"_cp1252 + std::string(valor) + "»"_cp1252;
        std::string mensagem;
        switch (r.cadastro) {
            case Cadastro::Raiz:
                // Cites the informant's root, the first 8 characters of the 0000 CNPJ; resolvida
                // ensures that CNPJ has at least 8 characters before a Raiz finding is reported.
                mensagem = "Raiz do CNPJ difere da do informante (registro «0000») «"_cp1252 + ctx.cnpj.substr(0, 8) + "»: "_cp1252 + citado + ".";
                break;
            case Cadastro::Informante:
                mensagem = "CNPJ não é o do informante nem o de um estabelecimento do registro «0140»: "_cp1252 + citado + ".";
                break;
            case Cadastro::Estabelecimento:
                mensagem = "CNPJ não cadastrado no registro «0140»: "_cp1252 + citado + ".";
                break;
            case Cadastro::Registro:
                mensagem = "Registro indicado não consta do arquivo: "_cp1252 + citado + ".";
                break;
            case Cadastro::Processo:
                // Only process findings cite a second field.
                campos += " " + campo_citado("IND_PROC", indicador);
                // Deferred processes always carry indicator "1" or "3", so the registry named here
                // matches the one that was searched.
                mensagem = "Processo não informado no registro «"_cp1252 + std::string(indicador == "1" ? "1010" : "1020") +
                           "»: "_cp1252 + citado + ", IND_PROC=«"_cp1252 + std::string(indicador) + "»."_cp1252;
                break;
            default:
                // Reached by the registry codes, and registro_de names the record that should have
                // registered them.
                mensagem = "Código não cadastrado no registro «"_cp1252 + std::string(registro_de(r.cadastro)) + "»: "_cp1252 + citado + ".";
                break;
        }
        // The row's own severity: kErro for most references, kAdvertencia for cost centres, roots,
        // informant CNPJs and processes.
        ctx.acha(r.regra, r.severidade, linha, r.registro, std::move(campos), std::move(mensagem));
    }

    // Maps a registry to the record that holds it; the cases that reporta handles separately all
    // fall into the "0140" default here.
    static std::string_view registro_de(Cadastro c) {
        switch (c) {
            case Cadastro::Participante: return "0150";
            case Cadastro::Unidade: return "0190";
            case Cadastro::Item: return "0200";
            case Cadastro::Natureza: return "0400";
            case Cadastro::Informacao: return "0450";
            case Cadastro::Conta: return "0500";
            case Cadastro::CentroDeCustos: return "0600";
            default: return "0140";
        }
    }

    // Some 0140 is the informant itself (not for the file of an SCP). A file without any
    // 0140 is left to the structural checks.
    void confere_matriz(Contexto &ctx) const {
        // Skipped when 0000 or 0140 is absent, when the informant has no CNPJ, and for an SCP
        // (IND_NAT_PJ "05").
        if (linha_0000_ == 0 || linha_0140_ == 0 || ctx.cnpj.empty() || ctx.ind_nat_pj == "05") return;
        // Any 0140 with exactly the 0000 CNPJ satisfies the rule.
        if (estabelecimentos_.contains(std::string_view(ctx.cnpj))) return;
        // Reported at the 0000 line, citing its CNPJ; the first 0140's line number is passed as
        // text in the last argument.
        ctx.acha("REF-0140-MATRIZ", kErro, linha_0000_, Reg::R0000, campo_citado("CNPJ", ctx.cnpj),
                 "CNPJ do informante não cadastrado no registro «0140»: CNPJ=«"_cp1252 + ctx.cnpj + "»."_cp1252,
                 std::to_string(linha_0140_));
    }

    // ---- Access keys ---------------------------------------------------------------------

    void confere_chave(const Chave &k, const Linha &l, Contexto &ctx) const {
        // Same period gate as in confere.
        if (k.desde != 0 && ctx.periodo < k.desde) return;
        const std::string_view chave = l.texto(k.chave);
        // Positions are fixed, so any length other than 44 makes every substr below meaningless.
        if (chave.size() != 44) return;  // the field checks report a malformed key
        const std::string_view mod = l.texto(k.cod_mod);
        // With a list, an empty or unlisted COD_MOD skips the whole rule.
        if (k.modelos && !na_lista(k.modelos, mod)) return;
        // Every mismatch becomes one clause, and all the clauses are joined into a single finding
        // for the line.
        std::vector<std::string> diferencas;
        std::string campos;
        // On the first difference campos starts with the key itself; an empty nome adds a clause
        // without citing a further field.
        auto difere = [&](std::string texto, std::string_view nome, std::string_view valor) {
            if (campos.empty()) campos = campo_citado(k.nome_chave, chave);
            diferencas.push_back(std::move(texto));
            if (!nome.empty()) campos += " " + campo_citado(nome, valor);
        };

        // The document.
        const std::string_view mod_chave = chave.substr(20, 2);
        // An empty COD_MOD is not compared; the two are compared as text.
        if (!mod.empty() && mod != mod_chave)
            difere("modelo na chave «"_cp1252 + std::string(mod_chave) + "», COD_MOD «"_cp1252 + std::string(mod) + "»"_cp1252, "COD_MOD", mod);
        // ser 0 (the C100 row) skips the series.
        if (k.ser) {
            const std::string_view ser = l.texto(k.ser), ser_chave = chave.substr(22, 3);
            // Compared as numbers, so a SER of "1" agrees with "001" in the key; a non-numeric
            // side skips the comparison.
            const auto a = inteiro(ser), b = inteiro(ser_chave);
            if (a && b && *a != *b)
                difere("série na chave «"_cp1252 + std::string(ser_chave) + "», SER «"_cp1252 + std::string(ser) + "»"_cp1252, "SER", ser);
        }
        {
            // Offset 25 and length 9 are key positions 26–34.
            const std::string_view num = l.texto(k.num_doc), num_chave = chave.substr(25, 9);
            const auto a = inteiro(num), b = inteiro(num_chave);
            if (a && b && *a != *b)
                difere("número na chave «"_cp1252 + std::string(num_chave) + "», NUM_DOC «"_cp1252 + std::string(num) + "»"_cp1252, "NUM_DOC", num);
        }

        // The issuer.
        const std::string_view uf_chave = chave.substr(0, 2);
        // Rows without IND_EMIT (C500) behave as issued by the participant.
        const std::string_view emitente = k.ind_emit ? l.texto(k.ind_emit) : std::string_view("1");
        // Own issue is checked only for rows that name CNPJ digits: C100 with 14 and D100 with 8.
        if (emitente == "0" && k.digitos_proprios) {
            // Issued by the establishment: its x010 and the UF of 0000 or of its 0140.
            const Linha *est = ctx.estabelecimento();
            if (est && est->codigo()[0] == l.codigo()[0]) {
                const std::string_view cnpj = est->texto(c::RC010::CNPJ);
                // Example: with 8, for D100, only the key's root (positions 7–14) is compared with
                // the first 8 characters of the establishment's CNPJ.
                const auto n = static_cast<std::size_t>(k.digitos_proprios);
                const std::string_view cnpj_chave = chave.substr(6, n);
                // A CNPJ shorter than n characters is not compared.
                if (cnpj.size() >= n && cnpj.substr(0, n) != cnpj_chave)
                    difere(std::string(n < 14 ? "raiz do CNPJ" : "CNPJ") + " na chave «"_cp1252 + std::string(cnpj_chave) +
                               "», estabelecimento «"_cp1252 + std::string(cnpj.substr(0, n)) + "»"_cp1252,
                           {}, {});
                // Candidates are the 0000 UF and every UF recorded by a 0140 with this CNPJ;
                // unknown UFs give empty codes and are dropped.
                Candidatos ufs;
                ufs.inclui(codigo_da_uf(ctx.uf));
                if (const auto it = estabelecimentos_.find(cnpj); it != estabelecimentos_.end())
                    for (const std::string &uf : it->second) ufs.inclui(codigo_da_uf(uf));
                // With no candidates difere is false, so a missing UF never yields a finding.
                if (ufs.difere(uf_chave))
                    difere("UF na chave «"_cp1252 + std::string(uf_chave) + "», esperada "_cp1252 + ufs.lista(), {}, {});
            }
        } else if (emitente == "1" && k.cod_part) {
            // Issued by the participant: its 0150 (any of them, when a code is registered
            // under several 0140).
            const std::string_view cod_part = l.texto(k.cod_part);
            // An unregistered COD_PART is left to REF-…-COD_PART; the key is then not compared
            // with the participant.
            const auto it = participantes_.find(cod_part);
            if (it != participantes_.end()) {
                Candidatos raizes, ufs;
                for (const Participante &p : it->second) {
                    // Every registration of the code contributes its root, so a key that matches
                    // any of them passes.
                    if (p.cnpj.size() >= 8) raizes.inclui(std::string_view(p.cnpj).substr(0, 8));
                    // Only a COD_MUN whose first two digits form a known UF code contributes a
                    // candidate.
                    if (p.cod_mun.size() >= 2 && codigo_de_uf(std::string_view(p.cod_mun).substr(0, 2)))
                        ufs.inclui(std::string_view(p.cod_mun).substr(0, 2));
                }
                const std::string_view raiz_chave = chave.substr(6, 8);
                // Kept so that the UF clause does not cite COD_PART a second time.
                const bool raiz_difere = raizes.difere(raiz_chave);
                if (raiz_difere)
                    difere("raiz do CNPJ na chave «"_cp1252 + std::string(raiz_chave) + "», participante "_cp1252 + raizes.lista(),
                           "COD_PART", cod_part);
                if (ufs.difere(uf_chave))
                    difere("UF na chave «"_cp1252 + std::string(uf_chave) + "», município do participante "_cp1252 + ufs.lista(),
                           raiz_difere ? "" : "COD_PART", cod_part);
            }
        }

        // No difference, no finding.
        if (diferencas.empty()) return;
        std::string mensagem = "Chave "_cp1252 + std::string(k.documento) + " incompatível com o documento: "_cp1252;
        // Example: two differences give "…: modelo na chave «57», COD_MOD «67»; número na chave …
        // .".
        for (std::size_t i = 0; i < diferencas.size(); ++i) mensagem += (i ? "; " : "") + diferencas[i];
        mensagem += ".";
        // Reported at the line itself, citing the key and the fields that disagreed.
        ctx.acha(k.regra, kErro, l, std::move(campos), std::move(mensagem));
    }

    // ---- State ---------------------------------------------------------------------------

    std::unordered_map<std::string, std::vector<Participante>, Hash, std::equal_to<>> participantes_;
    // The codes of 0190, 0200, 0400, 0450, 0500 and 0600, from every 0140 section of the file.
    Conjunto unidades_, itens_, naturezas_, informacoes_, contas_, centros_;
    // NUM_PROC of 1010 and of 1020, searched according to IND_PROC.
    Conjunto processos_1010_, processos_1020_;
    // The CNPJ of each 0140 and the UF of each line that carries it.
    std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> estabelecimentos_;
    // References that conclui resolves; filled only by confere.
    std::vector<Pendente> pendentes_;
    // Read by the Registro rows; indexed by the Reg value, like kPorTipo.
    std::bitset<kUltimoRegistro + 1> vistos_;  // the types with lines so far
    // Line numbers used for REF-0140-MATRIZ; 0 means the record was not seen.
    int64_t linha_0000_ = 0, linha_0140_ = 0;
};

}  // namespace

// Always returns the same static instance, so every caller shares its registries; inicia must run
// before each file to clear the previous one.
Familia &referencias() {
    static Referencias f;
    return f;
}

}  // namespace escrivex::conferencia
