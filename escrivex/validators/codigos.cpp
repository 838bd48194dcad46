// The code-list validators. Each member is one row of the table below: its
// reading rule, the number of characters that rule examines and the codes it accepts,
// as the layout's code tables give them. One function per rule applies any row.
#include <algorithm>
#include <cstddef>

#include "comum.hpp"
#include "engine/normalizacao.hpp"
#include "validacao.hpp"

namespace escrivex::validacao {
namespace {

// How a member reads its value.
enum class Leitura {
    A,               // the value less a final "|"; text
    B,               // the first k characters; text
    B_ignora_caixa,  // as B, letters a–z equal to A–Z on both sides
    C,               // the first k (2) characters of the filtered value; text
    D,               // the whole filtered value; text
    E,               // the first k (1) characters of the value; number
    F,               // the first k (1) characters of the filtered value; number
    F2,              // the first k (2) characters of the filtered value, which needs k; number
    G,               // the whole filtered value; number
    H,               // the value less its last character; number (see regra_h)
    I,               // the value less a final "|"; number
    J,               // the first k (1) characters of the value; character
    N,               // the first k characters (0: the whole value); blank test only
};

}  // namespace

// The accepted codes are written as in the code tables: codes or numbers separated by one blank,
// "first-last" standing for every code of that width (every number) from first to last.
// The longer lists follow the table.
//
// X(export, rule, k, accepted)
// clang-format off
#define ESCRIVEX_LISTAS_DE_CODIGOS(X)                                                          \
    /* Rule A */                                                                                \
    X(vCod_Leiaute,                        A,              0, "001-006")                          \
    X(vInd_tipo_titulo_credito,            A,              0, "00 01 02 03 99")                   \
    X(vCod_classific_item_4_4_2,           A,              0, kClassificacao442)                  \
    X(vCOD_DET,                            A,              0, "001 002 003 004 999")              \
    X(vIND_ATIV_OP,                        A,              0, "01-06")                            \
    X(vCOD_ATIV_ECON,                      A,              0, kAtividadesEconomicas)              \
    /* Rule B */                                                                                \
    X(vTP_LIGACAO,                         B,              1, "1 2 3")                            \
    X(vTP_ASSINANTE,                       B,              1, "1-6")                              \
    X(vCOD_INC_TRIB,                       B,              1, "1 2 3")                            \
    X(vIND_ST,                             B,              1, "3 4 5 6")                          \
    X(vLOC_EXE_SERV,                       B,              1, "0 1")                              \
    X(vIND_PROC,                           B,              1, "1 3 9")                            \
    X(vIND_UTIL_BEM_IMOB,                  B,              1, "1 2 3 9")                          \
    X(vIND_NR_PARC,                        B,              1, "1-5 9")                            \
    X(vIND_CUS_INC,                        B,              1, "1 2")                              \
    X(vIND_PROC_CO,                        B,              1, "1 2")                              \
    X(vTIPO_MOV,                           B,              2, "SI IM IA CI MC BA AT PE OT")       \
    X(vCOD_DISP,                           B,              2, "00-05")                            \
    X(vCod_modelo_documento_fiscal_4_1_1,  B_ignora_caixa, 2, kModelosDocumentoFiscal)            \
    X(vCOD_GRUPO_TENSAO,                   B,              2, "01-14")                            \
    X(vIND_NAT_PJ,                         B,              2, "00-05")                            \
    X(vCOD_TAB,                            B,              2, "01-12")                            \
    X(vCST_PIS,                            B,              2, kCST)                               \
    X(vCST_COFINS,                         B,              2, kCST)                               \
    X(vIDENT_BEM_IMOB,                     B,              2, "01-06 99")                         \
    X(vIND_TIP_OPER,                       B,              2, "01-05")                            \
    X(vUNID_IMOB,                          B,              2, "01-06")                            \
    X(vIND_NAT_RET,                        B,              2, "01-05 99 51-55 59")                \
    X(vCOD_AJ,                             B,              2, "01-06")                            \
    X(vCOD_CONT,                           B,              2, "01-04 31 32 51-54 71 72 99")       \
    X(vIND_TIP_COOP,                       B,              2, "01-06 99")                         \
    X(vNAT_CRED_DESC,                      B,              2, "01-04")                            \
    X(vIND_NAT_ACAO,                       B,              2, "01-08 12-17 19 99")                \
    X(vIND_NATUREZA_ACAO,                  B,              2, "01-08 99")                         \
    X(vORIG_CRED,                          B,              2, "01 02")                            \
    X(vCOD_CRED,                           B,              3, kCOD_CRED)                          \
    X(vCod_classific_item_4_4_1,           B,              4, kClassificacao441)                  \
    /* Rules C and D */                                                                         \
    X(vTIPO_ITEM,                          C,              2, "00-10 99")                         \
    X(vCOD_NAT_CC,                         C,              2, "01-05 09")                         \
    X(vTP_CHC,                             D,              0, kTP_CHC)                            \
    /* Rule E */                                                                                \
    X(vInd_emitente_titulo,                E,              1, "0-1")                              \
    X(vInd_tipo_referencia_base,           E,              1, "0-3")                              \
    X(vInd_tipo_veiculo_transportador,     E,              1, "0-1")                              \
    X(vInd_tipo_transporte_carga_coletada, E,              1, "0-5 9")                            \
    X(vInd_tipo_servico_prestado,          E,              1, "0-4 9")                            \
    X(vIND_PGTO,                           E,              1, "0-2 9")                            \
    X(vCOD_DOC_IMP,                        E,              1, "0-1")                              \
    X(vTP_PROD,                            E,              1, "0-2")                              \
    X(vIND_ARM,                            E,              1, "0-1")                              \
    X(vIND_VEIC_OPER,                      E,              1, "0-3 9")                            \
    X(vIND_FRT_RED,                        E,              1, "0-2 9")                            \
    X(vIND_NAV,                            E,              1, "0-1")                              \
    X(vIND_PROP,                           E,              1, "0-2")                              \
    X(vIND_DOC_Informe_tipo_documento,     E,              1, "0-1")                              \
    /* Rule F */                                                                                \
    X(vInd_origem_processo,                F,              1, "0-2 9")                            \
    X(vInd_natureza_frete,                 F,              1, "0-5 9")                            \
    X(vInd_tipo_frete,                     F,              1, "0-4 9")                            \
    X(vIND_MOV,                            F,              1, "0-1")                              \
    X(vIDENT_MERC,                         F,              1, "1-2")                              \
    X(vIND_APUR,                           F,              1, "0-1")                              \
    X(vIND_TFA,                            F,              1, "0-2 9")                            \
    X(vIND_MOV_ST,                         F,              1, "0-1")                              \
    X(vIND_AJ,                             F,              1, "0-1")                              \
    X(vIND_DOC,                            F,              1, "0-2 9")                            \
    X(vIND_NAT_REC,                        F,              1, "0-1")                              \
    X(vIND_NAT_DED,                        F,              1, "0-1")                              \
    X(vIND_CRED_ORI,                       F,              1, "0-1")                              \
    X(vIND_DESC_CRED,                      F,              1, "0-1")                              \
    X(vIND_VINC_CRED,                      F,              1, "0-2")                              \
    X(vIND_NAT_EMP,                        F,              1, "1-4")                              \
    X(vIND_REG_CUM,                        F,              1, "1 2 9")                            \
    X(vIND_INC_TRIB,                       F,              1, "1-2")                              \
    X(vInd_condicao_declarante,            F,              1, "0-1")                              \
    /* Rules F2, G, H and I */                                                                  \
    X(vIND_ORI_DED,                        F2,             2, "1-4 99")                           \
    X(vIND_NAT_EVEN,                       F2,             2, "1-4 99")                           \
    X(vInd_tipo_operacao,                  G,              0, "0-1")                              \
    X(vInd_emitente_documento_fiscal,      G,              0, "0-1")                              \
    X(vIND_OPER,                           G,              0, "0-1")                              \
    X(vTIPO_MEDICAO,                       G,              0, "0-1")                              \
    X(vOPER,                               G,              0, "0-1")                              \
    X(vIND_TIPO_OPER,                      G,              0, "0-2")                              \
    X(vCod_situacao_documento_fiscal,      H,              0, "0-8")                              \
    X(vInd_tipo_transporte,                H,              0, "0-5 9")                            \
    X(vInd_origem,                         H,              0, "0-3")                              \
    X(vCod_sit_doc_fiscal,                 H,              0, "0 2 99")                           \
    X(vCOD_AJ_BC,                          H,              0, "1 2 21 41 42")                     \
    X(vIND_APROP,                          H,              0, "1-3")                              \
    X(vInd_tipo_receita,                   I,              0, "0-1")                              \
    X(vIND_REC,                            I,              0, "0-9")                              \
    /* Rule J */                                                                                \
    X(vMovimento,                          J,              1, "0 1")                              \
    X(vTIPO_ESCRIT,                        J,              1, "0 1")                              \
    X(vCOD_FIN,                            J,              1, "0 1")                              \
    X(vIND_ATIV,                           J,              1, "0-4 9")                            \
    X(vIND_CTA,                            J,              1, "A S")                              \
    /* Rule N */                                                                                \
    X(vCOD_TIPO_CONT,                      N,              1, "")                                 \
    X(vIND_APRO_CRED,                      N,              1, "")                                 \
    X(vIND_ORIG_CRED,                      N,              1, "")                                 \
    X(vNAT_BC_CRED,                        N,              2, "")                                 \
    X(vCST_IPI,                            N,              2, "")                                 \
    X(vCST_ICMS,                           N,              0, "")
// clang-format on

namespace {

constexpr std::string_view kClassificacao442 =
    "00 01 02 03 04 18 19 20 21 22 23 24 25 39 40 41 59";

constexpr std::string_view kCST = "01-09 49-56 60-67 70-75 98 99";

constexpr std::string_view kCOD_CRED = "101-109 199 201-208 299 301-308 399";

constexpr std::string_view kTP_CHC = "01-04 06-14 16-20 91 92 93 99";

// In their stored order. Table 4.1.1 as the SPED tables publish it today: 66, the
// electronic energy invoice (NF3e, Ajuste SINIEF 1/2019), came with layout 006, whose C500
// has its key (CHV_DOCe); the practical guide 1.35 of 18/06/2021 lists it for C500.
constexpr std::string_view kModelosDocumentoFiscal =
    "01 1B 02 2D 2E 04 06 07 08 8B 09 10 11 13 14 15 17 16 18 19 20 21 22 23 24 25 26 27 28 29 "
    "30 55 57 59 60 63 65 66 67";

constexpr std::string_view kAtividadesEconomicas =
    "00000010 00000020 00000030 39262000 40150000 41040000 41050000 41060000 41070000 "
    "41140000 42021100 42022100 42023100 42029100 42030000 42050000 43030000 48185000 "
    "61000000 62000000 63010000 63020000 63030000 63040000 63050000 63090000 64010000 "
    "64020000 64030000 64040000 64050000 64060000 68129100 83081000 83082000 94049000 "
    "95066200 96061000 96062100 96062200 99999999";

// Group GG holds GG01 up to its last number, then GG99 (groups 01 to 11).
constexpr std::string_view kClassificacao441 =
    "0101-0105 0199 0201-0205 0299 0301-0315 0399 0401-0407 0499 0501-0502 0599 "
    "0601-0610 0699 0701-0709 0799 0801-0808 0899 0901-0906 0999 1001-1005 1099 "
    "1101-1104 1199";

// ---- Reading the lists ---------------------------------------------------------------

constexpr bool digitos(std::string_view t) {
    if (t.empty()) return false;
    for (const char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

constexpr int64_t decimal(std::string_view t) {
    int64_t n = 0;
    for (const char c : t) n = n * 10 + (c - '0');
    return n;
}

// Calls `item(first, last)` for each item of a list until it answers true; a single code
// is its own first and last.
template <class Item>
constexpr bool algum(std::string_view lista, Item item) {
    while (!lista.empty()) {
        const std::size_t fim = lista.find(' ');
        const std::string_view esse = lista.substr(0, fim);
        lista = fim == std::string_view::npos ? std::string_view() : lista.substr(fim + 1);
        const std::size_t traco = esse.find('-');
        if (traco == std::string_view::npos) {
            if (item(esse, esse)) return true;
        } else if (item(esse.substr(0, traco), esse.substr(traco + 1))) {
            return true;
        }
    }
    return false;
}

constexpr char maiuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A code of at most eight characters as one number, its first character the most
// significant: two codes of one width compare as numbers as they compare as texts.
constexpr uint64_t empacota(std::string_view t, bool maiusculas = false) {
    uint64_t n = 0;
    for (const char c : t) n = n << 8 | static_cast<unsigned char>(maiusculas ? maiuscula(c) : c);
    return n;
}

constexpr std::size_t kLarguraMaxima = 8;

// A list as the members read it at run time: its items already split, packed and
// converted, so that a call only compares numbers.
struct Item {
    uint64_t primeiro = 0, ultimo = 0;  // packed codes
    std::size_t largura = 0;
    bool faixa = false;         // "first-last": every code of digits between them
    int64_t de = -1, ate = -1;  // the numbers of the item, when it is made of digits
};

struct Lista {
    Item itens[48] = {};
    std::size_t n = 0;
    // A list of codes of one to three digits, all of one width, is also a set of numbers:
    // bit v stands for the code that reads v.
    std::size_t largura_dos_digitos = 0;  // 0: the list is not such a set
    uint64_t numeros[16] = {};
    // A list of single codes of one width (no range), sorted, for a binary search.
    std::size_t largura_ordenada = 0;  // 0: the list is not such a list
    uint64_t ordenados[48] = {};
};

constexpr Lista analisa(std::string_view texto) {
    Lista l;
    algum(texto, [&](std::string_view primeiro, std::string_view ultimo) {
        Item &i = l.itens[l.n++];
        i.primeiro = empacota(primeiro);
        i.ultimo = empacota(ultimo);
        i.largura = primeiro.size();
        i.faixa = primeiro != ultimo;
        if (digitos(primeiro) && digitos(ultimo)) {
            i.de = decimal(primeiro);
            i.ate = decimal(ultimo);
        }
        return false;
    });
    const std::size_t w = l.n > 0 ? l.itens[0].largura : 0;
    bool conjunto = w >= 1 && w <= 3;
    for (std::size_t k = 0; k < l.n; ++k) conjunto = conjunto && l.itens[k].de >= 0 && l.itens[k].largura == w;
    if (conjunto) {
        l.largura_dos_digitos = w;
        for (std::size_t k = 0; k < l.n; ++k)
            for (int64_t v = l.itens[k].de; v <= l.itens[k].ate; ++v)
                l.numeros[static_cast<std::size_t>(v) / 64] |= uint64_t{1} << (static_cast<std::size_t>(v) % 64);
    }
    bool simples = w >= 1;
    for (std::size_t k = 0; k < l.n; ++k) simples = simples && !l.itens[k].faixa && l.itens[k].largura == w;
    if (simples) {
        l.largura_ordenada = w;
        for (std::size_t k = 0; k < l.n; ++k) {
            // Insertion in order.
            std::size_t j = k;
            for (; j > 0 && l.ordenados[j - 1] > l.itens[k].primeiro; --j) l.ordenados[j] = l.ordenados[j - 1];
            l.ordenados[j] = l.itens[k].primeiro;
        }
    }
    return l;
}

constexpr std::size_t itens(std::string_view texto) {
    std::size_t n = 0;
    algum(texto, [&](std::string_view, std::string_view) {
        ++n;
        return false;
    });
    return n;
}

// A text against a list: equal to a code, or of a range's width and within it. The
// codes of the lists hold no lower-case letter, so that comparing them with the text
// raised to capitals ignores case on both sides.
constexpr bool na_lista(const Lista &lista, std::string_view texto, bool ignora_caixa = false) {
    if (lista.largura_dos_digitos != 0) {
        if (texto.size() != lista.largura_dos_digitos || !digitos(texto)) return false;
        const auto v = static_cast<std::size_t>(decimal(texto));
        return (lista.numeros[v / 64] >> (v % 64) & 1) != 0;
    }
    if (texto.size() > kLarguraMaxima) return false;
    const uint64_t chave = empacota(texto, ignora_caixa);
    if (lista.largura_ordenada != 0) {
        if (texto.size() != lista.largura_ordenada) return false;
        const uint64_t *fim = lista.ordenados + lista.n;
        const uint64_t *p = std::lower_bound(lista.ordenados, fim, chave);
        return p != fim && *p == chave;
    }
    const bool so_digitos = digitos(texto);
    for (std::size_t k = 0; k < lista.n; ++k) {
        const Item &i = lista.itens[k];
        if (i.largura != texto.size()) continue;
        if (i.faixa ? so_digitos && i.primeiro <= chave && chave <= i.ultimo : chave == i.primeiro) return true;
    }
    return false;
}

// A text converted by the number conversion, against a set of numbers.
bool no_conjunto(const Lista &lista, std::string_view texto) {
    // One digit, the usual case, reads as itself.
    const std::optional<int32_t> n = texto.size() == 1 && digitos(texto) ? std::optional<int32_t>(texto[0] - '0')
                                                                         : converte_numero(texto);
    if (!n) return false;
    for (std::size_t k = 0; k < lista.n; ++k)
        if (lista.itens[k].de <= *n && *n <= lista.itens[k].ate) return true;
    return false;
}

// FiltraNumerico of a value, or its first `maximo` characters, without an allocation
// when they are few.
class Filtrado {
public:
    explicit Filtrado(std::string_view valor, std::size_t maximo = std::string_view::npos) {
        if (maximo > sizeof curto_ && valor.size() > sizeof curto_) {
            longo_ = FiltraNumerico(valor);
            vista_ = primeiros(longo_, maximo);
            return;
        }
        std::size_t n = 0;
        for (std::size_t i = 0; i < valor.size() && n < maximo; ++i)
            if (mantido_em_numerico(static_cast<unsigned char>(valor[i]))) curto_[n++] = valor[i];
        vista_ = std::string_view(curto_, n);
    }
    Filtrado(const Filtrado &) = delete;
    Filtrado &operator=(const Filtrado &) = delete;
    std::string_view vista() const { return vista_; }

private:
    char curto_[32];
    std::string longo_;
    std::string_view vista_;
};

// Rule H examines the value without its last character, as record writers pass it
// (with its closing "|"). A host that passes a raw value would lose its last digit
// ("99" read as 9), an obvious fault: the last character goes only when it is "|",
// which leaves every answer for a value ending with "|" as it always was.
constexpr std::string_view regra_h(std::string_view valor) { return sem_separador(valor); }

// ---- The common frame ----------------------------------------------------------------

// Each member applies its own rule, chosen when it is compiled.
template <Leitura regra>
inline bool confere(std::size_t k, const Lista &lista, std::string_view valor) {
    switch (regra) {
    case Leitura::A:
        return !em_branco(valor) && na_lista(lista, sem_separador(valor));
    case Leitura::B:
    case Leitura::B_ignora_caixa: {
        const std::string_view parte = primeiros(valor, k);
        return !em_branco(parte) && na_lista(lista, parte, regra == Leitura::B_ignora_caixa);
    }
    // A filtered value holds digits and commas only: it is blank when it is empty, which its
    // first k characters tell.
    case Leitura::C: {
        const Filtrado filtrado(valor, k);
        return !em_branco(filtrado.vista()) && na_lista(lista, filtrado.vista());
    }
    case Leitura::D:
        return !em_branco(valor) && na_lista(lista, Filtrado(valor).vista());
    case Leitura::E:
        return !em_branco(valor) && no_conjunto(lista, primeiros(valor, k));
    case Leitura::F: {
        const Filtrado filtrado(valor, k);
        return !em_branco(filtrado.vista()) && no_conjunto(lista, filtrado.vista());
    }
    case Leitura::F2: {
        const Filtrado filtrado(valor, k);
        const std::string_view f = filtrado.vista();
        return f.size() >= k && !em_branco(f) && no_conjunto(lista, f);
    }
    case Leitura::G: {
        const Filtrado filtrado(valor);
        return !em_branco(filtrado.vista()) && no_conjunto(lista, filtrado.vista());
    }
    case Leitura::H:
        return !em_branco(valor) && no_conjunto(lista, regra_h(valor));
    case Leitura::I:
        return !em_branco(valor) && no_conjunto(lista, sem_separador(valor));
    case Leitura::J:
        return !em_branco(valor) && na_lista(lista, primeiros(valor, k));
    case Leitura::N:
        return !em_branco(k == 0 ? valor : primeiros(valor, k));
    }
    return false;
}

// ---- Checks of the table, at compile time ----------------------------------------------

constexpr std::size_t quantos(std::string_view lista) {
    std::size_t n = 0;
    algum(lista, [&](std::string_view primeiro, std::string_view ultimo) {
        n += primeiro == ultimo ? 1 : static_cast<std::size_t>(decimal(ultimo) - decimal(primeiro) + 1);
        return false;
    });
    return n;
}

// The counts of the code tables.
static_assert(quantos(kCST) == 33);
static_assert(quantos(kCOD_CRED) == 28);
static_assert(quantos(kTP_CHC) == 22);
static_assert(quantos(kModelosDocumentoFiscal) == 39);
static_assert(quantos(kAtividadesEconomicas) == 41);
static_assert(quantos(kClassificacao441) == 87);
static_assert(quantos(kClassificacao442) == 17);

constexpr bool cabem(std::string_view lista) {
    return !algum(lista, [](std::string_view primeiro, std::string_view ultimo) {
        return primeiro.size() > kLarguraMaxima || ultimo.size() > kLarguraMaxima;
    });
}

constexpr bool de_texto(Leitura r) {
    return r == Leitura::A || r == Leitura::B || r == Leitura::B_ignora_caixa || r == Leitura::C || r == Leitura::D ||
           r == Leitura::J;
}

// A row is well formed when its k is the one its rule examines, its ranges run between
// digit codes of one width (numbers, for the number rules), and its text codes share one
// width (k, when the rule takes k characters).
constexpr bool bem_formada(Leitura regra, std::size_t k, std::string_view lista) {
    switch (regra) {
    case Leitura::A: case Leitura::D: case Leitura::G: case Leitura::H: case Leitura::I:
        if (k != 0) return false;
        break;
    case Leitura::E: case Leitura::F: case Leitura::J:
        if (k != 1) return false;
        break;
    case Leitura::C: case Leitura::F2:
        if (k != 2) return false;
        break;
    case Leitura::B: case Leitura::B_ignora_caixa:
        if (k == 0) return false;
        break;
    case Leitura::N:
        return lista.empty();
    }
    if (lista.empty() || lista.front() == ' ' || lista.back() == ' ' || lista.find("  ") != lista.npos)
        return false;
    const std::size_t largura = std::min(lista.find_first_of(" -"), lista.size());  // the first code's
    const bool ruim = algum(lista, [&](std::string_view primeiro, std::string_view ultimo) {
        if (de_texto(regra)) {
            if (primeiro.size() != largura || ultimo.size() != largura) return true;
            if (k != 0 && largura != k) return true;
            for (const char c : primeiro)
                if (c == '|' || (c >= 'a' && c <= 'z')) return true;
            if (primeiro != ultimo && !(digitos(primeiro) && digitos(ultimo) && primeiro < ultimo)) return true;
            return false;
        }
        return !digitos(primeiro) || !digitos(ultimo) || decimal(primeiro) > decimal(ultimo) ||
               decimal(ultimo) > 2147483647;
    });
    return !ruim;
}

#define ESCRIVEX_CONFERE_LINHA(nome, regra, k, aceitos)                                          \
    static_assert(bem_formada(Leitura::regra, k, aceitos), #nome ": malformed row");                 \
    static_assert(itens(aceitos) <= std::size(Lista{}.itens), #nome ": list longer than its room");          \
    static_assert(cabem(aceitos), #nome ": a code longer than eight characters");
ESCRIVEX_LISTAS_DE_CODIGOS(ESCRIVEX_CONFERE_LINHA)
#undef ESCRIVEX_CONFERE_LINHA

// Every exported member of the header's list, and vInd_condicao_declarante.
#define ESCRIVEX_CONTA(...) +1
static_assert(0 ESCRIVEX_LISTAS_DE_CODIGOS(ESCRIVEX_CONTA) == 0 ESCRIVEX_VALIDADORES_CODIGOS(ESCRIVEX_CONTA) + 1);
#undef ESCRIVEX_CONTA

}  // namespace

// ---- The number conversion -------------------------------------------------------------

std::optional<int32_t> converte_numero(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    int64_t base = 10;
    if (i < texto.size() && (texto[i] == '$' || texto[i] == 'x' || texto[i] == 'X')) {
        base = 16;
        i += 1;
    } else if (i + 1 < texto.size() && texto[i] == '0' && (texto[i + 1] == 'x' || texto[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == texto.size()) return std::nullopt;
    const int64_t limite = negativo ? int64_t{2147483648} : int64_t{2147483647};
    int64_t n = 0;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        int64_t d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        n = n * base + d;
        if (n > limite) return std::nullopt;
    }
    return static_cast<int32_t>(negativo ? -n : n);
}

// ---- The members -----------------------------------------------------------------------

#define ESCRIVEX_DEFINE_MEMBRO(nome, regra, k, aceitos)                                          \
    bool nome(std::string_view valor) {                                                           \
        static constexpr Lista lista = analisa(aceitos);                                          \
        return confere<Leitura::regra>(k, lista, valor);                                            \
    }
ESCRIVEX_LISTAS_DE_CODIGOS(ESCRIVEX_DEFINE_MEMBRO)
#undef ESCRIVEX_DEFINE_MEMBRO

}  // namespace escrivex::validacao
