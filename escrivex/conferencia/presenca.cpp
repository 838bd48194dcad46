// Conditional presence: the children that a document or a total needs or must not have,
// the fields that a situation makes required, the records that a period or a profile
// does not accept, and the records that the file needs somewhere once another is there.
//
// Children are counted as they arrive, each under its open parent, in counters that the
// parent resets when it opens (the "signals"); a parent's rules are applied when its
// children end. A line's own rules are applied when it arrives. What the whole file must
// hold is decided at its end.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/windows1252.hpp"
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

// Checks which records, children and fields a file must or must not hold, using constant tables
// that the Presenca family indexes by record type once, when it is built. As lines arrive, linha
// zeroes the per-parent signal counts that the line opens, counts the signals its conditions
// allow, applies that record's own field and refusal rules, queues or stores codes for
// cross-record matches, and follows each block's x001, x010 and x990. fecha applies a parent's
// child rules using what its children counted. conclui then settles open blocks, the whole-file
// counts and every queued match. inicia must run before each file, because all counts, anchors,
// block states and queued matches belong to one file.
constexpr std::size_t kTipos = kUltimoRegistro + 1;
// kTipos and idx give every per-type table here one slot for each Reg value up to kUltimoRegistro.
constexpr std::size_t idx(Reg r) { return static_cast<std::size_t>(r); }

// ---- Signals -----------------------------------------------------------------------------
// What the rules count: lines of a child type (some only when they meet a condition),
// and, past kDoArquivo, lines anywhere in the file.
enum Sinal : uint8_t {
    // kNenhum is 0, so the zero-filled tails of the exige and proibe arrays end those lists.
    // Signals below kDoArquivo live under one parent, which zeroes them when it opens. Signals
    // from kDoArquivo on only grow during a file, so their counts and first lines still hold at
    // conclui.
    kNenhum,  // ends a list
    // Under their open parent.
    kC110, kC111, kC120, kC170, kC175, kC170Importacao,
    kA120, kA170, kA170Importacao,
    kD101, kD105,
    kC181, kC185, kC191, kC195, kC199, kC190Importacao,
    kC381, kC385, kC396, kC405, kC501, kC505, kC601, kC605, kD501, kD505,
    kM410, kM810, k0111, k1011,
    kM110, kM510, kM205, kM605, kM211, kM611, kM215, kM615, kM220, kM620, kM230, kM630,
    // These are counted under an establishment and feed its PRE-C010 and PRE-C860 rules.
    kNfe55, kConsolidado, kC400, kC490, kC800, kC860,
    // kDoArquivo is only a boundary: k0000 takes its value, so comparing against it separates
    // per-parent signals from whole-file ones.
    kDoArquivo,
    // In the whole file.
    k0000 = kDoArquivo, k0110, k0035, k0120, k0145, kF500, kF525, kM210, kM210Especifica, kP100,
    kMovimento,  // lines of blocks A, C, D, F and I besides their x001, x010 and x990
    // Sizes conta_, primeira_ and origem_.
    kSinais
};

// ---- Conditions ----------------------------------------------------------------------------

// The values of records 0000 and 0110 that a condition may look at.
enum class DoArquivo : uint8_t { IndNatPj, CodIncTrib, IndAproCred, IndRegCum, CodTipoCont };

// Sempre, Com, Sem, ArquivoEm and ArquivoForaDe need no line, so they also work in whole-file
// rules. Every other test reads a field of the line and is false where vale gets no line.
enum class Teste : uint8_t {
    Sempre,
    Regular,         // the document's COD_SIT is not a cancelled one
    Cancelado,       // it is 02, 03, 04 or 05
    Em,              // the field is one of the codes of `lista` ("01|1B|04|55")
    ForaDe,          // it is not (empty included)
    Faixa,           // a two-digit code within one of the ranges of `lista` ("50-56|60-66")
    Prefixo,         // the field begins with `lista`
    Vazio,           // the field is empty
    Positivo,        // the field or the second one is above zero
    Zerados,         // both are zero or empty
    ArquivoEm,       // a value of 0000/0110 (DoArquivo) is one of `lista`
    ArquivoForaDe,   // it is known and is not
    Com,             // a signal was counted
    Sem,             // it was not
};

// One test of a rule. Unused slots of a rule's condition array stay Sempre, and vale requires
// every slot to hold. A campo2 of 0 means there is no second field, so field number 0 cannot serve
// as the second one.
struct Condicao {
    Teste teste = Teste::Sempre;
    int campo = 0;               // the field, the DoArquivo value or the signal
    const char *nome = nullptr;  // the field's name, cited in the finding
    const char *lista = "";
    int campo2 = 0;
    const char *nome2 = nullptr;
};

// A field as its number and name: CAMPO(RC100, COD_MOD).
#define CAMPO(registro, nome) c::registro::nome, #nome

// Builders that keep each table row on one line. Each takes the field as a number and a name,
// which CAMPO supplies as two arguments.
constexpr Condicao documento_regular(int k, const char *n) { return {Teste::Regular, k, n}; }
constexpr Condicao documento_cancelado(int k, const char *n) { return {Teste::Cancelado, k, n}; }
constexpr Condicao em(int k, const char *n, const char *lista) { return {Teste::Em, k, n, lista}; }
constexpr Condicao fora_de(int k, const char *n, const char *lista) { return {Teste::ForaDe, k, n, lista}; }
constexpr Condicao faixa(int k, const char *n, const char *faixas) { return {Teste::Faixa, k, n, faixas}; }
constexpr Condicao prefixo(int k, const char *n, const char *inicio) { return {Teste::Prefixo, k, n, inicio}; }
constexpr Condicao vazio(int k, const char *n) { return {Teste::Vazio, k, n}; }
// Positivo and Zerados take an optional second field; when it is left at 0, only the first field
// is tested.
constexpr Condicao positivo(int k, const char *n, int k2 = 0, const char *n2 = nullptr) {
    return {Teste::Positivo, k, n, "", k2, n2};
}
constexpr Condicao zerados(int k, const char *n, int k2 = 0, const char *n2 = nullptr) {
    return {Teste::Zerados, k, n, "", k2, n2};
}
// File tests carry no field name; citados cites them through nome_do_arquivo instead.
constexpr Condicao arquivo_em(DoArquivo d, const char *lista) { return {Teste::ArquivoEm, static_cast<int>(d), nullptr, lista}; }
constexpr Condicao arquivo_fora_de(DoArquivo d, const char *lista) {
    return {Teste::ArquivoForaDe, static_cast<int>(d), nullptr, lista};
}
// Com and Sem keep the signal in campo and read conta_ when the rule is checked, so a parent's
// rule sees only what its children counted since the parent opened.
constexpr Condicao com(Sinal s) { return {Teste::Com, s}; }
constexpr Condicao sem(Sinal s) { return {Teste::Sem, s}; }

// Ranges are pairs of two-digit codes spaced six characters apart, as na_faixa reads them:
// "50-56|60-66" accepts 53 and 61 and refuses 57.
constexpr const char *kCstCredito = "50-56|60-66";
// Import credit uses only the first range. With this list, CST 53 with CFOP 3102 counts as an
// import, while CST 61 never does.
constexpr const char *kCstImportacao = "50-56";
// Revenue and credit lines; entries without credit (70–99) and other exits (49) keep no account.
constexpr const char *kCstComConta = "01-09|50-66";

// ---- Where a signal comes from -----------------------------------------------------------

struct Fonte {
    // One way a line raises a signal: a record type plus up to two conditions on that line. A
    // record may feed several signals, as C170 feeds kC170 and, for imports, kC170Importacao.
    // Several records may feed one signal, as C180 and C190 both feed kConsolidado. The first
    // record listed for a signal is the one that messages name.
    Sinal sinal;
    Reg registro;
    // When left empty, both conditions are Sempre and every line of the record counts.
    std::array<Condicao, 2> se{};
};

// clang-format off
constexpr Fonte kFontes[] = {
    // sinal              registro       condição na linha
    {kC110,               Reg::RC110},
    {kC111,               Reg::RC111},
    {kC120,               Reg::RC120},
    {kC170,               Reg::RC170},
    {kC175,               Reg::RC175},
    {kC170Importacao,     Reg::RC170,    {faixa(CAMPO(RC170, CST_PIS), kCstImportacao), prefixo(CAMPO(RC170, CFOP), "3")}},
    {kA120,               Reg::RA120},
    {kA170,               Reg::RA170},
    {kA170Importacao,     Reg::RA170,    {faixa(CAMPO(RA170, CST_PIS), kCstImportacao), em(CAMPO(RA170, IND_ORIG_CRED), "1")}},
    {kD101,               Reg::RD101},
    {kD105,               Reg::RD105},
    {kC181,               Reg::RC181},
    {kC185,               Reg::RC185},
    {kC191,               Reg::RC191},
    {kC195,               Reg::RC195},
    {kC199,               Reg::RC199},
    {kC190Importacao,     Reg::RC191,    {faixa(CAMPO(RC191, CST_PIS), kCstImportacao), prefixo(CAMPO(RC191, CFOP), "3")}},
    {kC190Importacao,     Reg::RC195,    {faixa(CAMPO(RC195, CST_COFINS), kCstImportacao), prefixo(CAMPO(RC195, CFOP), "3")}},
    {kC381,               Reg::RC381},
    {kC385,               Reg::RC385},
    {kC396,               Reg::RC396},
    {kC405,               Reg::RC405},
    {kC501,               Reg::RC501},
    {kC505,               Reg::RC505},
    {kC601,               Reg::RC601},
    {kC605,               Reg::RC605},
    {kD501,               Reg::RD501},
    {kD505,               Reg::RD505},
    {kM410,               Reg::RM410},
    {kM810,               Reg::RM810},
    {k0111,               Reg::R0111},
    {k1011,               Reg::R1011},
    {kM110,               Reg::RM110},
    {kM510,               Reg::RM510},
    {kM205,               Reg::RM205},
    {kM605,               Reg::RM605},
    {kM211,               Reg::RM211},
    {kM611,               Reg::RM611},
    {kM215,               Reg::RM215},
    {kM615,               Reg::RM615},
    {kM220,               Reg::RM220},
    {kM620,               Reg::RM620},
    {kM230,               Reg::RM230},
    {kM630,               Reg::RM630},
    // What an establishment (C010) holds.
    {kNfe55,              Reg::RC100,    {em(CAMPO(RC100, COD_MOD), "55")}},
    {kConsolidado,        Reg::RC180},
    {kConsolidado,        Reg::RC190},
    {kC400,               Reg::RC400},
    {kC490,               Reg::RC490},
    {kC800,               Reg::RC800},
    {kC860,               Reg::RC860},
    // The whole file.
    {k0000,               Reg::R0000},
    {k0110,               Reg::R0110},
    {k0035,               Reg::R0035},
    {k0120,               Reg::R0120},
    {k0145,               Reg::R0145},
    {kF500,               Reg::RF500},
    {kF500,               Reg::RF510},
    {kF525,               Reg::RF525},
    {kM210,               Reg::RM210},
    {kM210Especifica,     Reg::RM210,    {em(CAMPO(RM210, COD_CONT), "02|03|52|53")}},
    {kP100,               Reg::RP100},
};

