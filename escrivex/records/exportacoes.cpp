// The record exports: one thin wrapper per entry of the lists of escrivex_registros.h,
// each handing its arguments to the skeleton with its catalogue entry.
#include "aridade.h"
#include "catalogo_registros.hpp"
#include "engine/catalogo.hpp"
#include "escrivex.h"

#define ESCRIVEX_EXPORTA_REGISTRO(codigo, n)                                                      \
    ESCRIVEX_API int32_t ESCRIVEX_CALL Registro##codigo(ESCRIVEX_PARAMS_##n) {                    \
        const EscrivexTexto argumentos[n + 1] = {ESCRIVEX_ARGS_##n};                              \
        return escrivex::executa(escrivex::catalogo::R##codigo, argumentos, n);                   \
    }

extern "C" {
ESCRIVEX_REGISTROS(ESCRIVEX_EXPORTA_REGISTRO)
}
