// Periods and dates: the period of record 0000 and its layout version, the dates of
// documents and events against the period, and intervals that must not run backwards.
#include "engine/windows1252.hpp"
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

// A date compared with the period of 0000.
enum class Limite : uint8_t {
    AteOFim,      // not after DT_FIN
    NoPeriodo,    // within DT_INI … DT_FIN
};

struct DataNoPeriodo {
    const char *regra;
    Reg registro;
    int campo;
    const char *nome;
    Limite limite;
    Severidade severidade;
};

// clang-format off
constexpr DataNoPeriodo kDatasNoPeriodo[] = {
    // regra                   registro    campo                nome            limite              severidade
    {"DAT-0500-DT_ALT",        Reg::R0500, c::R0500::DT_ALT,    "DT_ALT",       Limite::AteOFim,    kErro},
    {"DAT-0600-DT_ALT",        Reg::R0600, c::R0600::DT_ALT,    "DT_ALT",       Limite::AteOFim,    kErro},
    {"DAT-F600-DT_RET",        Reg::RF600, c::RF600::DT_RET,    "DT_RET",       Limite::AteOFim,    kErro},
    {"DAT-F800-DT_EVEN",       Reg::RF800, c::RF800::DT_EVEN,   "DT_EVEN",      Limite::AteOFim,    kErro},
    // Document dates of summaries: only a warning (an accepted file may carry them late).
    {"DAT-C405-ATE_FIN",       Reg::RC405, c::RC405::DT_DOC,    "DT_DOC",       Limite::AteOFim,    kAdvertencia},
    {"DAT-C490-ATE_FIN",       Reg::RC490, c::RC490::DT_DOC_INI, "DT_DOC_INI",  Limite::AteOFim,    kAdvertencia},
    {"DAT-C490-ATE_FIN",       Reg::RC490, c::RC490::DT_DOC_FIN, "DT_DOC_FIN",  Limite::AteOFim,    kAdvertencia},
    {"DAT-D350-ATE_FIN",       Reg::RD350, c::RD350::DT_DOC,    "DT_DOC",       Limite::AteOFim,    kAdvertencia},
    {"DAT-C800-ATE_FIN",       Reg::RC800, c::RC800::DT_DOC,    "DT_DOC",       Limite::AteOFim,    kAdvertencia},
    {"DAT-C860-ATE_FIN",       Reg::RC860, c::RC860::DT_DOC,    "DT_DOC",       Limite::NoPeriodo,  kAdvertencia},
};

// A regular document has one of its two dates in the period. Documents issued in one
// month and entered in the next are lawful, so only both dates outside it is reported,
// and only as a warning.
struct DatasDoDocumento {
    Reg registro;
    int cod_sit;  // the field of its situation
    int primeira;
    const char *nome_primeira;
    int segunda;
    const char *nome_segunda;
};

constexpr DatasDoDocumento kDatasDosDocumentos[] = {
    // registro   situação              primeira data                      segunda data
    {Reg::RA100,  c::RA100::COD_SIT,    c::RA100::DT_DOC, "DT_DOC",        c::RA100::DT_EXE_SERV, "DT_EXE_SERV"},
    {Reg::RC100,  c::RC100::COD_SIT,    c::RC100::DT_DOC, "DT_DOC",        c::RC100::DT_E_S,      "DT_E_S"},
    {Reg::RC500,  c::RC500::COD_SIT,    c::RC500::DT_DOC, "DT_DOC",        c::RC500::DT_ENT,      "DT_ENT"},
    {Reg::RD100,  c::RD100::COD_SIT,    c::RD100::DT_DOC, "DT_DOC",        c::RD100::DT_A_P,      "DT_A_P"},
    {Reg::RD500,  c::RD500::COD_SIT,    c::RD500::DT_DOC, "DT_DOC",        c::RD500::DT_A_P,      "DT_A_P"},
};

// A date that must not come before another of the same line.
struct Ordem {
    const char *regra;
    Reg registro;
    int antes;
    const char *nome_antes;
    int depois;
    const char *nome_depois;
    Severidade severidade;
};

