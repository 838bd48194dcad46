// Identifiers with their check digits, so that every participant, establishment and
// electronic invoice of the month is one the library accepts.
#pragma once

#include <cstdint>
#include <string>

namespace bancada {

// The CNPJ of branch `filial` (1 for the head office) of the company `raiz` (8 digits).
std::string cnpj(int64_t raiz, int filial);

// A CPF from its first nine digits.
std::string cpf(int64_t base);

// The 44-digit access key of an electronic invoice (model 55).
std::string chave_nfe(int estado, int ano, int mes, const std::string &cnpj_emitente, int serie, int64_t numero);

}  // namespace bancada
