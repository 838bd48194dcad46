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

/* The frame of every block: its opening record (the movement indicator) and its
 * closing record (the block's line count, computed by the library). */
#define ESCRIVEX_REGISTROS_MOLDURA(X)                                                             \
    X(0001, 1) X(A001, 1) X(C001, 1) X(D001, 1) X(F001, 1) X(I001, 1) X(M001, 1) X(P001, 1)       \
    X(1001, 1) X(9001, 1)                                                                         \
    X(0990, 0) X(A990, 0) X(C990, 0) X(D990, 0) X(F990, 0) X(I990, 0) X(M990, 0) X(P990, 0)       \
    X(1990, 0) X(9990, 0)

/* Per-type totals and the closing record of the file. */
#define ESCRIVEX_REGISTROS_BLOCO9(X) X(9900, 0) X(9999, 0)

#define ESCRIVEX_REGISTROS(X)                                                                     \
    ESCRIVEX_REGISTROS_MOLDURA(X) ESCRIVEX_REGISTROS_BLOCO0(X) ESCRIVEX_REGISTROS_BLOCOC(X)       \
    ESCRIVEX_REGISTROS_BLOCO9(X)

#endif