constexpr Ordem kOrdens[] = {
    // regra                   registro    antes                                  depois                                  severidade
    {"DAT-C100-DT_E_S",        Reg::RC100, c::RC100::DT_DOC, "DT_DOC",            c::RC100::DT_E_S, "DT_E_S",             kErro},
    {"DAT-C500-DT_ENT",        Reg::RC500, c::RC500::DT_DOC, "DT_DOC",            c::RC500::DT_ENT, "DT_ENT",             kErro},
    {"DAT-0205-DT_FIM",        Reg::R0205, c::R0205::DT_INI, "DT_INI",            c::R0205::DT_FIM, "DT_FIM",             kAdvertencia},
    {"DAT-C180-INTERVALO",     Reg::RC180, c::RC180::DT_DOC_INI, "DT_DOC_INI",    c::RC180::DT_DOC_FIN, "DT_DOC_FIN",     kAdvertencia},
    {"DAT-C190-INTERVALO",     Reg::RC190, c::RC190::DT_REF_INI, "DT_REF_INI",    c::RC190::DT_REF_FIN, "DT_REF_FIN",     kAdvertencia},
    {"DAT-C490-INTERVALO",     Reg::RC490, c::RC490::DT_DOC_INI, "DT_DOC_INI",    c::RC490::DT_DOC_FIN, "DT_DOC_FIN",     kAdvertencia},
    {"DAT-D600-INTERVALO",     Reg::RD600, c::RD600::DT_DOC_INI, "DT_DOC_INI",    c::RD600::DT_DOC_FIN, "DT_DOC_FIN",     kAdvertencia},
};

// A record used in a period before the layout had it.
struct Vigencia {
    Reg registro;
    int ano, mes;  // the first period it exists in
};

constexpr Vigencia kVigencias[] = {
    {Reg::RC175, 2014, 9},
    {Reg::RC860, 2015, 5}, {Reg::RC870, 2015, 5}, {Reg::RC880, 2015, 5}, {Reg::RC890, 2015, 5},
    {Reg::RM115, 2015, 10}, {Reg::RM225, 2015, 10}, {Reg::RM515, 2015, 10}, {Reg::RM625, 2015, 10},
    {Reg::RM205, 2014, 1}, {Reg::RM605, 2014, 1},
};

// The layout versions in force for a period (DT_FIN), newest rule first.
struct VersaoEmVigor {
    int32_t desde;         // YYYYMM
    const char *versoes;   // "003|004|"
    const char *descricao;
};

constexpr VersaoEmVigor kVersoes[] = {
    {202001, "006|",     "006"},
    {201901, "005|",     "005"},
    {201806, "003|004|", "003 ou 004"},
    {201207, "003|",     "003"},
    {201104, "001|002|", "001 ou 002"},
};
// clang-format on

bool ultimo_dia(int32_t aaaammdd) {
    const int ano = aaaammdd / 10000, mes = aaaammdd / 100 % 100, dia = aaaammdd % 100;
    static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    return dia == kDias[mes - 1] + (mes == 2 && bissexto ? 1 : 0);
}

class Datas final : public Familia {
public:
    // Must answer true for every type that linha() acts on, the types in its switch and every
    // table's registro, because the engine asks this once per type to build its bitmask and passes
    // a line only to the families that claim its type.
    bool le(Reg r) const override {
        if (r == Reg::R0000 || r == Reg::RM300 || r == Reg::RM700 || r == Reg::R1100 || r == Reg::R1500 ||
            r == Reg::R0205)
            return true;
        for (const auto &d : kDatasNoPeriodo)
            if (d.registro == r) return true;
        for (const auto &d : kDatasDosDocumentos)
            if (d.registro == r) return true;
        for (const auto &o : kOrdens)
            if (o.registro == r) return true;
        for (const auto &v : kVigencias)
            if (v.registro == r) return true;
        return false;
    }

