// The character filters and the field normalisers of kinds C, N, D and J.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace escrivex {

// C fields lose the control characters 0x00–0x1F, "!" and "|".
constexpr bool removido_de_alfanumerico(unsigned char c) { return c < 0x20 || c == '!' || c == '|'; }
// N and D fields keep the digits and the comma only.
constexpr bool mantido_em_numerico(unsigned char c) { return (c >= '0' && c <= '9') || c == ','; }
// J fields (CNPJ) keep the upper-case letters too: a numeric CNPJ is written as in N.
constexpr bool mantido_em_cnpj(unsigned char c) { return mantido_em_numerico(c) || (c >= 'A' && c <= 'Z'); }

std::string FiltraAlfanumerico(std::string_view texto);
std::string FiltraNumerico(std::string_view texto);
// Whether FiltraNumerico would leave anything.
bool tem_numerico(std::string_view texto);

// The normalisers write the kept characters, cut to `tamanho`, and the closing "|" into
// `saida`, and answer how many characters the filter kept (the overflow test compares
// that with `tamanho`).
std::size_t formata_alfanumerico(std::string_view bruto, int64_t tamanho, std::string &saida);
std::size_t formata_numerico(std::string_view bruto, int64_t tamanho, std::string &saida);
std::size_t formata_cnpj(std::string_view bruto, int64_t tamanho, std::string &saida);

// A date field before FormataNumerico: a blank value stays as it is; a date that reads
// becomes DDMMYYYY; eight digits that name a real date stay as they are; anything else
// becomes empty, and the answer is then false.
bool formata_data(std::string_view bruto, std::string &saida);

}  // namespace escrivex