// ---- What a parent needs among its children ---------------------------------------------

struct Filhos {
    // A rule checked when a parent's children end. If all of se holds, each signal in exige must
    // have been counted at least once (and at most once with unico), and no signal in proibe may
    // have been counted. When both lists are empty, the rule is a pure condition, and its holding
    // is itself the finding.
    const char *regra;
    Reg pai;
    std::array<Condicao, 3> se;       // on the parent (and the signals of its children)
    std::array<Sinal, 3> exige;       // at least one of each
    std::array<Sinal, 5> proibe;      // none of these
    Severidade severidade;
    int32_t desde;                    // YYYYMM; 0: every period
    const char *motivo;               // what the finding says first
    bool unico = false;               // at most one of each required child
};

// Several rows may share a rule name for different situations. The two PRE-C100-ITENS rows split
// C100 by COD_MOD: 01, 1B, 04 and 55 need a C170, while 65 needs a C175 and no C170. Paired rows
// such as PRE-M200-M205 require the child when an amount is positive (error) and refuse it when
// both amounts are zero (warning). A D100 with a D101 but no D105 fails PRE-D100-D101, and the
// finding names only D105.
constexpr Filhos kFilhos[] = {
    // regra                  pai          condição                                                                                    exige                proíbe                               severidade    desde   motivo
    {"PRE-C100-ITENS",        Reg::RC100,  {documento_regular(CAMPO(RC100, COD_SIT)), em(CAMPO(RC100, COD_MOD), "01|1B|04|55")},                {kC170},             {},                                  kErro,        0,      "Documento regular sem itens"},
    {"PRE-C100-ITENS",        Reg::RC100,  {documento_regular(CAMPO(RC100, COD_SIT)), em(CAMPO(RC100, COD_MOD), "65")},                         {kC175},             {kC170},                             kErro,        0,      "NFC-e regular"},
    {"PRE-C100-CANC-FILHOS",  Reg::RC100,  {documento_cancelado(CAMPO(RC100, COD_SIT))},                                                         {},                  {kC110, kC111, kC120, kC170, kC175}, kErro,        0,      "Documento cancelado com registros filhos"},
    {"PRE-C100-C120",         Reg::RC100,  {em(CAMPO(RC100, IND_OPER), "0"), com(kC170Importacao)},                                     {kC120},             {},                                  kErro,        0,      "Crédito na importação sem o documento de importação"_cp1252},
    {"PRE-A100-ITENS",        Reg::RA100,  {em(CAMPO(RA100, COD_SIT), "00")},                                                          {kA170},             {},                                  kErro,        0,      "Documento regular sem itens"},
    {"PRE-A100-CANC",         Reg::RA100,  {em(CAMPO(RA100, COD_SIT), "02")},                                                          {},                  {kA170},                             kErro,        0,      "Documento cancelado com itens"},
    {"PRE-A100-A120",         Reg::RA100,  {com(kA170Importacao)},                                                                     {kA120},             {},                                  kErro,        0,      "Crédito sobre serviço importado sem o complemento da importação"_cp1252},
    {"PRE-D100-D101",         Reg::RD100,  {documento_regular(CAMPO(RD100, COD_SIT))},                                                          {kD101, kD105},      {},                                  kErro,        0,      "Documento regular sem detalhamento"},
    {"PRE-C180-DETALHE",      Reg::RC180,  {},                                                                                         {kC181, kC185},      {},                                  kErro,        0,      "Consolidação sem detalhamento"_cp1252},
    {"PRE-C190-DETALHE",      Reg::RC190,  {},                                                                                         {kC191, kC195},      {},                                  kErro,        0,      "Consolidação sem detalhamento"_cp1252},
    {"PRE-C190-C199",         Reg::RC190,  {com(kC190Importacao)},                                                                     {kC199},             {},                                  kErro,        0,      "Crédito na importação sem o documento de importação"_cp1252},
    {"PRE-C380-DETALHE",      Reg::RC380,  {positivo(CAMPO(RC380, VL_DOC))},                                                           {kC381, kC385},      {},                                  kErro,        0,      "Consolidação sem detalhamento"_cp1252},
    {"PRE-C395-DETALHE",      Reg::RC395,  {},                                                                                         {kC396},             {},                                  kErro,        0,      "Documento sem itens"},
    {"PRE-C400-DETALHE",      Reg::RC400,  {},                                                                                         {kC405},             {},                                  kErro,        0,      "Equipamento ECF sem redução Z"_cp1252},
    {"PRE-C500-DETALHE",      Reg::RC500,  {documento_regular(CAMPO(RC500, COD_SIT))},                                                          {kC501, kC505},      {},                                  kErro,        0,      "Documento regular sem detalhamento"},
    {"PRE-C600-DETALHE",      Reg::RC600,  {},                                                                                         {kC601, kC605},      {},                                  kErro,        0,      "Consolidação sem detalhamento"_cp1252},
    {"PRE-D500-DETALHE",      Reg::RD500,  {documento_regular(CAMPO(RD500, COD_SIT))},                                                          {kD501, kD505},      {},                                  kErro,        0,      "Documento regular sem detalhamento"},
    {"PRE-C010-IND_ESCRI",    Reg::RC010,  {vazio(CAMPO(RC010, IND_ESCRI)), com(kNfe55), com(kConsolidado)},                           {},                  {},                                  kAdvertencia, 0,      "«IND_ESCRI» não informado em estabelecimento com NF-e individualizadas («C100») e consolidadas («C180»/«C190»)"_cp1252},
    {"PRE-C010-IND_ESCRI",    Reg::RC010,  {vazio(CAMPO(RC010, IND_ESCRI)), com(kC400), com(kC490)},                                   {},                  {},                                  kAdvertencia, 0,      "«IND_ESCRI» não informado em estabelecimento com cupons fiscais em «C400» e em «C490»"_cp1252},
    {"PRE-C860-C800",         Reg::RC010,  {com(kC800), com(kC860)},                                                                   {},                  {},                                  kAdvertencia, 0,      "Estabelecimento informa o CF-e-SAT em «C800» e em «C860»"_cp1252},
    {"PRE-0110-0111",         Reg::R0110,  {em(CAMPO(R0110, COD_INC_TRIB), "1|3"), em(CAMPO(R0110, IND_APRO_CRED), "2")},              {k0111},             {},                                  kErro,        0,      "Crédito apropriado por rateio proporcional à receita bruta"_cp1252, true},
    {"PRE-M400-M410",         Reg::RM400,  {},                                                                                         {kM410},             {},                                  kErro,        0,      "Receita sem detalhamento por natureza"},
    {"PRE-M800-M810",         Reg::RM800,  {},                                                                                         {kM810},             {},                                  kErro,        0,      "Receita sem detalhamento por natureza"},
    {"PRE-M100-M110",         Reg::RM100,  {positivo(CAMPO(RM100, VL_AJUS_ACRES), CAMPO(RM100, VL_AJUS_REDUC))},                      {kM110},             {},                                  kErro,        0,      "Ajuste do crédito sem detalhamento"_cp1252},
    {"PRE-M500-M510",         Reg::RM500,  {positivo(CAMPO(RM500, VL_AJUS_ACRES), CAMPO(RM500, VL_AJUS_REDUC))},                      {kM510},             {},                                  kErro,        0,      "Ajuste do crédito sem detalhamento"_cp1252},
    {"PRE-M200-M205",         Reg::RM200,  {positivo(CAMPO(RM200, VL_CONT_NC_REC), CAMPO(RM200, VL_CONT_CUM_REC))},                   {kM205},             {},                                  kErro,        201404, "Contribuição a recolher sem código de receita"_cp1252},
    {"PRE-M200-M205",         Reg::RM200,  {zerados(CAMPO(RM200, VL_CONT_NC_REC), CAMPO(RM200, VL_CONT_CUM_REC))},                    {},                  {kM205},                             kAdvertencia, 201404, "Código de receita sem contribuição a recolher"_cp1252},
    {"PRE-M600-M605",         Reg::RM600,  {positivo(CAMPO(RM600, VL_CONT_NC_REC), CAMPO(RM600, VL_CONT_CUM_REC))},                   {kM605},             {},                                  kErro,        201404, "Contribuição a recolher sem código de receita"_cp1252},
    {"PRE-M600-M605",         Reg::RM600,  {zerados(CAMPO(RM600, VL_CONT_NC_REC), CAMPO(RM600, VL_CONT_CUM_REC))},                    {},                  {kM605},                             kAdvertencia, 201404, "Código de receita sem contribuição a recolher"_cp1252},
    {"PRE-M210-M211",         Reg::RM210,  {arquivo_em(DoArquivo::IndNatPj, "01|04")},                                                 {kM211},             {},                                  kErro,        0,      "Sociedade cooperativa", true},
    {"PRE-M610-M611",         Reg::RM610,  {arquivo_em(DoArquivo::IndNatPj, "01|04")},                                                 {kM611},             {},                                  kErro,        0,      "Sociedade cooperativa", true},
    {"PRE-M210-M215",         Reg::RM210,  {positivo(CAMPO(RM210, VL_AJUS_ACRES_BC_PIS), CAMPO(RM210, VL_AJUS_REDUC_BC_PIS))},        {kM215},             {},                                  kErro,        201901, "Ajuste da base de cálculo sem detalhamento"_cp1252},
    {"PRE-M210-M215",         Reg::RM210,  {zerados(CAMPO(RM210, VL_AJUS_ACRES_BC_PIS), CAMPO(RM210, VL_AJUS_REDUC_BC_PIS))},         {},                  {kM215},                             kAdvertencia, 201901, "Detalhamento sem ajuste da base de cálculo"_cp1252},
    {"PRE-M610-M615",         Reg::RM610,  {positivo(CAMPO(RM610, VL_AJUS_ACRES_BC_COFINS), CAMPO(RM610, VL_AJUS_REDUC_BC_COFINS))},  {kM615},             {},                                  kErro,        201901, "Ajuste da base de cálculo sem detalhamento"_cp1252},
    {"PRE-M610-M615",         Reg::RM610,  {zerados(CAMPO(RM610, VL_AJUS_ACRES_BC_COFINS), CAMPO(RM610, VL_AJUS_REDUC_BC_COFINS))},   {},                  {kM615},                             kAdvertencia, 201901, "Detalhamento sem ajuste da base de cálculo"_cp1252},
    {"PRE-M210-M220",         Reg::RM210,  {positivo(CAMPO(RM210, VL_AJUS_ACRES), CAMPO(RM210, VL_AJUS_REDUC))},                      {kM220},             {},                                  kErro,        0,      "Ajuste da contribuição sem detalhamento"_cp1252},
    {"PRE-M610-M620",         Reg::RM610,  {positivo(CAMPO(RM610, VL_AJUS_ACRES), CAMPO(RM610, VL_AJUS_REDUC))},                      {kM620},             {},                                  kErro,        0,      "Ajuste da contribuição sem detalhamento"_cp1252},
    {"PRE-M210-M230",         Reg::RM210,  {positivo(CAMPO(RM210, VL_CONT_DIFER))},                                                    {kM230},             {},                                  kErro,        0,      "Contribuição diferida sem detalhamento"_cp1252},
    {"PRE-M610-M630",         Reg::RM610,  {positivo(CAMPO(RM610, VL_CONT_DIFER))},                                                    {kM630},             {},                                  kErro,        0,      "Contribuição diferida sem detalhamento"_cp1252},
    {"PRE-1010-1011",         Reg::R1010,  {faixa(CAMPO(R1010, IND_NAT_ACAO), "12-19")},                                              {k1011},             {},                                  kErro,        202001, "Decisão judicial sem o detalhamento das operações"_cp1252},
};