    // Checks that need none of the tables, or only part of the period, run first in the switch.
    // The table checks then run in table order, and one line may match rows in several tables; a
    // C490 line, for example, gets two period checks and one order check.
    void linha(const Linha &l, Contexto &ctx) override {
        switch (l.tipo) {
            case Reg::R0000: confere_0000(l, ctx); break;
            case Reg::R0205: confere_0205(l, ctx); break;
            case Reg::RM300:
            case Reg::RM700: confere_recebimento(l, ctx); break;
            case Reg::R1100:
            case Reg::R1500: confere_periodo_do_credito(l, ctx); break;
            default: break;
        }
        // dt_fin is taken from record 0000 before any family sees a line, and it is 0 when that
        // date did not read or 0000 has not come yet, so the table checks are skipped and not
        // reported against a zero bound.
        if (ctx.dt_fin == 0) return;  // without a period, nothing to compare with
        for (const auto &d : kDatasNoPeriodo)
            if (d.registro == l.tipo) confere_no_periodo(d, l, ctx);
        for (const auto &d : kDatasDosDocumentos)
            if (d.registro == l.tipo) confere_documento(d, l, ctx);
        for (const auto &o : kOrdens)
            if (o.registro == l.tipo) confere_ordem(o, l, ctx);
        // The month is zero-padded for the message, so the C175 row reads "a partir de 09/2014".
        for (const auto &v : kVigencias)
            if (v.registro == l.tipo && !ctx.desde(v.ano, v.mes))
                ctx.acha("DAT-" + std::string(l.codigo()) + "-VIGENCIA", kAdvertencia, l, {},
                         "Registro «"_cp1252 + std::string(l.codigo()) + "» informado antes de existir no leiaute (a partir de "_cp1252 +
                             std::string(v.mes < 10 ? "0" : "") + std::to_string(v.mes) + "/" + std::to_string(v.ano) + ").");
    }

private:
    // Record 0000 carries its own period, so these checks do not depend on ctx.dt_fin being set.
    static void confere_0000(const Linha &l, Contexto &ctx) {
        const auto ini = l.data_de(c::R0000::DT_INI), fin = l.data_de(c::R0000::DT_FIN);
        if (!ini || !fin) return;  // the field checks report dates that do not read
        const std::string campos = campo_citado("DT_INI", l.texto(c::R0000::DT_INI)) + " " +
                                   campo_citado("DT_FIN", l.texto(c::R0000::DT_FIN));
        // Dividing a YYYYMMDD value by 100 keeps YYYYMM. With DT_INI 20240101 and DT_FIN 20240229,
        // 202401 differs from 202402 and the month error fires; a reversed pair inside one month
        // fires it as well.
        if (*ini / 100 != *fin / 100 || *ini > *fin)
            ctx.acha("DAT-0000-MES", kErro, l, campos,
                     "«DT_INI» e «DT_FIN» devem ser do mesmo mês, sem inverter a ordem: «"_cp1252 +
                         std::string(l.texto(c::R0000::DT_INI)) + "» a «"_cp1252 + std::string(l.texto(c::R0000::DT_FIN)) + "»."_cp1252);
        // The first-day and last-day rules apply only when IND_SIT_ESP is empty. When it holds any
        // value, the period may start or end mid-month.
        if (l.vazio(c::R0000::IND_SIT_ESP)) {
            if (*ini % 100 != 1)
                ctx.acha("DAT-0000-DT_INI", kErro, l, campo_citado("DT_INI", l.texto(c::R0000::DT_INI)),
                         "«DT_INI» deve ser o primeiro dia do mês: «"_cp1252 + std::string(l.texto(c::R0000::DT_INI)) + "»."_cp1252);
            if (!ultimo_dia(*fin))
                ctx.acha("DAT-0000-DT_FIN", kErro, l, campo_citado("DT_FIN", l.texto(c::R0000::DT_FIN)),
                         "«DT_FIN» deve ser o último dia do mês: «"_cp1252 + std::string(l.texto(c::R0000::DT_FIN)) + "»."_cp1252);
        }
        const std::string versao(l.texto(c::R0000::COD_VER));
        for (const VersaoEmVigor &v : kVersoes) {
            // Rows newer than the period are skipped. The first row whose desde is not after
            // DT_FIN's YYYYMM decides, and the break below ends the loop whether or not a finding
            // was made. With DT_FIN 20190315, 201903 is below 202001 and above 201901, so "005" is
            // expected. A period before 201104 matches no row and is not checked.
            if (*fin / 100 < v.desde) continue;
            if (versao.empty() || std::string_view(v.versoes).find(versao + "|") == std::string_view::npos) {
                // A newer layout for an earlier period is how files of past periods are
                // sent again once the layout has changed: only a warning.
                const bool mais_nova = !versao.empty() && versao > std::string_view(v.versoes).substr(0, 3);
                ctx.acha("DAT-0000-COD_VER", mais_nova ? kAdvertencia : kErro, l,
                         campo_citado("COD_VER", versao) + " " + campo_citado("DT_FIN", l.texto(c::R0000::DT_FIN)),
                         "Versão do leiaute «"_cp1252 + versao + "» não é a vigente no período: esperada «"_cp1252 +
                             std::string(v.descricao) + "»."_cp1252);
            }
            break;
        }
    }

