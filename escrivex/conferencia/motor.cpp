// The review's engine: it numbers the accepted lines, splits each into its fields, keeps
// the state that every family shares (record 0000, record 0110, the establishment scope,
// the open parent of each level), closes a line when its children end, hands each line
// to the families that read its type, and gathers their findings.
#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

#include "engine/windows1252.hpp"
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

// ---- The hierarchy ----------------------------------------------------------------------

constexpr std::array<Reg, kUltimoRegistro + 1> kPais = [] {
    std::array<Reg, kUltimoRegistro + 1> p{};
#define ESCRIVEX_PAI(codigo, pai) p[static_cast<std::size_t>(Reg::R##codigo)] = Reg::R##pai;
    ESCRIVEX_PAIS(ESCRIVEX_PAI)
#undef ESCRIVEX_PAI
    return p;
}();

constexpr std::array<int8_t, kUltimoRegistro + 1> kNiveis = [] {
    std::array<int8_t, kUltimoRegistro + 1> n{};
    for (std::size_t r = 1; r < n.size(); ++r) {
        int8_t nivel = 0;
        for (Reg p = kPais[r]; p != Reg::Nenhum; p = kPais[static_cast<std::size_t>(p)]) ++nivel;
        n[r] = nivel;
    }
    return n;
}();

// Whether some type has lines of type r as its parent: those lines are kept while open.
constexpr std::array<bool, kUltimoRegistro + 1> kTemFilhos = [] {
    std::array<bool, kUltimoRegistro + 1> t{};
    for (std::size_t r = 1; r < t.size(); ++r) t[static_cast<std::size_t>(kPais[r])] = true;
    t[0] = false;
    return t;
}();

static_assert(*std::max_element(kNiveis.begin(), kNiveis.end()) < 8, "Contexto::abertos holds every level");

// ---- The state of one file ---------------------------------------------------------------

// A rule that fired this many times reports no more lines, only how many more there were.
constexpr int kLimitePorRegra = 100;

struct Estado {
    Contexto ctx;
    Linha atual;
    int64_t linhas = 0;
    bool ativa = true;
    // Whether aceita() takes lines: the file is being reviewed and not yet closed. One flag,
    // so that a line costs the same check whether the review was switched off or not.
    bool ouvindo = true;
    bool concluida = false;
    std::vector<Achado> achados;
    std::map<std::string, int64_t, std::less<>> por_regra;  // findings per rule id
};

Estado &estado() {
    static Estado e;
    return e;
}

using Familias = std::array<Familia *, 8>;

const Familias &familias() {
    static const Familias f = {&referencias(), &unicidade(), &aritmetica(), &somas(),
                               &presenca(),    &datas(),     &codigos(),    &apuracao()};
    return f;
}

// Per type, the families that read it, as a bit each: asked once, so that a line costs
// only the calls of the families that read its type.
const std::array<uint8_t, kUltimoRegistro + 1> &leitores() {
    static const std::array<uint8_t, kUltimoRegistro + 1> l = [] {
        std::array<uint8_t, kUltimoRegistro + 1> m{};
        const Familias &f = familias();
        for (std::size_t r = 1; r < m.size(); ++r)
            for (std::size_t i = 0; i < f.size(); ++i)
                if (f[i]->le(static_cast<Reg>(r))) m[r] |= static_cast<uint8_t>(1U << i);
        return m;
    }();
    return l;
}

void para_cada(unsigned mascara, auto &&faz) {
    const Familias &f = familias();
    for (; mascara != 0; mascara &= mascara - 1) faz(*f[static_cast<std::size_t>(__builtin_ctz(mascara))]);
}

// ---- Record 0000, 0110 and the establishment scope -----------------------------------

void toma_0000(const Linha &l, Contexto &ctx) {
    ctx.cod_ver = l.texto(c::R0000::COD_VER);
    ctx.dt_ini = l.data_de(c::R0000::DT_INI).value_or(0);
    ctx.dt_fin = l.data_de(c::R0000::DT_FIN).value_or(0);
    ctx.periodo = ctx.dt_ini / 100;
    ctx.cnpj = l.texto(c::R0000::CNPJ);
    ctx.uf = l.texto(c::R0000::UF);
    ctx.ind_nat_pj = l.texto(c::R0000::IND_NAT_PJ);
}

