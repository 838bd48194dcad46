// The shape of a catalogue entry: everything that one record type adds to the skeleton
// that every record function runs (guard, trace, normalisation, checks, accounting,
// line). The blocks' sources in records/ hold one entry per export as constant data.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "escrivex.h"
#include "registro.hpp"
#include "windows1252.hpp"

namespace escrivex {

enum class Tipo : uint8_t {
    C,  // text: FormataAlfanumerico
    N,  // numeric: FormataNumerico
    D,  // date: FormataData, then FormataNumerico with size 8
    J,  // CNPJ: as N, keeping the upper-case letters of an alphanumeric CNPJ
};

struct Campo {
    const char *rotulo;
    Tipo tipo;
    int32_t tamanho;
    int16_t largura = 0;  // the stored width of this label when it differs from the record's
};

// A row in which a record differs from its twin (the COFINS record of a PIS/PASEP one):
// its own label and, for a field that is read otherwise, its own kind.
struct Diferenca {
    uint8_t campo;
    const char *rotulo = nullptr;  // null: the twin's label
    std::optional<Tipo> tipo{};    // none: the twin's kind
};

// The field table of a record made of its twin's, with the rows that differ.
template <std::size_t N>
consteval std::array<Campo, N> gemeo(const Campo (&base)[N], std::initializer_list<Diferenca> diferencas) {
    std::array<Campo, N> campos{};
    for (std::size_t k = 0; k < N; ++k) campos[k] = base[k];
    for (const Diferenca &d : diferencas) {
        Campo &c = campos.at(static_cast<std::size_t>(d.campo) - 1);
        if (d.rotulo) c.rotulo = d.rotulo;
        if (d.tipo) c.tipo = *d.tipo;
    }
    return campos;
}

struct Chamada;
using Validador = bool (*)(std::string_view);

// A field compared with a text, separator included ("00|"); field 0 always holds.
struct Condicao {
    uint8_t campo = 0;
    const char *valor = nullptr;
    bool prefixo = false;  // the field begins with `valor` instead of being equal to it
    bool positivo = false; // instead of a text: the field, read as a number, is above zero
    bool negada = false;   // holds when the comparison above does not
};

// The condition turned around: "field 4 is not 02|".
constexpr Condicao nao(Condicao c) {
    c.negada = !c.negada;
    return c;
}

// The numeric field k, read as a decimal number, is greater than zero.
constexpr Condicao maior_que_zero(uint8_t campo) { return {.campo = campo, .positivo = true}; }

// A check that asks a validator about a field which the current layout does not require
// passes when the field is left empty ("|"): an empty optional field is lawful.
enum class Regra : uint8_t {
    Falso,            // the validator answers false for the field
    FalsoComNumeros,  // ... and FiltraNumerico of the field is not empty
    Unico,            // a line of this type was already written
    Gancho,           // the entry's own function decides and writes its messages
};

enum class Destino : uint8_t { Erros, Observacoes };

struct Verificacao {
    Regra regra;
    Validador validador = nullptr;
    uint8_t campo = 0;  // the field tested, whose value follows the message (0: none)
    const char *mensagem = nullptr;
    Condicao se{};      // checked only when this holds
    Condicao e{};       // ... and this
    Destino destino = Destino::Erros;
    void (*gancho)(Chamada &) = nullptr;
};

// One-line checks: the condition, the message, the field whose value follows it.
constexpr Verificacao falso(Validador v, uint8_t campo, const char *mensagem) {
    return {.regra = Regra::Falso, .validador = v, .campo = campo, .mensagem = mensagem};
}
constexpr Verificacao falso_com_numeros(Validador v, uint8_t campo, const char *mensagem) {
    return {.regra = Regra::FalsoComNumeros, .validador = v, .campo = campo, .mensagem = mensagem};
}
constexpr Verificacao unico(const char *mensagem) { return {.regra = Regra::Unico, .mensagem = mensagem}; }

// The message of the single-occurrence check of record `codigo` (a string literal), in
// UTF-8 like the rest of an entry, which converts it (elsewhere: w1252::texto).
#define ESCRIVEX_MENSAGEM_UNICO(codigo)                                                           \
    "-1   Só deve haver 1(um) Registro" codigo " no arquivo do SPED : Função Registro" codigo         \
    " chamada mais de 1(uma) vez"
constexpr Verificacao quando(Condicao se, Verificacao v) {
    v.se = se;
    return v;
}
constexpr Verificacao quando(Condicao se, Condicao e, Verificacao v) {
    v.se = se;
    v.e = e;
    return v;
}
constexpr Verificacao como_observacao(Verificacao v) {
    v.destino = Destino::Observacoes;
    return v;
}
constexpr Verificacao gancho(void (*f)(Chamada &)) { return {.regra = Regra::Gancho, .gancho = f}; }

// On success, raise `Obrigatorio` of up to four record types when the conditions hold.
struct Efeito {
    Condicao se{};
    Condicao e{};
    Reg obrigatorios[4] = {};
};

struct Registro {
    const char *codigo = nullptr;      // the record code, also the line's first field
    const char *exportacao = nullptr;  // the export's name after "Registro" ("0110_SEM_CAMPO05")
    // The trace header; left empty, " REGISTRO " and the code (see define_entrada).
    std::string_view cabecalho = {};
    int16_t largura = 0;               // the stored width of the labels
    std::span<const Campo> campos;
    std::span<const Verificacao> verificacoes = {};
    std::span<const Efeito> efeitos = {};
    int parametros = -1;    // host parameters; -1: one per field
    bool ordem = false;     // runs Quebra_Sequencia before its checks
    // A fixed text written before field `posicao_fixo` (1-based), without parameter.
    const char *fixo = nullptr;
    uint8_t posicao_fixo = 0;
    // Hooks for the few records that depart from the skeleton.
    void (*valores)(Chamada &) = nullptr;     // computes the raw values of its fields
    void (*normaliza)(Chamada &) = nullptr;   // normalises the fields itself
    void (*monta_linha)(Chamada &) = nullptr; // builds the line itself
    int32_t (*executa)(Chamada &) = nullptr;  // replaces the skeleton after the guard
    Reg tipo = Reg::Nenhum;  // its registry entry, set by define_entrada from the code
    bool sem_cabecalho = false;  // the record's trace has no header line
    // The layout field (2 = the first after the code) of each parameter, when the
    // parameters do not follow the layout's order; fields are then normalised, traced
    // and written in the layout's order.
    std::span<const uint8_t> leiaute = {};
    // The longest line the entry can write, set by define_entrada; 0: not known.
    uint32_t maior_linha = 0;

