// Uniqueness of keys: a second line carrying the key of an earlier one within the same
// scope (the file, the registries of one 0140, one block, one establishment, the children
// of one parent line). The finding sits on the later line and names the earlier one.
//
// A scope keeps, for each key it has seen, a 64-bit fingerprint of the key and the line
// that carried it, never the key's text: an establishment may hold millions of documents,
// and two different keys sharing a fingerprint is a 1 in 2^64 chance per pair.
#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/windows1252.hpp"
#include "impressoes.hpp"
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

// How a key field is compared.
enum class Forma : uint8_t {
    Texto,     // as written, trailing blanks removed
    Numero,    // an integer: "001" = "1" (as text when it holds more than digits)
    Aliquota,  // a rate to four places: "1,65" = "1,6500"
};

struct CampoDaChave {
    int numero;         // 0 ends the key
    const char *nome;
    Forma forma;
    int32_t desde;      // YYYYMM from which the field belongs to the key; 0: always
    bool de_terceiros;  // belongs to the key only when IND_EMIT = 1
};

inline constexpr int kMaxCamposDaChave = 8;

struct Chave {
    const char *regra;
    Reg registro;
    Reg escopo;            // the line whose children form the scope; R0000: the whole file
    Severidade severidade;
    int32_t desde;         // YYYYMM from which the rule applies; 0: always
    int ind_emit;          // the field IND_EMIT, for keys that name COD_PART of third parties only
    int campos_da_linha;   // only lines with this many fields, REG included (0: any)
    CampoDaChave campos[kMaxCamposDaChave];
};

// M210 and M610 before 2019 had 13 fields: the rate and the rate per quantity were then
// fields 5 and 7.
inline constexpr int kCamposM210Antigo = 13, kAliquotaM210Antigo = 5, kAliquotaQuantM210Antigo = 7;
inline constexpr int kCamposM210 = 16;

#define TEXTO(r, f) CampoDaChave{c::r::f, #f, Forma::Texto, 0, false}
#define NUMERO(r, f) CampoDaChave{c::r::f, #f, Forma::Numero, 0, false}
#define ALIQUOTA(r, f) CampoDaChave{c::r::f, #f, Forma::Aliquota, 0, false}
#define DE_TERCEIROS(r, f) CampoDaChave{c::r::f, #f, Forma::Texto, 0, true}
#define DESDE(r, f, aaaamm) CampoDaChave{c::r::f, #f, Forma::Texto, aaaamm, false}