// ---- What a line needs of itself -------------------------------------------------------------

enum class Exige : uint8_t {
    // How a DaLinha rule judges the fields it lists. Preenchido and TresCaracteres look only at
    // the first field, Vazio and Zero at every named one, and Ausente at none, since the record
    // itself is the finding.
    Preenchido,      // the field is filled
    Vazio,           // the fields are empty
    Zero,            // the amounts are empty or zero
    TresCaracteres,  // the field has three characters
    Ausente,         // the record is not accepted at all
};

// The severity a DaLinha rule is reported with, resolved for each file by severidade_de.
enum class Grau : uint8_t {
    Erro,
    Advertencia,
    // Erro where bookkeeping is mandatory (COD_INC_TRIB 1 or 3) from 11/2017, a warning
    // otherwise: a presumed-profit company may be exempt from keeping accounts.
    ErroComEscrituracao,
};

// A field as a number and a name; a null name ends the list in DaLinha::campos.
struct Nomeado {
    int campo = 0;
    const char *nome = nullptr;
};

// A rule applied to each line of one record type when the line arrives. If the period reaches
// desde and all of se holds, the fields must satisfy exige; otherwise one finding is raised on
// that line.
struct DaLinha {
    const char *regra;
    Reg registro;
    std::array<Condicao, 3> se;
    Exige exige;
    std::array<Nomeado, 9> campos;  // the fields required (or that must be empty or zero)
    Grau grau;
    int32_t desde;                  // YYYYMM; 0: every period
    const char *motivo;             // the situation, or for Ausente why the record is refused
};