void toma_0110(const Linha &l, Contexto &ctx) {
    ctx.cod_inc_trib = l.texto(c::R0110::COD_INC_TRIB);
    ctx.ind_apro_cred = l.texto(c::R0110::IND_APRO_CRED);
    ctx.cod_tipo_cont = l.texto(c::R0110::COD_TIPO_CONT);
    ctx.ind_reg_cum = l.texto(c::R0110::IND_REG_CUM);
}

void toma_contexto(const Linha &l, Contexto &ctx) {
    switch (l.tipo) {
        case Reg::R0000: toma_0000(l, ctx); break;
        case Reg::R0110: toma_0110(l, ctx); break;
        case Reg::RA010:
        case Reg::RC010:
        case Reg::RD010:
        case Reg::RF010:
            ctx.estabelecimento_linha.copia(l);
            ctx.estabelecimento_ = true;
            break;
        case Reg::RA990:
        case Reg::RC990:
        case Reg::RD990:
        case Reg::RF990: ctx.estabelecimento_ = false; break;
        default: break;
    }
}

// Closes the open lines of level `nivel` and deeper, the deepest first.
void fecha_ate(int nivel) {
    Estado &e = estado();
    Contexto &ctx = e.ctx;
    for (int n = ctx.nivel_atual; n >= nivel && n >= 0; --n) {
        if (!ctx.aberto_em[static_cast<std::size_t>(n)]) continue;
        const Linha &aberta = ctx.abertos[static_cast<std::size_t>(n)];
        ctx.nivel_atual = n;
        para_cada(leitores()[static_cast<std::size_t>(aberta.tipo)], [&](Familia &f) { f.fecha(aberta, ctx); });
        ctx.aberto_em[static_cast<std::size_t>(n)] = false;
    }
    ctx.nivel_atual = std::max(nivel - 1, 0);
}

void conclui() {
    Estado &e = estado();
    fecha_ate(1);
    for (Familia *f : familias()) f->conclui(e.ctx);
    // (named without a structured binding, which a lambda of clang 14 cannot capture)
    for (const auto &por_regra : e.por_regra) {
        const std::string &regra = por_regra.first;
        const int64_t quantos = por_regra.second;
        if (quantos <= kLimitePorRegra) continue;
        // The first findings past the limit stand for the rest: anchored on the last line
        // listed, they carry the count.
        const auto ultimo = std::find_if(e.achados.rbegin(), e.achados.rend(), [&](const Achado &a) { return a.regra == regra; });
        Achado resumo = *ultimo;
        resumo.campos.clear();
        resumo.relacionadas.clear();
        resumo.mensagem = "Mais "_cp1252 + std::to_string(quantos - kLimitePorRegra) +
                          " ocorrências desta regra além das "_cp1252 + std::to_string(kLimitePorRegra) + " listadas."_cp1252;
        e.achados.push_back(std::move(resumo));
    }
    std::stable_sort(e.achados.begin(), e.achados.end(), [](const Achado &a, const Achado &b) { return a.linha < b.linha; });
    e.concluida = true;
    e.ouvindo = false;
}

}  // namespace

// ---- Lines ----------------------------------------------------------------------------------