// Rows of one record type follow each other.
// clang-format off
constexpr Chave kChaves[] = {
    // regra                  registro    escopo      severidade    desde   IND_EMIT  campos  chave
    // Block 0: the registries are children of 0140, so a code may repeat under another one.
    {"UNI-0140-CNPJ",         Reg::R0140, Reg::R0000, kErro,        0,      0,        0,      {TEXTO(R0140, CNPJ)}},
    {"UNI-0150-COD_PART",     Reg::R0150, Reg::R0140, kErro,        0,      0,        0,      {TEXTO(R0150, COD_PART)}},
    {"UNI-0190-UNID",         Reg::R0190, Reg::R0140, kAdvertencia, 0,      0,        0,      {TEXTO(R0190, UNID)}},
    {"UNI-0200-COD_ITEM",     Reg::R0200, Reg::R0140, kErro,        0,      0,        0,      {TEXTO(R0200, COD_ITEM)}},
    {"UNI-0400-COD_NAT",      Reg::R0400, Reg::R0140, kErro,        0,      0,        0,      {TEXTO(R0400, COD_NAT)}},
    {"UNI-0450-COD_INF",      Reg::R0450, Reg::R0140, kErro,        0,      0,        0,      {TEXTO(R0450, COD_INF)}},
    {"UNI-0500-CHAVE",        Reg::R0500, Reg::R0000, kErro,        0,      0,        0,      {TEXTO(R0500, DT_ALT), TEXTO(R0500, COD_CTA), TEXTO(R0500, COD_CTA_REF)}},
    {"UNI-0600-CHAVE",        Reg::R0600, Reg::R0000, kErro,        0,      0,        0,      {TEXTO(R0600, DT_ALT), TEXTO(R0600, COD_CCUS)}},
    // One x010 per establishment within its block.
    {"UNI-A010-CNPJ",         Reg::RA010, Reg::RA001, kAdvertencia, 0,      0,        0,      {TEXTO(RA010, CNPJ)}},
    {"UNI-C010-CNPJ",         Reg::RC010, Reg::RC001, kAdvertencia, 0,      0,        0,      {TEXTO(RC010, CNPJ)}},
    {"UNI-D010-CNPJ",         Reg::RD010, Reg::RD001, kAdvertencia, 0,      0,        0,      {TEXTO(RD010, CNPJ)}},
    {"UNI-F010-CNPJ",         Reg::RF010, Reg::RF001, kAdvertencia, 0,      0,        0,      {TEXTO(RF010, CNPJ)}},
    // Documents within their establishment. A100.NUM_DOC is alphanumeric in the layout, so
    // it is compared as text; the numeric NUM_DOC of the others as numbers.
    {"UNI-A100-CHAVE",        Reg::RA100, Reg::RA010, kErro,        0,      c::RA100::IND_EMIT, 0, {TEXTO(RA100, IND_OPER), TEXTO(RA100, IND_EMIT), DE_TERCEIROS(RA100, COD_PART), TEXTO(RA100, COD_SIT), TEXTO(RA100, SER), TEXTO(RA100, NUM_DOC)}},
    {"UNI-C100-CHAVE",        Reg::RC100, Reg::RC010, kErro,        0,      c::RC100::IND_EMIT, 0, {TEXTO(RC100, IND_OPER), TEXTO(RC100, IND_EMIT), DE_TERCEIROS(RC100, COD_PART), TEXTO(RC100, COD_MOD), TEXTO(RC100, COD_SIT), TEXTO(RC100, SER), NUMERO(RC100, NUM_DOC), DESDE(RC100, CHV_NFE, 202104)}},
    {"UNI-C400-CHAVE",        Reg::RC400, Reg::RC010, kErro,        0,      0,        0,      {TEXTO(RC400, COD_MOD), TEXTO(RC400, ECF_MOD), TEXTO(RC400, ECF_FAB)}},
    {"UNI-C500-CHAVE",        Reg::RC500, Reg::RC010, kErro,        0,      0,        0,      {TEXTO(RC500, COD_PART), TEXTO(RC500, COD_MOD), TEXTO(RC500, COD_SIT), TEXTO(RC500, SER), NUMERO(RC500, SUB), NUMERO(RC500, NUM_DOC), TEXTO(RC500, DT_DOC), DESDE(RC500, CHV_DOCe, 202001)}},
    {"UNI-C860-CHAVE",        Reg::RC860, Reg::RC010, kErro,        201505, 0,        0,      {TEXTO(RC860, COD_MOD), NUMERO(RC860, NR_SAT), NUMERO(RC860, DOC_INI), NUMERO(RC860, DOC_FIM)}},
    // COD_SIT joins the D100 key: the same number under another situation is lawful.
    {"UNI-D100-CHAVE",        Reg::RD100, Reg::RD010, kErro,        0,      c::RD100::IND_EMIT, 0, {TEXTO(RD100, IND_EMIT), NUMERO(RD100, NUM_DOC), TEXTO(RD100, COD_MOD), TEXTO(RD100, SER), TEXTO(RD100, SUB), DE_TERCEIROS(RD100, COD_PART), TEXTO(RD100, COD_SIT)}},
    {"UNI-F700-CHAVE",        Reg::RF700, Reg::RF010, kErro,        0,      0,        0,      {TEXTO(RF700, IND_ORI_DED), TEXTO(RF700, IND_NAT_DED), TEXTO(RF700, CNPJ)}},
    // The children of one document.
    {"UNI-A110-COD_INF",      Reg::RA110, Reg::RA100, kErro,        0,      0,        0,      {TEXTO(RA110, COD_INF)}},
    {"UNI-A170-NUM_ITEM",     Reg::RA170, Reg::RA100, kErro,        0,      0,        0,      {NUMERO(RA170, NUM_ITEM)}},
    {"UNI-C110-COD_INF",      Reg::RC110, Reg::RC100, kErro,        0,      0,        0,      {TEXTO(RC110, COD_INF)}},
    {"UNI-C120-CHAVE",        Reg::RC120, Reg::RC100, kErro,        0,      0,        0,      {TEXTO(RC120, NUM_DOC_IMP), TEXTO(RC120, NUM_ACDRAW)}},
    {"UNI-C170-NUM_ITEM",     Reg::RC170, Reg::RC100, kErro,        0,      0,        0,      {NUMERO(RC170, NUM_ITEM)}},
    {"UNI-C175-CHAVE",        Reg::RC175, Reg::RC100, kErro,        0,      0,        0,      {TEXTO(RC175, CFOP), TEXTO(RC175, CST_PIS), TEXTO(RC175, CST_COFINS), ALIQUOTA(RC175, ALIQ_PIS), ALIQUOTA(RC175, ALIQ_COFINS)}},
    // One line per CST, CFOP and rate under a consolidation.
    {"UNI-C181-DETALHE",      Reg::RC181, Reg::RC180, kAdvertencia, 0,      0,        0,      {TEXTO(RC181, CST_PIS), TEXTO(RC181, CFOP), ALIQUOTA(RC181, ALIQ_PIS), ALIQUOTA(RC181, ALIQ_PIS_QUANT)}},
    {"UNI-C185-DETALHE",      Reg::RC185, Reg::RC180, kAdvertencia, 0,      0,        0,      {TEXTO(RC185, CST_COFINS), TEXTO(RC185, CFOP), ALIQUOTA(RC185, ALIQ_COFINS), ALIQUOTA(RC185, ALIQ_COFINS_QUANT)}},
    {"UNI-C191-DETALHE",      Reg::RC191, Reg::RC190, kAdvertencia, 0,      0,        0,      {TEXTO(RC191, CNPJ_CPF_PART), TEXTO(RC191, CST_PIS), TEXTO(RC191, CFOP), ALIQUOTA(RC191, ALIQ_PIS), ALIQUOTA(RC191, ALIQ_PIS_QUANT)}},
    {"UNI-C195-DETALHE",      Reg::RC195, Reg::RC190, kAdvertencia, 0,      0,        0,      {TEXTO(RC195, CNPJ_CPF_PART), TEXTO(RC195, CST_COFINS), TEXTO(RC195, CFOP), ALIQUOTA(RC195, ALIQ_COFINS), ALIQUOTA(RC195, ALIQ_COFINS_QUANT)}},
    // Block M: credits, contributions and their details.
    {"UNI-M100-CHAVE",        Reg::RM100, Reg::R0000, kAdvertencia, 0,      0,        0,      {TEXTO(RM100, COD_CRED), TEXTO(RM100, IND_CRED_ORI), ALIQUOTA(RM100, ALIQ_PIS), ALIQUOTA(RM100, ALIQ_PIS_QUANT)}},
    {"UNI-M105-CHAVE",        Reg::RM105, Reg::RM100, kAdvertencia, 0,      0,        0,      {TEXTO(RM105, NAT_BC_CRED), TEXTO(RM105, CST_PIS)}},
    {"UNI-M205-CHAVE",        Reg::RM205, Reg::RM200, kAdvertencia, 201401, 0,        0,      {TEXTO(RM205, NUM_CAMPO), TEXTO(RM205, COD_REC)}},
    {"UNI-M210-CHAVE",        Reg::RM210, Reg::R0000, kErro,        0,      0,        kCamposM210, {TEXTO(RM210, COD_CONT), ALIQUOTA(RM210, ALIQ_PIS_QUANT), ALIQUOTA(RM210, ALIQ_PIS)}},
    {"UNI-M210-CHAVE",        Reg::RM210, Reg::R0000, kErro,        0,      0,        kCamposM210Antigo, {TEXTO(RM210, COD_CONT), {kAliquotaQuantM210Antigo, "ALIQ_PIS_QUANT", Forma::Aliquota, 0, false}, {kAliquotaM210Antigo, "ALIQ_PIS", Forma::Aliquota, 0, false}}},
    {"UNI-M215-CHAVE",        Reg::RM215, Reg::RM210, kErro,        201901, 0,        0,      {TEXTO(RM215, IND_AJ_BC), TEXTO(RM215, COD_AJ_BC), TEXTO(RM215, NUM_DOC), TEXTO(RM215, COD_CTA), TEXTO(RM215, DT_REF), TEXTO(RM215, CNPJ), TEXTO(RM215, INFO_COMPL)}},
    {"UNI-M230-CHAVE",        Reg::RM230, Reg::RM210, kErro,        0,      0,        0,      {TEXTO(RM230, CNPJ), TEXTO(RM230, COD_CRED)}},
    {"UNI-M300-CHAVE",        Reg::RM300, Reg::R0000, kErro,        0,      0,        0,      {TEXTO(RM300, COD_CONT), TEXTO(RM300, NAT_CRED_DESC), TEXTO(RM300, PER_APUR), TEXTO(RM300, DT_RECEB)}},
    {"UNI-M410-CHAVE",        Reg::RM410, Reg::RM400, kErro,        0,      0,        0,      {TEXTO(RM410, NAT_REC), TEXTO(RM410, COD_CTA), TEXTO(RM410, DESC_COMPL)}},
    {"UNI-M500-CHAVE",        Reg::RM500, Reg::R0000, kAdvertencia, 0,      0,        0,      {TEXTO(RM500, COD_CRED), TEXTO(RM500, IND_CRED_ORI), ALIQUOTA(RM500, ALIQ_COFINS), ALIQUOTA(RM500, ALIQ_COFINS_QUANT)}},
    {"UNI-M505-CHAVE",        Reg::RM505, Reg::RM500, kAdvertencia, 0,      0,        0,      {TEXTO(RM505, NAT_BC_CRED), TEXTO(RM505, CST_COFINS)}},
    {"UNI-M605-CHAVE",        Reg::RM605, Reg::RM600, kAdvertencia, 201401, 0,        0,      {TEXTO(RM605, NUM_CAMPO), TEXTO(RM605, COD_REC)}},
    {"UNI-M610-CHAVE",        Reg::RM610, Reg::R0000, kErro,        0,      0,        kCamposM210, {TEXTO(RM610, COD_CONT), ALIQUOTA(RM610, ALIQ_COFINS_QUANT), ALIQUOTA(RM610, ALIQ_COFINS)}},
    {"UNI-M610-CHAVE",        Reg::RM610, Reg::R0000, kErro,        0,      0,        kCamposM210Antigo, {TEXTO(RM610, COD_CONT), {kAliquotaQuantM210Antigo, "ALIQ_COFINS_QUANT", Forma::Aliquota, 0, false}, {kAliquotaM210Antigo, "ALIQ_COFINS", Forma::Aliquota, 0, false}}},
    {"UNI-M615-CHAVE",        Reg::RM615, Reg::RM610, kErro,        201901, 0,        0,      {TEXTO(RM615, IND_AJ_BC), TEXTO(RM615, COD_AJ_BC), TEXTO(RM615, NUM_DOC), TEXTO(RM615, COD_CTA), TEXTO(RM615, DT_REF), TEXTO(RM615, CNPJ), TEXTO(RM615, INFO_COMPL)}},
    {"UNI-M630-CHAVE",        Reg::RM630, Reg::RM610, kErro,        0,      0,        0,      {TEXTO(RM630, CNPJ), TEXTO(RM630, COD_CRED)}},
    {"UNI-M700-CHAVE",        Reg::RM700, Reg::R0000, kErro,        0,      0,        0,      {TEXTO(RM700, COD_CONT), TEXTO(RM700, NAT_CRED_DESC), TEXTO(RM700, PER_APUR), TEXTO(RM700, DT_RECEB)}},
    {"UNI-M810-CHAVE",        Reg::RM810, Reg::RM800, kErro,        0,      0,        0,      {TEXTO(RM810, NAT_REC), TEXTO(RM810, COD_CTA), TEXTO(RM810, DESC_COMPL)}},
    // Block 1: one control line per credit.
    {"UNI-1100-CHAVE",        Reg::R1100, Reg::R0000, kErro,        0,      0,        0,      {TEXTO(R1100, PER_APU_CRED), TEXTO(R1100, ORIG_CRED), TEXTO(R1100, CNPJ_SUC), TEXTO(R1100, COD_CRED)}},
    {"UNI-1500-CHAVE",        Reg::R1500, Reg::R0000, kErro,        0,      0,        0,      {TEXTO(R1500, PER_APU_CRED), TEXTO(R1500, ORIG_CRED), TEXTO(R1500, CNPJ_SUC), TEXTO(R1500, COD_CRED)}},
};

