/*
 * escrivex_registros.h: the record exports, one list per block, X(code, parameters).
 * Included by escrivex.h. The same lists build the library's wrappers, the catalogue
 * declarations and the demo window's buttons, so they cannot drift apart.
 */
#ifndef ESCRIVEX_REGISTROS_H
#define ESCRIVEX_REGISTROS_H

#define ESCRIVEX_REGISTROS_BLOCO0(X)                                                              \
    X(0000, 13) X(0035, 3) X(0100, 13) X(0110, 4) X(0110_SEM_CAMPO05, 3) X(0111, 5) X(0120, 2)    \
    X(0140, 8) X(0145, 5) X(0150, 12) X(0190, 2) X(0200, 11) X(0205, 4) X(0206, 1) X(0208, 3)     \
    X(0400, 2) X(0450, 2) X(0500, 8) X(0600, 3) X(0900, 14)
#define ESCRIVEX_REGISTROS_BLOCOC(X)                                                              \
    X(C010, 2) X(C100, 28) X(C110, 2) X(C111, 2) X(C120, 5) X(C170, 36) X(C175, 17) X(C180, 7)    \
    X(C181, 10) X(C185, 10) X(C188, 2) X(C190, 6) X(C191, 11) X(C195, 11) X(C198, 2) X(C199, 5)
#define ESCRIVEX_REGISTROS_BLOCO9(X)

#define ESCRIVEX_REGISTROS(X)                                                                     \
    ESCRIVEX_REGISTROS_BLOCO0(X) ESCRIVEX_REGISTROS_BLOCOC(X) ESCRIVEX_REGISTROS_BLOCO9(X)

#endif
