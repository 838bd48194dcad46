/*
 * Threads that share one generation, each making calls of every family of exports and
 * reading at once what its own calls left: every reading must describe the call that the
 * same thread just made, whatever the other threads called in between. Built as plain C
 * (ASCII texts only) so that every compiler builds it, ThreadSanitizer's included.
 *
 *     teste_concorrencia SAIDA TABELAS
 */
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "escrivex.h"

enum { kLinhas = 4, kVoltas = 300 };

static int falhas = 0;
static pthread_mutex_t trava_falhas = PTHREAD_MUTEX_INITIALIZER;

static void falha(int linha, int volta, const char *o_que, const char *lido) {
    pthread_mutex_lock(&trava_falhas);
    if (++falhas <= 20)
        fprintf(stderr, "linha de execucao %d, volta %d: %s (lido: \"%s\")\n", linha, volta, o_que,
                lido ? lido : "(nulo)");
    pthread_mutex_unlock(&trava_falhas);
}

/* No message is expected: a generation-level failure would show one. */
static int mensagens = 0;
static void ESCRIVEX_CALL caixa(const char *texto) {
    pthread_mutex_lock(&trava_falhas);
    ++mensagens;
    fprintf(stderr, "mensagem: %s\n", texto);
    pthread_mutex_unlock(&trava_falhas);
}

static EscrivexTexto texto(const char *c) { return Escrivex_NovoTexto(c, (int32_t)strlen(c)); }

/* The lines of the calling thread's last call, as a C string. */
static void ultimas_linhas(char *destino, size_t espaco) {
    int32_t tamanho = -1;
    const char *linhas = Escrivex_UltimasLinhas(&tamanho);
    size_t n = tamanho > 0 ? (size_t)tamanho : 0;
    if (n >= espaco) n = espaco - 1;
    memcpy(destino, linhas, n);
    destino[n] = '\0';
}

/* An accepted line of its own: the result 0, no message, and the line itself. */
static void linha_aceita(int linha, int volta) {
    char unidade[16], descricao[32], esperada[64], lidas[128];
    EscrivexTexto u, d;
    snprintf(unidade, sizeof unidade, "U%d", linha);
    snprintf(descricao, sizeof descricao, "Unidade %d-%d", linha, volta);
    snprintf(esperada, sizeof esperada, "|0190|%s|%s|\r\n", unidade, descricao);
    u = texto(unidade);
    d = texto(descricao);
    if (Registro0190(u, d) != 0) falha(linha, volta, "0190 recusado", NULL);
    Escrivex_LiberaTexto(u);
    Escrivex_LiberaTexto(d);
    if (Escrivex_UltimoRetorno() != 0) falha(linha, volta, "retorno de outra chamada", NULL);
    if (Escrivex_QuantidadeErros() != 0) falha(linha, volta, "erros de outra chamada", Escrivex_Erro(0));
    if (Escrivex_QuantidadeObservacoes() != 0)
        falha(linha, volta, "observacoes de outra chamada", Escrivex_Observacao(0));
    ultimas_linhas(lidas, sizeof lidas);
    if (strcmp(lidas, esperada) != 0) falha(linha, volta, "linhas de outra chamada", lidas);
}

/* A rejected call of its own: the result -1 and its one error, naming the value given. */
static void chamada_recusada(int linha, int volta) {
    char valor[16], fim[24];
    const char *erro;
    size_t n;
    snprintf(valor, sizeof valor, "%d", 2 + linha);
    snprintf(fim, sizeof fim, ": %s|", valor);
    {
        EscrivexTexto v = texto(valor);
        if (Registro0001(v) != -1) falha(linha, volta, "0001 aceito", NULL);
        Escrivex_LiberaTexto(v);
    }
    if (Escrivex_UltimoRetorno() != -1) falha(linha, volta, "retorno de outra chamada", NULL);
    if (Escrivex_QuantidadeErros() != 1) falha(linha, volta, "numero de erros de outra chamada", Escrivex_Erro(0));
    erro = Escrivex_Erro(0);
    n = erro ? strlen(erro) : 0;
    if (n < strlen(fim) || strcmp(erro + n - strlen(fim), fim) != 0) falha(linha, volta, "erro de outra chamada", erro);
    if (Escrivex_Erro(1) != NULL) falha(linha, volta, "erro alem do ultimo", Escrivex_Erro(1));
    {
        int32_t tamanho = -1;
        (void)Escrivex_UltimasLinhas(&tamanho);
        if (tamanho != 0) falha(linha, volta, "linhas numa chamada recusada", NULL);
    }
}

