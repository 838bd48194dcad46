/* The public header as a C host sees it: it compiles as strict C99. */
#include "escrivex.h"

ESCRIVEX_TEXTO_CONSTANTE(constante, "0110");

int32_t usa_cabecalho(void);
int32_t usa_cabecalho(void) {
    EscrivexTexto t = Escrivex_NovoTexto("abc", 3);
    Escrivex_LiberaTexto(t);
    return Info_Versao() + (constante != 0);
}