void Linha::separa(std::string_view texto, Reg t, int64_t num) {
    tipo = t;
    numero = num;
    texto_ = texto;
    n_ = 0;
    // "|C100|0|1|...|": field k lies between the k-th bar and the next one.
    if (texto.empty() || texto[0] != '|') return;
    const char *const base = texto.data();
    const std::size_t tamanho = texto.size();
    int n = 0;
    auto barra_em = [&](std::size_t i) {
        if (n < kMaxCamposLinha) barras_[static_cast<std::size_t>(++n)] = static_cast<uint32_t>(i);
    };
    std::size_t i = 1;
    // Eight bytes at a time: the bars of a word found at once (each byte equal to '|'
    // becomes 0x80 in the mask, exactly, without carries between bytes).
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t k7F = 0x7F7F7F7F7F7F7F7FULL, kBarras = 0x7C7C7C7C7C7C7C7CULL;
        for (; i + 8 <= tamanho; i += 8) {
            uint64_t w;
            std::memcpy(&w, base + i, 8);
            const uint64_t x = w ^ kBarras;
            uint64_t m = ~(((x & k7F) + k7F) | x | k7F);
            for (; m != 0; m &= m - 1) barra_em(i + static_cast<std::size_t>(std::countr_zero(m) / 8));
        }
    }
    for (; i < tamanho; ++i)
        if (base[i] == '|') barra_em(i);
    n_ = n;
    std::fill_n(lidos_.begin(), n + 1, int8_t{0});
}

void Linha::copia(const Linha &outra) {
    tipo = outra.tipo;
    numero = outra.numero;
    guardado_.assign(outra.texto_);
    texto_ = guardado_;
    n_ = outra.n_;
    barras_ = outra.barras_;
    numeros_ = outra.numeros_;
    lidos_ = outra.lidos_;
}

std::optional<int64_t> Linha::le_decimal(int k, int casas) const {
    if (k < 1 || k > n_) return std::nullopt;
    const auto i = static_cast<std::size_t>(k);
    const int marca = casas + 1;  // 0 stands for a field not read yet
    if (lidos_[i] == marca) return numeros_[i];
    if (lidos_[i] == -marca) return std::nullopt;
    const auto v = decimal(texto(k), casas);
    lidos_[i] = static_cast<int8_t>(v ? marca : -marca);
    numeros_[i] = v.value_or(0);
    return v;
}

std::optional<int64_t> Linha::le_numero(int k, int casas) const {
    if (texto(k).empty()) return obrigatorio(k) && k <= n_ ? std::optional<int64_t>(0) : std::nullopt;
    return decimal_de(k, casas);
}

int64_t Linha::le_numero_ou_zero(int k, int casas) const {
    if (texto(k).empty()) return 0;
    return decimal_de(k, casas).value_or(0);
}

// ---- The shared state ---------------------------------------------------------------------

const Linha *Contexto::aberto(Reg r) const {
    for (int n = nivel_atual; n >= 0; --n)
        if (aberto_em[static_cast<std::size_t>(n)] && abertos[static_cast<std::size_t>(n)].tipo == r)
            return &abertos[static_cast<std::size_t>(n)];
    return nullptr;
}

const Linha *Contexto::pai() const {
    const Estado &e = estado();
    const Reg p = pai_de(e.atual.tipo);
    return p == Reg::Nenhum ? nullptr : aberto(p);
}

void Contexto::acha(std::string regra, Severidade severidade, int64_t linha, Reg registro, std::string campos,
                    std::string mensagem, std::string relacionadas) {
    Estado &e = estado();
    auto it = e.por_regra.find(regra);
    if (it == e.por_regra.end()) it = e.por_regra.emplace(regra, 0).first;
    if (++it->second > kLimitePorRegra) return;
    e.achados.push_back(Achado{std::move(regra), severidade, linha, std::string(codigo_de(registro)),
                               std::move(campos), std::move(relacionadas), std::move(mensagem)});
}

void Contexto::acha(std::string regra, Severidade severidade, const Linha &ancora, std::string campos,
                    std::string mensagem, std::string relacionadas) {
    acha(std::move(regra), severidade, ancora.numero, ancora.tipo, std::move(campos), std::move(mensagem),
         std::move(relacionadas));
}

// ---- Helpers ----------------------------------------------------------------------------------

int nivel_de(Reg r) { return kNiveis[static_cast<std::size_t>(r)]; }
Reg pai_de(Reg r) { return kPais[static_cast<std::size_t>(r)]; }

Reg tipo_do_codigo(std::string_view codigo) {
    const int i = IdxOfReg(codigo);
    return i > 0 ? static_cast<Reg>(i) : Reg::Nenhum;
}

