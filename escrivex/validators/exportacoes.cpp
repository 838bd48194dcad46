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
