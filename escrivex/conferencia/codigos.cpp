// Code combinations: the CSTs of a line against the direction of the operation and
// against each other, the first digit of CFOPs, the codes that must go together in one
// record (C100, 0110, M200, M210, M100, 1100, F100 …), the credit groups of M105, the
// natures of the credit base, and the revenue lines whose CST fixes the rate or says
// there is no contribution.
#include <algorithm>
#include <initializer_list>

#include "engine/windows1252.hpp"
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

// ---- Sets of two-digit codes ------------------------------------------------------------

// A set of the codes 00 to 99 (CST, NAT_BC_CRED), one bit each.
struct Conjunto {
    // Bit n lives in word n / 64 at position n % 64, so codes 0 to 63 use bits[0] and 64 to 99 use
    // the low 36 bits of bits[1]. The zero-initialised array makes a default Conjunto the empty
    // set, which is what `{}` gives in the tables.
    uint64_t bits[2]{};

    // Numbers outside 0..99, including the -1 that dois_digitos returns for a malformed code,
    // answer false without touching the array, so callers may pass its result unchecked and a bad
    // code is simply not a member.
    constexpr bool tem(int n) const { return n >= 0 && n < 100 && ((bits[n / 64] >> (n % 64)) & 1U) != 0; }
    // fecha relies on this to leave alone a parent that had children of only one tax.
    constexpr bool vazio() const { return bits[0] == 0 && bits[1] == 0; }
    // No range check here: poe is fed only constants through faixa and codigos, and in linha only
    // a dois_digitos result already tested for n >= 0.
    constexpr void poe(int n) { bits[n / 64] |= uint64_t{1} << (n % 64); }
    // A word-by-word union, constexpr so that sets such as kCstsDeSaida and the F100 rows'
    // `codigos({1, 2, 3}) | faixa(50, 66)` are combined at compile time.
    friend constexpr Conjunto operator|(Conjunto a, Conjunto b) {
        Conjunto u;
        u.bits[0] = a.bits[0] | b.bits[0];
        u.bits[1] = a.bits[1] | b.bits[1];
        return u;
    }
    // The defaulted equality compares both words, so two sets are equal whatever order their codes
    // were added in, which is what fecha needs when it compares the PIS and COFINS children.
    friend constexpr bool operator==(const Conjunto &, const Conjunto &) = default;
};

// Both ends are included: faixa(50, 56) holds the seven codes 50, 51, …, 56.
constexpr Conjunto faixa(int de, int ate) {
    Conjunto c;
    for (int n = de; n <= ate; ++n) c.poe(n);
    return c;
}

// Duplicates in the list are harmless, since setting a bit twice leaves it set.
constexpr Conjunto codigos(std::initializer_list<int> lista) {
    Conjunto c;
    for (int n : lista) c.poe(n);
    return c;
}

// A code of exactly two digits as a number; -1 otherwise (the field checks report it).
int dois_digitos(std::string_view t) {
    // Only exactly two ASCII digits pass; "5", "050" or " 5" all give -1, which Conjunto::tem
    // treats as absent, so a malformed code never makes a set test fail here.
    if (t.size() != 2 || t[0] < '0' || t[0] > '9' || t[1] < '0' || t[1] > '9') return -1;
    // "07" gives 0 * 10 + 7 = 7, and "66" gives 66.
    return (t[0] - '0') * 10 + (t[1] - '0');
}

// "01,06": the codes of a set, as a finding cites them.
std::string lista_de(const Conjunto &c) {
    // Walking 0..99 in order yields a sorted list whatever order the codes were added in, each
    // with its leading zero: the set {6, 1} prints as "01,06".
    std::string s;
    for (int n = 0; n < 100; ++n) {
        if (!c.tem(n)) continue;
        if (!s.empty()) s.push_back(',');
        s.push_back(static_cast<char>('0' + n / 10));
        s.push_back(static_cast<char>('0' + n % 10));
    }
    return s;
}

// The CSTs of revenue (and of other outgoing operations) and those of entries.
constexpr Conjunto kCstsDeSaida = faixa(1, 49) | codigos({99});
// 50 to 99 inclusive, so 60 to 66 and 70 to 99 are entries too, not only the credit CSTs.
constexpr Conjunto kCstsDeEntrada = faixa(50, 99);
// The CSTs that give a credit: the basic ones and the presumed ones.
constexpr Conjunto kCstsDeCredito = faixa(50, 56);
// Together with kCstsDeCredito this is the range confere_grupo_do_credito accepts for M105/M505;
// the two sets are disjoint, which lets it tell a common credit from a presumed one.
constexpr Conjunto kCstsDePresumido = faixa(60, 66);
// The CSTs of revenue without contribution (zero rate, exemption, suspension …).
constexpr Conjunto kCstsSemContribuicao = codigos({4, 6, 7, 8, 9});

// The basic rates (1/10 000 of a percent), non-cumulative then cumulative.
constexpr int64_t kPisBasico = 16500, kPisCumulativo = 6500;
// In ten-thousandths of a percent, 76000 is 7.6 % and 30000 is 3 %, as the message in
// confere_receita cites them ("7,6 ou 3,0"); values read with decimal(…, 4) are compared to these
// directly.
constexpr int64_t kCofinsBasico = 76000, kCofinsCumulativo = 30000;

// ---- Fields and findings --------------------------------------------------------------

// Twin records read with one set of field numbers (the layout numbers them alike).
constexpr bool mesmo_campo(int a, int b) { return a == b; }

// A field by its number and its layout name, as a finding cites it.
struct Campo {
    // Tables write `{}` for a field the record lacks, leaving numero 0; the checks that allow an
    // absent field test numero before reading it.
    int numero = 0;
    // The layout name cited in findings, taken by CAMPO from the spelling of its argument.
    const char *nome = "";
};
// CAMPO(RC170, CFOP) becomes Campo{c::RC170::CFOP, "CFOP"}: the number comes from the layout
// constants and the name from the same token, so they cannot drift apart. It is undefined after
// the class.
#define CAMPO(registro, nome) Campo{c::registro::nome, #nome}

// Stands for 0110.COD_INC_TRIB where a rule reads it as one of the line's fields.
constexpr int kRegime = -1;
// -1 can never be a real field number. valor_de redirects it to ctx.cod_inc_trib, and testa's
// `numero > l.quantos()` test always lets it through, since -1 is below any field count.
constexpr Campo kCampoRegime{kRegime, "COD_INC_TRIB"};

// id_da_regra("C170", "CST_PAR") gives "COD-C170-CST_PAR"; every finding id of this family has
// this shape except the fixed ones such as "COD-CST-ALIQ".
std::string id_da_regra(std::string_view registro, std::string_view sufixo) {
    std::string id = "COD-";
    id.append(registro).append("-").append(sufixo);
    return id;
}

// The fields a finding cites: as `campos` (NOME="valor" …) and as the message's list
// (NOME=«valor», …). Built only when a rule fires.
class Relato {
public:
    // Deduplicates by name: a field cited twice keeps only its first value. The stored views point
    // at static names or at line text, which must outlive this Relato until acha is called.
    void cita(std::string_view nome, std::string_view valor) {
        if (std::find(nomes_.begin(), nomes_.end(), nome) != nomes_.end()) return;
        nomes_.push_back(nome);
        // The first citation gets no separator, so after two citations campos_ reads A="x" B="y"
        // and lista_ reads A=«x», B=«y».
        if (!campos_.empty()) {
            campos_ += ' ';
            lista_ += ", ";
        }
        // campo_citado builds the `campos` form of one field; lista_ keeps the form that goes into
        // the message.
        campos_ += campo_citado(nome, valor);
        lista_.append(nome).append("=«"_cp1252).append(valor).append("»"_cp1252);
    }
    // Reads the field's text by its number and cites it under its layout name.
    void cita(const Linha &l, Campo c) { cita(c.nome, l.texto(c.numero)); }
    // True until the first cita; confere_receita and confere_bases report only when some field was
    // cited.
    bool vazio() const { return nomes_.empty(); }

    // Reports "frase: NOME=«valor», …." anchored on `ancora`.
    void acha(Contexto &ctx, std::string regra, Severidade severidade, const Linha &ancora, std::string_view frase,
              std::string relacionadas = {}) {
        // The message is the phrase, a colon, the list and a full stop, for example "Base de
        // cálculo em valor e em quantidade na mesma linha: VL_BC_PIS=«10», QUANT_BC_PIS=«2»."
        std::string mensagem(frase);
        mensagem.append(": ").append(lista_).append(".");
        // campos_ is moved out, so a Relato makes one finding only; confere_pares replaces it with
        // a fresh Relato{} before gathering the next.
        ctx.acha(std::move(regra), severidade, ancora, std::move(campos_), std::move(mensagem), std::move(relacionadas));
    }

private:
    // Citation order and dedup list, searched linearly, which suits the few fields a finding
    // cites.
    std::vector<std::string_view> nomes_;
    std::string campos_, lista_;
};

// ---- Rows by record type ------------------------------------------------------------------

// The rows of a table by record type, so that a line looks only at its own rows (in
// table order).
template <std::size_t N>
class PorTipo {
public:
    // A counting sort by record type, done at compile time: count each type's rows, turn the
    // counts into start positions, then place each row's index at its type's next free slot.
    template <typename T>
    constexpr explicit PorTipo(const T (&linhas)[N]) {
        // Type t's count goes into inicio_[t + 1], so that after the prefix sum inicio_[t] is
        // where t's rows start and inicio_[t + 1] where they end.
        for (const T &l : linhas) ++inicio_[static_cast<std::size_t>(l.registro) + 1];
        // Rows of types {5, 3, 5} leave inicio_[4] = 1 and inicio_[6] = 2; after summing, type 3
        // spans [0, 1) and type 5 spans [1, 3).
        for (std::size_t r = 1; r < inicio_.size(); ++r) inicio_[r] = static_cast<uint16_t>(inicio_[r] + inicio_[r - 1]);
        // proximo is a write cursor per type, so inicio_ keeps the start positions intact.
        std::array<uint16_t, kUltimoRegistro + 2> proximo = inicio_;
        // Rows are placed in table order, so each type's indices keep that order (for {5, 3, 5},
        // ordem_ is {1, 0, 2}); confere_pares depends on it to gather rows of one rule.
        for (std::size_t i = 0; i < N; ++i) ordem_[proximo[static_cast<std::size_t>(linhas[i].registro)]++] = static_cast<uint16_t>(i);
    }
    // A type without rows gets an empty span, so the loops in linha do nothing for it.
    std::span<const uint16_t> de(Reg r) const {
        const auto k = static_cast<std::size_t>(r);
        return std::span<const uint16_t>(ordem_.data() + inicio_[k], ordem_.data() + inicio_[k + 1]);
    }
    // Equal bounds mean the type has no row in the table; kLidos uses this to decide which types
    // the family reads.
    constexpr bool tem(Reg r) const {
        const auto k = static_cast<std::size_t>(r);
        return inicio_[k] != inicio_[k + 1];
    }

private:
    // One start per type from 0 to kUltimoRegistro plus the end of the last; uint16_t offsets mean
    // a table must stay under 65536 rows.
    std::array<uint16_t, kUltimoRegistro + 2> inicio_{};
    // Indices into the source table, not copies of its rows.
    std::array<uint16_t, N> ordem_{};
};

// Lets `PorTipo kX(kTable)` deduce N from the array's length, as in the indexes built after the
// tables.
template <typename T, std::size_t N>
PorTipo(const T (&)[N]) -> PorTipo<N>;

// ---- The tables -----------------------------------------------------------------------------

// clang-format off

// COD-{rec}-CST_PAR: the records that carry both CSTs, which must be equal.
struct CstPar {
    Reg registro;
    Campo pis, cofins;
};