    constexpr int n_parametros() const { return parametros >= 0 ? parametros : static_cast<int>(campos.size()); }
    // "|CODE|", every field at its size (a date at its eight digits) and its "|", the fixed text.
    constexpr uint64_t conta_maior_linha() const {
        uint64_t maior = 6 + (fixo ? std::string_view(fixo).size() + 1 : 0);
        for (const Campo &c : campos) maior += static_cast<uint64_t>(c.tipo == Tipo::D && c.tamanho < 8 ? 8 : c.tamanho) + 1;
        return maior;
    }
};

namespace detalhe {
// The trace headers by the rule, one per type: " REGISTRO 0000" ... " REGISTRO 9999".
inline constexpr const char *kCabecalhos[kUltimoRegistro + 1] = {
    nullptr,
#define ESCRIVEX_CABECALHO(codigo, ocorrencia, obrigatorio, opcionais) " REGISTRO " #codigo,
    ESCRIVEX_TIPOS(ESCRIVEX_CABECALHO)
#undef ESCRIVEX_CABECALHO
};
// Called only when an entry is wrong, which makes its constant initialisation fail
// to compile with this name in the message.
void codigo_de_exportacao_fora_do_leiaute();
void campo_com_tamanho_menor_que_1();
void texto_fixo_com_campos_fora_de_ordem();
}  // namespace detalhe

// Completes an entry from its export's name: the code (its first four characters), the
// registry symbol and, unless the entry says otherwise, the trace header by the rule.
consteval Registro define_entrada(std::string_view exportacao, Registro r) {
    const Reg tipo = simbolo_de(exportacao.substr(0, 4));
    if (tipo == Reg::Nenhum) detalhe::codigo_de_exportacao_fora_do_leiaute();
    // Every field keeps at least one character.
    for (const Campo &c : r.campos)
        if (c.tamanho < 1) detalhe::campo_com_tamanho_menor_que_1();
    // Fields in the layout's order make the line themselves: there is no place for a fixed text.
    if (r.fixo && !r.leiaute.empty()) detalhe::texto_fixo_com_campos_fora_de_ordem();
    r.tipo = tipo;
    const uint64_t maior = r.conta_maior_linha();
    r.maior_linha = maior < (uint64_t{1} << 20) ? static_cast<uint32_t>(maior) : 0;
    r.codigo = kCodigos[static_cast<std::size_t>(tipo)].data();
    r.exportacao = exportacao.data();
    // An entry that gave no header is told by the header's length, not by its address:
    // comparing the addresses of literals is no constant expression in the sanitizers' builds.
    if (r.cabecalho.empty() && !r.sem_cabecalho) r.cabecalho = detalhe::kCabecalhos[static_cast<std::size_t>(tipo)];
    return r;
}

// The parameter count of every export, as the master list gives it.
namespace parametros {
#define ESCRIVEX_PARAMETROS(exportacao, n) inline constexpr int P##exportacao = n;
ESCRIVEX_REGISTROS(ESCRIVEX_PARAMETROS)
#undef ESCRIVEX_PARAMETROS
}  // namespace parametros

namespace detalhe {

// An entry with its tables copied, so that its texts can be rewritten.
template <const Registro &R>
struct CopiaDaEntrada {
    Registro registro = R;
    std::array<Campo, R.campos.size()> campos{};
    std::array<Verificacao, R.verificacoes.size()> verificacoes{};
    std::array<Efeito, R.efeitos.size()> efeitos{};

