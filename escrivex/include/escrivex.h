/*
 * escrivex.h: the public C interface of the Escrivex library.
 *
 * A host opens a generation with Inicia_SPED, calls one Registro<code> export per
 * record in file order, and closes it with Finaliza_SPED. Every text argument is an
 * EscrivexTexto; every record export answers 0 when its line was written and -1 when
 * it was not, the reasons being in erro.txt of the output directory.
 */
#ifndef ESCRIVEX_H
#define ESCRIVEX_H

#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

/* Calling convention: stdcall on 32-bit Windows, the platform's default elsewhere. */
#if defined(_WIN32) && !defined(_WIN64)
#define ESCRIVEX_CALL __stdcall
#else
#define ESCRIVEX_CALL
#endif

/* Linkage: exported when the library itself is built, imported by hosts. */
#if defined(_WIN32)
#if defined(ESCRIVEX_CONSTRUINDO)
#define ESCRIVEX_API __declspec(dllexport)
#else
#define ESCRIVEX_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define ESCRIVEX_API __attribute__((visibility("default")))
#else
#define ESCRIVEX_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * A text. A null pointer is the empty text. Otherwise it points at the first character
 * of a block laid out as int32 reference count, int32 length, the characters and a zero
 * byte. The length counts every character, zero bytes included. A negative reference
 * count marks a constant that the library never counts nor releases.
 */
typedef const char *EscrivexTexto;

/* A new text holding a copy of `tamanho` bytes, with reference count 1. A null `bytes`
 * or a length of 0 or less gives the null (empty) text. */
ESCRIVEX_API EscrivexTexto ESCRIVEX_CALL Escrivex_NovoTexto(const char *bytes, int32_t tamanho);

/* Drops one reference unless the count is negative; releases the text at 0. */
ESCRIVEX_API void ESCRIVEX_CALL Escrivex_LiberaTexto(EscrivexTexto texto);

/*
 * A constant text for C hosts, never counted nor released:
 *     ESCRIVEX_TEXTO_CONSTANTE(leiaute, "006");
 *     RegistroXXXX(leiaute, ...);
 */
#define ESCRIVEX_TEXTO_CONSTANTE(nome, literal)                                                   \
    static const struct {                                                                         \
        int32_t referencias;                                                                      \
        int32_t tamanho;                                                                          \
        char caracteres[sizeof(literal)];                                                         \
    } nome##_bloco = {-1, (int32_t)(sizeof(literal) - 1), literal};                               \
    static const EscrivexTexto nome = nome##_bloco.caracteres

/*
 * Message boxes. The library reports failures at generation level (missing directory
 * or table, a file that cannot be written, a record call without a generation) through
 * this function, on the caller's thread, and waits for it to return. A null function
 * restores the default: one line on standard error (MessageBoxA on Windows).
 */
typedef void(ESCRIVEX_CALL *EscrivexCaixaMensagem)(const char *texto);
ESCRIVEX_API void ESCRIVEX_CALL Escrivex_DefineCaixaMensagem(EscrivexCaixaMensagem funcao);

/* ---- The generation ------------------------------------------------------------- */

/* Opens a generation writing to `saida` and reading the four tables of `entrada`.
 * 0 when it is open; -1 when one was already open or a check failed (message box). */
ESCRIVEX_API int32_t ESCRIVEX_CALL Inicia_SPED(EscrivexTexto saida, EscrivexTexto entrada);

/* Writes log.txt and closes the generation; nothing when none is open. */
ESCRIVEX_API void ESCRIVEX_CALL Finaliza_SPED(void);

/* The library's version number: 121. */
ESCRIVEX_API int32_t ESCRIVEX_CALL Info_Versao(void);

/* Appends one line of the host's own to the bookkeeping file, unchecked and uncounted. */
ESCRIVEX_API void ESCRIVEX_CALL Trata_SPED(EscrivexTexto linha);

/* ---- Parameter lists of the record exports -------------------------------------- */

