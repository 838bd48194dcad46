// The validators as the record writers call them: one value in, a boolean out.
// The exports of the same names (escrivex.h) wrap these.
#pragma once

#include <string_view>

#include "escrivex.h"

namespace escrivex::validacao {

#define ESCRIVEX_DECLARA_VALIDADOR(nome) bool nome(std::string_view valor);
ESCRIVEX_VALIDADORES(ESCRIVEX_DECLARA_VALIDADOR)
#undef ESCRIVEX_DECLARA_VALIDADOR

bool vInscEst(std::string_view inscricao, std::string_view uf);

// Not exported: record F600 checks its field 10 with it.
bool vInd_condicao_declarante(std::string_view valor);

// DDMMYYYY, characters after the eighth unread.
bool ValidaData(std::string_view texto);

}  // namespace escrivex::validacao
