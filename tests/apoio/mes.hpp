// The example month (examples/rascunho-empresa.txt) as the record calls a host makes:
// every line of the draft through the catalogue entry of its code and field count, each
// block closed after its last line, then block 9.
#pragma once

#include <string>
#include <vector>

#include "engine/catalogo.hpp"

namespace escrivex::teste {

struct ChamadaDoMes {
    const Registro *registro;
    std::vector<std::string> valores;
};

std::vector<ChamadaDoMes> mes_de_exemplo();

// Makes the call as its export would (see chama_registro).
int32_t faz(const ChamadaDoMes &c);

}  // namespace escrivex::teste