// Periods of the same parent that must not overlap.
struct Periodos {
    const char *regra;
    Reg registro;
    Reg escopo;
    Severidade severidade;
    int ini;
    int fim;
};

constexpr Periodos kPeriodos[] = {
    // regra                  registro    escopo      severidade  início              fim
    {"UNI-0205-PERIODO",      Reg::R0205, Reg::R0200, kErro,      c::R0205::DT_INI,   c::R0205::DT_FIM},
};
// clang-format on

#undef TEXTO
#undef NUMERO
#undef ALIQUOTA
#undef DE_TERCEIROS
#undef DESDE

constexpr bool linhas_de_um_tipo_juntas() {
    constexpr std::size_t n = std::size(kChaves);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j)
            if (kChaves[j].registro == kChaves[i].registro && kChaves[j - 1].registro != kChaves[i].registro) return false;
    return true;
}
static_assert(linhas_de_um_tipo_juntas(), "the rows of a type follow each other");
static_assert(std::size(kChaves) < 256);

// ---- Fingerprints ---------------------------------------------------------------------------

// The fingerprints of one scope and the line of each, in open addressing with linear
// probing. It is emptied by moving on to a new generation, so that forgetting a scope as
// short as one document costs nothing and its memory serves the next.
class Impressoes {
public:
    // The earlier line with this fingerprint; 0 once it is recorded as this line's.
    int64_t registra(uint64_t impressao, int64_t linha) {
        if ((usadas_ + 1) * 4 > entradas_.size() * 3) cresce();
        const std::size_t mascara = entradas_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(impressao) & mascara;; i = (i + 1) & mascara) {
            Entrada &e = entradas_[i];
            if ((e.linha_e_geracao & kMascaraGeracao) != geracao_) {
                e.impressao = impressao;
                e.linha_e_geracao = static_cast<uint64_t>(linha) << kBitsGeracao | geracao_;
                ++usadas_;
                return 0;
            }
            if (e.impressao == impressao) return static_cast<int64_t>(e.linha_e_geracao >> kBitsGeracao);
        }
    }

    void esvazia() {
        if (usadas_ == 0) return;
        usadas_ = 0;
        if (++geracao_ <= kMascaraGeracao) return;
        // The generations ran out: the entries are wiped once and they start again.
        for (Entrada &e : entradas_) e.linha_e_geracao = 0;
        geracao_ = 1;
    }

