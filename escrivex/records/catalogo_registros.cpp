#include "catalogo_registros.hpp"

namespace escrivex::catalogo {

#define ESCRIVEX_ENDERECO_ENTRADA(codigo, n) &R##codigo,
namespace {
const Registro *const kTodos[] = {ESCRIVEX_REGISTROS(ESCRIVEX_ENDERECO_ENTRADA) nullptr};
}
#undef ESCRIVEX_ENDERECO_ENTRADA

// The span excludes the trailing nullptr.
std::span<const Registro *const> todos() { return {kTodos, std::size(kTodos) - 1}; }

}  // namespace escrivex::catalogo