// confere_cst_par runs each row on every line of its type; an empty CST on either side skips the
// check, leaving it to the field checks.
constexpr CstPar kCstPares[] = {
    {Reg::RA170, CAMPO(RA170, CST_PIS), CAMPO(RA170, CST_COFINS)},
    {Reg::RC170, CAMPO(RC170, CST_PIS), CAMPO(RC170, CST_COFINS)},
    {Reg::RC175, CAMPO(RC175, CST_PIS), CAMPO(RC175, CST_COFINS)},
    {Reg::RC396, CAMPO(RC396, CST_PIS), CAMPO(RC396, CST_COFINS)},
    {Reg::RC810, CAMPO(RC810, CST_PIS), CAMPO(RC810, CST_COFINS)},
    {Reg::RC870, CAMPO(RC870, CST_PIS), CAMPO(RC870, CST_COFINS)},
    {Reg::RC880, CAMPO(RC880, CST_PIS), CAMPO(RC880, CST_COFINS)},
    {Reg::RD300, CAMPO(RD300, CST_PIS), CAMPO(RD300, CST_COFINS)},
    {Reg::RD350, CAMPO(RD350, CST_PIS), CAMPO(RD350, CST_COFINS)},
    {Reg::RF100, CAMPO(RF100, CST_PIS), CAMPO(RF100, CST_COFINS)},
    {Reg::RF120, CAMPO(RF120, CST_PIS), CAMPO(RF120, CST_COFINS)},
    {Reg::RF130, CAMPO(RF130, CST_PIS), CAMPO(RF130, CST_COFINS)},
    {Reg::RF150, CAMPO(RF150, CST_PIS), CAMPO(RF150, CST_COFINS)},
    {Reg::RF200, CAMPO(RF200, CST_PIS), CAMPO(RF200, CST_COFINS)},
    {Reg::RF205, CAMPO(RF205, CST_PIS), CAMPO(RF205, CST_COFINS)},
    {Reg::RF210, CAMPO(RF210, CST_PIS), CAMPO(RF210, CST_COFINS)},
    {Reg::RF500, CAMPO(RF500, CST_PIS), CAMPO(RF500, CST_COFINS)},
    {Reg::RF510, CAMPO(RF510, CST_PIS), CAMPO(RF510, CST_COFINS)},
    {Reg::RF550, CAMPO(RF550, CST_PIS), CAMPO(RF550, CST_COFINS)},
    {Reg::RF560, CAMPO(RF560, CST_PIS), CAMPO(RF560, CST_COFINS)},
};

// COD-{rec}-CST_PAR_FILHOS: parents whose PIS children and COFINS children detail the
// same items, so that both carry the same CSTs.
struct FilhosPisCofins {
    // The parent opens the gathering in linha, each child adds its CST to the set of its tax, and
    // fecha of the parent compares the two sets.
    Reg pai;
    Reg filho_pis;
    Campo cst_pis;
    Reg filho_cofins;
    Campo cst_cofins;
};

// kPapeis keeps one role per record type, so each type may appear in one row of this table only; a
// second row naming it would replace the first.
constexpr FilhosPisCofins kFilhos[] = {
    {Reg::RC180, Reg::RC181, CAMPO(RC181, CST_PIS), Reg::RC185, CAMPO(RC185, CST_COFINS)},
    {Reg::RC190, Reg::RC191, CAMPO(RC191, CST_PIS), Reg::RC195, CAMPO(RC195, CST_COFINS)},
    {Reg::RC380, Reg::RC381, CAMPO(RC381, CST_PIS), Reg::RC385, CAMPO(RC385, CST_COFINS)},
    {Reg::RC490, Reg::RC491, CAMPO(RC491, CST_PIS), Reg::RC495, CAMPO(RC495, CST_COFINS)},
    {Reg::RC500, Reg::RC501, CAMPO(RC501, CST_PIS), Reg::RC505, CAMPO(RC505, CST_COFINS)},
    {Reg::RC600, Reg::RC601, CAMPO(RC601, CST_PIS), Reg::RC605, CAMPO(RC605, CST_COFINS)},
    {Reg::RD100, Reg::RD101, CAMPO(RD101, CST_PIS), Reg::RD105, CAMPO(RD105, CST_COFINS)},
    {Reg::RD200, Reg::RD201, CAMPO(RD201, CST_PIS), Reg::RD205, CAMPO(RD205, CST_COFINS)},
    {Reg::RD500, Reg::RD501, CAMPO(RD501, CST_PIS), Reg::RD505, CAMPO(RD505, CST_COFINS)},
    {Reg::RD600, Reg::RD601, CAMPO(RD601, CST_PIS), Reg::RD605, CAMPO(RD605, CST_COFINS)},
};

// The direction of a line: fixed by its record, or the IND_OPER of its document (A100,
// C100: 0 entry, 1 exit).
enum Sentido : uint8_t { kSaida, kEntrada, kPeloDocumento };

// COD-{rec}-CST_SAIDA and COD-{rec}-CST_ENTRADA: the CSTs allowed by the direction.
struct CstsDoSentido {
    Reg registro;
    Sentido sentido;
    Campo cst, cst_cofins;  // the second one absent (numero 0) in the records of one tax
    bool aceita_49;         // entries that may be returns of purchases
};

// Records of one tax put their only CST in `cst` and leave the COFINS column `{}`, so the COFINS
// CST of C185 and the like is checked and cited under its own layout name.
constexpr CstsDoSentido kCstsPorSentido[] = {
    // registro    sentido          CST                        CST da COFINS                 49
    {Reg::RA170,   kPeloDocumento,  CAMPO(RA170, CST_PIS),     CAMPO(RA170, CST_COFINS),     false},
    {Reg::RC170,   kPeloDocumento,  CAMPO(RC170, CST_PIS),     CAMPO(RC170, CST_COFINS),     false},
    {Reg::RC175,   kSaida,          CAMPO(RC175, CST_PIS),     CAMPO(RC175, CST_COFINS),     false},
    {Reg::RC181,   kSaida,          CAMPO(RC181, CST_PIS),     {},                           false},
    {Reg::RC185,   kSaida,          CAMPO(RC185, CST_COFINS),  {},                           false},
    {Reg::RC381,   kSaida,          CAMPO(RC381, CST_PIS),     {},                           false},
    {Reg::RC385,   kSaida,          CAMPO(RC385, CST_COFINS),  {},                           false},
    {Reg::RC481,   kSaida,          CAMPO(RC481, CST_PIS),     {},                           false},
    {Reg::RC485,   kSaida,          CAMPO(RC485, CST_COFINS),  {},                           false},
    {Reg::RC491,   kSaida,          CAMPO(RC491, CST_PIS),     {},                           false},
    {Reg::RC495,   kSaida,          CAMPO(RC495, CST_COFINS),  {},                           false},
    {Reg::RC601,   kSaida,          CAMPO(RC601, CST_PIS),     {},                           false},
    {Reg::RC605,   kSaida,          CAMPO(RC605, CST_COFINS),  {},                           false},
    {Reg::RC870,   kSaida,          CAMPO(RC870, CST_PIS),     CAMPO(RC870, CST_COFINS),     false},
    {Reg::RC880,   kSaida,          CAMPO(RC880, CST_PIS),     CAMPO(RC880, CST_COFINS),     false},
    {Reg::RD201,   kSaida,          CAMPO(RD201, CST_PIS),     {},                           false},
    {Reg::RD205,   kSaida,          CAMPO(RD205, CST_COFINS),  {},                           false},
    {Reg::RD300,   kSaida,          CAMPO(RD300, CST_PIS),     CAMPO(RD300, CST_COFINS),     false},
    {Reg::RD350,   kSaida,          CAMPO(RD350, CST_PIS),     CAMPO(RD350, CST_COFINS),     false},
    {Reg::RD601,   kSaida,          CAMPO(RD601, CST_PIS),     {},                           false},
    {Reg::RD605,   kSaida,          CAMPO(RD605, CST_COFINS),  {},                           false},
    {Reg::RF500,   kSaida,          CAMPO(RF500, CST_PIS),     CAMPO(RF500, CST_COFINS),     false},
    {Reg::RF510,   kSaida,          CAMPO(RF510, CST_PIS),     CAMPO(RF510, CST_COFINS),     false},
    {Reg::RF550,   kSaida,          CAMPO(RF550, CST_PIS),     CAMPO(RF550, CST_COFINS),     false},
    {Reg::RF560,   kSaida,          CAMPO(RF560, CST_PIS),     CAMPO(RF560, CST_COFINS),     false},
    {Reg::RC191,   kEntrada,        CAMPO(RC191, CST_PIS),     {},                           true},
    {Reg::RC195,   kEntrada,        CAMPO(RC195, CST_COFINS),  {},                           true},
    {Reg::RC396,   kEntrada,        CAMPO(RC396, CST_PIS),     CAMPO(RC396, CST_COFINS),     false},
    {Reg::RC501,   kEntrada,        CAMPO(RC501, CST_PIS),     {},                           false},
    {Reg::RC505,   kEntrada,        CAMPO(RC505, CST_COFINS),  {},                           false},
    {Reg::RD101,   kEntrada,        CAMPO(RD101, CST_PIS),     {},                           false},
    {Reg::RD105,   kEntrada,        CAMPO(RD105, CST_COFINS),  {},                           false},
    {Reg::RD501,   kEntrada,        CAMPO(RD501, CST_PIS),     {},                           false},
    {Reg::RD505,   kEntrada,        CAMPO(RD505, CST_COFINS),  {},                           false},
    {Reg::RF120,   kEntrada,        CAMPO(RF120, CST_PIS),     CAMPO(RF120, CST_COFINS),     false},
    {Reg::RF130,   kEntrada,        CAMPO(RF130, CST_PIS),     CAMPO(RF130, CST_COFINS),     false},
    {Reg::RF150,   kEntrada,        CAMPO(RF150, CST_PIS),     CAMPO(RF150, CST_COFINS),     false},
};

// The first digit of a CFOP: 1 to 3 for entries, 5 to 7 for exits.
struct PrimeiroDigito {
    const char *sufixo;      // of the rule's id
    Reg registro;
    Sentido sentido;
    Campo cfop;
    const char *digitos;     // those admitted (for items, their document's IND_OPER decides)
    const char *descricao;   // the same, as the message says them
    Severidade severidade;
};

// The C170 row leaves digitos and descricao empty: for kPeloDocumento, confere_cfop takes "123" or
// "567" from the document's IND_OPER instead and uses its own phrase.
constexpr PrimeiroDigito kCfops[] = {
    // sufixo          registro    sentido          CFOP                   dígitos  descrição     severidade
    {"CFOP",           Reg::RC170, kPeloDocumento,  CAMPO(RC170, CFOP),    "",      "",           kErro},
    {"CFOP_ENTRADA",   Reg::RC191, kEntrada,        CAMPO(RC191, CFOP),    "123",   "1, 2 ou 3",  kErro},
    {"CFOP_ENTRADA",   Reg::RC195, kEntrada,        CAMPO(RC195, CFOP),    "123",   "1, 2 ou 3",  kErro},
    {"CFOP",           Reg::RC175, kSaida,          CAMPO(RC175, CFOP),    "5",     "5",          kErro},
    // Consolidated sales: only a warning (the guide states no validation for them).
    {"CFOP_SAIDA",     Reg::RC181, kSaida,          CAMPO(RC181, CFOP),    "567",   "5, 6 ou 7",  kAdvertencia},
    {"CFOP_SAIDA",     Reg::RC185, kSaida,          CAMPO(RC185, CFOP),    "567",   "5, 6 ou 7",  kAdvertencia},
    {"CFOP_SAIDA",     Reg::RC491, kSaida,          CAMPO(RC491, CFOP),    "567",   "5, 6 ou 7",  kAdvertencia},
    {"CFOP_SAIDA",     Reg::RC495, kSaida,          CAMPO(RC495, CFOP),    "567",   "5, 6 ou 7",  kAdvertencia},
};

// ---- Code pairs: a field whose value, under a condition, rules another field ---------------

enum Teste : uint8_t {
    kSempre,      // no condition
    kEm,          // the value is one of the list (an empty field meets neither kEm nor kForaDe)
    kForaDe,      // the value is none of the list
    // Only the emptiness of the text counts, so "0" is filled.
    kPreenchido,
    kVazio,
    // "" and any value decimal reads as 0 or less give kSim; a text decimal cannot read gives
    // kIndefinido, so no finding.
    kAteZero,     // empty, or a number not above 0
    kAliquota,    // a rate equal to the given one (an empty field is not compared)
};

// The values a test compares with: codes as written ("04|05") or a set of two-digit
// codes, or a rate.
struct Valores {
    // testa reads lista when it is not null, otherwise numeros for kEm and kForaDe; aliquota is
    // read only by kAliquota.
    const char *lista = nullptr;
    Conjunto numeros{};
    int64_t aliquota = 0;

    constexpr Valores() = default;
    // Implicit, so a string such as "04|05" in a table row becomes a list.
    constexpr Valores(const char *l) : lista(l) {}
    // Implicit, so faixa(…) and codigos(…) in a table row become a set.
    constexpr Valores(Conjunto n) : numeros(n) {}
};

// Leaves lista null and numeros empty, setting only the rate that kAliquota compares.
constexpr Valores taxa(int64_t aliquota) {
    Valores v;
    v.aliquota = aliquota;
    return v;
}