private:
    // The line takes the high 40 bits, the generation the low 24 (0 never being current).
    static constexpr int kBitsGeracao = 24;
    static constexpr uint64_t kMascaraGeracao = (uint64_t{1} << kBitsGeracao) - 1;

    struct Entrada {
        uint64_t impressao = 0;
        uint64_t linha_e_geracao = 0;
    };

    void cresce() {
        std::vector<Entrada> antigas(std::max<std::size_t>(16, entradas_.size() * 2));
        antigas.swap(entradas_);
        const std::size_t mascara = entradas_.size() - 1;
        for (const Entrada &a : antigas) {
            if ((a.linha_e_geracao & kMascaraGeracao) != geracao_) continue;
            std::size_t i = static_cast<std::size_t>(a.impressao) & mascara;
            while ((entradas_[i].linha_e_geracao & kMascaraGeracao) == geracao_) i = (i + 1) & mascara;
            entradas_[i] = a;
        }
    }

    std::vector<Entrada> entradas_;
    std::size_t usadas_ = 0;
    uint64_t geracao_ = 1;
};

// ---- The family ---------------------------------------------------------------------------------

struct Periodo {
    int32_t ini, fim;
    int64_t linha;
};

class Unicidade final : public Familia {
public:
    Unicidade() {
        for (std::size_t i = 0; i < std::size(kChaves); ++i) {
            const auto r = static_cast<std::size_t>(kChaves[i].registro);
            if (quantas_[r]++ == 0) primeira_[r] = static_cast<uint8_t>(i);
            lidos_[r] = true;
            lidos_[static_cast<std::size_t>(kChaves[i].escopo)] = true;
        }
        for (const Periodos &p : kPeriodos) {
            lidos_[static_cast<std::size_t>(p.registro)] = true;
            lidos_[static_cast<std::size_t>(p.escopo)] = true;
        }
        lidos_[static_cast<std::size_t>(Reg::R0000)] = false;  // the file's scope ends with the file
        periodos_.reserve(16);
    }