bool regular(std::string_view cod_sit) {
    cod_sit = aparado(cod_sit);
    return !(cod_sit == "02" || cod_sit == "03" || cod_sit == "04" || cod_sit == "05");
}

std::string campo_citado(std::string_view nome, std::string_view valor) {
    std::string s(nome);
    s.append("=\"").append(valor).append("\"");
    return s;
}

std::optional<int64_t> decimal(std::string_view t, int casas) {
    // The usual number: digits, a comma and no more places than asked, short enough not
    // to overflow once scaled to its places (fewer than 19 digits in all).
    static constexpr int64_t kEscalas[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (!t.empty() && casas >= 0 && casas <= 6 && t.size() + static_cast<std::size_t>(casas) <= 18) {
        const char *p = t.data();
        const char *const fim = p + t.size();
        int64_t v = 0;
        bool algum = false;
        for (unsigned d; p < fim && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p) v = v * 10 + d, algum = true;
        int lidas = 0;
        if (p < fim && *p == ',') {
            ++p;
            for (unsigned d; p < fim && lidas < casas && (d = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p, ++lidas)
                v = v * 10 + d, algum = true;
        }
        if (p == fim && algum) return v * kEscalas[casas - lidas];
    }
    bool negativo = false;
    if (!t.empty() && t.front() == '-') {
        negativo = true;
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    int64_t inteiro = 0;
    std::size_t i = 0;
    bool algum = false;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        if (__builtin_mul_overflow(inteiro, 10, &inteiro) || __builtin_add_overflow(inteiro, t[i] - '0', &inteiro))
            return std::nullopt;
        algum = true;
    }
    int64_t fracao = 0;
    int lidas = 0;
    bool arredonda = false;
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        ++i;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            algum = true;
            if (lidas < casas) {
                fracao = fracao * 10 + (t[i] - '0');
                ++lidas;
            } else if (lidas == casas) {
                arredonda = t[i] >= '5';  // half up on the first digit beyond the places
                ++lidas;
            }
        }
    }
    if (i != t.size() || !algum) return std::nullopt;
    for (; lidas < casas; ++lidas) fracao *= 10;
    int64_t escala = 1;
    for (int k = 0; k < casas; ++k) escala *= 10;
    int64_t v;
    if (__builtin_mul_overflow(inteiro, escala, &v) || __builtin_add_overflow(v, fracao + (arredonda ? 1 : 0), &v))
        return std::nullopt;
    return negativo ? -v : v;
}

namespace {

// a × b / divisor, rounded half up (away from zero); nothing on overflow.
std::optional<int64_t> produto(int64_t a, int64_t b, int64_t divisor) {
    int64_t p;
    if (__builtin_mul_overflow(a, b, &p)) return std::nullopt;
    const int64_t q = p / divisor, r = p % divisor;
    if (2 * (r < 0 ? -r : r) >= divisor) return q + (p < 0 ? -1 : 1);
    return q;
}

}  // namespace

std::optional<int64_t> base_vezes_aliquota(int64_t base, int64_t aliquota) {
    // cents × (1/10 000 %) / 100 = 1/1 000 000 of a cent.
    return produto(base, aliquota, 1'000'000);
}

