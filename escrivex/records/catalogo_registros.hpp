// The catalogue: one entry per record export, defined in the block sources.
#pragma once

#include <span>

#include "engine/catalogo.hpp"
#include "escrivex.h"

namespace escrivex::catalogo {

#define ESCRIVEX_DECLARA_ENTRADA(codigo, n) extern const Registro R##codigo;
ESCRIVEX_REGISTROS(ESCRIVEX_DECLARA_ENTRADA)
#undef ESCRIVEX_DECLARA_ENTRADA

// Every entry, in the order of the lists.
std::span<const Registro *const> todos();

}  // namespace escrivex::catalogo