    bool le(Reg r) const override { return lidos_[static_cast<std::size_t>(r)]; }

    void inicia() override {
        for (Impressoes &e : escopos_) e.esvazia();
        periodos_.clear();
    }

    void linha(const Linha &l, Contexto &ctx) override {
        const auto r = static_cast<std::size_t>(l.tipo);
        for (int i = primeira_[r], fim = primeira_[r] + quantas_[r]; i < fim; ++i)
            confere(kChaves[static_cast<std::size_t>(i)], l, ctx);
        for (const Periodos &p : kPeriodos)
            if (p.registro == l.tipo) confere_periodo(p, l, ctx);
    }

    // A line's children ended: the scope it opened is forgotten.
    void fecha(const Linha &l, Contexto &) override {
        escopos_[static_cast<std::size_t>(nivel_de(l.tipo))].esvazia();
        for (const Periodos &p : kPeriodos)
            if (p.escopo == l.tipo) periodos_.clear();
    }

private:
    static bool entra(const CampoDaChave &f, bool de_terceiros, const Contexto &ctx) {
        return (!f.de_terceiros || de_terceiros) && (f.desde == 0 || ctx.periodo >= f.desde);
    }

    void confere(const Chave &ch, const Linha &l, Contexto &ctx) {
        if (ch.desde != 0 && ctx.periodo < ch.desde) return;
        if (ch.campos_da_linha != 0 && l.quantos() != ch.campos_da_linha) return;
        const bool de_terceiros = ch.ind_emit != 0 && l.texto(ch.ind_emit) == "1";
        Impressao h(static_cast<uint8_t>(l.tipo));
        for (const CampoDaChave &f : ch.campos) {
            if (f.numero == 0) break;
            if (entra(f, de_terceiros, ctx)) junta(h, f.forma, l.texto(f.numero));
            h.fim_do_campo();
        }
        const int64_t anterior = escopos_[static_cast<std::size_t>(nivel_de(ch.escopo))].registra(h.valor(), l.numero);
        if (anterior == 0) return;
        std::string campos;
        for (const CampoDaChave &f : ch.campos) {
            if (f.numero == 0) break;
            if (!entra(f, de_terceiros, ctx)) continue;
            if (!campos.empty()) campos += ' ';
            campos += campo_citado(f.nome, l.campo(f.numero));
        }
        ctx.acha(ch.regra, ch.severidade, l, std::move(campos),
                 "Registro «"_cp1252 + std::string(l.codigo()) + "» duplicado (mesma chave da linha «"_cp1252 +
                     std::to_string(anterior) + "»)."_cp1252,
                 std::to_string(anterior));
    }

