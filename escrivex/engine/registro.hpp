// TabelaRegistros: the 198 record types of the layout in file order, with what one
// generation counted of each.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace escrivex {

struct EntradaRegistro {
    std::string Nome;        // the record code, "0000" … "9999"
    std::string Bloco;       // its first character
    int32_t Quantidade = 0;  // lines written
    int32_t Erros = 0;       // calls rejected
    int32_t Observacoes = 0; // calls that raised an observation, written or not
    bool Obrigatorio = false;
    std::string Ocorrencia;  // "1", "V", "1:1" or "1:N"
};

inline constexpr int kUltimoRegistro = 198;
using Tabela = std::array<EntradaRegistro, kUltimoRegistro + 1>;

// Entry 0 is blank: the entry that an unknown code lands on.
extern Tabela TabelaRegistros;

// The codes in file order, entry 0 being "".
extern const std::array<std::string_view, kUltimoRegistro + 1> kCodigos;

// Index of the entry named exactly `codigo`; 0 when there is none.
int IdxOfReg(std::string_view codigo);

// Names, blocks, occurrences and the initial mandatory flags; every counter at 0.
void ConstroiTabelaRegistros();

}  // namespace escrivex