    constexpr CopiaDaEntrada() {
        for (std::size_t i = 0; i < campos.size(); ++i) campos[i] = R.campos[i];
        for (std::size_t i = 0; i < verificacoes.size(); ++i) verificacoes[i] = R.verificacoes[i];
        for (std::size_t i = 0; i < efeitos.size(); ++i) efeitos[i] = R.efeitos[i];
    }
    // Every text of the entry that reaches the files or is compared with a field, in one order.
    template <class F>
    constexpr void cada_texto(F &&f) {
        auto texto = [&](const char *&t) {
            if (t) f(t);
        };
        // (the trace header is a view of a whole literal, so its bytes end in a NUL too)
        if (!registro.cabecalho.empty()) {
            const char *t = registro.cabecalho.data();
            f(t);
            registro.cabecalho = std::string_view(t);
        }
        texto(registro.fixo);
        for (Campo &c : campos) texto(c.rotulo);
        for (Verificacao &v : verificacoes) {
            texto(v.mensagem);
            texto(v.se.valor);
            texto(v.e.valor);
        }
        for (Efeito &e : efeitos) {
            texto(e.se.valor);
            texto(e.e.valor);
        }
    }
};

// The entry R with every text in Windows-1252, its tables held here.
template <const Registro &R, bool Utf8>
struct EntradaEm1252 {
    using Copia = CopiaDaEntrada<R>;
    static constexpr std::size_t kBytes = [] {
        Copia c;
        std::size_t n = 1;
        c.cada_texto([&](const char *&t) { n += w1252::tamanho(t, Utf8) + 1; });
        return n;
    }();
    static constexpr std::array<char, kBytes> kTextos = [] {
        std::array<char, kBytes> bytes{};
        Copia c;
        char *saida = bytes.data();
        c.cada_texto([&](const char *&t) { saida = w1252::converte(t, saida, Utf8); });
        return bytes;
    }();
    // The copy with its texts pointing into kTextos.
    static constexpr Copia convertida() {
        Copia c;
        const char *p = kTextos.data();
        c.cada_texto([&](const char *&t) {
            const std::size_t n = w1252::tamanho(t, Utf8);
            t = p;
            p += n + 1;
        });
        return c;
    }
    static constexpr auto kCampos = convertida().campos;
    static constexpr auto kVerificacoes = convertida().verificacoes;
    static constexpr auto kEfeitos = convertida().efeitos;
    static constexpr Registro kRegistro = [] {
        Registro r = convertida().registro;
        r.campos = kCampos;
        r.verificacoes = kVerificacoes;
        r.efeitos = kEfeitos;
        return r;
    }();
};

}  // namespace detalhe

// The catalogue is written in UTF-8, as every source; its entries reach the files in
// Windows-1252, converted while compiling (see windows1252.hpp).
template <const Registro &R>
inline constexpr const Registro &em_windows_1252 = detalhe::EntradaEm1252<R, ESCRIVEX_LITERAIS_UTF8>::kRegistro;

// Defines the catalogue entry of export Registro<exp>: ESCRIVEX_ENTRADA(C170, .largura = 89,
// .campos = kC170, ...). Its field rows must agree with the master list's parameter count.
#define ESCRIVEX_ENTRADA(exp, ...)                                                                \
    constexpr Registro R##exp##_fonte = define_entrada(#exp, Registro{__VA_ARGS__});              \
    constexpr Registro R##exp = em_windows_1252<R##exp##_fonte>;                                 \
    static_assert(R##exp.n_parametros() == parametros::P##exp,                                   \
                  "Registro" #exp ": its fields disagree with its parameter count in the master list")

// Layout field (1 = the record code) that parameter `k` (1-based) carries.
int campo_de_leiaute(const Registro &r, int k);

// Calls f(k) for every field k of the entry, in the order of the layout.
template <class F>
void em_ordem_do_leiaute(const Registro &r, F &&f) {
    const int n = static_cast<int>(r.campos.size());
    if (r.leiaute.empty()) {
        for (int k = 1; k <= n; ++k) f(k);
        return;
    }
    for (int campo = 2; campo <= n + 1; ++campo)
        for (int k = 1; k <= n; ++k)
            if (r.leiaute[static_cast<std::size_t>(k - 1)] == campo) f(k);
}

// Applies the skeleton to one call of an export.
int32_t executa(const Registro &registro, const EscrivexTexto *argumentos, int n);
// The same for whoever links the engine itself (the command-line tool, the tests) and
// holds the values as they are: nothing to count or release.
int32_t executa(const Registro &registro, std::span<const std::string_view> valores);

}  // namespace escrivex