    static void junta(Impressao &h, Forma forma, std::string_view t) {
        switch (forma) {
            case Forma::Texto: h.texto(t); return;
            case Forma::Numero:
                if (!t.empty() && std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
                    const std::size_t zeros = std::min(t.find_first_not_of('0'), t.size() - 1);
                    h.texto(t.substr(zeros));
                    return;
                }
                h.texto(t);
                return;
            case Forma::Aliquota:
                if (const auto v = decimal(t, 4)) {
                    h.numero(*v);
                    return;
                }
                h.texto(t);
                return;
        }
    }

    void confere_periodo(const Periodos &p, const Linha &l, Contexto &ctx) {
        const auto ini = l.data_de(p.ini), fim = l.data_de(p.fim);
        if (!ini || !fim || *ini > *fim) return;  // an interval that does not read is the date rules' concern
        for (const Periodo &antes : periodos_) {
            if (*ini > antes.fim || antes.ini > *fim) continue;
            ctx.acha(p.regra, p.severidade, l,
                     campo_citado("DT_INI", l.campo(p.ini)) + " " + campo_citado("DT_FIM", l.campo(p.fim)),
                     "Período «"_cp1252 + std::string(l.texto(p.ini)) + "» a «"_cp1252 + std::string(l.texto(p.fim)) +
                         "» do registro «"_cp1252 + std::string(l.codigo()) + "» sobrepõe o da linha «"_cp1252 +
                         std::to_string(antes.linha) + "»."_cp1252,
                     std::to_string(antes.linha));
            break;
        }
        periodos_.push_back({*ini, *fim, l.numero});
    }

    std::array<bool, kUltimoRegistro + 1> lidos_{};
    std::array<uint8_t, kUltimoRegistro + 1> primeira_{}, quantas_{};
    // One scope per level of the hierarchy: the open line of that level owns it.
    std::array<Impressoes, 8> escopos_{};
    std::vector<Periodo> periodos_;
};

}  // namespace

Familia &unicidade() {
    static Unicidade f;
    return f;
}

}  // namespace escrivex::conferencia