// A default Condicao is kSempre, so `{}` in a row means no condition and its field is never read.
struct Condicao {
    Campo campo{};
    Teste teste = kSempre;
    Valores valores{};
};

// When `se` and `tambem` hold, `exige` must hold too. Consecutive rows of one rule that
// fail on one line make one finding, which cites their fields.
struct Par {
    // Completes the rule id and also groups the failing rows of one line into one finding.
    const char *sufixo;
    Reg registro;
    Severidade severidade;
    Condicao se, tambem, exige;
    const char *frase;
};

// na_lista compares whole items, so a series must be written exactly as listed: "0890" does not
// match "890".
constexpr const char *kSeriesAvulsas = "890|891|892|893|894|895|896|897|898|899";
// The credits that may be refunded (fields 10 and 14 of 1100/1500) or compensated (11
// and 15): the export and non-taxed-sale ones.
constexpr const char *kCreditosRessarciveis = "201|202|203|204|208|301|302|303|304|307|308";
// Every compensable code is also in kCreditosRessarciveis, so a code outside that list fails both
// kinds of field.
constexpr const char *kCreditosCompensaveis = "301|302|303|304|308";
// The credits measured by quantity (M100/M500 fields 06 and 07).
constexpr const char *kCreditosPorQuantidade = "103|203|303|105|205|305|108|208|308";
// The REGIME rows of M210/M610 require COD_CONT outside kCumulativos under COD_INC_TRIB 1 and
// outside kNaoCumulativos under 2; 31 and 32 are in neither, so they pass both.
constexpr const char *kNaoCumulativos = "01|02|03|04|71";
constexpr const char *kCumulativos = "51|52|53|54|72";
// Codes 01 to 18; a value dois_digitos rejects, such as "1" or "019", gives kIndefinido in testa
// and no finding.
constexpr Conjunto kNaturezasDoCredito = faixa(1, 18);

