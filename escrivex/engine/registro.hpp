// TabelaRegistros: the 203 record types of the layout in registry order, with what one
// generation counted of each, and the file order of the types.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tipos_registro.hpp"

namespace escrivex {

// A record type by its symbol, valued as its index in TabelaRegistros: R0000 is 1,
// R9999 is 198, the types added later (C800 … I199) 199 to 203. Records name one another
// by these, so a misspelt code does not compile.
enum class Reg : uint8_t {
    Nenhum = 0,
#define ESCRIVEX_SIMBOLO(codigo, ocorrencia, obrigatorio, opcionais) R##codigo,
    ESCRIVEX_TIPOS(ESCRIVEX_SIMBOLO)
#undef ESCRIVEX_SIMBOLO
};

struct EntradaRegistro {
    std::string Nome;        // the record code, "0000" … "9999"
    std::string Bloco;       // its first character
    int32_t Quantidade = 0;  // lines written
    int32_t Erros = 0;       // calls rejected
    int32_t Observacoes = 0; // calls that raised an observation, written or not
    bool Obrigatorio = false;
    std::string Ocorrencia;  // "1", "V", "1:1" or "1:N"
};

inline constexpr int kUltimoRegistro = 203;
// The numbers that messages carry stay those of the registry's first 198 types.
static_assert(static_cast<int>(Reg::R9999) == 198 && static_cast<int>(Reg::RI199) == kUltimoRegistro);
using Tabela = std::array<EntradaRegistro, kUltimoRegistro + 1>;

// Entry 0 is blank: the entry that an unknown code lands on.
extern Tabela TabelaRegistros;

// The codes in registry order (ESCRIVEX_TIPOS), entry 0 being "": the first 198 in file
// order, then the types added later; kOrdemDoArquivo gives the file order.
inline constexpr std::array<std::string_view, kUltimoRegistro + 1> kCodigos = {
    "",
#define ESCRIVEX_CODIGO(codigo, ocorrencia, obrigatorio, opcionais) #codigo,
    ESCRIVEX_TIPOS(ESCRIVEX_CODIGO)
#undef ESCRIVEX_CODIGO
};

constexpr std::string_view codigo_de(Reg r) { return kCodigos[static_cast<std::size_t>(r)]; }

// The types in file order: kOrdemDoArquivo[p - 1] is the type at place p (1 to 203).
inline constexpr std::array<Reg, kUltimoRegistro> kOrdemDoArquivo = {
#define ESCRIVEX_NA_ORDEM(codigo) Reg::R##codigo,
    ESCRIVEX_ORDEM(ESCRIVEX_NA_ORDEM)
#undef ESCRIVEX_NA_ORDEM
};

// The place in file order (1 to 203) of each registry index, entry 0 being 0.
inline constexpr std::array<int, kUltimoRegistro + 1> kPosicaoNoArquivo = [] {
    std::array<int, kUltimoRegistro + 1> p{};
    for (std::size_t i = 0; i < kOrdemDoArquivo.size(); ++i)
        p[static_cast<std::size_t>(kOrdemDoArquivo[i])] = static_cast<int>(i + 1);
    return p;
}();

// The layout fields of each type that the current layout does not require (bit k for
// field k, 1 being the code), entry 0 blank.
inline constexpr std::array<uint64_t, kUltimoRegistro + 1> kOpcionais = {
    0,
#define ESCRIVEX_OPCIONAL(codigo, ocorrencia, obrigatorio, opcionais) opcionais,
    ESCRIVEX_TIPOS(ESCRIVEX_OPCIONAL)
#undef ESCRIVEX_OPCIONAL
};

// Whether layout field `campo` (1 being the code) of type `r` may be left empty.
constexpr bool campo_opcional(Reg r, int campo) {
    return campo > 0 && campo < 64 && ((kOpcionais[static_cast<std::size_t>(r)] >> campo) & 1U) != 0;
}

// The symbol of a code at compile time; Reg::Nenhum when the layout has no such type.
consteval Reg simbolo_de(std::string_view codigo) {
    for (std::size_t i = 1; i < kCodigos.size(); ++i)
        if (kCodigos[i] == codigo) return static_cast<Reg>(i);
    return Reg::Nenhum;
}

inline EntradaRegistro &entrada_de(Reg r) { return TabelaRegistros[static_cast<std::size_t>(r)]; }

// Index of the entry named exactly `codigo`; 0 when there is none.
int IdxOfReg(std::string_view codigo);

// Names, blocks, occurrences and the initial mandatory flags; every counter at 0.
void ConstroiTabelaRegistros();

}  // namespace escrivex
