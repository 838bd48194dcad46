/*
 * A small host in C: opens a generation in the folder it is given, writes one line
 * through Trata_SPED, closes the generation and says where the files are.
 *
 *     exemplo_host SAIDA TABELAS
 */
#include <stdio.h>
#include <string.h>

#include "escrivex.h"

static EscrivexTexto texto(const char *c) { return Escrivex_NovoTexto(c, (int32_t)strlen(c)); }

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
        return 1;
    }
    ESCRIVEX_TEXTO_CONSTANTE(linha, "|0000|exemplo|");
    Trata_SPED(linha);
    Finaliza_SPED();
    printf("Arquivos gerados em %s: Tributal.txt, erro.txt, log.txt\n", argv[1]);
    return 0;
}