    // DT_FIM must be strictly before DT_FIN, so a DT_FIM equal to 20240131 in a January 2024 file
    // is reported. This shares its rule id with the 0205 row of kOrdens, so both count toward one
    // per-rule limit.
    static void confere_0205(const Linha &l, Contexto &ctx) {
        const auto fim = l.data_de(c::R0205::DT_FIM);
        if (!fim || ctx.dt_fin == 0 || *fim < ctx.dt_fin) return;
        ctx.acha("DAT-0205-DT_FIM", kErro, l, campo_citado("DT_FIM", l.texto(c::R0205::DT_FIM)),
                 "«DT_FIM» da descrição anterior do item deve ser anterior ao fim do período: «"_cp1252 +
                     std::string(l.texto(c::R0205::DT_FIM)) + "»."_cp1252);
    }

    // M300 and M700 share their field numbers.
    static void confere_recebimento(const Linha &l, Contexto &ctx) {
        // The M300 field constants are used for M700 lines too. Both findings below use the same
        // rule id built from the line's own code.
        if (ctx.dt_fin == 0) return;
        const auto receb = l.data_de(c::RM300::DT_RECEB);
        if (!receb) return;
        const std::string codigo(l.codigo());
        if (*receb < ctx.dt_ini || *receb > ctx.dt_fin)
            ctx.acha("DAT-" + codigo + "-DT_RECEB", kErro, l, campo_citado("DT_RECEB", l.texto(c::RM300::DT_RECEB)),
                     "«DT_RECEB» deve estar no período da escrituração: «"_cp1252 + std::string(l.texto(c::RM300::DT_RECEB)) + "»."_cp1252);
        // PER_APUR is read as MMYYYY and turned into YYYYMM, so "012024" becomes 202401. It is
        // reported only when it equals the file's period. A PER_APUR that does not read yields an
        // empty optional, which never compares equal.
        if (mes_ano(l.texto(c::RM300::PER_APUR)) == ctx.periodo)
            ctx.acha("DAT-" + codigo + "-DT_RECEB", kErro, l, campo_citado("PER_APUR", l.texto(c::RM300::PER_APUR)),
                     "«PER_APUR» de contribuição diferida deve ser anterior ao período da escrituração: «"_cp1252 +
                         std::string(l.texto(c::RM300::PER_APUR)) + "»."_cp1252);
    }

