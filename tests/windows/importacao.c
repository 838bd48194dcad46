/*
 * A C host that uses every export through the import library, as a host linked at load
 * time does: it links only when the import library offers each one under the name that
 * escrivex.h gives the compiler (stdcall, decorated with the bytes of its arguments).
 */
#include "escrivex.h"

/* Each address is stored where the compiler must take it from the import table. */
static void (*volatile ultima)(void);

int main(void) {
#define USA_FUNCAO(nome, n) ultima = (void (*)(void))nome;
#define USA_REGISTRO(codigo, n) ultima = (void (*)(void))Registro##codigo;
#define USA_VALIDADOR(nome) ultima = (void (*)(void))nome;
    ESCRIVEX_FUNCOES(USA_FUNCAO)
    ESCRIVEX_REGISTROS(USA_REGISTRO)
    ESCRIVEX_VALIDADORES(USA_VALIDADOR)
    return ultima == 0;
}
