// The validator exports: one thin wrapper per name of the list of escrivex_validadores.h,
// each honouring the reference count of its argument and letting nothing thrown escape.
#include "engine/texto.hpp"
#include "escrivex.h"
#include "validacao.hpp"

using escrivex::Argumento;
using escrivex::protegido;

extern "C" {

#define ESCRIVEX_EXPORTA_VALIDADOR(nome)                                   \
    ESCRIVEX_API bool ESCRIVEX_CALL nome(EscrivexTexto valor) {            \
        return protegido<bool>(#nome, false, [&] {                         \
            const Argumento a(valor);                                      \
            return ::escrivex::validacao::nome(a.valor());                 \
        });                                                                \
    }
ESCRIVEX_VALIDADORES(ESCRIVEX_EXPORTA_VALIDADOR)
#undef ESCRIVEX_EXPORTA_VALIDADOR

ESCRIVEX_API bool ESCRIVEX_CALL vInscEst(EscrivexTexto inscricao, EscrivexTexto uf) {
    return protegido<bool>("vInscEst", false, [&] {
        const Argumento i(inscricao), u(uf);
        return ::escrivex::validacao::vInscEst(i.valor(), u.valor());
    });
}

}  // extern "C"

// ---- The list of the validators, for hosts that bind them at run time --------------

namespace {

struct ValidadorListado {
    const char *nome;
    int32_t parametros;
};

#define ESCRIVEX_LISTA_VALIDADOR(nome) {#nome, 1},
constexpr ValidadorListado kValidadores[] = {ESCRIVEX_VALIDADORES(ESCRIVEX_LISTA_VALIDADOR){"vInscEst", 2}};
#undef ESCRIVEX_LISTA_VALIDADOR

constexpr int32_t kQuantidade = static_cast<int32_t>(sizeof kValidadores / sizeof kValidadores[0]);

}  // namespace

extern "C" {

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeValidadores(void) { return kQuantidade; }

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_NomeValidador(int32_t i) {
    return i >= 0 && i < kQuantidade ? kValidadores[i].nome : nullptr;
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_ParametrosValidador(int32_t i) {
    return i >= 0 && i < kQuantidade ? kValidadores[i].parametros : -1;
}

}  // extern "C"