// Lines whose CST falls in a credit range (50-56 or 60-66) must fill NAT_BC_CRED. The rule name is
// built from the record, for example PRE-A170-NAT_BC_CRED.
#define NATUREZA(registro, cst)                                                                                    \
    {"PRE-" #registro "-NAT_BC_CRED", Reg::R##registro, {faixa(CAMPO(R##registro, cst), kCstCredito)},             \
     Exige::Preenchido, {{{CAMPO(R##registro, NAT_BC_CRED)}}}, Grau::Erro, 0, "linha com CST de crédito"_cp1252}
// Lines with CST 01-09 or 50-66 must fill COD_CTA. Severity follows COD_INC_TRIB and the period
// through Grau::ErroComEscrituracao.
#define CONTA(registro, cst)                                                                                       \
    {"PRE-" #registro "-COD_CTA", Reg::R##registro, {faixa(CAMPO(R##registro, cst), kCstComConta)},                \
     Exige::Preenchido, {{{CAMPO(R##registro, COD_CTA)}}}, Grau::ErroComEscrituracao, 0, "linha de receita ou de crédito"_cp1252}
// From 201708, every line of the record needs COD_NCM, with no condition.
#define NCM(registro)                                                                                              \
    {"PRE-" #registro "-COD_NCM", Reg::R##registro, {}, Exige::Preenchido, {{{CAMPO(R##registro, COD_NCM)}}},     \
     Grau::Erro, 201708, "consolidação de documentos"_cp1252}
// Refuses the record outright from 201308 on. Every record listed this way reports under the same
// rule name.
#define EXTEMPORANEO(registro)                                                                                     \
    {"PRE-1100-EXTEMP", Reg::R##registro, {}, Exige::Ausente, {}, Grau::Erro, 201308,                             \
     "não é aceito para períodos a partir de 08/2013"_cp1252}

// A record may carry several rows; each row is checked on its own and gives at most one finding
// per line. The F500 to F560 rows come in pairs that together refuse the record unless
// COD_INC_TRIB is 2 with the matching IND_REG_CUM. For example, with COD_INC_TRIB 1 the first row
// of each pair fires, and with 2 and IND_REG_CUM 2 an F500 falls to its second row. An unknown
// value satisfies neither arquivo_em nor arquivo_fora_de, so with no 0110 read none of these
// refusals fires.
constexpr DaLinha kDaLinha[] = {
    // Cancelled documents carry their identifying fields only.
    {"PRE-C100-CANC-VALORES", Reg::RC100, {documento_cancelado(CAMPO(RC100, COD_SIT))}, Exige::Zero,
     {{{CAMPO(RC100, VL_DOC)}, {CAMPO(RC100, VL_MERC)}, {CAMPO(RC100, VL_BC_ICMS)}, {CAMPO(RC100, VL_ICMS)},
       {CAMPO(RC100, VL_IPI)}, {CAMPO(RC100, VL_PIS)}, {CAMPO(RC100, VL_COFINS)}}},
     Grau::Advertencia, 0, "documento cancelado"},
    {"PRE-A100-CANC", Reg::RA100, {em(CAMPO(RA100, COD_SIT), "02")}, Exige::Zero,
     {{{CAMPO(RA100, VL_DOC)}, {CAMPO(RA100, VL_DESC)}, {CAMPO(RA100, VL_BC_PIS)}, {CAMPO(RA100, VL_PIS)},
       {CAMPO(RA100, VL_BC_COFINS)}, {CAMPO(RA100, VL_COFINS)}, {CAMPO(RA100, VL_PIS_RET)},
       {CAMPO(RA100, VL_COFINS_RET)}, {CAMPO(RA100, VL_ISS)}}},
     Grau::Erro, 0, "documento cancelado"},
    {"PRE-A100-CANC-OUTROS", Reg::RA100, {em(CAMPO(RA100, COD_SIT), "02")}, Exige::Vazio,
     {{{CAMPO(RA100, DT_DOC)}, {CAMPO(RA100, DT_EXE_SERV)}, {CAMPO(RA100, IND_PGTO)}, {CAMPO(RA100, CHV_NFSE)}}},
     Grau::Advertencia, 0, "documento cancelado"},

    // Keys of electronic documents. A voided number (COD_SIT 05) was never issued and has no key.
    {"PRE-C100-CHV_NFE",  Reg::RC100, {em(CAMPO(RC100, COD_MOD), "55|65"), em(CAMPO(RC100, IND_EMIT), "0"), fora_de(CAMPO(RC100, COD_SIT), "05")},
     Exige::Preenchido, {{{CAMPO(RC100, CHV_NFE)}}}, Grau::Erro, 0, "NF-e ou NFC-e de emissão própria"_cp1252},
    // The guide makes it required and optional in the same field.
    {"PRE-C100-CHV_TERC", Reg::RC100, {em(CAMPO(RC100, COD_MOD), "55"), em(CAMPO(RC100, IND_EMIT), "1"), fora_de(CAMPO(RC100, COD_SIT), "05")},
     Exige::Preenchido, {{{CAMPO(RC100, CHV_NFE)}}}, Grau::Advertencia, 201204, "NF-e de terceiros"},
    {"PRE-D100-CHV_CTE",  Reg::RD100, {em(CAMPO(RD100, COD_MOD), "57"), fora_de(CAMPO(RD100, COD_SIT), "05")},
     Exige::Preenchido, {{{CAMPO(RD100, CHV_CTE)}}}, Grau::Erro, 201204, "CT-e"},
    {"PRE-D100-CHV_CTE",  Reg::RD100, {em(CAMPO(RD100, COD_MOD), "57"), em(CAMPO(RD100, COD_SIT), "05")},
     Exige::Preenchido, {{{CAMPO(RD100, CHV_CTE)}}}, Grau::Advertencia, 201204, "CT-e, mesmo de numeração inutilizada"_cp1252},
    {"PRE-C500-CHV_DOCe", Reg::RC500, {em(CAMPO(RC500, COD_MOD), "55|66"), fora_de(CAMPO(RC500, COD_SIT), "05")},
     Exige::Preenchido, {{{CAMPO(RC500, CHV_DOCe)}}}, Grau::Erro, 202001, "documento eletrônico de modelo 55 ou 66"_cp1252},

    {"PRE-C100-DT_E_S",   Reg::RC100, {documento_regular(CAMPO(RC100, COD_SIT)), em(CAMPO(RC100, IND_OPER), "0")},
     Exige::Preenchido, {{{CAMPO(RC100, DT_E_S)}}}, Grau::Erro, 0, "documento regular de entrada"},
    {"PRE-C100-SER",      Reg::RC100, {em(CAMPO(RC100, COD_MOD), "55")},
     Exige::TresCaracteres, {{{CAMPO(RC100, SER)}}}, Grau::Advertencia, 0, "NF-e"},
    {"PRE-C100-SER",      Reg::RC100, {em(CAMPO(RC100, COD_MOD), "65"), em(CAMPO(RC100, IND_EMIT), "0")},
     Exige::TresCaracteres, {{{CAMPO(RC100, SER)}}}, Grau::Advertencia, 0, "NFC-e de emissão própria"_cp1252},

    // Credit operations name their supplier.
    {"PRE-A100-COD_PART-CRED", Reg::RA100, {em(CAMPO(RA100, IND_OPER), "0"), documento_regular(CAMPO(RA100, COD_SIT))},
     Exige::Preenchido, {{{CAMPO(RA100, COD_PART)}}}, Grau::Erro, 0, "serviço contratado"_cp1252},
    {"PRE-F100-COD_PART-CRED", Reg::RF100, {em(CAMPO(RF100, IND_OPER), "0")},
     Exige::Preenchido, {{{CAMPO(RF100, COD_PART)}}}, Grau::Erro, 0, "operação com direito a crédito"_cp1252},

    NATUREZA(A170, CST_PIS),
    NATUREZA(C396, CST_PIS),
    NATUREZA(C501, CST_PIS),
    NATUREZA(C505, CST_COFINS),
    NATUREZA(D101, CST_PIS),
    NATUREZA(D105, CST_COFINS),
    NATUREZA(D501, CST_PIS),
    NATUREZA(D505, CST_COFINS),
    NATUREZA(F100, CST_PIS),

    NCM(C180),
    NCM(C190),

    CONTA(A170, CST_PIS),    CONTA(C170, CST_PIS),    CONTA(C175, CST_PIS),    CONTA(C181, CST_PIS),
    CONTA(C185, CST_COFINS), CONTA(C191, CST_PIS),    CONTA(C195, CST_COFINS), CONTA(C381, CST_PIS),
    CONTA(C385, CST_COFINS), CONTA(C396, CST_PIS),    CONTA(C481, CST_PIS),    CONTA(C485, CST_COFINS),
    CONTA(C491, CST_PIS),    CONTA(C495, CST_COFINS), CONTA(C501, CST_PIS),    CONTA(C505, CST_COFINS),
    CONTA(C601, CST_PIS),    CONTA(C605, CST_COFINS), CONTA(C870, CST_PIS),    CONTA(C880, CST_PIS),
    CONTA(D101, CST_PIS),    CONTA(D105, CST_COFINS), CONTA(D201, CST_PIS),    CONTA(D205, CST_COFINS),
    CONTA(D300, CST_PIS),    CONTA(D350, CST_PIS),    CONTA(D501, CST_PIS),    CONTA(D505, CST_COFINS),
    CONTA(D601, CST_PIS),    CONTA(D605, CST_COFINS), CONTA(F100, CST_PIS),    CONTA(F120, CST_PIS),
    CONTA(F130, CST_PIS),    CONTA(F150, CST_PIS),    CONTA(F500, CST_PIS),    CONTA(F510, CST_PIS),
    CONTA(F525, CST_PIS),    CONTA(F550, CST_PIS),    CONTA(F560, CST_PIS),    CONTA(M400, CST_PIS),
    CONTA(M800, CST_COFINS),
    // The detail of a revenue without contribution (M400: CST 04 to 09) always keeps its account.
    {"PRE-M410-COD_CTA", Reg::RM410, {}, Exige::Preenchido, {{{CAMPO(RM410, COD_CTA)}}}, Grau::ErroComEscrituracao, 0, "linha de receita ou de crédito"_cp1252},
    {"PRE-M810-COD_CTA", Reg::RM810, {}, Exige::Preenchido, {{{CAMPO(RM810, COD_CTA)}}}, Grau::ErroComEscrituracao, 0, "linha de receita ou de crédito"_cp1252},

    // Records that a profile, a period or the PVA does not accept.
    {"PRE-0110-PERFIL", Reg::RA010, {arquivo_em(DoArquivo::CodIncTrib, "2"), arquivo_em(DoArquivo::IndRegCum, "1|2")}, Exige::Ausente, {}, Grau::Erro, 0,
     "não deve ser informado no regime cumulativo de escrituração consolidada (a receita vai em «F500»/«F510» ou «F550»/«F560»)"_cp1252},
    {"PRE-0110-PERFIL", Reg::RC010, {arquivo_em(DoArquivo::CodIncTrib, "2"), arquivo_em(DoArquivo::IndRegCum, "1|2")}, Exige::Ausente, {}, Grau::Erro, 0,
     "não deve ser informado no regime cumulativo de escrituração consolidada (a receita vai em «F500»/«F510» ou «F550»/«F560»)"_cp1252},
    {"PRE-0110-PERFIL", Reg::RD010, {arquivo_em(DoArquivo::CodIncTrib, "2"), arquivo_em(DoArquivo::IndRegCum, "1|2")}, Exige::Ausente, {}, Grau::Erro, 0,
     "não deve ser informado no regime cumulativo de escrituração consolidada (a receita vai em «F500»/«F510» ou «F550»/«F560»)"_cp1252},
    {"PRE-F500-PERFIL", Reg::RF500, {arquivo_fora_de(DoArquivo::CodIncTrib, "2")}, Exige::Ausente, {}, Grau::Erro, 0,
     "só é aceito no regime cumulativo de caixa (COD_INC_TRIB «2», IND_REG_CUM «1»)"_cp1252},
    {"PRE-F500-PERFIL", Reg::RF500, {arquivo_em(DoArquivo::CodIncTrib, "2"), arquivo_fora_de(DoArquivo::IndRegCum, "1")}, Exige::Ausente, {}, Grau::Erro, 0,
     "só é aceito no regime cumulativo de caixa (COD_INC_TRIB «2», IND_REG_CUM «1»)"_cp1252},
    {"PRE-F500-PERFIL", Reg::RF510, {arquivo_fora_de(DoArquivo::CodIncTrib, "2")}, Exige::Ausente, {}, Grau::Erro, 0,
     "só é aceito no regime cumulativo de caixa (COD_INC_TRIB «2», IND_REG_CUM «1»)"_cp1252},
    {"PRE-F500-PERFIL", Reg::RF510, {arquivo_em(DoArquivo::CodIncTrib, "2"), arquivo_fora_de(DoArquivo::IndRegCum, "1")}, Exige::Ausente, {}, Grau::Erro, 0,
     "só é aceito no regime cumulativo de caixa (COD_INC_TRIB «2», IND_REG_CUM «1»)"_cp1252},
    {"PRE-F500-PERFIL", Reg::RF550, {arquivo_fora_de(DoArquivo::CodIncTrib, "2")}, Exige::Ausente, {}, Grau::Erro, 0,
     "só é aceito no regime cumulativo de competência consolidado (COD_INC_TRIB «2», IND_REG_CUM «2»)"_cp1252},
    {"PRE-F500-PERFIL", Reg::RF550, {arquivo_em(DoArquivo::CodIncTrib, "2"), arquivo_fora_de(DoArquivo::IndRegCum, "2")}, Exige::Ausente, {}, Grau::Erro, 0,
     "só é aceito no regime cumulativo de competência consolidado (COD_INC_TRIB «2», IND_REG_CUM «2»)"_cp1252},
    {"PRE-F500-PERFIL", Reg::RF560, {arquivo_fora_de(DoArquivo::CodIncTrib, "2")}, Exige::Ausente, {}, Grau::Erro, 0,
     "só é aceito no regime cumulativo de competência consolidado (COD_INC_TRIB «2», IND_REG_CUM «2»)"_cp1252},
    {"PRE-F500-PERFIL", Reg::RF560, {arquivo_em(DoArquivo::CodIncTrib, "2"), arquivo_fora_de(DoArquivo::IndRegCum, "2")}, Exige::Ausente, {}, Grau::Erro, 0,
     "só é aceito no regime cumulativo de competência consolidado (COD_INC_TRIB «2», IND_REG_CUM «2»)"_cp1252},
    {"PRE-M100-REGIME", Reg::RM100, {arquivo_em(DoArquivo::CodIncTrib, "2")}, Exige::Ausente, {}, Grau::Erro, 0,
     "não deve ser informado por pessoa jurídica só do regime cumulativo (COD_INC_TRIB «2»)"_cp1252},
    {"PRE-M500-REGIME", Reg::RM500, {arquivo_em(DoArquivo::CodIncTrib, "2")}, Exige::Ausente, {}, Grau::Erro, 0,
     "não deve ser informado por pessoa jurídica só do regime cumulativo (COD_INC_TRIB «2»)"_cp1252},
    {"PRE-0111-INDEVIDO", Reg::R0111, {arquivo_fora_de(DoArquivo::IndAproCred, "2")}, Exige::Ausente, {}, Grau::Advertencia, 0,
     "só é informado com apropriação por rateio proporcional (IND_APRO_CRED «2»)"_cp1252},
    {"PRE-0111-INDEVIDO", Reg::R0111, {arquivo_em(DoArquivo::IndAproCred, "2"), arquivo_em(DoArquivo::CodIncTrib, "2")}, Exige::Ausente, {}, Grau::Advertencia, 0,
     "não é informado por pessoa jurídica só do regime cumulativo (COD_INC_TRIB «2»)"_cp1252},
    EXTEMPORANEO(1101), EXTEMPORANEO(1102), EXTEMPORANEO(1200), EXTEMPORANEO(1210), EXTEMPORANEO(1220),
    EXTEMPORANEO(1501), EXTEMPORANEO(1502), EXTEMPORANEO(1600), EXTEMPORANEO(1610), EXTEMPORANEO(1620),
    // Its children (C810, C820, C830) cannot come without it: one finding per document.
    {"PRE-C800-PVA", Reg::RC800, {}, Exige::Ausente, {}, Grau::Advertencia, 0, "não está disponível para escrituração no PVA"_cp1252},
};

#undef NATUREZA
#undef CONTA
#undef NCM
#undef EXTEMPORANEO

// ---- What the whole file needs ---------------------------------------------------------------

struct NoArquivo {
    // A count checked once at the end of the file. If the anchor signal was ever counted and se
    // holds, the signal's count must lie between minimo and maximo.
    const char *regra;
    Sinal ancora;                 // the finding goes on the first line of this signal
    std::array<Condicao, 2> se;   // on records 0000 and 0110 and on the signals
    Sinal sinal;
    int minimo, maximo;           // how many lines of the signal; maximo 0: no limit
    Severidade severidade;
    int32_t desde;
    const char *mensagem;
};

// Both PRE-0000-0035 rows can apply under IND_NAT_PJ 05: no 0035 is an error, and more than one is
// a warning (two 0035 lines give "informados «2»"). PRE-0000-0120 reads kMovimento, which is
// settled only at block ends and at the start of conclui. Rules anchored on 0110 or P100 stay
// silent in a file without that record.
constexpr NoArquivo kNoArquivo[] = {
    // regra              âncora  condição                                                                      sinal             mín máx  severidade    desde
    {"PRE-0000-0035",     k0000,  {arquivo_em(DoArquivo::IndNatPj, "03|04|05")},                                k0035,            1,  0,   kErro,        201401,
     "Pessoa jurídica em sociedade em conta de participação sem registro «0035»"_cp1252},
    {"PRE-0000-0035",     k0000,  {arquivo_em(DoArquivo::IndNatPj, "05")},                                      k0035,            0,  1,   kAdvertencia, 201401,
     "Arquivo de sociedade em conta de participação admite um só registro «0035»"_cp1252},
    {"PRE-0000-0120",     k0000,  {sem(kMovimento)},                                                            k0120,            1,  0,   kErro,        201708,
     "Arquivo sem operações nos blocos A, C, D, F e I sem registro «0120» que identifique o período dispensado"_cp1252},
    {"PRE-0110-F525",     k0110,  {arquivo_em(DoArquivo::IndRegCum, "1"), com(kF500)},                          kF525,            1,  0,   kErro,        201304,
     "Regime de caixa com receitas em «F500»/«F510» sem o detalhamento em «F525»"_cp1252},
    {"PRE-0110-TIPO_CONT", k0110, {arquivo_em(DoArquivo::CodTipoCont, "2"), com(kM210)},                        kM210Especifica,  1,  0,   kAdvertencia, 0,
     "Apuração por alíquotas específicas sem «M210» de COD_CONT «02», «03», «52» ou «53»"_cp1252},
    {"PRE-0145-P100",     kP100,  {com(kP100)},                                                                 k0145,            1,  0,   kAdvertencia, 0,
     "Contribuição previdenciária sobre a receita bruta sem registro «0145»"_cp1252},
};

// ---- A code that must be found in another record ---------------------------------------------

struct Correspondencia {
    // When se holds on an origem line, the code that line carries must also appear as
    // chave_destino on some destino line anywhere in the file. The check waits for conclui, so the
    // order of the two records does not matter.
    const char *regra;
    Reg origem;
    Condicao se;
    Nomeado chave;             // in the origin
    Reg destino;
    int chave_destino;
    Severidade severidade;
    const char *motivo;
};

// Example: an M210 with COD_CONT 01 and VL_CONT_DIFER_ANT above zero, in a file whose only M300
// codes are 51, yields "nenhum «M300» com COD_CONT «01»". F800 is the destination of two rows, and
// each row keeps its own list of codes found.
constexpr Correspondencia kCorrespondencias[] = {
    {"PRE-M210-M300", Reg::RM210, positivo(CAMPO(RM210, VL_CONT_DIFER_ANT)), {CAMPO(RM210, COD_CONT)}, Reg::RM300, c::RM300::COD_CONT, kErro,
     "Contribuição diferida em períodos anteriores sem o registro do diferimento"_cp1252},
    {"PRE-M610-M700", Reg::RM610, positivo(CAMPO(RM610, VL_CONT_DIFER_ANT)), {CAMPO(RM610, COD_CONT)}, Reg::RM700, c::RM700::COD_CONT, kErro,
     "Contribuição diferida em períodos anteriores sem o registro do diferimento"_cp1252},
    {"PRE-M100-M230", Reg::RM100, positivo(CAMPO(RM100, VL_CRED_DIF)), {CAMPO(RM100, COD_CRED)}, Reg::RM230, c::RM230::COD_CRED, kErro,
     "Crédito diferido sem o detalhamento do diferimento"_cp1252},
    {"PRE-M500-M630", Reg::RM500, positivo(CAMPO(RM500, VL_CRED_DIFER)), {CAMPO(RM500, COD_CRED)}, Reg::RM630, c::RM630::COD_CRED, kErro,
     "Crédito diferido sem o detalhamento do diferimento"_cp1252},
    {"PRE-M100-F800", Reg::RM100, em(CAMPO(RM100, IND_CRED_ORI), "1"), {CAMPO(RM100, COD_CRED)}, Reg::RF800, c::RF800::COD_CRED, kAdvertencia,
     "Crédito de evento de incorporação, fusão ou cisão sem o registro do evento"_cp1252},
    {"PRE-M500-F800", Reg::RM500, em(CAMPO(RM500, IND_CRED_ORI), "1"), {CAMPO(RM500, COD_CRED)}, Reg::RF800, c::RF800::COD_CRED, kAdvertencia,
     "Crédito de evento de incorporação, fusão ou cisão sem o registro do evento"_cp1252},
};

// ---- Blocks: IND_MOV and the establishment ---------------------------------------------------

struct Bloco {
    // The opening, establishment and closing records of a block. estabelecimento is Reg::Nenhum
    // where the block has none, and the constructor maps no block to that value.
    Reg abertura, estabelecimento, encerramento;
    bool exige_estabelecimento;  // IND_MOV 0 needs an x010
    bool movimento;              // its lines count as operations of the period (0120)
    // regra_estabelecimento is null only where exige_estabelecimento is false, and fecha_bloco
    // uses it only when that flag is true.
    const char *regra_mov, *regra_estabelecimento;
};

constexpr Bloco kBlocos[] = {
    {Reg::RA001, Reg::RA010,   Reg::RA990, true,  true,  "PRE-A001-IND_MOV", "PRE-A001-A010"},
    {Reg::RC001, Reg::RC010,   Reg::RC990, true,  true,  "PRE-C001-IND_MOV", "PRE-C001-C010"},
    {Reg::RD001, Reg::RD010,   Reg::RD990, true,  true,  "PRE-D001-IND_MOV", "PRE-D001-D010"},
    {Reg::RF001, Reg::RF010,   Reg::RF990, true,  true,  "PRE-F001-IND_MOV", "PRE-F001-F010"},
    {Reg::RI001, Reg::RI010,   Reg::RI990, false, true,  "PRE-I001-IND_MOV", nullptr},
    {Reg::RM001, Reg::Nenhum,  Reg::RM990, false, false, "PRE-M001-IND_MOV", nullptr},
    {Reg::RP001, Reg::Nenhum,  Reg::RP990, false, false, "PRE-P001-IND_MOV", nullptr},
    {Reg::R1001, Reg::Nenhum,  Reg::R1990, false, false, "PRE-1001-IND_MOV", nullptr},
};
// clang-format on

#undef CAMPO

// ---- Helpers -----------------------------------------------------------------------------------

std::string entre(std::string_view x) { return "«"_cp1252 + std::string(x) + "»"_cp1252; }

// Whether `v` is one of the codes of "01|1B|04|55".
bool na_lista(std::string_view v, std::string_view lista) {
    // An empty value is in no list, so ForaDe holds for an empty field and ArquivoEm fails for an
    // unknown one. An empty lista matches nothing.
    if (v.empty()) return false;
    while (!lista.empty()) {
        const std::size_t barra = lista.find('|');
        // Whole pieces are compared: "B" does not match "1B", and "1" does not match "01". For the
        // last piece, substr with npos runs to the end.
        if (lista.substr(0, barra) == v) return true;
        // After the last piece there is no bar left to drop, so the loop stops here.
        if (barra == std::string_view::npos) break;
        lista.remove_prefix(barra + 1);
    }
    return false;
}

// Whether the two-digit code `v` is within one of the ranges of "50-56|60-66".
bool na_faixa(std::string_view v, std::string_view faixas) {
    // Anything other than exactly two digits, including an empty field or "5", is outside every
    // range.
    if (v.size() != 2 || v[0] < '0' || v[0] > '9' || v[1] < '0' || v[1] > '9') return false;
    const int n = (v[0] - '0') * 10 + (v[1] - '0');
    // Reads one "de-ate" group every six characters, bar included. The test i + 5 <= size lets the
    // last group end the string, so "50-56|60-66" (11 characters) gives groups at 0 and 6.
    for (std::size_t i = 0; i + 5 <= faixas.size(); i += 6) {
        const int de = (faixas[i] - '0') * 10 + (faixas[i + 1] - '0');
        const int ate = (faixas[i + 3] - '0') * 10 + (faixas[i + 4] - '0');
        // Both bounds are inclusive: 56 and 60 fall inside "50-56|60-66".
        if (n >= de && n <= ate) return true;
    }
    return false;
}

// M210 and M610 had 13 fields until 2018: the three base adjustments (05 to 07) came in
// 2019 and moved the fields after them. A field of the current layout is read where the
// line's own layout keeps it; 0 when that layout has no such field.
int no_leiaute(const Linha &l, int k) {
    // Only M210 and M610 lines with 13 fields or fewer, and only fields from the first base
    // adjustment on, are remapped; every other read uses k as is. M610 is mapped with M210's
    // numbering, so both records must keep these fields at the same positions.
    if ((l.tipo != Reg::RM210 && l.tipo != Reg::RM610) || l.quantos() > 13 || k < c::RM210::VL_AJUS_ACRES_BC_PIS)
        return k;
    // Fields after the three new ones sit three places earlier in the old layout. The three new
    // fields themselves map to 0.
    return k >= c::RM210::ALIQ_PIS ? k - 3 : 0;
}

// An empty view means the value is not known for this file; na_lista and ArquivoForaDe both treat
// empty as "not in the list".
std::string_view do_arquivo(const Contexto &ctx, int d) {
    switch (static_cast<DoArquivo>(d)) {
        case DoArquivo::IndNatPj: return ctx.ind_nat_pj;
        case DoArquivo::CodIncTrib: return ctx.cod_inc_trib;
        case DoArquivo::IndAproCred: return ctx.ind_apro_cred;
        case DoArquivo::IndRegCum: return ctx.ind_reg_cum;
        case DoArquivo::CodTipoCont: return ctx.cod_tipo_cont;
    }
    return {};
}

// Names cited beside the value when a finding quotes a file-level condition.
const char *nome_do_arquivo(int d) {
    switch (static_cast<DoArquivo>(d)) {
        case DoArquivo::IndNatPj: return "IND_NAT_PJ";
        case DoArquivo::CodIncTrib: return "COD_INC_TRIB";
        case DoArquivo::IndAproCred: return "IND_APRO_CRED";
        case DoArquivo::IndRegCum: return "IND_REG_CUM";
        case DoArquivo::CodTipoCont: return "COD_TIPO_CONT";
    }
    return "";
}

// Separates parts with one space and adds no leading space, so the first part is appended as is.
void junta(std::string &s, std::string_view parte) {
    if (!s.empty()) s.push_back(' ');
    s.append(parte);
}

// ErroComEscrituracao is an error only when COD_INC_TRIB is 1 or 3 and ctx.desde(2017, 11) holds.
// COD_INC_TRIB 2, or an unknown value, gives a warning in any period.
Severidade severidade_de(Grau g, const Contexto &ctx) {
    switch (g) {
        case Grau::Erro: return kErro;
        case Grau::Advertencia: return kAdvertencia;
        case Grau::ErroComEscrituracao:
            return (ctx.cod_inc_trib == "1" || ctx.cod_inc_trib == "3") && ctx.desde(2017, 11) ? kErro : kAdvertencia;
    }
    return kAdvertencia;
}

// ---- The family -------------------------------------------------------------------------------

class Presenca final : public Familia {
public:
    // Turns the tables into per-type lists of row indices, so linha and fecha touch only the rows
    // for the arriving type. Indices are stored as uint8_t, so each table must stay under 256
    // rows.
    Presenca() {
        for (std::size_t i = 0; i < std::size(kFontes); ++i) {
            const Fonte &f = kFontes[i];
            fontes_[idx(f.registro)].push_back(static_cast<uint8_t>(i));
            le_[idx(f.registro)] = true;
            // The first record listed for a signal names it in messages and anchors: kConsolidado
            // keeps C180, kF500 keeps F500, and kC190Importacao keeps C191.
            if (origem_[f.sinal] == Reg::Nenhum) origem_[f.sinal] = f.registro;
            // Per-parent signals are zeroed by the parent of their source record when that parent
            // opens. The list is deduplicated because one signal may come from several rows.
            if (f.sinal < kDoArquivo) {
                auto &zera = zera_[idx(pai_de(f.registro))];
                if (std::find(zera.begin(), zera.end(), f.sinal) == zera.end()) zera.push_back(f.sinal);
            }
        }
        for (std::size_t i = 0; i < std::size(kFilhos); ++i) {
            filhos_[idx(kFilhos[i].pai)].push_back(static_cast<uint8_t>(i));
            le_[idx(kFilhos[i].pai)] = true;
        }
        for (std::size_t i = 0; i < std::size(kDaLinha); ++i) {
            da_linha_[idx(kDaLinha[i].registro)].push_back(static_cast<uint8_t>(i));
            le_[idx(kDaLinha[i].registro)] = true;
        }
        for (const Correspondencia &c : kCorrespondencias) {
            // Both ends of a match must be read: origins to queue their codes, destinations to
            // store theirs.
            correspondencia_[idx(c.origem)] = correspondencia_[idx(c.destino)] = true;
            le_[idx(c.origem)] = le_[idx(c.destino)] = true;
        }
        // -1 marks types that are no block's x001, x010 or x990.
        bloco_.fill(-1);
        for (std::size_t b = 0; b < std::size(kBlocos); ++b)
            for (Reg r : {kBlocos[b].abertura, kBlocos[b].estabelecimento, kBlocos[b].encerramento})
                if (r != Reg::Nenhum) {
                    bloco_[idx(r)] = static_cast<int8_t>(b);
                    le_[idx(r)] = true;
                }
        // A type that only zeroes its children's counts must still be read, or the counts would
        // leak from one parent to the next.
        for (std::size_t r = 1; r < kTipos; ++r)
            if (!zera_[r].empty()) le_[r] = true;  // a parent resets its children's counts
        // Slot 0 is skipped above and cleared here, so Reg(0) is never asked for, even if some
        // parent maps there.
        le_[0] = false;
    }

    // Answers from the le_ table built in the constructor; it does not change per file.
    bool le(Reg r) const override { return le_[idx(r)]; }

    // Must run before each file: counts, first lines, block states, queued origins and found codes
    // all belong to one file. The tables built in the constructor are kept.
    void inicia() override {
        conta_.fill(0);
        primeira_.fill(0);
        blocos_.fill({});
        pendentes_.clear();
        for (auto &d : destinos_) d.clear();
    }

    void linha(const Linha &l, Contexto &ctx) override {
        const std::size_t t = idx(l.tipo);
        // Zeroing comes before counting, so a line that opens a parent clears the counts its own
        // children will fill without touching the signals it raises under its own parent.
        for (uint8_t s : zera_[t]) conta_[s] = 0;
        for (uint8_t i : fontes_[t]) {
            const Fonte &f = kFontes[i];
            if (!vale(f.se, &l, ctx)) continue;
            // Only the step from 0 to 1 records the line number, so primeira_ keeps the first line
            // counted since the last reset; whole-file rules use it as their anchor.
            if (conta_[f.sinal]++ == 0) primeira_[f.sinal] = l.numero;
        }
        // A line's own rules run on arrival, before any of its children are seen.
        for (uint8_t i : da_linha_[t]) confere_linha(kDaLinha[i], l, ctx);
        if (correspondencia_[t]) anota_correspondencias(l, ctx);
        // Only x001, x010 and x990 lines reach the block tracking.
        if (bloco_[t] >= 0) anota_bloco(static_cast<std::size_t>(bloco_[t]), l, ctx);
    }

    // Called when a parent's children have ended, so conta_ then holds exactly what they counted
    // since the parent zeroed them.
    void fecha(const Linha &l, Contexto &ctx) override {
        for (uint8_t i : filhos_[idx(l.tipo)]) confere_filhos(kFilhos[i], l, ctx);
    }

    // Open blocks must add to kMovimento before the whole-file rules read it. Matches wait until
    // here so that a destination appearing after its origin still counts.
    void conclui(Contexto &ctx) override {
        // A block whose end never came: its lines are unknown, so it counts as holding some.
        for (std::size_t b = 0; b < std::size(kBlocos); ++b)
            if (kBlocos[b].movimento && blocos_[b].abertura) ++conta_[kMovimento];
        for (const NoArquivo &r : kNoArquivo) confere_arquivo(r, ctx);
        for (const Pendente &p : pendentes_) {
            const Correspondencia &c = kCorrespondencias[p.regra];
            const auto &achados = destinos_[p.regra];
            // Codes are compared as whole texts, so "1" and "01" differ. An origin with an empty
            // code never matches, because empty codes are not stored.
            if (std::find(achados.begin(), achados.end(), p.chave) != achados.end()) continue;
            ctx.acha(c.regra, c.severidade, p.numero, c.origem, p.campos,
                     std::string(c.motivo) + ": nenhum "_cp1252 + entre(codigo_de(c.destino)) + " com " + c.chave.nome + " " +
                         entre(p.chave) + ".");
        }
    }

private:
    // Per-block state between its x001 and x990. An abertura of 0 doubles as "no open block", so
    // line numbers must start at 1.
    struct EstadoDoBloco {
        int64_t abertura = 0;  // the line of its x001; 0 when none is open
        // '\0' when IND_MOV is not exactly one character; none of the IND_MOV checks accept that
        // value.
        char ind_mov = '\0';
        // Counts x010 lines; fecha_bloco compares them with the lines between x001 and x990 to
        // decide on movement.
        int64_t estabelecimentos = 0;
    };

    // An origin line waiting for conclui: its row in kCorrespondencias, its line number, its code
    // and the fields its finding will cite.
    struct Pendente {
        uint8_t regra;
        int64_t numero;
        std::string chave;
        std::string campos;
    };

    // ---- Conditions
    bool vale(const Condicao &c, const Linha *l, const Contexto &ctx) const {
        // Tests that need no line are answered first. A line test then fails when no line is
        // given, which is how confere_arquivo calls this.
        switch (c.teste) {
            case Teste::Sempre: return true;
            case Teste::Com: return conta_[static_cast<std::size_t>(c.campo)] > 0;
            case Teste::Sem: return conta_[static_cast<std::size_t>(c.campo)] == 0;
            case Teste::ArquivoEm: return na_lista(do_arquivo(ctx, c.campo), c.lista);
            case Teste::ArquivoForaDe: {
                // Not knowing the value (no 0110 read) is no reason to refuse a record.
                const std::string_view v = do_arquivo(ctx, c.campo);
                return !v.empty() && !na_lista(v, c.lista);
            }
            default: break;
        }
        if (!l) return false;
        // Fields are read through no_leiaute, so M210/M610 rules name fields in the current layout
        // and still work on 13-field lines.
        const std::string_view v = l->texto(no_leiaute(*l, c.campo));
        switch (c.teste) {
            // regular decides on COD_SIT; Cancelado is its plain negation, so any COD_SIT that
            // regular refuses counts as cancelled.
            case Teste::Regular: return regular(v);
            case Teste::Cancelado: return !regular(v);
            case Teste::Em: return na_lista(v, c.lista);
            case Teste::ForaDe: return !na_lista(v, c.lista);
            case Teste::Faixa: return na_faixa(v, c.lista);
            // An empty field never has the prefix, even when lista is empty.
            case Teste::Prefixo: return !v.empty() && v.starts_with(c.lista);
            case Teste::Vazio: return v.empty();
            case Teste::Positivo:
                // Amounts read as 0 when empty, so Positivo needs a value above zero in either
                // field. For example, an empty VL_AJUS_ACRES with a VL_AJUS_REDUC of 10 holds.
                return l->valor_ou_zero(no_leiaute(*l, c.campo)) > 0 || (c.campo2 && l->valor_ou_zero(no_leiaute(*l, c.campo2)) > 0);
            case Teste::Zerados:
                // The opposite case: both amounts empty or zero, with an absent second field
                // counting as zero.
                return l->valor_ou_zero(no_leiaute(*l, c.campo)) == 0 && (!c.campo2 || l->valor_ou_zero(no_leiaute(*l, c.campo2)) == 0);
            default: return false;
        }
    }

    template <std::size_t N>
    bool vale(const std::array<Condicao, N> &se, const Linha *l, const Contexto &ctx) const {
        // Every condition must hold; unused slots are Sempre and pass.
        for (const Condicao &c : se)
            if (!vale(c, l, ctx)) return false;
        return true;
    }

    // The fields that the conditions looked at, as the finding cites them.
    template <std::size_t N>
    static std::string citados(const std::array<Condicao, N> &se, const Linha *l, const Contexto &ctx) {
        // Only named conditions are cited: Sempre, Com and Sem add nothing, file tests cite their
        // value from the context, and line tests cite their field as read through no_leiaute.
        std::string s;
        for (const Condicao &c : se) {
            if (c.teste == Teste::ArquivoEm || c.teste == Teste::ArquivoForaDe) {
                junta(s, campo_citado(nome_do_arquivo(c.campo), do_arquivo(ctx, c.campo)));
                continue;
            }
            // Without a line, as in whole-file rules, line fields cannot be read and are left out.
            if (!l || !c.nome) continue;
            junta(s, campo_citado(c.nome, l->texto(no_leiaute(*l, c.campo))));
            if (c.nome2) junta(s, campo_citado(c.nome2, l->texto(no_leiaute(*l, c.campo2))));
        }
        return s;
    }

    // ---- A line's own rules
    void confere_linha(const DaLinha &r, const Linha &l, Contexto &ctx) {
        // A rule with a desde is skipped for earlier periods; a desde of 0 applies to every
        // period.
        if (r.desde && ctx.periodo < r.desde) return;
        const Nomeado &primeiro = r.campos[0];
        // The usual case first: the field is there.
        if (r.exige == Exige::Preenchido && l.preenchido(primeiro.campo)) return;
        if (r.exige == Exige::TresCaracteres && l.texto(primeiro.campo).size() == 3) return;
        if (!vale(r.se, &l, ctx)) return;
        // Empty or zero amounts are the usual case of a cancelled document.
        if ((r.exige == Exige::Vazio || r.exige == Exige::Zero) && !sobra_algum(r, l)) return;

        // The finding first cites the fields that selected the rule, then the offending ones.
        std::string campos = citados(r.se, &l, ctx);
        std::string mensagem;
        switch (r.exige) {
            case Exige::Preenchido:
                // The missing field is cited with an empty value.
                junta(campos, campo_citado(primeiro.nome, ""));
                mensagem = entre(primeiro.nome) + " não informado: obrigatório em "_cp1252 + r.motivo + ".";
                break;
            case Exige::TresCaracteres:
                junta(campos, campo_citado(primeiro.nome, l.texto(primeiro.campo)));
                // Quotes what was given: SER "1" on a COD_MOD 55 C100 ends with "deve ter 3
                // caracteres em NF-e ... : «1»".
                mensagem = entre(primeiro.nome) + " deve ter 3 caracteres em " + r.motivo + " («000» quando não houver série): "_cp1252 +
                           entre(l.texto(primeiro.campo)) + ".";
                break;
            case Exige::Vazio:
            case Exige::Zero: {
                std::string lista;
                for (const Nomeado &n : r.campos) {
                    if (!n.nome) break;
                    // Only fields still set are listed, each with its value, so a cancelled C100
                    // with only VL_DOC set names VL_DOC alone.
                    if (!campo_sobra(r.exige, l.texto(n.campo))) continue;
                    junta(campos, campo_citado(n.nome, l.texto(n.campo)));
                    lista += (lista.empty() ? "" : ", ") + entre(n.nome) + " " + entre(l.texto(n.campo));
                }
                mensagem = (r.exige == Exige::Zero ? "Valores informados em " : "Campos informados em ") + std::string(r.motivo) + ": " + lista + ".";
                break;
            }
            case Exige::Ausente:
                mensagem = "Registro "_cp1252 + entre(l.codigo()) + " " + r.motivo + ".";
                break;
        }
        // Each rule gives at most one finding per line.
        ctx.acha(r.regra, severidade_de(r.grau, ctx), l, std::move(campos), std::move(mensagem));
    }

    // A field that should be empty (Vazio) or empty or zero (Zero) and is not.
    static bool campo_sobra(Exige e, std::string_view v) { return e == Exige::Vazio ? !v.empty() : decimal(v, 2).value_or(0) != 0; }
    // True if any named field is still set. For Zero, a text that decimal yields no value for
    // counts as zero through value_or and is not reported.
    static bool sobra_algum(const DaLinha &r, const Linha &l) {
        for (const Nomeado &n : r.campos) {
            if (!n.nome) break;
            if (campo_sobra(r.exige, l.texto(n.campo))) return true;
        }
        return false;
    }

    // ---- A parent's children
    void confere_filhos(const Filhos &r, const Linha &l, Contexto &ctx) {
        // Counts are checked before the conditions. Only a rule with something missing, repeated
        // or forbidden, or one with no lists at all, goes on to evaluate its conditions.
        if (r.desde && ctx.periodo < r.desde) return;
        bool falta = false, excesso = false, sobra = false;
        for (Sinal s : r.exige) {
            if (s == kNenhum) break;
            falta |= conta_[s] == 0;
            excesso |= r.unico && conta_[s] > 1;
        }
        for (Sinal s : r.proibe) {
            if (s == kNenhum) break;
            sobra |= conta_[s] > 0;
        }
        // A rule with neither list is a pure condition: if it holds, the situation itself is the
        // finding, as when an establishment holds both C800 and C860.
        const bool so_condicao = r.exige[0] == kNenhum && r.proibe[0] == kNenhum;
        if (!falta && !excesso && !sobra && !so_condicao) return;
        if (!vale(r.se, &l, ctx)) return;

        // One rule can report missing, repeated and forbidden children on the same parent line,
        // each as a separate finding.
        const std::string campos = citados(r.se, &l, ctx);
        const std::string pai = entre(l.codigo());
        if (so_condicao) {
            ctx.acha(r.regra, r.severidade, l, campos, std::string(r.motivo) + ".");
            return;
        }
        if (falta) {
            std::string m = std::string(r.motivo) + ": " + pai + " exige ao menos um ";
            bool primeiro = true;
            for (Sinal s : r.exige) {
                if (s == kNenhum) break;
                if (conta_[s] > 0) continue;
                // Only missing children are named, joined by "e um": a D100 with neither D101 nor
                // D105 reads "exige ao menos um «D101» e um «D105»".
                m += (primeiro ? "" : " e um ") + entre(codigo_de(origem_[s]));
                primeiro = false;
            }
            ctx.acha(r.regra, r.severidade, l, campos, m + ".");
        }
        // Gives one finding per repeated child, with its count: two 0111 under one 0110 give
        // "admite um só «0111», informados «2»".
        if (excesso)
            for (Sinal s : r.exige) {
                if (s == kNenhum) break;
                if (conta_[s] <= 1) continue;
                ctx.acha(r.regra, r.severidade, l, campos,
                         std::string(r.motivo) + ": " + pai + " admite um só "_cp1252 + entre(codigo_de(origem_[s])) + ", informados " +
                             entre(std::to_string(conta_[s])) + ".");
            }
        if (sobra) {
            std::string m = std::string(r.motivo) + ": " + pai + " não admite "_cp1252;
            bool primeiro = true;
            for (Sinal s : r.proibe) {
                if (s == kNenhum) break;
                if (conta_[s] == 0) continue;
                // Forbidden children that did appear are listed with commas, so a cancelled C100
                // with both C110 and C170 names both.
                m += (primeiro ? "" : ", ") + entre(codigo_de(origem_[s]));
                primeiro = false;
            }
            ctx.acha(r.regra, r.severidade, l, campos, m + ".");
        }
    }

    // ---- The whole file
    void confere_arquivo(const NoArquivo &r, Contexto &ctx) {
        if (r.desde && ctx.periodo < r.desde) return;
        // primeira_ is 0 when the anchor record never appeared, and the rule is then skipped.
        const int64_t ancora = primeira_[r.ancora];
        if (ancora == 0 || !vale(r.se, nullptr, ctx)) return;
        const uint32_t n = conta_[r.sinal];
        // The minimum is tested first, and each rule gives at most one finding. A count below
        // minimo is reported without the count; a count above maximo adds it to the message.
        if (r.minimo && n < static_cast<uint32_t>(r.minimo)) {
            ctx.acha(r.regra, r.severidade, ancora, origem_[r.ancora], citados(r.se, nullptr, ctx), std::string(r.mensagem) + ".");
        } else if (r.maximo && n > static_cast<uint32_t>(r.maximo)) {
            ctx.acha(r.regra, r.severidade, ancora, origem_[r.ancora], citados(r.se, nullptr, ctx),
                     std::string(r.mensagem) + ": informados " + entre(std::to_string(n)) + ".");
        }
    }

    // One line may be a destination for some rows and an origin for others, so every row is tried.
    void anota_correspondencias(const Linha &l, const Contexto &ctx) {
        for (std::size_t i = 0; i < std::size(kCorrespondencias); ++i) {
            const Correspondencia &c = kCorrespondencias[i];
            if (c.destino == l.tipo) {
                const std::string_view chave = l.texto(c.chave_destino);
                auto &d = destinos_[i];
                // Destination codes are stored once each, and never when empty.
                if (!chave.empty() && std::find(d.begin(), d.end(), chave) == d.end()) d.emplace_back(chave);
            }
            // Origins are queued whatever their code, including an empty one, which can never
            // match.
            if (c.origem == l.tipo && vale(c.se, &l, ctx)) {
                const std::string_view chave = l.texto(c.chave.campo);
                std::string campos = campo_citado(c.chave.nome, chave);
                // Cites the code together with the amount or indicator that made the origin need
                // its match.
                junta(campos, campo_citado(c.se.nome, l.texto(no_leiaute(l, c.se.campo))));
                pendentes_.push_back({static_cast<uint8_t>(i), l.numero, std::string(chave), std::move(campos)});
            }
        }
    }

    // x001, x010 and x990: whether a block's lines agree with its IND_MOV.
    void anota_bloco(std::size_t b, const Linha &l, Contexto &ctx) {
        // An x001 starts a fresh state, replacing any still open. x010 lines are counted, and an
        // x990 closes the block only if one is open.
        const Bloco &bloco = kBlocos[b];
        EstadoDoBloco &e = blocos_[b];
        if (l.tipo == bloco.abertura) {
            // Every block reads IND_MOV at A001's field number, so all x001 records must keep it
            // at the same position.
            const std::string_view mov = l.texto(c::RA001::IND_MOV);
            e = {l.numero, mov.size() == 1 ? mov[0] : '\0', 0};
        } else if (l.tipo == bloco.estabelecimento) {
            ++e.estabelecimentos;
        } else if (e.abertura) {
            fecha_bloco(bloco, e, l.numero, ctx);
            // Cleared after closing, so a stray x990 later does nothing and conclui does not count
            // the block as open.
            e = {};
        }
    }

    void fecha_bloco(const Bloco &b, const EstadoDoBloco &e, int64_t encerramento, Contexto &ctx) {
        const int64_t entre_linhas = encerramento - e.abertura - 1;
        // The block letter is the first character of the x001's code.
        const std::string bloco = entre(codigo_de(b.abertura).substr(0, 1));
        const std::string campos = campo_citado("IND_MOV", std::string(1, e.ind_mov));
        const std::string limites = entre(codigo_de(b.abertura)) + " e " + entre(codigo_de(b.encerramento));
        // IND_MOV 0 with nothing between the limits is an error, and so is IND_MOV 1 with anything
        // between them.
        if (e.ind_mov == '0' && entre_linhas == 0)
            ctx.acha(b.regra_mov, kErro, e.abertura, b.abertura, campos,
                     "Bloco "_cp1252 + bloco + " com IND_MOV «0» sem registros entre "_cp1252 + limites + ".");
        if (e.ind_mov == '1' && entre_linhas > 0)
            ctx.acha(b.regra_mov, kErro, e.abertura, b.abertura, campos,
                     "Bloco "_cp1252 + bloco + " com IND_MOV «1» (sem dados) e registros entre "_cp1252 + limites + ".");
        // Only blocks A, C, D and F need an x010 under IND_MOV 0.
        if (b.exige_estabelecimento && e.ind_mov == '0' && e.estabelecimentos == 0)
            ctx.acha(b.regra_estabelecimento, kErro, e.abertura, b.abertura, campos,
                     "Bloco "_cp1252 + bloco + " com IND_MOV «0» sem registro "_cp1252 + entre(codigo_de(b.estabelecimento)) + ".");
        // Movement means some line other than x010. With A001 at 100, one A010 at 101 and A990 at
        // 102, one line between does not exceed one establishment, so the block adds no movement.
        if (b.movimento && entre_linhas > e.estabelecimentos) ++conta_[kMovimento];
    }

    // Built once: what each type feeds and what is checked on it.
    std::array<bool, kTipos> le_{};
    // Built once, per record type: the kFontes rows it feeds, the kFilhos rows it is parent in,
    // the kDaLinha rows that check it, and the per-parent signals it zeroes when it opens.
    std::array<std::vector<uint8_t>, kTipos> fontes_, filhos_, da_linha_, zera_;
    // Whether the type is an origin or a destination in some kCorrespondencias row.
    std::array<bool, kTipos> correspondencia_{};
    std::array<int8_t, kTipos> bloco_{};  // the block whose x001, x010 or x990 it is; -1: none
    std::array<Reg, kSinais> origem_{};  // the record a signal counts, for messages and anchors

    // One file.
    std::array<uint32_t, kSinais> conta_{};
    std::array<int64_t, kSinais> primeira_{};  // the first line counted
    std::array<EstadoDoBloco, std::size(kBlocos)> blocos_{};
    // Origins in file order; each is reported at most once, at conclui.
    std::vector<Pendente> pendentes_;
    // Codes found for each kCorrespondencias row, deduplicated and searched linearly.
    std::array<std::vector<std::string>, std::size(kCorrespondencias)> destinos_;
};

}  // namespace

// One instance for the program, built with its tables on the first call. inicia resets its
// per-file state, so files must be checked on it one at a time.
Familia &presenca() {
    static Presenca f;
    return f;
}

}  // namespace escrivex::conferencia