// A row fires when `se` and `tambem` are kSim and `exige` is kNao; kIndefinido anywhere keeps it
// silent. A C100 with COD_SIT 05, IND_EMIT 1 and COD_MOD 01 fails both COD_SIT rows and gives one
// COD-C100-COD_SIT finding citing COD_SIT, IND_EMIT and COD_MOD.
constexpr Par kPares[] = {
    // C100: who issued the document, its situation and its model.
    {"IND_EMIT", Reg::RC100, kErro, {CAMPO(RC100, IND_EMIT), kEm, "1"}, {}, {CAMPO(RC100, IND_OPER), kEm, "0"},
     "Documento emitido por terceiros deve ser de entrada"},
    {"COD_SIT", Reg::RC100, kErro, {CAMPO(RC100, COD_SIT), kEm, "04|05"}, {}, {CAMPO(RC100, IND_EMIT), kEm, "0"},
     "Documento denegado ou de numeração inutilizada só cabe em NF-e ou NFC-e de emissão própria"_cp1252},
    {"COD_SIT", Reg::RC100, kErro, {CAMPO(RC100, COD_SIT), kEm, "04|05"}, {}, {CAMPO(RC100, COD_MOD), kEm, "55|65"},
     "Documento denegado ou de numeração inutilizada só cabe em NF-e ou NFC-e de emissão própria"_cp1252},
    {"AVULSA", Reg::RC100, kAdvertencia, {CAMPO(RC100, COD_MOD), kEm, "55"}, {CAMPO(RC100, SER), kEm, kSeriesAvulsas},
     {CAMPO(RC100, IND_EMIT), kEm, "1"}, "NF-e avulsa (série 890 a 899) é de terceiros, com COD_SIT 08"_cp1252},
    {"AVULSA", Reg::RC100, kAdvertencia, {CAMPO(RC100, COD_MOD), kEm, "55"}, {CAMPO(RC100, SER), kEm, kSeriesAvulsas},
     {CAMPO(RC100, COD_SIT), kEm, "08"}, "NF-e avulsa (série 890 a 899) é de terceiros, com COD_SIT 08"_cp1252},
    {"NFCE", Reg::RC100, kAdvertencia, {CAMPO(RC100, COD_MOD), kEm, "65"}, {}, {CAMPO(RC100, IND_OPER), kEm, "1"},
     "NFC-e é de saída e de emissão própria"_cp1252},
    {"NFCE", Reg::RC100, kAdvertencia, {CAMPO(RC100, COD_MOD), kEm, "65"}, {}, {CAMPO(RC100, IND_EMIT), kEm, "0"},
     "NFC-e é de saída e de emissão própria"_cp1252},

    // 0110: the indicators that go with each regime (IND_REG_CUM only in the layouts that
    // have it: a field beyond the line's last is not compared).
    {"INDICADORES", Reg::R0110, kAdvertencia, {CAMPO(R0110, COD_INC_TRIB), kEm, "1|3"}, {}, {CAMPO(R0110, IND_APRO_CRED), kPreenchido, {}},
     "Indicadores incompatíveis com o regime de COD_INC_TRIB"_cp1252},
    {"INDICADORES", Reg::R0110, kAdvertencia, {CAMPO(R0110, COD_INC_TRIB), kEm, "2"}, {}, {CAMPO(R0110, IND_APRO_CRED), kVazio, {}},
     "Indicadores incompatíveis com o regime de COD_INC_TRIB"_cp1252},
    {"INDICADORES", Reg::R0110, kAdvertencia, {CAMPO(R0110, COD_INC_TRIB), kEm, "2"}, {}, {CAMPO(R0110, IND_REG_CUM), kPreenchido, {}},
     "Indicadores incompatíveis com o regime de COD_INC_TRIB"_cp1252},
    {"INDICADORES", Reg::R0110, kAdvertencia, {CAMPO(R0110, COD_INC_TRIB), kEm, "1|3"}, {}, {CAMPO(R0110, IND_REG_CUM), kVazio, {}},
     "Indicadores incompatíveis com o regime de COD_INC_TRIB"_cp1252},

    // M210/M610: the contributions of the other regime (31 and 32 go with every regime).
    {"REGIME", Reg::RM210, kErro, {kCampoRegime, kEm, "1"}, {}, {CAMPO(RM210, COD_CONT), kForaDe, kCumulativos},
     "COD_CONT incompatível com o regime de COD_INC_TRIB"_cp1252},
    {"REGIME", Reg::RM210, kErro, {kCampoRegime, kEm, "2"}, {}, {CAMPO(RM210, COD_CONT), kForaDe, kNaoCumulativos},
     "COD_CONT incompatível com o regime de COD_INC_TRIB"_cp1252},
    {"REGIME", Reg::RM610, kErro, {kCampoRegime, kEm, "1"}, {}, {CAMPO(RM610, COD_CONT), kForaDe, kCumulativos},
     "COD_CONT incompatível com o regime de COD_INC_TRIB"_cp1252},
    {"REGIME", Reg::RM610, kErro, {kCampoRegime, kEm, "2"}, {}, {CAMPO(RM610, COD_CONT), kForaDe, kNaoCumulativos},
     "COD_CONT incompatível com o regime de COD_INC_TRIB"_cp1252},

    // M200/M600: the non-cumulative fields (02 to 08) are 0 in a cumulative file; the
    // cumulative deductions (10, 11) are 0 in a non-cumulative one unless field 09
    // carries contributions 31/32.
#define ESCRIVEX_REGIME_M200(R)                                                                                           \
    {"REGIME", Reg::R, kErro, {kCampoRegime, kEm, "2"}, {}, {CAMPO(R, VL_TOT_CONT_NC_PER), kAteZero, {}},                 \
     "Valores do regime não cumulativo em pessoa jurídica cumulativa"_cp1252},                                             \
    {"REGIME", Reg::R, kErro, {kCampoRegime, kEm, "2"}, {}, {CAMPO(R, VL_TOT_CRED_DESC), kAteZero, {}},                   \
     "Valores do regime não cumulativo em pessoa jurídica cumulativa"_cp1252},                                             \
    {"REGIME", Reg::R, kErro, {kCampoRegime, kEm, "2"}, {}, {CAMPO(R, VL_TOT_CRED_DESC_ANT), kAteZero, {}},               \
     "Valores do regime não cumulativo em pessoa jurídica cumulativa"_cp1252},                                             \
    {"REGIME", Reg::R, kErro, {kCampoRegime, kEm, "2"}, {}, {CAMPO(R, VL_TOT_CONT_NC_DEV), kAteZero, {}},                 \
     "Valores do regime não cumulativo em pessoa jurídica cumulativa"_cp1252},                                             \
    {"REGIME", Reg::R, kErro, {kCampoRegime, kEm, "2"}, {}, {CAMPO(R, VL_RET_NC), kAteZero, {}},                          \
     "Valores do regime não cumulativo em pessoa jurídica cumulativa"_cp1252},                                             \
    {"REGIME", Reg::R, kErro, {kCampoRegime, kEm, "2"}, {}, {CAMPO(R, VL_OUT_DED_NC), kAteZero, {}},                      \
     "Valores do regime não cumulativo em pessoa jurídica cumulativa"_cp1252},                                             \
    {"REGIME", Reg::R, kErro, {kCampoRegime, kEm, "2"}, {}, {CAMPO(R, VL_CONT_NC_REC), kAteZero, {}},                     \
     "Valores do regime não cumulativo em pessoa jurídica cumulativa"_cp1252},                                             \
    {"REGIME", Reg::R, kErro, {kCampoRegime, kEm, "1"}, {CAMPO(R, VL_TOT_CONT_CUM_PER), kAteZero, {}},                    \
     {CAMPO(R, VL_RET_CUM), kAteZero, {}}, "Deduções do regime cumulativo sem contribuição cumulativa"_cp1252},          \
    {"REGIME", Reg::R, kErro, {kCampoRegime, kEm, "1"}, {CAMPO(R, VL_TOT_CONT_CUM_PER), kAteZero, {}},                    \
     {CAMPO(R, VL_OUT_DED_CUM), kAteZero, {}}, "Deduções do regime cumulativo sem contribuição cumulativa"_cp1252},
    ESCRIVEX_REGIME_M200(RM200)
    ESCRIVEX_REGIME_M200(RM600)
#undef ESCRIVEX_REGIME_M200

    // M100/M500: quantities only for the credits measured by quantity (a zero counts as
    // empty), and the basic rates of the basic credits.
    {"QUANT", Reg::RM100, kErro, {CAMPO(RM100, COD_CRED), kForaDe, kCreditosPorQuantidade}, {}, {CAMPO(RM100, QUANT_BC_PIS), kAteZero, {}},
     "Base em quantidade em código de crédito que não a admite"_cp1252},
    {"QUANT", Reg::RM100, kErro, {CAMPO(RM100, COD_CRED), kForaDe, kCreditosPorQuantidade}, {}, {CAMPO(RM100, ALIQ_PIS_QUANT), kAteZero, {}},
     "Base em quantidade em código de crédito que não a admite"_cp1252},
    {"QUANT", Reg::RM500, kErro, {CAMPO(RM500, COD_CRED), kForaDe, kCreditosPorQuantidade}, {}, {CAMPO(RM500, QUANT_BC_COFINS), kAteZero, {}},
     "Base em quantidade em código de crédito que não a admite"_cp1252},
    {"QUANT", Reg::RM500, kErro, {CAMPO(RM500, COD_CRED), kForaDe, kCreditosPorQuantidade}, {}, {CAMPO(RM500, ALIQ_COFINS_QUANT), kAteZero, {}},
     "Base em quantidade em código de crédito que não a admite"_cp1252},
    {"ALIQ", Reg::RM100, kAdvertencia, {CAMPO(RM100, COD_CRED), kEm, "101|201|301"}, {}, {CAMPO(RM100, ALIQ_PIS), kAliquota, taxa(kPisBasico)},
     "Alíquota diferente da básica do código de crédito"_cp1252},
    {"ALIQ", Reg::RM100, kAdvertencia, {CAMPO(RM100, COD_CRED), kEm, "104|204|304"}, {}, {CAMPO(RM100, ALIQ_PIS), kAliquota, taxa(kPisCumulativo)},
     "Alíquota diferente da básica do código de crédito"_cp1252},
    {"ALIQ", Reg::RM500, kAdvertencia, {CAMPO(RM500, COD_CRED), kEm, "101|201|301"}, {}, {CAMPO(RM500, ALIQ_COFINS), kAliquota, taxa(kCofinsBasico)},
     "Alíquota diferente da básica do código de crédito"_cp1252},
    {"ALIQ", Reg::RM500, kAdvertencia, {CAMPO(RM500, COD_CRED), kEm, "104|204|304"}, {}, {CAMPO(RM500, ALIQ_COFINS), kAliquota, taxa(kCofinsCumulativo)},
     "Alíquota diferente da básica do código de crédito"_cp1252},

    // M400/M800: revenue without contribution only.
    {"CST", Reg::RM400, kErro, {}, {}, {CAMPO(RM400, CST_PIS), kEm, faixa(4, 9)},
     "CST não admitido em receita sem contribuição (04 a 09)"_cp1252},
    {"CST", Reg::RM800, kErro, {}, {}, {CAMPO(RM800, CST_COFINS), kEm, faixa(4, 9)},
     "CST não admitido em receita sem contribuição (04 a 09)"_cp1252},

    // 1100/1500: refund and compensation only for the credits that admit them.
#define ESCRIVEX_UTILIZACAO(R)                                                                                            \
    {"UTILIZACAO", Reg::R, kErro, {CAMPO(R, COD_CRED), kForaDe, kCreditosRessarciveis}, {},                               \
     {CAMPO(R, VL_CRED_PER_PA_ANT), kAteZero, {}}, "Ressarcimento ou compensação em código de crédito que não os admite"_cp1252}, \
    {"UTILIZACAO", Reg::R, kErro, {CAMPO(R, COD_CRED), kForaDe, kCreditosCompensaveis}, {},                               \
     {CAMPO(R, VL_CRED_DCOMP_PA_ANT), kAteZero, {}}, "Ressarcimento ou compensação em código de crédito que não os admite"_cp1252}, \
    {"UTILIZACAO", Reg::R, kErro, {CAMPO(R, COD_CRED), kForaDe, kCreditosRessarciveis}, {},                               \
     {CAMPO(R, VL_CRED_PER_EFD), kAteZero, {}}, "Ressarcimento ou compensação em código de crédito que não os admite"_cp1252}, \
    {"UTILIZACAO", Reg::R, kErro, {CAMPO(R, COD_CRED), kForaDe, kCreditosCompensaveis}, {},                               \
     {CAMPO(R, VL_CRED_DCOMP_EFD), kAteZero, {}}, "Ressarcimento ou compensação em código de crédito que não os admite"_cp1252}, \
    {"CNPJ_SUC", Reg::R, kAdvertencia, {CAMPO(R, ORIG_CRED), kEm, "02"}, {}, {CAMPO(R, CNPJ_SUC), kPreenchido, {}},     \
     "CNPJ_SUC incompatível com a origem do crédito"_cp1252},                                                             \
    {"CNPJ_SUC", Reg::R, kAdvertencia, {CAMPO(R, ORIG_CRED), kEm, "01"}, {}, {CAMPO(R, CNPJ_SUC), kVazio, {}},          \
     "CNPJ_SUC incompatível com a origem do crédito"_cp1252},
    ESCRIVEX_UTILIZACAO(R1100)
    ESCRIVEX_UTILIZACAO(R1500)
#undef ESCRIVEX_UTILIZACAO

    // F100: only the clear contradictions between IND_OPER and the CSTs are refused. CST
    // 05 goes with IND_OPER 1 and with 2 (the field's table and its text disagree).
    {"IND_OPER", Reg::RF100, kErro, {CAMPO(RF100, IND_OPER), kEm, "0"}, {}, {CAMPO(RF100, CST_PIS), kForaDe, faixa(1, 49)},
     "CST incompatível com o indicador da operação"_cp1252},
    {"IND_OPER", Reg::RF100, kErro, {CAMPO(RF100, IND_OPER), kEm, "0"}, {}, {CAMPO(RF100, CST_COFINS), kForaDe, faixa(1, 49)},
     "CST incompatível com o indicador da operação"_cp1252},
    {"IND_OPER", Reg::RF100, kErro, {CAMPO(RF100, IND_OPER), kEm, "1"}, {}, {CAMPO(RF100, CST_PIS), kEm, codigos({1, 2, 3, 5})},
     "CST incompatível com o indicador da operação"_cp1252},
    {"IND_OPER", Reg::RF100, kErro, {CAMPO(RF100, IND_OPER), kEm, "1"}, {}, {CAMPO(RF100, CST_COFINS), kEm, codigos({1, 2, 3, 5})},
     "CST incompatível com o indicador da operação"_cp1252},
    {"IND_OPER", Reg::RF100, kErro, {CAMPO(RF100, IND_OPER), kEm, "2"}, {}, {CAMPO(RF100, CST_PIS), kForaDe, codigos({1, 2, 3}) | faixa(50, 66)},
     "CST incompatível com o indicador da operação"_cp1252},
    {"IND_OPER", Reg::RF100, kErro, {CAMPO(RF100, IND_OPER), kEm, "2"}, {}, {CAMPO(RF100, CST_COFINS), kForaDe, codigos({1, 2, 3}) | faixa(50, 66)},
     "CST incompatível com o indicador da operação"_cp1252},
    {"IND_OPER0", Reg::RF100, kAdvertencia, {CAMPO(RF100, IND_OPER), kEm, "0"}, {}, {CAMPO(RF100, CST_PIS), kForaDe, faixa(70, 99)},
     "Operação com direito a crédito (IND_OPER 0) e CST sem crédito"_cp1252},

    // NAT_BC_CRED, when filled: table 4.3.7, or the subset a record admits.
    {"NAT_BC_CRED", Reg::RA170, kErro, {}, {}, {CAMPO(RA170, NAT_BC_CRED), kEm, kNaturezasDoCredito}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RC396, kErro, {}, {}, {CAMPO(RC396, NAT_BC_CRED), kEm, kNaturezasDoCredito}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RC501, kErro, {}, {}, {CAMPO(RC501, NAT_BC_CRED), kEm, kNaturezasDoCredito}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RC505, kErro, {}, {}, {CAMPO(RC505, NAT_BC_CRED), kEm, kNaturezasDoCredito}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RD101, kErro, {}, {}, {CAMPO(RD101, NAT_BC_CRED), kEm, kNaturezasDoCredito}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RD105, kErro, {}, {}, {CAMPO(RD105, NAT_BC_CRED), kEm, kNaturezasDoCredito}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RD501, kErro, {}, {}, {CAMPO(RD501, NAT_BC_CRED), kEm, kNaturezasDoCredito}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RD505, kErro, {}, {}, {CAMPO(RD505, NAT_BC_CRED), kEm, kNaturezasDoCredito}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RF100, kErro, {}, {}, {CAMPO(RF100, NAT_BC_CRED), kEm, kNaturezasDoCredito}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RM105, kErro, {}, {}, {CAMPO(RM105, NAT_BC_CRED), kEm, kNaturezasDoCredito}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RM505, kErro, {}, {}, {CAMPO(RM505, NAT_BC_CRED), kEm, kNaturezasDoCredito}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RF120, kErro, {}, {}, {CAMPO(RF120, NAT_BC_CRED), kEm, codigos({9, 11})}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RF130, kErro, {}, {}, {CAMPO(RF130, NAT_BC_CRED), kEm, codigos({10})}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    {"NAT_BC_CRED", Reg::RF150, kErro, {}, {}, {CAMPO(RF150, NAT_BC_CRED), kEm, codigos({18})}, "Código de base de cálculo do crédito não admitido no registro"_cp1252},
    // The subsets the guide lists for energy and communication services: a warning, and
    // only on a code of table 4.3.7 (any other is already refused above).
    {"NAT_SUBCONJ", Reg::RC501, kAdvertencia, {CAMPO(RC501, NAT_BC_CRED), kEm, kNaturezasDoCredito}, {}, {CAMPO(RC501, NAT_BC_CRED), kEm, codigos({1, 2, 4, 13})},
     "Código de base de cálculo do crédito fora dos usuais do registro"_cp1252},
    {"NAT_SUBCONJ", Reg::RC505, kAdvertencia, {CAMPO(RC505, NAT_BC_CRED), kEm, kNaturezasDoCredito}, {}, {CAMPO(RC505, NAT_BC_CRED), kEm, codigos({1, 2, 4, 13})},
     "Código de base de cálculo do crédito fora dos usuais do registro"_cp1252},
    {"NAT_SUBCONJ", Reg::RD501, kAdvertencia, {CAMPO(RD501, NAT_BC_CRED), kEm, kNaturezasDoCredito}, {}, {CAMPO(RD501, NAT_BC_CRED), kEm, codigos({3, 13})},
     "Código de base de cálculo do crédito fora dos usuais do registro"_cp1252},
    {"NAT_SUBCONJ", Reg::RD505, kAdvertencia, {CAMPO(RD505, NAT_BC_CRED), kEm, kNaturezasDoCredito}, {}, {CAMPO(RD505, NAT_BC_CRED), kEm, codigos({3, 13})},
     "Código de base de cálculo do crédito fora dos usuais do registro"_cp1252},
    {"NAT_SEM_CRED", Reg::RA170, kAdvertencia, {CAMPO(RA170, CST_PIS), kForaDe, faixa(50, 66)}, {}, {CAMPO(RA170, NAT_BC_CRED), kVazio, {}},
     "NAT_BC_CRED informado em linha sem crédito"_cp1252},
    {"NAT_SEM_CRED", Reg::RF100, kAdvertencia, {CAMPO(RF100, CST_PIS), kForaDe, faixa(50, 66)}, {}, {CAMPO(RF100, NAT_BC_CRED), kVazio, {}},
     "NAT_BC_CRED informado em linha sem crédito"_cp1252},
};

// ---- Revenue lines ----------------------------------------------------------------------------

// Which lines of a record are revenue.
enum Origem : uint8_t {
    // Every line of the record is revenue.
    kSempreReceita,
    // Decided through sentido_de, so an item with no parent document, or whose IND_OPER is neither
    // 0 nor 1, is not treated as revenue.
    kDocumentoDeSaida,  // A170/C170 under IND_OPER 1
    // Read from the F100 line itself; "0", an empty field or any other value skips it.
    kF100DeReceita,     // IND_OPER 1 or 2
};

struct Tributo {
    // RI100 names the same CST_PIS_COFINS field for both taxes.
    Campo cst, aliquota, valor;  // absent (numero 0) where the record lacks them
};

// COD-CST-SEM_CONTRIB and COD-CST-ALIQ: the CST, rate and value of each tax on the
// revenue lines.
struct Receita {
    Reg registro;
    Origem origem;
    Tributo pis, cofins;
};

// Lines of one tax leave the other Tributo `{}`: COD-CST-SEM_CONTRIB skips it on cst.numero 0 and
// COD-CST-ALIQ on aliquota.numero 0.
constexpr Receita kReceitas[] = {
    {Reg::RA170, kDocumentoDeSaida, {CAMPO(RA170, CST_PIS), CAMPO(RA170, ALIQ_PIS), CAMPO(RA170, VL_PIS)},
                                    {CAMPO(RA170, CST_COFINS), CAMPO(RA170, ALIQ_COFINS), CAMPO(RA170, VL_COFINS)}},
    {Reg::RC170, kDocumentoDeSaida, {CAMPO(RC170, CST_PIS), CAMPO(RC170, ALIQ_PIS), CAMPO(RC170, VL_PIS)},
                                    {CAMPO(RC170, CST_COFINS), CAMPO(RC170, ALIQ_COFINS), CAMPO(RC170, VL_COFINS)}},
    {Reg::RC175, kSempreReceita,    {CAMPO(RC175, CST_PIS), CAMPO(RC175, ALIQ_PIS), CAMPO(RC175, VL_PIS)},
                                    {CAMPO(RC175, CST_COFINS), CAMPO(RC175, ALIQ_COFINS), CAMPO(RC175, VL_COFINS)}},
    {Reg::RC181, kSempreReceita,    {CAMPO(RC181, CST_PIS), CAMPO(RC181, ALIQ_PIS), CAMPO(RC181, VL_PIS)}, {}},
    {Reg::RC185, kSempreReceita,    {}, {CAMPO(RC185, CST_COFINS), CAMPO(RC185, ALIQ_COFINS), CAMPO(RC185, VL_COFINS)}},
    {Reg::RC381, kSempreReceita,    {CAMPO(RC381, CST_PIS), CAMPO(RC381, ALIQ_PIS), CAMPO(RC381, VL_PIS)}, {}},
    {Reg::RC385, kSempreReceita,    {}, {CAMPO(RC385, CST_COFINS), CAMPO(RC385, ALIQ_COFINS), CAMPO(RC385, VL_COFINS)}},
    {Reg::RC481, kSempreReceita,    {CAMPO(RC481, CST_PIS), CAMPO(RC481, ALIQ_PIS), CAMPO(RC481, VL_PIS)}, {}},
    {Reg::RC485, kSempreReceita,    {}, {CAMPO(RC485, CST_COFINS), CAMPO(RC485, ALIQ_COFINS), CAMPO(RC485, VL_COFINS)}},
    {Reg::RC491, kSempreReceita,    {CAMPO(RC491, CST_PIS), CAMPO(RC491, ALIQ_PIS), CAMPO(RC491, VL_PIS)}, {}},
    {Reg::RC495, kSempreReceita,    {}, {CAMPO(RC495, CST_COFINS), CAMPO(RC495, ALIQ_COFINS), CAMPO(RC495, VL_COFINS)}},
    {Reg::RC601, kSempreReceita,    {CAMPO(RC601, CST_PIS), CAMPO(RC601, ALIQ_PIS), CAMPO(RC601, VL_PIS)}, {}},
    {Reg::RC605, kSempreReceita,    {}, {CAMPO(RC605, CST_COFINS), CAMPO(RC605, ALIQ_COFINS), CAMPO(RC605, VL_COFINS)}},
    {Reg::RC870, kSempreReceita,    {CAMPO(RC870, CST_PIS), CAMPO(RC870, ALIQ_PIS), CAMPO(RC870, VL_PIS)},
                                    {CAMPO(RC870, CST_COFINS), CAMPO(RC870, ALIQ_COFINS), CAMPO(RC870, VL_COFINS)}},
    // C880 and F510/F560 carry rates in reais only.
    {Reg::RC880, kSempreReceita,    {CAMPO(RC880, CST_PIS), {}, CAMPO(RC880, VL_PIS)}, {CAMPO(RC880, CST_COFINS), {}, CAMPO(RC880, VL_COFINS)}},
    {Reg::RD201, kSempreReceita,    {CAMPO(RD201, CST_PIS), CAMPO(RD201, ALIQ_PIS), CAMPO(RD201, VL_PIS)}, {}},
    {Reg::RD205, kSempreReceita,    {}, {CAMPO(RD205, CST_COFINS), CAMPO(RD205, ALIQ_COFINS), CAMPO(RD205, VL_COFINS)}},
    {Reg::RD300, kSempreReceita,    {CAMPO(RD300, CST_PIS), CAMPO(RD300, ALIQ_PIS), CAMPO(RD300, VL_PIS)},
                                    {CAMPO(RD300, CST_COFINS), CAMPO(RD300, ALIQ_COFINS), CAMPO(RD300, VL_COFINS)}},
    {Reg::RD350, kSempreReceita,    {CAMPO(RD350, CST_PIS), CAMPO(RD350, ALIQ_PIS), CAMPO(RD350, VL_PIS)},
                                    {CAMPO(RD350, CST_COFINS), CAMPO(RD350, ALIQ_COFINS), CAMPO(RD350, VL_COFINS)}},
    {Reg::RD601, kSempreReceita,    {CAMPO(RD601, CST_PIS), CAMPO(RD601, ALIQ_PIS), CAMPO(RD601, VL_PIS)}, {}},
    {Reg::RD605, kSempreReceita,    {}, {CAMPO(RD605, CST_COFINS), CAMPO(RD605, ALIQ_COFINS), CAMPO(RD605, VL_COFINS)}},
    {Reg::RF100, kF100DeReceita,    {CAMPO(RF100, CST_PIS), CAMPO(RF100, ALIQ_PIS), CAMPO(RF100, VL_PIS)},
                                    {CAMPO(RF100, CST_COFINS), CAMPO(RF100, ALIQ_COFINS), CAMPO(RF100, VL_COFINS)}},
    {Reg::RF200, kSempreReceita,    {CAMPO(RF200, CST_PIS), CAMPO(RF200, ALIQ_PIS), CAMPO(RF200, VL_PIS)},
                                    {CAMPO(RF200, CST_COFINS), CAMPO(RF200, ALIQ_COFINS), CAMPO(RF200, VL_COFINS)}},
    {Reg::RF500, kSempreReceita,    {CAMPO(RF500, CST_PIS), CAMPO(RF500, ALIQ_PIS), CAMPO(RF500, VL_PIS)},
                                    {CAMPO(RF500, CST_COFINS), CAMPO(RF500, ALIQ_COFINS), CAMPO(RF500, VL_COFINS)}},
    {Reg::RF510, kSempreReceita,    {CAMPO(RF510, CST_PIS), {}, CAMPO(RF510, VL_PIS)}, {CAMPO(RF510, CST_COFINS), {}, CAMPO(RF510, VL_COFINS)}},
    {Reg::RF550, kSempreReceita,    {CAMPO(RF550, CST_PIS), CAMPO(RF550, ALIQ_PIS), CAMPO(RF550, VL_PIS)},
                                    {CAMPO(RF550, CST_COFINS), CAMPO(RF550, ALIQ_COFINS), CAMPO(RF550, VL_COFINS)}},
    {Reg::RF560, kSempreReceita,    {CAMPO(RF560, CST_PIS), {}, CAMPO(RF560, VL_PIS)}, {CAMPO(RF560, CST_COFINS), {}, CAMPO(RF560, VL_COFINS)}},
    // Financial institutions pay other rates (COFINS 4 %): their rate is not compared.
    {Reg::RI100, kSempreReceita,    {CAMPO(RI100, CST_PIS_COFINS), {}, CAMPO(RI100, VL_PIS)}, {CAMPO(RI100, CST_PIS_COFINS), {}, CAMPO(RI100, VL_COFINS)}},
};

// COD-{rec}-BASE_DUPLA: a line has a base in value or one in quantity, not both.
struct BasesDaLinha {
    Reg registro;
    Campo valor_pis, quantidade_pis, valor_cofins, quantidade_cofins;
};

// Rows of one tax leave the other pair `{}`; confere_bases skips a pair whose value field has
// numero 0.
constexpr BasesDaLinha kBasesDuplas[] = {
    {Reg::RC170, CAMPO(RC170, VL_BC_PIS), CAMPO(RC170, QUANT_BC_PIS), CAMPO(RC170, VL_BC_COFINS), CAMPO(RC170, QUANT_BC_COFINS)},
    {Reg::RC175, CAMPO(RC175, VL_BC_PIS), CAMPO(RC175, QUANT_BC_PIS), CAMPO(RC175, VL_BC_COFINS), CAMPO(RC175, QUANT_BC_COFINS)},
    {Reg::RC181, CAMPO(RC181, VL_BC_PIS), CAMPO(RC181, QUANT_BC_PIS), {}, {}},
    {Reg::RC185, {}, {}, CAMPO(RC185, VL_BC_COFINS), CAMPO(RC185, QUANT_BC_COFINS)},
    {Reg::RC381, CAMPO(RC381, VL_BC_PIS), CAMPO(RC381, QUANT_BC_PIS), {}, {}},
    {Reg::RC385, {}, {}, CAMPO(RC385, VL_BC_COFINS), CAMPO(RC385, QUANT_BC_COFINS)},
    {Reg::RC481, CAMPO(RC481, VL_BC_PIS), CAMPO(RC481, QUANT_BC_PIS), {}, {}},
    {Reg::RC485, {}, {}, CAMPO(RC485, VL_BC_COFINS), CAMPO(RC485, QUANT_BC_COFINS)},
    {Reg::RC491, CAMPO(RC491, VL_BC_PIS), CAMPO(RC491, QUANT_BC_PIS), {}, {}},
    {Reg::RC495, {}, {}, CAMPO(RC495, VL_BC_COFINS), CAMPO(RC495, QUANT_BC_COFINS)},
};

// ---- M210/M610: the rate and the base each contribution code takes ----------------------------

enum TaxaDaContribuicao : uint8_t {
    // The rate is not compared.
    kTaxaLivre,
    kTaxaBasica,        // the non-cumulative basic rate
    kTaxaCumulativa,    // the cumulative basic rate
    kTaxaNaoCumulativa, // a rate other than 0 and the cumulative one, or a rate in reais
    kAlgumaTaxa,        // some rate, in percent or in reais
};

enum BaseDaContribuicao : uint8_t {
    // The base is not compared.
    kBaseLivre,
    kSemBaseEmValor,    // contributions by quantity: VL_BC_CONT 0
    kSemQuantidade,     // contributions by percentage: QUANT_BC empty or 0
};

struct Contribuicao {
    const char *cod_cont;
    TaxaDaContribuicao taxa;
    BaseDaContribuicao base;
};

// Lookup compares whole strings, so "1" does not match "01"; codes absent here, such as 71 and 72,
// make confere_contribuicao return without any check.
constexpr Contribuicao kContribuicoes[] = {
    {"01", kTaxaBasica,        kSemQuantidade},
    {"02", kTaxaLivre,         kSemQuantidade},
    {"03", kAlgumaTaxa,        kSemBaseEmValor},
    {"04", kTaxaBasica,        kBaseLivre},
    {"31", kTaxaCumulativa,    kSemQuantidade},
    {"32", kTaxaNaoCumulativa, kBaseLivre},
    {"51", kTaxaCumulativa,    kSemQuantidade},
    {"52", kTaxaLivre,         kSemQuantidade},
    {"53", kAlgumaTaxa,        kSemBaseEmValor},
    {"54", kTaxaCumulativa,    kBaseLivre},
};

// The fields of M210 and of its twin M610, in the current layout and in the one of 13
// fields (before 2019), which lacks the base adjustments (05 to 07).
struct CamposDaContribuicao {
    Reg registro;
    // Layout names cited in the findings, read for both layouts; only their numbers shift.
    const char *aliquota, *quantidade, *aliquota_quant;
    // The basic rates of this tax in ten-thousandths of a percent, used by kTaxaBasica,
    // kTaxaCumulativa and kTaxaNaoCumulativa.
    int64_t basica, cumulativa;
};

// Index 0 is M210 and 1 is M610; confere_contribuicao reads M610 through c::RM210 numbers, which
// the assertion below requires to match.
constexpr CamposDaContribuicao kCamposDaContribuicao[] = {
    {Reg::RM210, "ALIQ_PIS", "QUANT_BC_PIS", "ALIQ_PIS_QUANT", kPisBasico, kPisCumulativo},
    {Reg::RM610, "ALIQ_COFINS", "QUANT_BC_COFINS", "ALIQ_COFINS_QUANT", kCofinsBasico, kCofinsCumulativo},
};
// Compilation stops if the layouts ever number these four fields differently, since M610 is read
// with M210's field numbers.
static_assert(mesmo_campo(c::RM210::ALIQ_PIS, c::RM610::ALIQ_COFINS) && mesmo_campo(c::RM210::QUANT_BC_PIS, c::RM610::QUANT_BC_COFINS) &&
              mesmo_campo(c::RM210::ALIQ_PIS_QUANT, c::RM610::ALIQ_COFINS_QUANT) && mesmo_campo(c::RM210::VL_BC_CONT, c::RM610::VL_BC_CONT));
// A line of at most 13 fields is read in the older layout.
constexpr int kCamposM210Antigo = 13;
// The older layout lacks fields 05 to 07, so each later field sits three places earlier: ALIQ_PIS
// is read at c::RM210::ALIQ_PIS - 3.
constexpr int kDeslocamentoM210Antigo = 3;

// ---- M105/M505: the credit groups of each CST --------------------------------------------------

// The CSTs of each group of COD_CRED (its first digit): 1 taxed domestic market, 2
// non-taxed domestic market, 3 export.
constexpr Conjunto kGruposDoCredito[] = {
    {},
    codigos({50, 53, 54, 56, 60, 63, 64, 66}),
    codigos({51, 53, 55, 56, 61, 63, 65, 66}),
    codigos({52, 54, 55, 56, 62, 64, 65, 66}),
};

// ---- Tables the library does not carry ---------------------------------------------------------

// The natures of revenue each CST of M400/M800 admits (tables 4.3.10 to 4.3.16 of the
// official guide: 04 takes 4.3.10 or 4.3.11, 05 4.3.12 … 09 4.3.16). The library does
// not carry those tables: while a CST's list is empty, its M410/M810 are not compared,
// and COD-M410-NAT_REC gives no finding.
struct NaturezasDoCst {
    // Compared with M400/M800's CST_PIS/CST_COFINS text as a whole string.
    const char *cst;
    std::span<const std::string_view> naturezas;
};

// Every list is empty, so kComparaNaturezas is false and M410/M810 are not handed to this family.
constexpr NaturezasDoCst kNaturezasDaReceita[] = {
    {"04", {}}, {"05", {}}, {"06", {}}, {"07", {}}, {"08", {}}, {"09", {}},
};

// NCMs that the official tables tie to some CSTs, with the CSTs that contradict them (a
// credit CST on a product of suspension and the like), compared on the C181/C185 and
// C191/C195 under the C180/C190 that names the NCM. The library does not carry those
// tables: while this list is empty, COD-NCM-CST gives no finding.
struct NcmRestrito {
    std::string_view prefixo;
    Conjunto csts_contraditos;
};

// An empty span, so le_por_gancho does not claim C181/C185/C191/C195 for the NCM hook and linha
// never calls confere_ncm.
constexpr std::span<const NcmRestrito> kNcmsRestritos{};

// clang-format on

constexpr bool kComparaNaturezas = [] {
    // Evaluated at compile time; one non-empty list is enough to make M410/M810 read.
    for (const auto &n : kNaturezasDaReceita)
        if (!n.naturezas.empty()) return true;
    return false;
}();

// One compile-time index per table, so linha looks at a line's own rows instead of scanning whole
// tables.
constexpr PorTipo kCstParesPorTipo(kCstPares);
constexpr PorTipo kSentidosPorTipo(kCstsPorSentido);
constexpr PorTipo kCfopsPorTipo(kCfops);
constexpr PorTipo kParesPorTipo(kPares);
constexpr PorTipo kReceitasPorTipo(kReceitas);
constexpr PorTipo kBasesPorTipo(kBasesDuplas);

// A type's part in the children comparison, and the row of kFilhos it belongs to.
enum Papel : uint8_t { kNenhum, kPai, kFilhoPis, kFilhoCofins };
// linha is the row of kFilhos the type belongs to; uint8_t suffices while the table has fewer than
// 256 rows.
struct PapelNosFilhos {
    uint8_t linha = 0;
    Papel papel = kNenhum;
};

// Built at compile time; a type named in no row of kFilhos keeps the default kNenhum.
constexpr std::array<PapelNosFilhos, kUltimoRegistro + 1> kPapeis = [] {
    std::array<PapelNosFilhos, kUltimoRegistro + 1> p{};
    for (std::size_t i = 0; i < std::size(kFilhos); ++i) {
        const auto n = static_cast<uint8_t>(i);
        // Each type's entry is written by the row that names it, which is why a type must appear
        // in one row only.
        p[static_cast<std::size_t>(kFilhos[i].pai)] = {n, kPai};
        p[static_cast<std::size_t>(kFilhos[i].filho_pis)] = {n, kFilhoPis};
        p[static_cast<std::size_t>(kFilhos[i].filho_cofins)] = {n, kFilhoCofins};
    }
    return p;
}();

// The types read by hooks of their own, besides the tables.
constexpr bool le_por_gancho(Reg r) {
    // Types whose checks live in hooks of linha or in the kFilhos gathering; types met only by the
    // tables are found through the indexes in kLidos.
    switch (r) {
        case Reg::R0150:
        case Reg::R0190:
        case Reg::RC100:  // starts a document's CFOP comparison
        case Reg::RF210:
        case Reg::RM105:
        case Reg::RM505:
        case Reg::RM210:
        case Reg::RM610:
        case Reg::RI100: return true;
        case Reg::RM410:
        case Reg::RM810: return kComparaNaturezas;
        // Here these four answer only for the NCM hook; kLidos still reads them through
        // kCstsPorSentido and kCfops, which is what keeps their CSTs gathered for kFilhos.
        case Reg::RC181:
        case Reg::RC185:
        case Reg::RC191:
        case Reg::RC195: return !kNcmsRestritos.empty();
        // The parents and children of kFilhos, such as C180 or D105, are read so that linha and
        // fecha can gather and compare their CSTs.
        default: return kPapeis[static_cast<std::size_t>(r)].papel != kNenhum;
    }
}

// The loop starts at 1, so index 0 stays false.
constexpr std::array<bool, kUltimoRegistro + 1> kLidos = [] {
    std::array<bool, kUltimoRegistro + 1> l{};
    for (std::size_t i = 1; i < l.size(); ++i) {
        const auto r = static_cast<Reg>(i);
        // A type is read if a hook wants it or any table has a row for it.
        l[i] = le_por_gancho(r) || kCstParesPorTipo.tem(r) || kSentidosPorTipo.tem(r) || kCfopsPorTipo.tem(r) ||
               kParesPorTipo.tem(r) || kReceitasPorTipo.tem(r) || kBasesPorTipo.tem(r);
    }
    return l;
}();

// ---- Tests of the code pairs -----------------------------------------------------------------

enum Resposta : uint8_t { kNao, kSim, kIndefinido };

// Splits on '|' and compares whole items: na_lista("04|05", "05") is true, na_lista("04|05", "5")
// false, and an empty list matches nothing.
bool na_lista(std::string_view lista, std::string_view valor) {
    while (!lista.empty()) {
        const std::size_t barra = lista.find('|');
        if (lista.substr(0, barra) == valor) return true;
        // The last item has no bar after it; without this break remove_prefix would get npos + 1.
        if (barra == std::string_view::npos) break;
        lista.remove_prefix(barra + 1);
    }
    return false;
}

// The kRegime placeholder reads the context's COD_INC_TRIB; every other field comes from the line.
std::string_view valor_de(Campo campo, const Linha &l, const Contexto &ctx) {
    return campo.numero == kRegime ? std::string_view(ctx.cod_inc_trib) : l.texto(campo.numero);
}

// Three-valued: confere_pares needs kSim, kSim and kNao to fire, so kIndefinido in any of the
// three conditions means no finding.
Resposta testa(const Condicao &c, const Linha &l, const Contexto &ctx) {
    // kSempre answers before any field is read, so a default Condicao with numero 0 never touches
    // the line.
    if (c.teste == kSempre) return kSim;
    // A field beyond the line's last is one its layout version lacks.
    if (c.campo.numero > l.quantos()) return kIndefinido;
    const std::string_view t = valor_de(c.campo, l, ctx);
    switch (c.teste) {
        case kEm:
        case kForaDe: {
            if (t.empty()) return kIndefinido;
            bool tem;
            // A written list wins when present; otherwise the value must be a two-digit code to be
            // tested against the set.
            if (c.valores.lista) {
                tem = na_lista(c.valores.lista, t);
            } else {
                // A value such as "1" or "101" gives -1 and thus kIndefinido, neither inside nor
                // outside the set.
                const int n = dois_digitos(t);
                if (n < 0) return kIndefinido;
                tem = c.valores.numeros.tem(n);
            }
            // kEm answers kSim for a member; kForaDe inverts it, so a member under kForaDe gives
            // kNao.
            return tem == (c.teste == kEm) ? kSim : kNao;
        }
        case kPreenchido: return t.empty() ? kNao : kSim;
        case kVazio: return t.empty() ? kSim : kNao;
        case kAteZero: {
            if (t.empty()) return kSim;
            // Read with four decimal places, so a quantity or value field is compared against 0 on
            // the same scale.
            const auto v = decimal(t, 4);
            if (!v) return kIndefinido;
            return *v <= 0 ? kSim : kNao;
        }
        case kAliquota: {
            // ALIQ_PIS "1,65" reads as 16500, equal to kPisBasico, so kSim and no finding; a text
            // decimal cannot read gives kIndefinido.
            const auto v = t.empty() ? std::optional<int64_t>() : decimal(t, 4);
            if (!v) return kIndefinido;
            return *v == c.valores.aliquota ? kSim : kNao;
        }
        case kSempre: break;
    }
    return kSim;
}

// ---- The family ----------------------------------------------------------------------------------

class Codigos final : public Familia {
public:
    // One lookup in the compile-time table kLidos.
    bool le(Reg r) const override { return kLidos[static_cast<std::size_t>(r)]; }

    // Clears all state carried between lines: the current document's first CFOP digit, the open
    // kFilhos parent and the once-only I100 notice.
    void inicia() override {
        digito_do_documento_ = 0;
        item_do_digito_ = 0;
        filhos_ = nullptr;
        i100_visto_ = false;
    }

    // Order matters: the table rules and hooks run first, then the kFilhos gathering, so a parent
    // line's own checks see the state before it resets the sets.
    void linha(const Linha &l, Contexto &ctx) override {
        for (uint16_t i : kCstParesPorTipo.de(l.tipo)) confere_cst_par(kCstPares[i], l, ctx);
        for (uint16_t i : kSentidosPorTipo.de(l.tipo)) confere_sentido(kCstsPorSentido[i], l, ctx);
        for (uint16_t i : kCfopsPorTipo.de(l.tipo)) confere_cfop(kCfops[i], l, ctx);
        // Called once per line with all its rows, because consecutive failing rows of one rule
        // must join into one finding.
        if (kParesPorTipo.tem(l.tipo)) confere_pares(l, ctx);
        for (uint16_t i : kReceitasPorTipo.de(l.tipo)) confere_receita(kReceitas[i], l, ctx);
        for (uint16_t i : kBasesPorTipo.de(l.tipo)) confere_bases(kBasesDuplas[i], l, ctx);

        switch (l.tipo) {
            case Reg::R0150: confere_participante(l, ctx); break;
            case Reg::R0190: confere_unidade(l, ctx); break;
            // A new C100 forgets the previous document's first digit, so its items are compared
            // only among themselves.
            case Reg::RC100: digito_do_documento_ = 0; break;
            case Reg::RF210: confere_f210(l, ctx); break;
            case Reg::RM105:
            case Reg::RM505: confere_grupo_do_credito(l, ctx); break;
            case Reg::RM210:
            case Reg::RM610: confere_contribuicao(l, ctx); break;
            case Reg::RM410:
            case Reg::RM810: confere_natureza_da_receita(l, ctx); break;
            case Reg::RI100: confere_atividade(l, ctx); break;
            default: break;
        }

        const PapelNosFilhos p = kPapeis[static_cast<std::size_t>(l.tipo)];
        // A parent starts fresh sets and replaces any parent still open in filhos_.
        if (p.papel == kPai) {
            filhos_ = &kFilhos[p.linha];
            csts_pis_ = {};
            csts_cofins_ = {};
        } else if (p.papel != kNenhum && filhos_ == &kFilhos[p.linha]) {
            const bool pis = p.papel == kFilhoPis;
            const int n = dois_digitos(l.texto(pis ? filhos_->cst_pis.numero : filhos_->cst_cofins.numero));
            // An empty or malformed CST is not added, so it neither creates nor hides a difference
            // between the sets.
            if (n >= 0) (pis ? csts_pis_ : csts_cofins_).poe(n);
            // The CST of -1 is passed as is; confere_ncm skips negative codes.
            if (!kNcmsRestritos.empty()) confere_ncm(pis ? filhos_->cst_pis : filhos_->cst_cofins, n, l, ctx);
        }
    }

    // Only the close of the open parent matters; the close of any other line returns here.
    void fecha(const Linha &l, Contexto &ctx) override {
        if (!filhos_ || filhos_->pai != l.tipo) return;
        // A parent without children of one of the taxes is the presence rules' concern.
        if (!csts_pis_.vazio() && !csts_cofins_.vazio() && csts_pis_ != csts_cofins_) {
            // With C181 CSTs {01, 06} and C185 CSTs {01}, the finding cites CST_PIS="01,06" and
            // CST_COFINS="01".
            const std::string pis = lista_de(csts_pis_), cofins = lista_de(csts_cofins_);
            ctx.acha(id_da_regra(l.codigo(), "CST_PAR_FILHOS"), kAdvertencia, l,
                     campo_citado("CST_PIS", pis) + " " + campo_citado("CST_COFINS", cofins),
                     "CSTs do PIS nos registros «"_cp1252 + std::string(codigo_de(filhos_->filho_pis)) + "» («"_cp1252 + pis +
                         "») diferentes dos CSTs da COFINS nos registros «"_cp1252 + std::string(codigo_de(filhos_->filho_cofins)) +
                         "» («"_cp1252 + cofins + "»)."_cp1252);
        }
        // Cleared so that later children are not gathered until a new parent opens.
        filhos_ = nullptr;
    }

private:
    // The direction of a line: fixed, or its document's IND_OPER; nothing when unknown.
    static std::optional<Sentido> sentido_de(Sentido s, const Contexto &ctx, std::string_view *ind_oper) {
        // A fixed direction is returned as is and ind_oper stays empty, so the callers cite
        // IND_OPER only for by-document rows.
        if (s != kPeloDocumento) return s;
        // For A170/C170 the parent line is their A100/C100; without one, no direction is known and
        // the check is skipped.
        const Linha *documento = ctx.pai();
        if (!documento) return std::nullopt;
        // One field number serves both A100 and C100, and the assertion keeps it so.
        static_assert(mesmo_campo(c::RA100::IND_OPER, c::RC100::IND_OPER));
        *ind_oper = documento->texto(c::RC100::IND_OPER);
        // Only "0" and "1" give a direction; an empty or other IND_OPER skips the check, leaving
        // it to the field checks.
        if (*ind_oper == "0") return kEntrada;
        if (*ind_oper == "1") return kSaida;
        return std::nullopt;
    }

    static void confere_cst_par(const CstPar &p, const Linha &l, Contexto &ctx) {
        const std::string_view pis = l.texto(p.pis.numero), cofins = l.texto(p.cofins.numero);
        // An empty CST on either side is the field checks' concern, and equal CSTs need nothing.
        if (pis.empty() || cofins.empty() || pis == cofins) return;
        ctx.acha(id_da_regra(l.codigo(), "CST_PAR"), kErro, l, campo_citado("CST_PIS", pis) + " " + campo_citado("CST_COFINS", cofins),
                 "CST do PIS («"_cp1252 + std::string(pis) + "») diferente do CST da COFINS («"_cp1252 + std::string(cofins) + "»)."_cp1252);
    }

    static void confere_sentido(const CstsDoSentido &s, const Linha &l, Contexto &ctx) {
        std::string_view ind_oper;
        const auto sentido = sentido_de(s.sentido, ctx, &ind_oper);
        if (!sentido) return;
        // Exits admit 01 to 49 and 99; entries 50 to 99, plus 49 where aceita_49 is set, so CST 49
        // passes on C191 and is refused on C501.
        const Conjunto admitidos = *sentido == kSaida ? kCstsDeSaida : (s.aceita_49 ? kCstsDeEntrada | codigos({49}) : kCstsDeEntrada);
        auto recusado = [&](Campo k) {
            // An absent field (numero 0) or a malformed code gives -1 and is never refused here.
            const int n = k.numero ? dois_digitos(l.texto(k.numero)) : -1;
            return n >= 0 && !admitidos.tem(n);
        };
        const bool pis = recusado(s.cst), cofins = recusado(s.cst_cofins);
        if (!pis && !cofins) return;
        Relato r;
        if (pis) r.cita(l, s.cst);
        if (cofins) r.cita(l, s.cst_cofins);
        const bool item = s.sentido == kPeloDocumento;
        // Items cite their document's IND_OPER as well, since it decided the direction.
        if (item) r.cita("IND_OPER", ind_oper);
        const char *frase = *sentido == kSaida ? (item ? "CST de entrada em item de saída"_cp1252 : "CST de entrada em registro de saída"_cp1252)
                                               : (item ? "CST de saída em item de entrada"_cp1252 : "CST de saída em registro de entrada"_cp1252);
        // The suffix follows the direction found, so a C170 under an exit document reports
        // COD-C170-CST_SAIDA.
        r.acha(ctx, id_da_regra(l.codigo(), *sentido == kSaida ? "CST_SAIDA" : "CST_ENTRADA"), kErro, l, frase);
    }

    void confere_cfop(const PrimeiroDigito &p, const Linha &l, Contexto &ctx) {
        const std::string_view cfop = l.texto(p.cfop.numero);
        // An empty CFOP or one not starting with a digit is the field checks' concern.
        if (cfop.empty() || cfop[0] < '0' || cfop[0] > '9') return;
        const char digito = cfop[0];
        std::string_view ind_oper;
        const auto sentido = sentido_de(p.sentido, ctx, &ind_oper);
        if (!sentido) return;
        // Fixed rows use their own digits; items take "123" or "567" from the document, so a C170
        // with CFOP 5102 under a C100 with IND_OPER 0 is refused.
        const std::string_view digitos = p.sentido != kPeloDocumento ? std::string_view(p.digitos) : *sentido == kEntrada ? "123" : "567";
        const bool admitido = digitos.find(digito) != std::string_view::npos;
        if (!admitido) {
            Relato r;
            r.cita(p.cfop.nome, cfop);
            if (p.sentido == kPeloDocumento) {
                r.cita("IND_OPER", ind_oper);
                r.acha(ctx, id_da_regra(l.codigo(), p.sufixo), p.severidade, l, "Primeiro dígito do CFOP incompatível com a operação do documento"_cp1252);
            } else {
                r.acha(ctx, id_da_regra(l.codigo(), p.sufixo), p.severidade, l,
                       "Primeiro dígito do CFOP não admitido no registro ("_cp1252 + std::string(p.descricao) + ")");
            }
        }
        // Only the items of a document (C170) go on to the comparison with the first item.
        if (p.sentido != kPeloDocumento) return;
        // Every item of one document has the first digit of its first item: compared only
        // among items whose digit suits the document, the others being reported above.
        if (digito_do_documento_ == 0) {
            // '-' marks a first item whose digit did not suit the document; later items are then
            // not compared with it. The first item's line number is kept for the finding's related
            // line.
            digito_do_documento_ = admitido ? digito : '-';
            item_do_digito_ = l.numero;
        } else if (admitido && digito_do_documento_ != '-' && digito != digito_do_documento_) {
            Relato r;
            r.cita(p.cfop.nome, cfop);
            r.acha(ctx, id_da_regra(l.codigo(), p.sufixo), p.severidade, l,
                   "CFOP de primeiro dígito diferente do primeiro item do documento («"_cp1252 + std::string(1, digito_do_documento_) + "»)"_cp1252,
                   std::to_string(item_do_digito_));
        }
    }

    static void confere_pares(const Linha &l, Contexto &ctx) {
        const Par *aberto = nullptr;  // the rule whose finding is being gathered
        Relato r;
        auto emite = [&] {
            r.acha(ctx, id_da_regra(l.codigo(), aberto->sufixo), aberto->severidade, l, aberto->frase);
            r = Relato{};
            aberto = nullptr;
        };
        for (uint16_t i : kParesPorTipo.de(l.tipo)) {
            const Par &p = kPares[i];
            // A row fails only when both conditions hold and the requirement is kNao.
            if (testa(p.se, l, ctx) != kSim || testa(p.tambem, l, ctx) != kSim || testa(p.exige, l, ctx) != kNao) continue;
            // A failing row of another suffix closes the open finding first; failing rows of one
            // suffix join even when passing rows lie between them in the table.
            if (aberto && std::string_view(aberto->sufixo) != p.sufixo) emite();
            if (!aberto) {
                aberto = &p;
                // The condition fields are cited once, when the finding opens; later rows of the
                // same finding add only their `exige` field, and Relato drops repeated names.
                if (p.se.teste != kSempre) r.cita(p.se.campo.nome, valor_de(p.se.campo, l, ctx));
                if (p.tambem.teste != kSempre) r.cita(p.tambem.campo.nome, valor_de(p.tambem.campo, l, ctx));
            }
            r.cita(p.exige.campo.nome, valor_de(p.exige.campo, l, ctx));
        }
        // Flushes the last finding, which no later row of another suffix closed.
        if (aberto) emite();
    }

    static void confere_receita(const Receita &rec, const Linha &l, Contexto &ctx) {
        if (rec.origem == kDocumentoDeSaida) {
            std::string_view ind_oper;
            // A170/C170 count as revenue only under a document with IND_OPER 1; an entry document
            // or an unknown direction skips both checks.
            if (sentido_de(kPeloDocumento, ctx, &ind_oper) != kSaida) return;
        } else if (rec.origem == kF100DeReceita) {
            const std::string_view ind_oper = l.texto(c::RF100::IND_OPER);
            if (ind_oper != "1" && ind_oper != "2") return;
        }
        const Tributo *tributos[2] = {&rec.pis, &rec.cofins};
        // COD-CST-SEM_CONTRIB: revenue without contribution has no value of it.
        Relato sem;
        for (const Tributo *t : tributos) {
            // A malformed CST gives -1, which the set does not hold, so the line is skipped for
            // that tax.
            if (!t->cst.numero || !kCstsSemContribuicao.tem(dois_digitos(l.texto(t->cst.numero)))) continue;
            const auto v = l.valor(t->valor.numero);
            // A value that is missing, unreadable or zero is consistent with no contribution.
            if (!v || *v == 0) continue;
            sem.cita(l, t->cst);
            sem.cita(l, t->valor);
        }
        if (!sem.vazio()) sem.acha(ctx, "COD-CST-SEM_CONTRIB", kAdvertencia, l, "Receita sem contribuição com valor de contribuição informado"_cp1252);
        // COD-CST-ALIQ: CST 01 is the basic rate of either regime.
        Relato aliq;
        for (int k = 0; k < 2; ++k) {
            const Tributo &t = *tributos[k];
            // Only CST "01" with a filled rate field is compared; records without a rate column
            // leave aliquota.numero 0 and are skipped.
            if (!t.aliquota.numero || l.texto(t.cst.numero) != "01" || l.vazio(t.aliquota.numero)) continue;
            const auto a = l.decimal_de(t.aliquota.numero, 4);
            if (!a) continue;
            // Either regime's basic rate passes: PIS 16500 or 6500, COFINS 76000 or 30000; a PIS
            // rate of 0,76 reads as 7600 and is cited.
            const bool basica = k == 0 ? (*a == kPisBasico || *a == kPisCumulativo) : (*a == kCofinsBasico || *a == kCofinsCumulativo);
            if (basica) continue;
            aliq.cita(l, t.cst);
            aliq.cita(l, t.aliquota);
        }
        if (!aliq.vazio())
            aliq.acha(ctx, "COD-CST-ALIQ", kAdvertencia, l,
                      "CST 01 com alíquota diferente da básica (PIS 1,65 ou 0,65; COFINS 7,6 ou 3,0)"_cp1252);
    }

    static void confere_bases(const BasesDaLinha &b, const Linha &l, Contexto &ctx) {
        Relato r;
        auto confere = [&](Campo valor, Campo quantidade) {
            if (!valor.numero) return;
            const auto v = l.valor(valor.numero);
            const auto q = l.quantidade(quantidade.numero);
            // Both bases must be read and positive to count as double: a zero, negative or
            // unreadable one means only one base is really used.
            if (!v || !q || *v <= 0 || *q <= 0) return;
            r.cita(l, valor);
            r.cita(l, quantidade);
        };
        confere(b.valor_pis, b.quantidade_pis);
        confere(b.valor_cofins, b.quantidade_cofins);
        if (!r.vazio())
            r.acha(ctx, id_da_regra(l.codigo(), "BASE_DUPLA"), kAdvertencia, l, "Base de cálculo em valor e em quantidade na mesma linha"_cp1252);
    }

    static void confere_participante(const Linha &l, Contexto &ctx) {
        const std::string_view pais = l.texto(c::R0150::COD_PAIS);
        // Without a country the check is skipped; the field checks deal with it.
        if (pais.empty()) return;
        const bool cnpj = l.preenchido(c::R0150::CNPJ), cpf = l.preenchido(c::R0150::CPF);
        const std::string_view mun = l.texto(c::R0150::COD_MUN);
        // The country is compared as text, with or without its leading zero.
        const bool brasil = pais == "1058" || pais == "01058";
        // Brazil needs exactly one of CNPJ and CPF (filled flags that differ) and a municipality;
        // elsewhere neither document and a municipality that is empty or 9999999. A Brazilian
        // participant with both CNPJ and CPF is reported.
        const bool certo = brasil ? cnpj != cpf && !mun.empty() : !cnpj && !cpf && (mun.empty() || mun == "9999999");
        if (certo) return;
        Relato r;
        r.cita(l, CAMPO(R0150, COD_PAIS));
        r.cita(l, CAMPO(R0150, CNPJ));
        r.cita(l, CAMPO(R0150, CPF));
        r.cita(l, CAMPO(R0150, COD_MUN));
        r.acha(ctx, "COD-0150-DOC", kErro, l,
               brasil ? "Participante do Brasil leva CNPJ ou CPF (um só) e COD_MUN"_cp1252
                      : "Participante do exterior não leva CNPJ nem CPF, e COD_MUN só 9999999"_cp1252);
    }

    static void confere_unidade(const Linha &l, Contexto &ctx) {
        const std::string_view unid = l.texto(c::R0190::UNID);
        // An empty UNID is not compared; only exact text equality with DESCR is reported.
        if (unid.empty() || unid != l.texto(c::R0190::DESCR)) return;
        Relato r;
        r.cita(l, CAMPO(R0190, UNID));
        r.cita(l, CAMPO(R0190, DESCR));
        r.acha(ctx, "COD-0190-DESCR", kAdvertencia, l, "Descrição da unidade igual ao seu código"_cp1252);
    }

    static void confere_f210(const Linha &l, Contexto &ctx) {
        // The open F200 is the document this F210 details; without one there is nothing to
        // compare.
        const Linha *f200 = ctx.aberto(Reg::RF200);
        if (!f200) return;
        const std::string_view ind_oper = f200->texto(c::RF200::IND_OPER);
        // Empty, "03" and "04" pass; any other IND_OPER is reported with the F200's line as
        // related.
        if (ind_oper.empty() || ind_oper == "03" || ind_oper == "04") return;
        Relato r;
        r.cita("IND_OPER", ind_oper);
        r.acha(ctx, "COD-F210-F200", kErro, l, "Registro «F210» só cabe sob «F200» com IND_OPER «03» ou «04»"_cp1252,
               std::to_string(f200->numero));
    }

    // M105/M505: the CST against the group of its M100/M500's COD_CRED (COD-M105-GRUPO),
    // and presumed credits against the presumed CSTs (COD-M100-PRESUMIDO).
    static void confere_grupo_do_credito(const Linha &l, Contexto &ctx) {
        // M105 and M505 share the CST field number and M100 and M500 share COD_CRED, so one
        // function reads both taxes.
        static_assert(mesmo_campo(c::RM105::CST_PIS, c::RM505::CST_COFINS) && mesmo_campo(c::RM100::COD_CRED, c::RM500::COD_CRED));
        const Linha *credito = ctx.pai();
        if (!credito) return;
        const std::string_view cod = credito->texto(c::RM100::COD_CRED);
        const int cst = dois_digitos(l.texto(c::RM105::CST_PIS));
        // COD_CRED must be three characters starting with 1, 2 or 3, and the CST must be a credit
        // or presumed one; anything else is left to the field checks.
        if (cod.size() != 3 || cod[0] < '1' || cod[0] > '3' || !(kCstsDeCredito | kCstsDePresumido).tem(cst)) return;
        const bool pis = l.tipo == Reg::RM105;
        const Campo campo_cst = pis ? CAMPO(RM105, CST_PIS) : CAMPO(RM505, CST_COFINS);
        // The first digit indexes kGruposDoCredito directly: COD_CRED 201 with CST 50 is outside
        // group 2 and gives COD-M105-GRUPO.
        if (!kGruposDoCredito[cod[0] - '0'].tem(cst)) {
            Relato r;
            r.cita(l, campo_cst);
            r.cita("COD_CRED", cod);
            r.acha(ctx, id_da_regra(l.codigo(), "GRUPO"), kErro, l, "CST fora do grupo do código de crédito"_cp1252,
                   std::to_string(credito->numero));
        }
        // The second and third characters "06" or "07" mark a presumed credit, whatever the first
        // digit.
        const bool presumido = cod.substr(1) == "06" || cod.substr(1) == "07";
        // COD_CRED 106 with CST 50 is a presumed credit under a common credit CST, so a warning
        // follows; 101 with CST 60 is the opposite case.
        if ((presumido ? kCstsDePresumido : kCstsDeCredito).tem(cst)) return;
        Relato r;
        r.cita(l, campo_cst);
        r.cita("COD_CRED", cod);
        // The id names the parent's record (COD-M100-PRESUMIDO or COD-M500-PRESUMIDO) while the
        // finding is anchored on this line.
        r.acha(ctx, id_da_regra(codigo_de(credito->tipo), "PRESUMIDO"), kAdvertencia, l,
               presumido ? "Crédito presumido (COD_CRED x06 ou x07) com CST de crédito comum"_cp1252
                         : "Crédito comum com CST de crédito presumido (60 a 66)"_cp1252,
               std::to_string(credito->numero));
    }

    // M210/M610: the rate and the base that the contribution code takes.
    static void confere_contribuicao(const Linha &l, Contexto &ctx) {
        // M210 takes row 0 and M610 row 1 of kCamposDaContribuicao.
        const CamposDaContribuicao &cc = kCamposDaContribuicao[l.tipo == Reg::RM210 ? 0 : 1];
        const std::string_view cod_cont = l.texto(c::RM210::COD_CONT);
        const Contribuicao *regra = nullptr;
        // An exact text match; the table holds each code once, so at most one row matches.
        for (const Contribuicao &k : kContribuicoes)
            if (cod_cont == k.cod_cont) regra = &k;
        if (!regra) return;
        // A line of 13 fields or fewer is read with every later field three places earlier.
        const int desloca = l.quantos() <= kCamposM210Antigo ? kDeslocamentoM210Antigo : 0;
        const Campo aliquota{c::RM210::ALIQ_PIS - desloca, cc.aliquota};
        const Campo quantidade{c::RM210::QUANT_BC_PIS - desloca, cc.quantidade};
        const Campo aliquota_quant{c::RM210::ALIQ_PIS_QUANT - desloca, cc.aliquota_quant};
        // An empty field gives no number, so "not informed" stays distinct from an explicit 0.
        auto numero = [&](Campo k, int casas) {
            return l.vazio(k.numero) ? std::optional<int64_t>() : l.decimal_de(k.numero, casas);
        };
        const auto taxa_pct = numero(aliquota, 4), taxa_quant = numero(aliquota_quant, 4);

        bool taxa_errada = false;
        switch (regra->taxa) {
            case kTaxaLivre: break;
            // A filled percent rate must equal the basic one: COD_CONT 01 on M210 with ALIQ_PIS
            // 0,65 reads 6500, not 16500, and is reported.
            case kTaxaBasica: taxa_errada = taxa_pct && *taxa_pct != cc.basica; break;
            case kTaxaCumulativa: taxa_errada = taxa_pct && *taxa_pct != cc.cumulativa; break;
            case kTaxaNaoCumulativa:
                // With any rate filled, it passes when the percent rate is neither 0 nor the
                // cumulative one, or the quantity rate is above 0: COD_CONT 32 with PIS 0,65 and
                // no quantity rate is reported.
                taxa_errada = (taxa_pct || taxa_quant) && !(taxa_pct && *taxa_pct != 0 && *taxa_pct != cc.cumulativa) &&
                              !(taxa_quant && *taxa_quant > 0);
                break;
            case kAlgumaTaxa:
                // With any rate filled, one of them must be above 0; both empty gives no finding.
                taxa_errada = (taxa_pct || taxa_quant) && !(taxa_pct && *taxa_pct > 0) && !(taxa_quant && *taxa_quant > 0);
                break;
        }
        if (taxa_errada) {
            Relato r;
            r.cita(l, CAMPO(RM210, COD_CONT));
            r.cita(l, aliquota);
            // The rate kinds that accept a rate in reais cite that field too.
            if (regra->taxa == kTaxaNaoCumulativa || regra->taxa == kAlgumaTaxa) r.cita(l, aliquota_quant);
            r.acha(ctx, id_da_regra(l.codigo(), "ALIQ"), kAdvertencia, l, "Alíquota incompatível com o código da contribuição"_cp1252);
        }

        if (regra->base == kSemBaseEmValor) {
            // A percentage rate on code 03/53 (the "03*" rows of the generation table)
            // has a base in value.
            const auto base = l.valor(c::RM210::VL_BC_CONT);
            // A missing or zero value base is fine, and a positive percent rate makes the row one
            // with a value base.
            if (!base || *base == 0 || (taxa_pct && *taxa_pct > 0)) return;
            Relato r;
            r.cita(l, CAMPO(RM210, COD_CONT));
            r.cita(l, CAMPO(RM210, VL_BC_CONT));
            r.acha(ctx, id_da_regra(l.codigo(), "QUANT"), kAdvertencia, l, "Contribuição por unidade de medida com base em valor"_cp1252);
        } else if (regra->base == kSemQuantidade) {
            // The quantity is read with three decimals; an empty field or 0 means no quantity
            // base.
            const auto q = numero(quantidade, 3);
            if (!q || *q == 0) return;
            Relato r;
            r.cita(l, CAMPO(RM210, COD_CONT));
            r.cita(l, quantidade);
            r.acha(ctx, id_da_regra(l.codigo(), "QUANT"), kAdvertencia, l, "Contribuição por alíquota percentual com base em quantidade"_cp1252);
        }
    }

    static void confere_natureza_da_receita(const Linha &l, Contexto &ctx) {
        const Linha *m400 = ctx.pai();
        const std::string_view natureza = l.texto(c::RM410::NAT_REC);
        // Without a parent M400/M800 or a nature there is nothing to compare.
        if (!m400 || natureza.empty()) return;
        static_assert(mesmo_campo(c::RM400::CST_PIS, c::RM800::CST_COFINS));
        const std::string_view cst = m400->texto(c::RM400::CST_PIS);
        for (const NaturezasDoCst &n : kNaturezasDaReceita) {
            // Only a CST with a non-empty list is compared; the others are skipped.
            if (cst != n.cst || n.naturezas.empty()) continue;
            // A nature found in the CST's list ends the check without a finding.
            if (std::find(n.naturezas.begin(), n.naturezas.end(), natureza) != n.naturezas.end()) return;
            Relato r;
            r.cita(l, CAMPO(RM410, NAT_REC));
            // The CST is cited under the tax of the parent record.
            r.cita(m400->tipo == Reg::RM400 ? "CST_PIS" : "CST_COFINS", cst);
            r.acha(ctx, id_da_regra(l.codigo(), "NAT_REC"), kErro, l, "Natureza da receita fora da tabela do CST"_cp1252,
                   std::to_string(m400->numero));
        }
    }

    static void confere_ncm(Campo campo_cst, int cst, const Linha &l, Contexto &ctx) {
        const Linha *item = ctx.pai();
        // Only children under a C180 or C190 carry an NCM, and a malformed CST is not compared.
        if (!item || cst < 0 || (item->tipo != Reg::RC180 && item->tipo != Reg::RC190)) return;
        static_assert(mesmo_campo(c::RC180::COD_NCM, c::RC190::COD_NCM));
        const std::string_view ncm = item->texto(c::RC180::COD_NCM);
        for (const NcmRestrito &n : kNcmsRestritos) {
            // Prefix match on the NCM text; the first entry that contradicts the CST reports and
            // ends the search, so one line gets at most one finding.
            if (!ncm.starts_with(n.prefixo) || !n.csts_contraditos.tem(cst)) continue;
            Relato r;
            r.cita("COD_NCM", ncm);
            r.cita(l, campo_cst);
            r.acha(ctx, "COD-NCM-CST", kAdvertencia, l, "CST incompatível com o NCM do item"_cp1252, std::to_string(item->numero));
            return;
        }
    }

    // COD-0000-ATIV_I100: block I belongs to financial institutions; told once a file.
    void confere_atividade(const Linha &l, Contexto &ctx) {
        // Only the first I100 after inicia is compared; the rest return here.
        if (i100_visto_) return;
        i100_visto_ = true;
        const Linha *abertura = ctx.aberto(Reg::R0000);
        if (!abertura) return;
        const std::string_view atividade = abertura->texto(c::R0000::IND_ATIV);
        // An empty IND_ATIV and "3" pass; any other value gives one warning with the 0000 line as
        // related.
        if (atividade.empty() || atividade == "3") return;
        Relato r;
        r.cita("IND_ATIV", atividade);
        r.acha(ctx, "COD-0000-ATIV_I100", kAdvertencia, l, "Registro «I100» em escrituração de atividade que não a financeira"_cp1252,
               std::to_string(abertura->numero));
    }

    // The first item's CFOP digit in the current C100 ('-' when it did not suit the
    // document) and that item's line.
    char digito_do_documento_ = 0;
    // The line number of that first item, cited as related when a later item's digit differs.
    int64_t item_do_digito_ = 0;
    // The parent whose PIS and COFINS children are being gathered, and their CSTs.
    const FilhosPisCofins *filhos_ = nullptr;
    // The CSTs gathered from the children of each tax, compared by fecha and reset by the next
    // parent.
    Conjunto csts_pis_, csts_cofins_;
    // Set by the first I100 and cleared by inicia.
    bool i100_visto_ = false;
};

#undef CAMPO

}  // namespace

// A function-local static: one Codigos shared by every call, built on first use with the
// initialisation the language guards against concurrent calls; its state persists between calls,
// so inicia must run before each run of lines.
Familia &codigos() {
    static Codigos f;
    return f;
}

}  // namespace escrivex::conferencia
