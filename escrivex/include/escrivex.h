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

/* The exports declared one by one below, X(name, parameters); with ESCRIVEX_REGISTROS
 * and ESCRIVEX_VALIDADORES it lists every name the library exports, and the build makes
 * its export lists from the three. With ESCRIVEX_SO_LISTAS defined this header gives the
 * lists alone, so that a file other than C can be preprocessed from them. */
#define ESCRIVEX_FUNCOES(X)                                                                       \
    X(Escrivex_NovoTexto, 2) X(Escrivex_LiberaTexto, 1) X(Escrivex_DefineCaixaMensagem, 1)        \
    X(Inicia_SPED, 2) X(Finaliza_SPED, 0) X(Escrivex_Finaliza, 0) X(Info_Versao, 0) X(Trata_SPED, 1)  \
    X(vInscEst, 2)                                                                                \
    X(Escrivex_QuantidadeRegistros, 0) X(Escrivex_NomeRegistro, 1) X(Escrivex_ParametrosRegistro, 1) \
    X(Escrivex_NomeParametro, 2) X(Escrivex_CampoParametro, 2) X(Escrivex_DecimaisParametro, 2)     \
    X(Escrivex_LarguraParametro, 2) X(Escrivex_QuantidadeValidadores, 0)                           \
    X(Escrivex_NomeValidador, 1) X(Escrivex_ParametrosValidador, 1) X(Escrivex_UltimoRetorno, 0)    \
    X(Escrivex_QuantidadeErros, 0) X(Escrivex_Erro, 1) X(Escrivex_QuantidadeObservacoes, 0)        \
    X(Escrivex_Observacao, 1) X(Escrivex_UltimasLinhas, 1) X(Escrivex_QuantidadeAchados, 0)       \
    X(Escrivex_AchadoRegra, 1) X(Escrivex_AchadoSeveridade, 1) X(Escrivex_AchadoLinha, 1)          \
    X(Escrivex_AchadoRegistro, 1) X(Escrivex_AchadoCampos, 1) X(Escrivex_AchadoRelacionadas, 1)    \
    X(Escrivex_AchadoMensagem, 1)

#ifdef ESCRIVEX_SO_LISTAS
#include "escrivex_registros.h"
#include "escrivex_validadores.h"
#else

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
 * (ESCRIVEX_INTERNO), imported by hosts. The Windows library takes its exports from its
 * module-definition file alone, which names them without the stdcall decoration. */
#if defined(ESCRIVEX_INTERNO)
#define ESCRIVEX_API
#elif defined(_WIN32)
#if defined(ESCRIVEX_CONSTRUINDO)
#define ESCRIVEX_API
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

/*
 * Threads and calls from the message function. Every export may be called from any
 * thread. The library serves one call at a time: calls from several threads wait for one
 * another (while a message function runs, too). A generation is one sequence of calls,
 * written in the order the calls are served: its records must come from one sequence of
 * calls, one thread or threads that take turns in an order of the host's own.
 * What a call left (Escrivex_UltimoRetorno and the exports after it) is kept per thread:
 * a thread reads its own last call, whatever the other threads called since. The review's
 * findings are the generation's, shared by all threads (see Escrivex_QuantidadeAchados).
 * A call made while another call is in progress on the same thread (from the message
 * function) is refused: -1, or false for a validator, after one message; nothing is
 * written or counted, and the call in progress goes on. Escrivex_NovoTexto,
 * Escrivex_LiberaTexto, Escrivex_DefineCaixaMensagem, Info_Versao, the lists for hosts
 * that bind at run time and the readings of what a call left and of the findings may be
 * called from the message function (what the last call left is then the call in
 * progress, not yet complete). A message function must not wait for another thread that
 * calls the library: that thread waits for the call that shows the message.
 */

/* ---- The generation ------------------------------------------------------------- */

/* Opens a generation writing to `saida` and reading the four tables of `entrada`.
 * 0 when it is open; -1 when one was already open or a check failed (message box).
 * Every start sees the reference tables as they are on disk at that moment.
 * The bookkeeping file of a generation is the file it created: when it is removed or
 * replaced, or its folder removed or recreated, the generation is broken; a message says
 * so once, and every record call that follows answers -1 until Finaliza_SPED. A file only
 * renamed away keeps receiving the lines. (When that is noticed: see the output files
 * below.) */
