/*
 * Checks that the packaged header and library agree on version and a validator.
 */
#include <stdio.h>

#include "escrivex.h"

int main(void) {
    ESCRIVEX_TEXTO_CONSTANTE(cst, "01|");
    const int ok = Info_Versao() == VERSAO_ESPERADA && vCST_PIS(cst);
    puts(ok ? "ok" : "falhou");
    return ok ? 0 : 1;
}