    // 1100 and 1500 share their field numbers.
    static void confere_periodo_do_credito(const Linha &l, Contexto &ctx) {
        // Only a credit period after the file's period is reported. With a file period of 202401,
        // "022024" (202402) fires and "012024" does not. An unreadable value, or a file period of
        // 0, makes no finding.
        const auto per = mes_ano(l.texto(c::R1100::PER_APU_CRED));
        if (!per || ctx.periodo == 0 || *per <= ctx.periodo) return;
        ctx.acha("DAT-" + std::string(l.codigo()) + "-PER_APU", kErro, l, campo_citado("PER_APU_CRED", l.texto(c::R1100::PER_APU_CRED)),
                 "«PER_APU_CRED» posterior ao período da escrituração: «"_cp1252 + std::string(l.texto(c::R1100::PER_APU_CRED)) + "»."_cp1252);
    }

    static void confere_no_periodo(const DataNoPeriodo &d, const Linha &l, Contexto &ctx) {
        const auto v = l.data_de(d.campo);
        if (!v) return;
        // The lower bound is tested only for NoPeriodo rows. An AteOFim date may be any time
        // before DT_FIN, and a date equal to DT_FIN is inside either way.
        const bool fora = *v > ctx.dt_fin || (d.limite == Limite::NoPeriodo && *v < ctx.dt_ini);
        if (!fora) return;
        const std::string onde = d.limite == Limite::AteOFim ? "posterior ao fim do período"_cp1252 : "fora do período"_cp1252;
        ctx.acha(d.regra, d.severidade, l, campo_citado(d.nome, l.texto(d.campo)),
                 "«"_cp1252 + std::string(d.nome) + "» "_cp1252 + onde + ": «"_cp1252 + std::string(l.texto(d.campo)) + "»."_cp1252);
    }

    static void confere_documento(const DatasDoDocumento &d, const Linha &l, Contexto &ctx) {
        // Documents whose trimmed situation is 02, 03, 04 or 05 are skipped, since regular()
        // rejects exactly those codes.
        if (!regular(l.texto(d.cod_sit))) return;
        const auto a = l.data_de(d.primeira), b = l.data_de(d.segunda);
        if (!a && !b) return;
        // A date that does not read counts as outside the period. The warning therefore fires when
        // one date is unreadable and the other lies outside, but not when both are unreadable.
        auto dentro = [&](std::optional<int32_t> x) { return x && *x >= ctx.dt_ini && *x <= ctx.dt_fin; };
        // One date inside is enough. With DT_DOC 20231230 and DT_E_S 20240102 in a January 2024
        // file, the entry date is inside and nothing is reported.
        if (dentro(a) || dentro(b)) return;
        ctx.acha("DAT-" + std::string(l.codigo()) + "-PERIODO", kAdvertencia, l,
                 campo_citado(d.nome_primeira, l.texto(d.primeira)) + " " + campo_citado(d.nome_segunda, l.texto(d.segunda)),
                 "Nenhuma das datas do documento está no período da escrituração: «"_cp1252 + std::string(d.nome_primeira) + "» «"_cp1252 +
                     std::string(l.texto(d.primeira)) + "», «"_cp1252 + std::string(d.nome_segunda) + "» «"_cp1252 + std::string(l.texto(d.segunda)) + "»."_cp1252);
    }

    static void confere_ordem(const Ordem &o, const Linha &l, Contexto &ctx) {
        const auto a = l.data_de(o.antes), b = l.data_de(o.depois);
        // Equal dates are allowed, and a pair with either date unreadable is skipped.
        if (!a || !b || *a <= *b) return;
        ctx.acha(o.regra, o.severidade, l, campo_citado(o.nome_antes, l.texto(o.antes)) + " " + campo_citado(o.nome_depois, l.texto(o.depois)),
                 "«"_cp1252 + std::string(o.nome_depois) + "» anterior a «"_cp1252 + std::string(o.nome_antes) + "»: «"_cp1252 + std::string(l.texto(o.depois)) +
                     "» antes de «"_cp1252 + std::string(l.texto(o.antes)) + "»."_cp1252);
    }
};

}  // namespace

// There is a single instance, built on the first call. Every method that reviews a line is static,
// so the object itself holds no per-file state.
Familia &datas() {
    static Datas f;
    return f;
}

}  // namespace escrivex::conferencia