ESCRIVEX_API int32_t ESCRIVEX_CALL Inicia_SPED(EscrivexTexto saida, EscrivexTexto entrada);

/* Writes log.txt and closes the generation; nothing when none is open. */
ESCRIVEX_API void ESCRIVEX_CALL Finaliza_SPED(void);

/* Finaliza_SPED answering whether it closed: 0 when no generation is open any more
 * (closed now, or none was open); -1 when the call was refused (made from the message
 * function during another call), the generation staying open. */
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_Finaliza(void);

/* The library's version number, the project's version as major * 100 + minor * 10 +
 * patch: 121 for 1.2.1. */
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
 * between calls and their paths are not opened again. Whether an open file is still
 * linked to a name is checked at most once every 100 ms of monotonic time, on the open
 * file itself (its link count): a file removed or replaced, or left in a removed folder,
 * is noticed by the first call after the next check, not necessarily by the very next
 * call; lines accepted before that went to the file that was removed. A Tributal.txt so
 * noticed breaks the generation (see Inicia_SPED): that call and the record calls that
 * follow answer -1. An erro.txt or log.txt so noticed is created again at its path. A
 * file only renamed away keeps receiving the lines.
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

/* ---- For hosts that bind the exports at run time -------------------------------- */
/*
 * The record exports of ESCRIVEX_REGISTROS in file order, i counted from 0: how many
 * there are; the name of export i after "Registro" ("C100", "0110_SEM_CAMPO05"); its
 * parameter count; and, for its parameter k counted from 0, the layout's name of the
 * field it carries (the prototype's name), that field's number in the layout (1 being
 * the record code), its decimal places (-1: none) and its exact width (0: its size is a
 * maximum). Out of range: a null name, -1 for the numbers. The names live as long as
 * the library.
 */
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeRegistros(void);
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_NomeRegistro(int32_t i);
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_ParametrosRegistro(int32_t i);
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_NomeParametro(int32_t i, int32_t k);
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_CampoParametro(int32_t i, int32_t k);
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_DecimaisParametro(int32_t i, int32_t k);
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_LarguraParametro(int32_t i, int32_t k);

/* The validators: those of ESCRIVEX_VALIDADORES, then vInscEst; the name of validator i
 * and its parameter count. Out of range: a null name and -1. */
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeValidadores(void);
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_NomeValidador(int32_t i);
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_ParametrosValidador(int32_t i);

/*
 * What the calling thread's last call of Inicia_SPED, Trata_SPED or a record export
 * left: its result; the error messages and the observations that it wrote to erro.txt,
 * i counted from 0; and the lines that it appended to the bookkeeping file, each followed
 * by CR LF (their length in bytes goes to `tamanho` when it is not null). Windows-1252
 * texts, valid until the same thread's next of those calls, or its end; a null text when
 * i is out of range. A thread that made none of those calls reads 0, none and no lines.
 */
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_UltimoRetorno(void);
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeErros(void);
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_Erro(int32_t i);
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeObservacoes(void);
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_Observacao(int32_t i);
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_UltimasLinhas(int32_t *tamanho);

/*
 * The review of the generation across its records (written to conferencia.txt at 9999
 * when it finds anything): how many findings there are, and of finding i, counted from
 * 0, the rule's id ("DAT-M300-DT_RECEB"), its severity (0 error: the file would be
 * refused; 1 warning), the line of Tributal.txt it is anchored to (1 being the first),
 * that line's record code, the fields involved, the other lines involved (their numbers,
 * separated by blanks) and the message. Complete and in line order once 9999 is written;
 * the last generation's until the next one starts, Finaliza_SPED included. Windows-1252
 * texts, valid until the next call of Inicia_SPED, Trata_SPED or a record export from any
 * thread: a thread reads them while no other thread makes those calls; out of range, a
 * null text and -1.
 */
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeAchados(void);
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_AchadoRegra(int32_t i);
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_AchadoSeveridade(int32_t i);
ESCRIVEX_API int64_t ESCRIVEX_CALL Escrivex_AchadoLinha(int32_t i);
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_AchadoRegistro(int32_t i);
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_AchadoCampos(int32_t i);
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_AchadoRelacionadas(int32_t i);
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_AchadoMensagem(int32_t i);

#ifdef __cplusplus
}
#endif

#endif /* ESCRIVEX_SO_LISTAS */
#endif /* ESCRIVEX_H */