std::optional<int64_t> quantidade_vezes_aliquota(int64_t quantidade, int64_t aliquota) {
    // (1/1 000) × (1/10 000 real) = 1/100 000 of a cent.
    return produto(quantidade, aliquota, 100'000);
}

std::string formata(int64_t valor, int casas) {
    const bool negativo = valor < 0;
    const uint64_t v = negativo ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
    uint64_t escala = 1;
    for (int k = 0; k < casas; ++k) escala *= 10;
    std::string s = negativo ? "-" : "";
    s += std::to_string(v / escala);
    if (casas > 0) {
        std::string f = std::to_string(v % escala);
        s.push_back(',');
        s.append(static_cast<std::size_t>(casas) - f.size(), '0').append(f);
    }
    return s;
}

std::optional<int32_t> data(std::string_view t) {
    if (t.size() != 8 || !std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    auto n = [&](std::size_t i, std::size_t k) {
        int v = 0;
        for (std::size_t j = i; j < i + k; ++j) v = v * 10 + (t[j] - '0');
        return v;
    };
    const int dia = n(0, 2), mes = n(2, 2), ano = n(4, 4);
    static constexpr int kDias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12 || dia < 1 || dia > kDias[mes - 1]) return std::nullopt;
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    if (mes == 2 && dia == 29 && !bissexto) return std::nullopt;
    return ano * 10000 + mes * 100 + dia;
}

std::optional<int32_t> mes_ano(std::string_view t) {
    t = aparado(t);
    if (t.size() != 6 || !std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    const int mes = (t[0] - '0') * 10 + (t[1] - '0');
    const int ano = (t[2] - '0') * 1000 + (t[3] - '0') * 100 + (t[4] - '0') * 10 + (t[5] - '0');
    if (mes < 1 || mes > 12) return std::nullopt;
    return ano * 100 + mes;
}

// ---- The engine's calls ------------------------------------------------------------------

void inicia() {
    Estado &e = estado();
    e.ctx = Contexto{};
    e.linhas = 0;
    e.ouvindo = e.ativa;
    e.concluida = false;
    e.achados.clear();
    e.por_regra.clear();
    for (Familia *f : familias()) f->inicia();
}

void aceita(std::string_view texto, Reg tipo) {
    Estado &e = estado();
    if (!e.ouvindo) return;
    ++e.linhas;
    if (tipo == Reg::Nenhum && texto.size() >= 6 && texto[0] == '|' && texto[5] == '|')
        tipo = tipo_do_codigo(texto.substr(1, 4));
    if (tipo == Reg::Nenhum) return;  // not a record of the layout: the structural checks say so
    Linha &l = e.atual;
    l.separa(texto, tipo, e.linhas);
    Contexto &ctx = e.ctx;
    const int nivel = nivel_de(tipo);
    fecha_ate(nivel);
    toma_contexto(l, ctx);
    if (kTemFilhos[static_cast<std::size_t>(tipo)]) {
        ctx.abertos[static_cast<std::size_t>(nivel)].copia(l);
        ctx.aberto_em[static_cast<std::size_t>(nivel)] = true;
        ctx.nivel_atual = nivel;
    }
    para_cada(leitores()[static_cast<std::size_t>(tipo)], [&](Familia &f) { f.linha(l, ctx); });
    if (tipo == Reg::R9999) conclui();
}

void define_ativa(bool ativa) { estado().ativa = ativa; }

void numera_proxima(int64_t linha) { estado().linhas = linha - 1; }

const std::vector<Achado> &achados() { return estado().achados; }
bool concluida() { return estado().concluida; }

std::string_view nome_da_severidade(Severidade s) {
    return s == Severidade::Erro ? std::string_view("erro") : std::string_view("advertência"_cp1252);
}

std::string texto_do_relatorio() {
    const auto &lista = achados();
    std::size_t erros = 0;
    for (const Achado &a : lista) erros += a.severidade == Severidade::Erro;
    std::string t = "Conferência entre registros: "_cp1252 + std::to_string(lista.size()) + " achado(s), " +
                    std::to_string(erros) + " erro(s), " + std::to_string(lista.size() - erros) +
                    " advertência(s)\r\n"_cp1252;
    t += "LINHA\tREGISTRO\tSEVERIDADE\tREGRA\tMENSAGEM\tCAMPOS\tLINHAS RELACIONADAS\r\n";
    for (const Achado &a : lista) {
        t += std::to_string(a.linha);
        t.append("\t").append(a.registro).append("\t").append(nome_da_severidade(a.severidade));
        t.append("\t").append(a.regra).append("\t").append(a.mensagem);
        t.append("\t").append(a.campos).append("\t").append(a.relacionadas).append("\r\n");
    }
    return t;
}

}  // namespace escrivex::conferencia
