/*
 * escrivex_registros.h: the record exports, one list per block, X(code, parameters).
 * Included by escrivex.h. The same lists build the library's wrappers, the catalogue
 * declarations and the demo window's buttons, so they cannot drift apart.
 */
#ifndef ESCRIVEX_REGISTROS_H
#define ESCRIVEX_REGISTROS_H

#define ESCRIVEX_REGISTROS_BLOCO0(X)
#define ESCRIVEX_REGISTROS_BLOCOC(X)
#define ESCRIVEX_REGISTROS_BLOCO9(X)

#define ESCRIVEX_REGISTROS(X)                                                                     \
    ESCRIVEX_REGISTROS_BLOCO0(X) ESCRIVEX_REGISTROS_BLOCOC(X) ESCRIVEX_REGISTROS_BLOCO9(X)

#endif
