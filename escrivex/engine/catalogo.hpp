// The shape of a catalogue entry: everything that one record type adds to the skeleton
// that every record function runs (guard, trace, normalisation, checks, accounting,
// line). The blocks' sources in records/ hold one entry per export as constant data.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "escrivex.h"

namespace escrivex {

enum class Tipo : uint8_t {
    C,  // text: FormataAlfanumerico
    N,  // numeric: FormataNumerico
    D,  // date: FormataData, then FormataNumerico with size 8
};

struct Campo {
    const char *rotulo;
    Tipo tipo;
    int32_t tamanho;
    int16_t largura = 0;  // the stored width of this label when it differs from the record's
};

struct Chamada;
using Validador = bool (*)(std::string_view);

// A field compared with a text, separator included ("00|"); field 0 always holds.
struct Condicao {
    uint8_t campo = 0;
    const char *valor = nullptr;
    bool prefixo = false;  // the field begins with `valor` instead of being equal to it
};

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
    const char *obrigatorios[4] = {};
};

struct Registro {
    const char *codigo;     // the record code, also the line's first field
    const char *exportacao; // the export's name after "Registro" ("0110_SEM_CAMPO05")
    const char *cabecalho;  // the trace header; null when the record has none
    int16_t largura;        // the stored width of the labels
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

    int n_parametros() const { return parametros >= 0 ? parametros : static_cast<int>(campos.size()); }
};

// Layout field (1 = the record code) that parameter `k` (1-based) carries.
int campo_de_leiaute(const Registro &r, int k);

// Applies the skeleton to one call of an export.
int32_t executa(const Registro &registro, const EscrivexTexto *argumentos, int n);

}  // namespace escrivex
