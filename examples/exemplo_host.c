/*
 * A host written in C against escrivex.h alone: opens a generation in the folder it is
 * given, writes a complete minimal bookkeeping file (the company, its accountant and
 * establishment, every block opened and closed, block 9 with its totals), closes the
 * generation and says where the files are.
 *
 *     exemplo_host SAIDA TABELAS
 */
#include <stdio.h>
#include <string.h>

#include "escrivex.h"

static int rejeitadas = 0;

static EscrivexTexto texto(const char *c) { return Escrivex_NovoTexto(c, (int32_t)strlen(c)); }

/* Counts the calls that the library answered with -1. */
static void confere(const char *registro, int32_t resultado) {
    if (resultado == 0) return;
    ++rejeitadas;
    fprintf(stderr, "Registro %s rejeitado: veja erro.txt\n", registro);
}

/* A record call with texts made here and released after it. */
#define CHAMA(codigo, ...)                                                                        \
    do {                                                                                          \
        const char *valores_[] = {__VA_ARGS__};                                                   \
        EscrivexTexto t_[sizeof valores_ / sizeof *valores_];                                     \
        size_t i_;                                                                                \
        for (i_ = 0; i_ < sizeof valores_ / sizeof *valores_; ++i_) t_[i_] = texto(valores_[i_]); \
        confere(#codigo, ARGUMENTOS_##codigo);                                                    \
        for (i_ = 0; i_ < sizeof valores_ / sizeof *valores_; ++i_) Escrivex_LiberaTexto(t_[i_]); \
    } while (0)

#define ARGUMENTOS_0000                                                                           \
    Registro0000(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6], t_[7], t_[8], t_[9], t_[10],    \
                 t_[11], t_[12])
#define ARGUMENTOS_0100                                                                           \
    Registro0100(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6], t_[7], t_[8], t_[9], t_[10],    \
                 t_[11], t_[12])
#define ARGUMENTOS_0110_SEM_CAMPO05 Registro0110_SEM_CAMPO05(t_[0], t_[1], t_[2])
#define ARGUMENTOS_0140 Registro0140(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6], t_[7])
#define ARGUMENTOS_C010 RegistroC010(t_[0], t_[1])

static void abre(const char *codigo, int32_t(ESCRIVEX_CALL *funcao)(EscrivexTexto), const char *indicador) {
    EscrivexTexto t = texto(indicador);
    confere(codigo, funcao(t));
    Escrivex_LiberaTexto(t);
}

static void fecha(const char *codigo, int32_t(ESCRIVEX_CALL *funcao)(void)) { confere(codigo, funcao()); }

int main(int argc, char **argv) {
    if (argc != 3) {
        fprintf(stderr, "uso: %s SAIDA TABELAS\n", argv[0]);
        return 2;
    }
    EscrivexTexto saida = texto(argv[1]);
    EscrivexTexto tabelas = texto(argv[2]);
    const int32_t inicio = Inicia_SPED(saida, tabelas);
    Escrivex_LiberaTexto(saida);
    Escrivex_LiberaTexto(tabelas);
    if (inicio != 0) {
        fprintf(stderr, "A geração não pôde ser aberta.\n");
        return 2;
    }

    CHAMA(0000, "003", "0", "1", " ", "01/07/2012", "31/07/2012", "Empresa Exemplo Ltda", "11222333000181",
          "DF", "5300108", "", "00", "0");
    abre("0001", Registro0001, "0");
    CHAMA(0100, "Contador Exemplo", "52998224725", "1DF012345O7", "", "70040010", "Setor Comercial Sul",
          "10", "Sala 101", "Asa Sul", "6133334444", "", "contador@exemplo.com.br", "5300108");
    CHAMA(0110_SEM_CAMPO05, "1", "1", "1");
    CHAMA(0140, "1", "Empresa Exemplo Ltda", "11222333000181", "DF", "", "5300108", "", "");
    fecha("0990", Registro0990);
    abre("A001", RegistroA001, "1");
    fecha("A990", RegistroA990);
    abre("C001", RegistroC001, "0");
    CHAMA(C010, "11222333000181", "2");
    fecha("C990", RegistroC990);
    abre("D001", RegistroD001, "1");
    fecha("D990", RegistroD990);
    abre("F001", RegistroF001, "1");
    fecha("F990", RegistroF990);
    abre("I001", RegistroI001, "1");
    fecha("I990", RegistroI990);
    abre("M001", RegistroM001, "1");
    fecha("M990", RegistroM990);
    abre("P001", RegistroP001, "1");
    fecha("P990", RegistroP990);
    abre("1001", Registro1001, "1");
    fecha("1990", Registro1990);
    abre("9001", Registro9001, "0");
    fecha("9900", Registro9900);
    fecha("9990", Registro9990);
    fecha("9999", Registro9999);
    Finaliza_SPED();

    printf("Arquivos gerados em %s: Tributal.txt, erro.txt, log.txt\n", argv[1]);
    return rejeitadas == 0 ? 0 : 1;
}