#define ESCRIVEX_PARAMS_0 void
#define ESCRIVEX_PARAMS_1 EscrivexTexto p1
#define ESCRIVEX_PARAMS_2 ESCRIVEX_PARAMS_1, EscrivexTexto p2
#define ESCRIVEX_PARAMS_3 ESCRIVEX_PARAMS_2, EscrivexTexto p3
#define ESCRIVEX_PARAMS_4 ESCRIVEX_PARAMS_3, EscrivexTexto p4
#define ESCRIVEX_PARAMS_5 ESCRIVEX_PARAMS_4, EscrivexTexto p5
#define ESCRIVEX_PARAMS_6 ESCRIVEX_PARAMS_5, EscrivexTexto p6
#define ESCRIVEX_PARAMS_7 ESCRIVEX_PARAMS_6, EscrivexTexto p7
#define ESCRIVEX_PARAMS_8 ESCRIVEX_PARAMS_7, EscrivexTexto p8
#define ESCRIVEX_PARAMS_9 ESCRIVEX_PARAMS_8, EscrivexTexto p9
#define ESCRIVEX_PARAMS_10 ESCRIVEX_PARAMS_9, EscrivexTexto p10
#define ESCRIVEX_PARAMS_11 ESCRIVEX_PARAMS_10, EscrivexTexto p11
#define ESCRIVEX_PARAMS_12 ESCRIVEX_PARAMS_11, EscrivexTexto p12
#define ESCRIVEX_PARAMS_13 ESCRIVEX_PARAMS_12, EscrivexTexto p13
#define ESCRIVEX_PARAMS_14 ESCRIVEX_PARAMS_13, EscrivexTexto p14
#define ESCRIVEX_PARAMS_15 ESCRIVEX_PARAMS_14, EscrivexTexto p15
#define ESCRIVEX_PARAMS_16 ESCRIVEX_PARAMS_15, EscrivexTexto p16
#define ESCRIVEX_PARAMS_17 ESCRIVEX_PARAMS_16, EscrivexTexto p17
#define ESCRIVEX_PARAMS_18 ESCRIVEX_PARAMS_17, EscrivexTexto p18
#define ESCRIVEX_PARAMS_19 ESCRIVEX_PARAMS_18, EscrivexTexto p19
#define ESCRIVEX_PARAMS_20 ESCRIVEX_PARAMS_19, EscrivexTexto p20
#define ESCRIVEX_PARAMS_21 ESCRIVEX_PARAMS_20, EscrivexTexto p21
#define ESCRIVEX_PARAMS_22 ESCRIVEX_PARAMS_21, EscrivexTexto p22
#define ESCRIVEX_PARAMS_23 ESCRIVEX_PARAMS_22, EscrivexTexto p23
#define ESCRIVEX_PARAMS_24 ESCRIVEX_PARAMS_23, EscrivexTexto p24
#define ESCRIVEX_PARAMS_25 ESCRIVEX_PARAMS_24, EscrivexTexto p25
#define ESCRIVEX_PARAMS_26 ESCRIVEX_PARAMS_25, EscrivexTexto p26
#define ESCRIVEX_PARAMS_27 ESCRIVEX_PARAMS_26, EscrivexTexto p27
#define ESCRIVEX_PARAMS_28 ESCRIVEX_PARAMS_27, EscrivexTexto p28
#define ESCRIVEX_PARAMS_29 ESCRIVEX_PARAMS_28, EscrivexTexto p29
#define ESCRIVEX_PARAMS_30 ESCRIVEX_PARAMS_29, EscrivexTexto p30
#define ESCRIVEX_PARAMS_31 ESCRIVEX_PARAMS_30, EscrivexTexto p31
#define ESCRIVEX_PARAMS_32 ESCRIVEX_PARAMS_31, EscrivexTexto p32
#define ESCRIVEX_PARAMS_33 ESCRIVEX_PARAMS_32, EscrivexTexto p33
#define ESCRIVEX_PARAMS_34 ESCRIVEX_PARAMS_33, EscrivexTexto p34
#define ESCRIVEX_PARAMS_35 ESCRIVEX_PARAMS_34, EscrivexTexto p35
#define ESCRIVEX_PARAMS_36 ESCRIVEX_PARAMS_35, EscrivexTexto p36
#define ESCRIVEX_PARAMS_37 ESCRIVEX_PARAMS_36, EscrivexTexto p37
#define ESCRIVEX_PARAMS_38 ESCRIVEX_PARAMS_37, EscrivexTexto p38
#define ESCRIVEX_PARAMS_39 ESCRIVEX_PARAMS_38, EscrivexTexto p39
#define ESCRIVEX_PARAMS_40 ESCRIVEX_PARAMS_39, EscrivexTexto p40

/* ---- Record exports ------------------------------------------------------------- */
/*
 * One list per block: X(code, parameters). Parameter k carries layout field k+1 of the
 * record (field 1 being the record code), except where the catalogue says otherwise.
 * Each list expands into these prototypes, the library's wrappers and the demo buttons.
 */
#include "escrivex_registros.h"

#define ESCRIVEX_PROTOTIPO_REGISTRO(codigo, n)                                                    \
    ESCRIVEX_API int32_t ESCRIVEX_CALL Registro##codigo(ESCRIVEX_PARAMS_##n);
ESCRIVEX_REGISTROS(ESCRIVEX_PROTOTIPO_REGISTRO)
#undef ESCRIVEX_PROTOTIPO_REGISTRO

/* ---- Validators ----------------------------------------------------------------- */
/*
 * Each answers whether one field value is acceptable. Record functions pass normalised
 * values, which end with "|"; a host may pass raw text. The reference-table validators
 * (vCOD_CFOP, vCOD_NCM, vCOD_PAIS, vCod_Municipio) need an open generation.
 */
#include "escrivex_validadores.h"

#define ESCRIVEX_PROTOTIPO_VALIDADOR(nome) ESCRIVEX_API bool ESCRIVEX_CALL nome(EscrivexTexto valor);
ESCRIVEX_VALIDADORES(ESCRIVEX_PROTOTIPO_VALIDADOR)
#undef ESCRIVEX_PROTOTIPO_VALIDADOR

/* The state registration and its state abbreviation. */
ESCRIVEX_API bool ESCRIVEX_CALL vInscEst(EscrivexTexto inscricao, EscrivexTexto uf);

#ifdef __cplusplus
}
#endif

#endif /* ESCRIVEX_H */