/* The exports that touch no generation, and the host's own line. */
static void demais_familias(int linha, int volta) {
    EscrivexTexto cnpj = texto("11222333000181");
    char propria[32], esperada[40], lidas[64];
    if (!vCNPJ(cnpj)) falha(linha, volta, "vCNPJ", NULL);
    Escrivex_LiberaTexto(cnpj);
    if (Escrivex_QuantidadeRegistros() <= 0 || Escrivex_NomeRegistro(0) == NULL)
        falha(linha, volta, "lista dos registros", NULL);
    if (Escrivex_QuantidadeValidadores() <= 0 || Escrivex_NomeValidador(0) == NULL)
        falha(linha, volta, "lista dos validadores", NULL);
    if (Info_Versao() <= 0) falha(linha, volta, "versao", NULL);
    /* The review's findings are the generation's: read, not compared. */
    if (Escrivex_QuantidadeAchados() < 0 || Escrivex_AchadoLinha(-1) != -1 || Escrivex_AchadoRegra(-1) != NULL)
        falha(linha, volta, "achados", NULL);
    snprintf(propria, sizeof propria, "|X|%d|%d|", linha, volta);
    snprintf(esperada, sizeof esperada, "%s\r\n", propria);
    {
        EscrivexTexto t = texto(propria);
        Trata_SPED(t);
        Escrivex_LiberaTexto(t);
    }
    ultimas_linhas(lidas, sizeof lidas);
    if (strcmp(lidas, esperada) != 0) falha(linha, volta, "linha propria de outra chamada", lidas);
}

static void *trabalha(void *arg) {
    const int linha = (int)(size_t)arg;
    int volta;
    for (volta = 0; volta < kVoltas; ++volta) {
        linha_aceita(linha, volta);
        chamada_recusada(linha, volta);
        demais_familias(linha, volta);
    }
    return NULL;
}

int main(int argc, char **argv) {
    pthread_t linhas[kLinhas];
    EscrivexTexto saida, tabelas;
    int i;
    if (argc != 3) {
        fprintf(stderr, "uso: teste_concorrencia SAIDA TABELAS\n");
        return 2;
    }
    Escrivex_DefineCaixaMensagem(caixa);
    saida = texto(argv[1]);
    tabelas = texto(argv[2]);
    if (Inicia_SPED(saida, tabelas) != 0) {
        fprintf(stderr, "Inicia_SPED falhou\n");
        return 1;
    }
    /* Threads that end while others go on: what a thread leaves goes with it. */
    for (i = 0; i < kLinhas; ++i) pthread_create(&linhas[i], NULL, trabalha, (void *)(size_t)i);
    for (i = 0; i < kLinhas; ++i) pthread_join(linhas[i], NULL);
    /* The main thread's last call is still its own start. */
    if (Escrivex_UltimoRetorno() != 0 || Escrivex_QuantidadeErros() != 0) falha(-1, 0, "inicio", NULL);
    {
        int32_t tamanho = -1;
        (void)Escrivex_UltimasLinhas(&tamanho);
        if (tamanho != 0) falha(-1, 0, "linhas do inicio", NULL);
    }
    if (Escrivex_Finaliza() != 0) falha(-1, 0, "Escrivex_Finaliza", NULL);
    Escrivex_LiberaTexto(saida);
    Escrivex_LiberaTexto(tabelas);
    if (falhas != 0 || mensagens != 0) {
        fprintf(stderr, "%d falha(s), %d mensagem(ns)\n", falhas, mensagens);
        return 1;
    }
    printf("%d linhas de execucao, %d voltas cada: cada uma leu as proprias chamadas\n", kLinhas, kVoltas);
    return 0;
}
