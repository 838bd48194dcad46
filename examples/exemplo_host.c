/*
 * A host written in C against escrivex.h alone: opens a generation in the folder it is
 * given, writes a complete bookkeeping file (the company, its accountant, establishment,
 * participants and items; a month of invoices with their items, a consolidation of sales
 * by item and one of purchases; every block opened and closed, block 9 with its
 * totals), closes the generation and says where the files are.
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
#define ARGUMENTOS_0150                                                                           \
    Registro0150(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6], t_[7], t_[8], t_[9], t_[10], t_[11])
#define ARGUMENTOS_0190 Registro0190(t_[0], t_[1])
#define ARGUMENTOS_0200                                                                           \
    Registro0200(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6], t_[7], t_[8], t_[9], t_[10])
#define ARGUMENTOS_C010 RegistroC010(t_[0], t_[1])
#define ARGUMENTOS_C100                                                                           \
    RegistroC100(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6], t_[7], t_[8], t_[9], t_[10],    \
                 t_[11], t_[12], t_[13], t_[14], t_[15], t_[16], t_[17], t_[18], t_[19], t_[20],  \
                 t_[21], t_[22], t_[23], t_[24], t_[25], t_[26], t_[27])
#define ARGUMENTOS_C170                                                                           \
    RegistroC170(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6], t_[7], t_[8], t_[9], t_[10],    \
                 t_[11], t_[12], t_[13], t_[14], t_[15], t_[16], t_[17], t_[18], t_[19], t_[20],  \
                 t_[21], t_[22], t_[23], t_[24], t_[25], t_[26], t_[27], t_[28], t_[29], t_[30],  \
                 t_[31], t_[32], t_[33], t_[34], t_[35])
#define ARGUMENTOS_C180 RegistroC180(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6])
#define ARGUMENTOS_C181                                                                           \
    RegistroC181(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6], t_[7], t_[8], t_[9])
#define ARGUMENTOS_C185                                                                           \
    RegistroC185(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6], t_[7], t_[8], t_[9])
#define ARGUMENTOS_C190 RegistroC190(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5])
#define ARGUMENTOS_C191                                                                           \
    RegistroC191(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6], t_[7], t_[8], t_[9], t_[10])
#define ARGUMENTOS_C195                                                                           \
    RegistroC195(t_[0], t_[1], t_[2], t_[3], t_[4], t_[5], t_[6], t_[7], t_[8], t_[9], t_[10])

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
    CHAMA(0150, "CLI001", "Mercado Central Ltda", "1058", "11.444.777/0001-61", "", "", "5300108", "",
          "Quadra 1", "5", "", "Centro");
    CHAMA(0150, "CLI002", "Maria da Silva", "1058", "", "529.982.247-25", "", "3550308", "", "Rua A", "10", "",
          "Jardins");
    CHAMA(0190, "UN", "Unidade");
    CHAMA(0190, "CX", "Caixa");
    CHAMA(0200, "CERV350", "Cerveja lata 350 ml", "7891234567895", "", "UN", "00", "22030000", "", "", "",
          "18,00");
    CHAMA(0200, "NOTE14", "Computador portátil 14 polegadas", "", "", "UN", "00", "84713012", "", "", "",
          "12,00");
    fecha("0990", Registro0990);
    abre("A001", RegistroA001, "1");
    fecha("A990", RegistroA990);
    abre("C001", RegistroC001, "0");
    CHAMA(C010, "11222333000181", "2");
    /* Two invoices of sale, with their items, as a person types the values. */
    CHAMA(C100, "1", "0", "CLI001", "55", "00", "1", "1.001", "53120711222333000181550010000010011000010010",
          "05/07/2012", "05/07/2012", "1.200,00", "0", "0,00", "0,00", "1.200,00", "0", "0,00", "0,00", "0,00",
          "1.200,00", "216,00", "0,00", "0,00", "0,00", "19,80", "91,20", "0,00", "0,00");
    CHAMA(C170, "1", "CERV350", "Cerveja lata 350 ml", "400", "UN", "1.200,00", "0,00", "0", "000", "5102", "",
          "1.200,00", "18,00", "216,00", "0,00", "0,00", "0,00", "0", "", "", "0,00", "0,00", "0,00", "01",
          "1.200,00", "1,65", "", "", "19,80", "01", "1.200,00", "7,60", "", "", "91,20", "3.01.01");
    CHAMA(C100, "1", "0", "CLI002", "55", "00", "1", "1002", "53120711222333000181550010000010021000010027",
          "18/07/2012", "18/07/2012", "3.500,00", "0", "100,00", "0,00", "3.600,00", "9", "0,00", "0,00", "0,00",
          "3.500,00", "420,00", "0,00", "0,00", "0,00", "57,75", "266,00", "0,00", "0,00");
    CHAMA(C170, "1", "NOTE14", "Computador portátil", "1", "UN", "3.600,00", "100,00", "0", "000", "5102", "",
          "3.500,00", "12,00", "420,00", "0,00", "0,00", "0,00", "0", "", "", "0,00", "0,00", "0,00", "01",
          "3.500,00", "1,65", "", "", "57,75", "01", "3.500,00", "7,60", "", "", "266,00", "3.01.01");
    /* Sales by electronic invoice consolidated by item, with PIS/PASEP and COFINS. */
    CHAMA(C180, "55", "01/07/2012", "31/07/2012", "CERV350", "22030000", "", "2.400,00");
    CHAMA(C181, "01", "5102", "2.400,00", "0,00", "2.400,00", "1,65", "", "", "39,60", "3.01.01");
    CHAMA(C185, "01", "5102", "2.400,00", "0,00", "2.400,00", "7,60", "", "", "182,40", "3.01.01");
    /* Purchases consolidated by item, with the credits of PIS/PASEP and COFINS. */
    CHAMA(C190, "01/07/2012", "31/07/2012", "NOTE14", "84713012", "", "6.000,00");
    CHAMA(C191, "11444777000161", "50", "1102", "6.000,00", "0,00", "6.000,00", "1,65", "", "", "99,00",
          "1.01.03");
    CHAMA(C195, "11444777000161", "50", "1102", "6.000,00", "0,00", "6.000,00", "7,60", "", "", "456,00",
          "1.01.03");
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
