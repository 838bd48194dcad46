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

/* Linkage: exported when the shared library itself is built (ESCRIVEX_CONSTRUINDO),
 * neither exported nor imported by code linked with the library's objects
 * (ESCRIVEX_INTERNO), imported by hosts. */
#if defined(ESCRIVEX_INTERNO)
#define ESCRIVEX_API
#elif defined(_WIN32)
#if defined(ESCRIVEX_CONSTRUINDO)
#define ESCRIVEX_API __declspec(dllexport)
#else
#define ESCRIVEX_API __declspec(dllimport)
#endif
#elif defined(__GNUC__) && defined(ESCRIVEX_CONSTRUINDO)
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
 * 0 when it is open; -1 when one was already open or a check failed (message box).
 * Every start sees the reference tables as they are on disk at that moment. */
ESCRIVEX_API int32_t ESCRIVEX_CALL Inicia_SPED(EscrivexTexto saida, EscrivexTexto entrada);

/* Writes log.txt and closes the generation; nothing when none is open. */
ESCRIVEX_API void ESCRIVEX_CALL Finaliza_SPED(void);

/* The library's version number: 121. */
ESCRIVEX_API int32_t ESCRIVEX_CALL Info_Versao(void);

/* Appends one line of the host's own to the bookkeeping file, unchecked and uncounted. */
ESCRIVEX_API void ESCRIVEX_CALL Trata_SPED(EscrivexTexto linha);

/* ---- Record exports ------------------------------------------------------------- */
/*
 * One prototype per record, grouped by block in file order, its parameters named after
 * the layout's fields; and the list ESCRIVEX_REGISTROS(X) of every record export.
 *
 * Output files. Each accepted line reaches Tributal.txt with one write before its call
 * returns (likewise Trata_SPED's line and each block of erro.txt); the files stay open
 * between calls. Whether the open file is still the one at its path is checked at most
 * once every 100 ms of monotonic time, on the open file itself: a file removed or
 * replaced, or left in a removed folder, is noticed by the first call after the next
 * check (not necessarily by the very next call), and is then opened again by its path,
 * which fails with the usual message when the folder is gone. A file only renamed away
 * keeps receiving the lines.
 */
#include "escrivex_registros.h"

/* ---- Validators ----------------------------------------------------------------- */
/*
 * Each answers whether one field value is acceptable. Record functions pass normalised
 * values, which end with "|"; a host may pass raw text. The reference-table validators
 * (vCOD_CFOP, vCOD_NCM, vCOD_PAIS, vCod_Municipio) need an open generation.
 *
 * Reference tables. Each table's codes are kept in memory. A table file is checked for
 * change (its identity: device, inode, size, modification and change times) at every
 * Inicia_SPED and otherwise at most once every 100 ms of monotonic time per table, from
 * record functions and direct calls alike: a table changed on disk is seen within
 * 100 ms, and always by the next generation. A table that cannot be read answers false.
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
