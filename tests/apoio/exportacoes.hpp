// Every record export of the library, callable with an array of texts: the exports
// themselves, as a host binds them, made from the list of escrivex_registros.h.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "escrivex.h"

namespace escrivex::teste {

struct Exportacao {
    const char *nome;  // "Registro0000"
    int parametros;
    int32_t (*chama)(const EscrivexTexto *argumentos);  // reads `parametros` texts
};

namespace detalhe {
template <class F, std::size_t... I>
int32_t chama_com(F f, const EscrivexTexto *a, std::index_sequence<I...>) {
    return f(a[I]...);
}
}  // namespace detalhe

#define ESCRIVEX_TESTE_EXPORTACAO(codigo, n)                                                      \
    {"Registro" #codigo, n, [](const EscrivexTexto *a) {                                          \
         (void)a;                                                                                 \
         return detalhe::chama_com(&Registro##codigo, a, std::make_index_sequence<n>{});          \
     }},
inline constexpr Exportacao kExportacoes[] = {ESCRIVEX_REGISTROS(ESCRIVEX_TESTE_EXPORTACAO)};
#undef ESCRIVEX_TESTE_EXPORTACAO

inline constexpr int kMaxParametros = 40;

}  // namespace escrivex::teste
