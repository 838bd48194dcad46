/*
 * Linked into a host written against escrivex.h in place of the import library: the host
 * calls the exports as it would through the import library, through one pointer per
 * export, and this file fills the pointers before main from escrivex.dll loaded by name
 * (LoadLibrary and GetProcAddress), as the 32-bit hosts of the library do. Each pointer
 * is typed with the parameter count of the export lists and named as the compiler names
 * the import of a stdcall function, "__imp__" + name + "@" + bytes of its arguments, so
 * that a header that disagrees with the lists does not link.
 *
 * Before main it also checks, failing the process with exit code 3:
 *  - that every name of the lists is exported;
 *  - that every export takes off the stack as many arguments as the lists give it, as a
 *    stdcall function of that arity does (a wrong convention or count fails here, not by
 *    chance later);
 *  - that ordinals 206 and 207 reach vIND_INC_TRIB and answer as the name does.
 * It installs a message function that writes each message as one line on standard
 * error, so that no window ever opens.
 */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "escrivex.h"
#include "records/aridade.h"

#define VINCULO_TEXTO(x) #x
#define VINCULO_TEXTO_(x) VINCULO_TEXTO(x)

/* The pointers that the host's calls go through. */
#define PONTEIRO_FUNCAO(nome, n) \
    __typeof__(nome) *vinculo_##nome __asm__("__imp__" #nome "@" VINCULO_TEXTO_(ESCRIVEX_BYTES_##n));
#define PONTEIRO_REGISTRO(codigo, n)                                          \
    int32_t(ESCRIVEX_CALL *vinculo_Registro##codigo)(ESCRIVEX_PARAMS_##n) \
        __asm__("__imp__Registro" #codigo "@" VINCULO_TEXTO_(ESCRIVEX_BYTES_##n));
#define PONTEIRO_VALIDADOR(nome) bool(ESCRIVEX_CALL *vinculo_##nome)(EscrivexTexto) __asm__("__imp__" #nome "@4");
ESCRIVEX_FUNCOES(PONTEIRO_FUNCAO)
ESCRIVEX_REGISTROS(PONTEIRO_REGISTRO)
ESCRIVEX_VALIDADORES(PONTEIRO_VALIDADOR)

static HMODULE biblioteca;
static int falhas;
static int calado; /* messages are dropped while the exports are probed */

static void ESCRIVEX_CALL mensagem(const char *texto) {
    if (!calado) fprintf(stderr, "[mensagem] %s\n", texto);
}

static void falha(const char *nome, const char *motivo) {
    fprintf(stderr, "%s: %s\n", nome, motivo);
    ++falhas;
}

/* Calls `funcao` with `n` null arguments and gives the bytes it took off the stack. */
static int bytes_retirados(FARPROC funcao, int n) {
    int retirados, zero = 0;
    __asm__ volatile(
        "movl %%esp, %%esi\n\t"
        "testl %%ecx, %%ecx\n\t"
        "jz 2f\n"
        "1:\n\t"
        "pushl %%edx\n\t"
        "decl %%ecx\n\t"
        "jnz 1b\n"
        "2:\n\t"
        "movl %%esp, %%edi\n\t"
        "call *%%ebx\n\t"
        "movl %%esp, %%eax\n\t"
        "subl %%edi, %%eax\n\t"
        "movl %%esi, %%esp"
        : "=a"(retirados), "+c"(n), "+d"(zero)
        : "b"(funcao)
        : "esi", "edi", "memory", "cc");
    return retirados;
}

/* Fills one pointer with the export of that name, and probes it. */
static void vincula(void *ponteiro, const char *nome, int n) {
    const FARPROC funcao = GetProcAddress(biblioteca, nome);
    if (!funcao) {
        falha(nome, "não exportada");
        return;
    }
    memcpy(ponteiro, &funcao, sizeof funcao);
    calado = 1;
    const int retirados = bytes_retirados(funcao, n);
    /* The probe may have passed a null message function; the test's goes back at once. */
    vinculo_Escrivex_DefineCaixaMensagem(mensagem);
    calado = 0;
    if (retirados != 4 * n) {
        char motivo[96];
        snprintf(motivo, sizeof motivo, "retirou %d bytes da pilha; %d parâmetros pedem %d", retirados, n, 4 * n);
        falha(nome, motivo);
    }
}

/* vIND_INC_TRIB under its two ordinals: the same function, the same answers. */
static void confere_ordinais(void) {
    static const char *const valores[] = {"1|", "2", "3|", "4", "0|", "5", "", "  ", "12", "A"};
    const FARPROC por_nome = GetProcAddress(biblioteca, "vIND_INC_TRIB");
    int o;
    for (o = 206; o <= 207; ++o) {
        const FARPROC por_ordinal = GetProcAddress(biblioteca, MAKEINTRESOURCEA(o));
        bool(ESCRIVEX_CALL * v)(EscrivexTexto);
        size_t i;
        char nome[32];
        snprintf(nome, sizeof nome, "ordinal %d", o);
        if (!por_ordinal || por_ordinal != por_nome) {
            falha(nome, "não leva a vIND_INC_TRIB");
            continue;
        }
        memcpy(&v, &por_ordinal, sizeof v);
        for (i = 0; i < sizeof valores / sizeof *valores; ++i) {
            const EscrivexTexto t = vinculo_Escrivex_NovoTexto(valores[i], (int32_t)strlen(valores[i]));
            if (v(t) != vinculo_vIND_INC_TRIB(t)) falha(nome, valores[i]);
            vinculo_Escrivex_LiberaTexto(t);
        }
    }
}

__attribute__((constructor)) static void vincula_biblioteca(void) {
    /* No error dialog of the system either, should the library fail to load. */
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    biblioteca = LoadLibraryA("escrivex.dll");
    if (!biblioteca) {
        fprintf(stderr, "escrivex.dll não carregou (erro %lu)\n", GetLastError());
        exit(3);
    }
    vincula(&vinculo_Escrivex_DefineCaixaMensagem, "Escrivex_DefineCaixaMensagem", 1);
    if (!vinculo_Escrivex_DefineCaixaMensagem) exit(3);
#define VINCULA_FUNCAO(nome, n) vincula(&vinculo_##nome, #nome, n);
#define VINCULA_REGISTRO(codigo, n) vincula(&vinculo_Registro##codigo, "Registro" #codigo, n);
#define VINCULA_VALIDADOR(nome) vincula(&vinculo_##nome, #nome, 1);
    ESCRIVEX_FUNCOES(VINCULA_FUNCAO)
    ESCRIVEX_REGISTROS(VINCULA_REGISTRO)
    ESCRIVEX_VALIDADORES(VINCULA_VALIDADOR)
    if (!falhas) confere_ordinais();
    if (falhas) {
        fprintf(stderr, "%d falha(s) no vínculo com escrivex.dll\n", falhas);
        exit(3);
    }
}
