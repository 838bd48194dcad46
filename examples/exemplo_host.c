/*
 * A host written in C against escrivex.h alone: opens a generation in the folder it is
 * given and writes, call for call, the month of examples/rascunho-empresa.txt (a commerce
 * company under the non-cumulative regime that also provides a service): its
 * Tributal.txt and log.txt are byte for byte those that `escrivex gerar` writes from that
 * draft. The closing records and block 9, which the tool writes by itself, are called
 * here. No call is rejected and none raises an observation, so no erro.txt is written,
 * and the review between records finds nothing, so no conferencia.txt either.
 *
 *     exemplo_host SAIDA TABELAS
 *
 * Values are passed as a person types them (01/07/2024, 1.234,56); the library writes
 * them as the layout wants. The texts reach the library as Windows-1252, the charset of
 * the file: the build compiles this source with that execution character set.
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

/* A call of Registro<codigo> with its n fields, as texts made here and released after
 * it. The compiler holds n to the export's parameters and to the values given. */
#define CHAMA(codigo, n, ...)                                                                     \
    do {                                                                                          \
        const char *valores_[] = {__VA_ARGS__};                                                   \
        EscrivexTexto t_[n];                                                                      \
        size_t i_;                                                                                \
        (void)sizeof(char[sizeof valores_ / sizeof *valores_ == (n) ? 1 : -1]);                   \
        for (i_ = 0; i_ < (n); ++i_) t_[i_] = texto(valores_[i_]);                                \
        confere(#codigo, Registro##codigo(ARGUMENTOS_##n));                                       \
        for (i_ = 0; i_ < (n); ++i_) Escrivex_LiberaTexto(t_[i_]);                                \
    } while (0)

/* The first n texts of a call, as the arguments of an export. */
#define ARGUMENTOS_1 t_[0]
#define ARGUMENTOS_2 ARGUMENTOS_1, t_[1]
#define ARGUMENTOS_3 ARGUMENTOS_2, t_[2]
#define ARGUMENTOS_4 ARGUMENTOS_3, t_[3]
#define ARGUMENTOS_5 ARGUMENTOS_4, t_[4]
#define ARGUMENTOS_6 ARGUMENTOS_5, t_[5]
#define ARGUMENTOS_7 ARGUMENTOS_6, t_[6]
#define ARGUMENTOS_8 ARGUMENTOS_7, t_[7]
#define ARGUMENTOS_9 ARGUMENTOS_8, t_[8]
#define ARGUMENTOS_10 ARGUMENTOS_9, t_[9]
#define ARGUMENTOS_11 ARGUMENTOS_10, t_[10]
#define ARGUMENTOS_12 ARGUMENTOS_11, t_[11]
#define ARGUMENTOS_13 ARGUMENTOS_12, t_[12]
#define ARGUMENTOS_14 ARGUMENTOS_13, t_[13]
#define ARGUMENTOS_15 ARGUMENTOS_14, t_[14]
#define ARGUMENTOS_16 ARGUMENTOS_15, t_[15]
#define ARGUMENTOS_17 ARGUMENTOS_16, t_[16]
#define ARGUMENTOS_18 ARGUMENTOS_17, t_[17]
#define ARGUMENTOS_19 ARGUMENTOS_18, t_[18]
#define ARGUMENTOS_20 ARGUMENTOS_19, t_[19]
#define ARGUMENTOS_21 ARGUMENTOS_20, t_[20]
#define ARGUMENTOS_22 ARGUMENTOS_21, t_[21]
#define ARGUMENTOS_23 ARGUMENTOS_22, t_[22]
#define ARGUMENTOS_24 ARGUMENTOS_23, t_[23]
#define ARGUMENTOS_25 ARGUMENTOS_24, t_[24]
#define ARGUMENTOS_26 ARGUMENTOS_25, t_[25]
#define ARGUMENTOS_27 ARGUMENTOS_26, t_[26]
#define ARGUMENTOS_28 ARGUMENTOS_27, t_[27]
#define ARGUMENTOS_29 ARGUMENTOS_28, t_[28]
#define ARGUMENTOS_30 ARGUMENTOS_29, t_[29]
#define ARGUMENTOS_31 ARGUMENTOS_30, t_[30]
#define ARGUMENTOS_32 ARGUMENTOS_31, t_[31]
#define ARGUMENTOS_33 ARGUMENTOS_32, t_[32]
#define ARGUMENTOS_34 ARGUMENTOS_33, t_[33]
#define ARGUMENTOS_35 ARGUMENTOS_34, t_[34]
#define ARGUMENTOS_36 ARGUMENTOS_35, t_[35]

/* The opening record of a block with its movement indicator. */
static void abre(const char *codigo, int32_t(ESCRIVEX_CALL *funcao)(EscrivexTexto), const char *indicador) {
    EscrivexTexto t = texto(indicador);
    confere(codigo, funcao(t));
    Escrivex_LiberaTexto(t);
}

/* A closing record: the library counts the lines itself. */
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
        fprintf(stderr, "Inicia_SPED devolveu %d.\n", (int)inicio);
        return 2;
    }

    /* The company, its accountant, its regime (non-cumulative, with a few revenues
     * that stay cumulative; common credits appropriated directly), its establishment,
     * its contribution on gross revenue, and the registers the documents point to. */
    CHAMA(0000, 13, "006", "0", "", "", "01/07/2024", "31/07/2024",
          "Mercearia Bandeirante Comércio de Alimentos Ltda", "90.807.060/0001-03", "SP", "3550308", "", "00", "2");
    abre("0001", Registro0001, "0");
    CHAMA(0100, 13, "Ana Paula Ribeiro", "123.456.789-09", "1SP234567O8", "52.830.164/0001-40", "01310-100",
          "Avenida Paulista", "1578", "Conjunto 42", "Bela Vista", "1133334444", "", "contato@ribeirocontabil.com.br",
          "3550308");
    CHAMA(0110, 4, "3", "1", "1", "");
    CHAMA(0140, 8, "MATRIZ", "Mercearia Bandeirante Comércio de Alimentos Ltda", "90807060000103", "SP",
          "110042490114", "3550308", "3.456.789-0", "");
    CHAMA(0145, 5, "2", "76.770,00", "47.370,00", "29.400,00",
          "Contribuição sobre a receita bruta das vendas de mercadorias");
    CHAMA(0150, 12, "F001", "Laticínios Serra Azul S.A.", "1058", "11.222.333/0001-81", "", "244123456110", "3509502",
          "", "Rodovia Dom Pedro I", "km 130", "", "Jardim Santa Mônica");
    CHAMA(0150, 12, "F002", "Biscoitos Guarulhos Indústria de Alimentos Ltda", "1058", "44.555.666/0001-81", "",
          "336789012117", "3518800", "", "Rua Harry Simonsen", "455", "Galpão 3", "Centro");
    CHAMA(0150, 12, "C001", "Restaurante Sabor da Terra Ltda", "1058", "77.888.999/0001-81", "", "796123456112",
          "3550308", "", "Rua Augusta", "2040", "", "Jardins");
    CHAMA(0150, 12, "T001", "Rodoviário Paulista Transportes Ltda", "1058", "61.893.072/0001-08", "", "", "3518800",
          "", "Rodovia Presidente Dutra", "km 225", "", "Cumbica");
    CHAMA(0150, 12, "T002", "Conecta Telecomunicações S.A.", "1058", "33.445.566/0001-86", "", "", "3550308", "",
          "Avenida Paulista", "900", "10º andar", "Bela Vista");
    CHAMA(0150, 12, "E001", "Distribuidora Paulista de Energia S.A.", "1058", "03.719.456/0001-02", "", "", "3550308",
          "", "Avenida das Nações Unidas", "14401", "", "Vila Gertrudes");
    CHAMA(0150, 12, "L001", "Tietê Administração de Imóveis Ltda", "1058", "28.371.694/0001-92", "", "", "3550308",
          "", "Rua do Gasômetro", "310", "", "Brás");
    CHAMA(0150, 12, "F003", "Doces Vale Verde Ltda", "1058", "12.ABC.345/01DE-35", "", "", "3550308", "",
          "Rua Vergueiro", "1200", "", "Liberdade");
    CHAMA(0190, 2, "UN", "Unidade");
    CHAMA(0190, 2, "CX", "Caixa");
    CHAMA(0190, 2, "KG", "Quilograma");
    CHAMA(0200, 11, "1001", "Leite UHT integral 1 litro, caixa com 12", "7891234567895", "", "CX", "00", "04012010",
          "", "04", "", "18,00");
    CHAMA(0200, 11, "1002", "Café em grão cru, saca de 1 kg", "7891234500019", "", "KG", "00", "09011110", "", "09",
          "", "18,00");
    CHAMA(0200, 11, "1004", "Água mineral sem gás 500 ml", "7891234500033", "", "UN", "00", "22011000", "", "22", "",
          "18,00");
    CHAMA(0200, 11, "1005", "Biscoito doce, caixa com 24 pacotes", "7891234500040", "", "CX", "00", "19053100", "",
          "19", "", "18,00");
    CHAMA(0200, 11, "S001", "Exposição e promoção de produtos em ponto extra da loja", "", "", "", "09", "", "", "",
          "17.06", "");
    CHAMA(0450, 2, "INF01",
          "Retenção na fonte de CSLL, PIS/PASEP e COFINS pelo tomador (Lei nº 10.833/2003, art. 30)");
    CHAMA(0140, 8, "FILIAL", "Mercearia Bandeirante Comércio de Alimentos Ltda", "90.807.060/AB01-84", "SP", "",
          "3550308", "", "");
    CHAMA(0500, 8, "01/01/2024", "01", "A", "4", "1.1.3.01", "Mercadorias para revenda", "", "");
    CHAMA(0500, 8, "01/01/2024", "01", "A", "4", "1.2.3.01", "Benfeitorias na loja", "", "");
    CHAMA(0500, 8, "01/01/2024", "01", "A", "4", "1.2.3.02", "Expositores refrigerados", "", "");
    CHAMA(0500, 8, "01/01/2024", "04", "A", "4", "3.1.1.01", "Receita de venda de mercadorias", "", "");
    CHAMA(0500, 8, "01/01/2024", "04", "A", "4", "3.1.2.01", "Receita de prestação de serviços", "", "");
    CHAMA(0500, 8, "01/01/2024", "04", "A", "4", "3.1.4.01", "Receitas do regime cumulativo", "", "");
    CHAMA(0500, 8, "01/01/2024", "04", "A", "4", "4.1.1.01", "Fretes sobre vendas", "", "");
    CHAMA(0500, 8, "01/01/2024", "04", "A", "4", "4.1.1.02", "Energia elétrica", "", "");
    CHAMA(0500, 8, "01/01/2024", "04", "A", "4", "4.1.1.03", "Telefonia e internet", "", "");
    CHAMA(0500, 8, "01/01/2024", "04", "A", "4", "4.1.1.04", "Aluguéis", "", "");
    CHAMA(0500, 8, "01/01/2024", "04", "A", "4", "4.2.1.01", "Contribuição previdenciária sobre a receita bruta", "",
          "");
    fecha("0990", Registro0990);

    /* A service invoice issued to a supplier, who withheld PIS/PASEP, COFINS and CSLL. */
    abre("A001", RegistroA001, "0");
    CHAMA(A010, 1, "90.807.060/0001-03");
    CHAMA(A100, 20, "1", "0", "F002", "00", "", "", "1548", "8F3K-2Q7W", "12/07/2024", "12/07/2024", "2.000,00", "1",
          "0", "2.000,00", "33,00", "2.000,00", "152,00", "13,00", "60,00", "100,00");
    CHAMA(A110, 2, "INF01", "Retidos pelo tomador: PIS/PASEP R$ 13,00, COFINS R$ 60,00 e CSLL R$ 20,00");
    CHAMA(A170, 17, "1", "S001", "Exposição de produtos em ponto extra - julho/2024", "2.000,00", "0", "", "", "01",
          "2.000,00", "1,65", "33,00", "01", "2.000,00", "7,60", "152,00", "3.1.2.01", "");
    fecha("A990", RegistroA990);

    /* The head office books its electronic invoices and its fiscal printer document by
     * document (IND_ESCRI 2). */
    abre("C001", RegistroC001, "0");
    CHAMA(C010, 2, "90807060000103", "2");

    /* A purchase with its items (milk at zero rate, biscuits with credit), a sale and
     * a cancelled invoice. */
    CHAMA(C100, 28, "0", "1", "F001", "55", "00", "001", "45872", "35240711222333000181550010000458721304587218",
          "03/07/2024", "05/07/2024", "4.320,00", "1", "0", "0", "4.320,00", "0", "0", "0", "0", "4.320,00", "777,60",
          "0", "0", "0", "23,76", "109,44", "0", "0");
    CHAMA(C170, 36, "1", "1001", "", "200", "CX", "2.880,00", "0", "0", "000", "1102", "", "2.880,00", "18,00",
          "518,40", "0", "0", "0", "0", "49", "", "0", "0", "0", "73", "0", "0", "", "", "0", "73", "0", "0", "", "",
          "0", "1.1.3.01");
    CHAMA(C170, 36, "2", "1005", "", "120", "CX", "1.440,00", "0", "0", "000", "1102", "", "1.440,00", "18,00",
          "259,20", "0", "0", "0", "0", "49", "", "0", "0", "0", "50", "1.440,00", "1,6500", "", "", "23,76", "50",
          "1.440,00", "7,6000", "", "", "109,44", "1.1.3.01");
    CHAMA(C100, 28, "1", "0", "C001", "55", "00", "001", "1523", "35240790807060000103550010000015231401523913",
          "10/07/2024", "10/07/2024", "1.890,00", "0", "0", "0", "1.890,00", "1", "0", "0", "0", "1.890,00", "340,20",
          "0", "0", "0", "31,19", "143,64", "0", "0");
    CHAMA(C170, 36, "1", "1002", "", "60", "KG", "1.350,00", "0", "0", "000", "5102", "", "1.350,00", "18,00",
          "243,00", "0", "0", "0", "0", "99", "", "0", "0", "0", "01", "1.350,00", "1,6500", "", "", "22,28", "01",
          "1.350,00", "7,6000", "", "", "102,60", "3.1.1.01");
    CHAMA(C170, 36, "2", "1004", "", "300", "UN", "540,00", "0", "0", "000", "5102", "", "540,00", "18,00", "97,20",
          "0", "0", "0", "0", "99", "", "0", "0", "0", "01", "540,00", "1,6500", "", "", "8,91", "01", "540,00",
          "7,6000", "", "", "41,04", "3.1.1.01");
    CHAMA(C100, 28, "1", "0", "", "55", "02", "001", "1524", "35240790807060000103550010000015241401524020", "", "",
          "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "");

    /* Sales notes of model 02, consolidated for the establishment. */
    CHAMA(C380, 7, "02", "01/07/2024", "31/07/2024", "1", "48", "1.200,00", "0");
    CHAMA(C381, 9, "01", "1005", "1.200,00", "1.200,00", "1,6500", "", "", "19,80", "3.1.1.01");
    CHAMA(C385, 9, "01", "1005", "1.200,00", "1.200,00", "7,6000", "", "", "91,20", "3.1.1.01");

    /* A fiscal printer and its day of 15 July. */
    CHAMA(C400, 4, "2D", "IF TERMICA 4000", "EP0114100000000123456", "001");
    CHAMA(C405, 6, "15/07/2024", "1", "215", "8452", "1.254.318,40", "1.800,00");
    CHAMA(C481, 9, "01", "600,00", "600,00", "1,6500", "", "", "9,90", "1004", "3.1.1.01");
    CHAMA(C481, 9, "01", "1.200,00", "1.200,00", "1,6500", "", "", "19,80", "1005", "3.1.1.01");
    CHAMA(C485, 9, "01", "600,00", "600,00", "7,6000", "", "", "45,60", "1004", "3.1.1.01");
    CHAMA(C485, 9, "01", "1.200,00", "1.200,00", "7,6000", "", "", "91,20", "1005", "3.1.1.01");
    CHAMA(C489, 2, "50123451820234036100", "1");

    /* The energy bill. */
    CHAMA(C500, 14, "E001", "06", "00", "1", "", "4587123", "08/07/2024", "10/07/2024", "1.180,00", "212,40", "",
          "19,47", "89,68", "");
    CHAMA(C501, 7, "50", "1.180,00", "04", "1.180,00", "1,6500", "19,47", "4.1.1.02");
    CHAMA(C505, 7, "50", "1.180,00", "04", "1.180,00", "7,6000", "89,68", "4.1.1.02");
    CHAMA(C509, 2, "50345671420224036100", "1");

    /* The branch books its electronic invoices and coupons consolidated (IND_ESCRI 1):
     * sales by electronic invoice consolidated by item, and purchases of the month. */
    CHAMA(C010, 2, "90.807.060/AB01-84", "1");
    CHAMA(C180, 7, "55", "01/07/2024", "31/07/2024", "1004", "22011000", "", "2.160,00");
    CHAMA(C181, 10, "01", "5102", "2.160,00", "0", "2.160,00", "1,6500", "", "", "35,64", "3.1.1.01");
    CHAMA(C185, 10, "01", "5102", "2.160,00", "0", "2.160,00", "7,6000", "", "", "164,16", "3.1.1.01");
    CHAMA(C180, 7, "55", "01/07/2024", "31/07/2024", "1001", "04012010", "", "1.440,00");
    CHAMA(C181, 10, "06", "5102", "1.440,00", "0", "0", "0", "", "", "0", "3.1.1.01");
    CHAMA(C185, 10, "06", "5102", "1.440,00", "0", "0", "0", "", "", "0", "3.1.1.01");
    CHAMA(C190, 6, "01/07/2024", "31/07/2024", "1005", "19053100", "", "12.000,00");
    CHAMA(C191, 11, "44555666000181", "50", "1102", "12.000,00", "0", "12.000,00", "1,6500", "", "", "198,00",
          "1.1.3.01");
    CHAMA(C195, 11, "44555666000181", "50", "1102", "12.000,00", "0", "12.000,00", "7,6000", "", "", "912,00",
          "1.1.3.01");
    CHAMA(C190, 6, "01/07/2024", "31/07/2024", "1004", "22011000", "", "8.400,00");
    CHAMA(C191, 11, "60495137000196", "50", "1102", "8.400,00", "0", "8.400,00", "1,6500", "", "", "138,60",
          "1.1.3.01");
    CHAMA(C195, 11, "60495137000196", "50", "1102", "8.400,00", "0", "8.400,00", "7,6000", "", "", "638,40",
          "1.1.3.01");

    /* The coupons of the month consolidated by item. */
    CHAMA(C490, 3, "01/07/2024", "31/07/2024", "59");
    CHAMA(C491, 10, "1004", "01", "5102", "14.400,00", "14.400,00", "1,6500", "", "", "237,60", "3.1.1.01");
    CHAMA(C491, 10, "1005", "01", "5102", "21.600,00", "21.600,00", "1,6500", "", "", "356,40", "3.1.1.01");
    CHAMA(C491, 10, "1001", "06", "5102", "2.880,00", "0", "0", "", "", "0", "3.1.1.01");
    CHAMA(C495, 10, "1004", "01", "5102", "14.400,00", "14.400,00", "7,6000", "", "", "1.094,40", "3.1.1.01");
    CHAMA(C495, 10, "1005", "01", "5102", "21.600,00", "21.600,00", "7,6000", "", "", "1.641,60", "3.1.1.01");
    CHAMA(C495, 10, "1001", "06", "5102", "2.880,00", "0", "0", "", "", "0", "3.1.1.01");
    CHAMA(C499, 2, "10880.721234/2024-15", "3");
    fecha("C990", RegistroC990);

    /* Freight on a sale (with credit) and the telephone bill (without). */
    abre("D001", RegistroD001, "0");
    CHAMA(D010, 1, "90.807.060/0001-03");
    CHAMA(D100, 22, "0", "1", "T001", "57", "00", "1", "", "8812", "35240761893072000108570010000088121000088120",
          "04/07/2024", "05/07/2024", "0", "", "860,00", "0", "1", "860,00", "860,00", "103,20", "0", "", "4.1.1.01");
    CHAMA(D101, 8, "0", "860,00", "50", "07", "860,00", "1,6500", "14,19", "4.1.1.01");
    CHAMA(D105, 8, "0", "860,00", "50", "07", "860,00", "7,6000", "65,36", "4.1.1.01");
    CHAMA(D500, 21, "0", "1", "T002", "22", "00", "U", "", "456789", "10/07/2024", "12/07/2024", "389,90", "0",
          "389,90", "0", "0", "0", "389,90", "97,48", "", "0", "0");
    CHAMA(D501, 7, "70", "389,90", "", "0", "0", "0", "4.1.1.03");
    CHAMA(D505, 7, "70", "389,90", "", "0", "0", "0", "4.1.1.03");
    fecha("D990", RegistroD990);

    /* Rent and a revenue that stays cumulative, depreciation, equipment by acquisition
     * value, opening inventory, the first instalment of a sold room, the withholding of
     * the service invoice, another deduction and the credits received with an
     * incorporated company. */
    abre("F001", RegistroF001, "0");
    CHAMA(F010, 1, "90.807.060/0001-03");
    CHAMA(F100, 18, "0", "L001", "", "10/07/2024", "3.200,00", "50", "3.200,00", "1,6500", "52,80", "50", "3.200,00",
          "7,6000", "243,20", "05", "0", "4.1.1.04", "", "Aluguel do depósito da Rua do Gasômetro - julho/2024");
    CHAMA(F100, 18, "1", "", "", "31/07/2024", "2.400,00", "01", "2.400,00", "0,6500", "15,60", "01", "2.400,00",
          "3,0000", "72,00", "", "", "3.1.4.01", "",
          "Serviços de contrato de longo prazo a preço predeterminado, firmado antes de 31/10/2003 (Lei nº "
          "10.833/2003, art. 10, XI, b)");
    CHAMA(F120, 17, "11", "01", "0", "9", "1.240,00", "0", "50", "1.240,00", "1,6500", "20,46", "50", "1.240,00",
          "7,6000", "94,24", "1.2.3.01", "", "Depreciação das benfeitorias da loja");
    CHAMA(F130, 19, "05", "0", "2", "01/2024", "38.400,00", "0", "38.400,00", "4", "50", "800,00", "1,6500", "13,20",
          "50", "800,00", "7,6000", "60,80", "1.2.3.02", "",
          "Expositores refrigerados usados na exposição de produtos");
    CHAMA(F150, 12, "48.000,00", "0", "48.000,00", "4.000,00", "50", "0,6500", "26,00", "50", "3,0000", "120,00",
          "Estoque de abertura de mercadorias para revenda", "1.1.3.01");
    CHAMA(F200, 21, "02", "04", "Edifício Bandeirante Offices", "Sala comercial 12", "CT-2024-015", "39581726012",
          "05/07/2024", "250.000,00", "0", "25.000,00", "01", "25.000,00", "0,6500", "162,50", "01", "25.000,00",
          "3,0000", "750,00", "10,00", "4", "Primeira parcela da venda da sala 12");
    CHAMA(F600, 10, "03", "25/07/2024", "2.000,00", "93,00", "5952", "0", "44.555.666/0001-81", "13,00", "60,00",
          "0");
    CHAMA(F700, 7, "99", "0", "5,00", "23,00", "", "", "Outras deduções do período");
    CHAMA(F800, 8, "01", "01/07/2024", "41.526.378/0001-00", "06/2024", "101", "148,50", "684,00", "");
    fecha("F990", RegistroF990);

    /* A commerce company is no financial institution: block I opened and closed empty. */
    abre("I001", RegistroI001, "1");
    fecha("I990", RegistroI990);

    /* PIS/PASEP: credits on 29.120,00 at 1,65% (the CST 50 bases of blocks C, D and F)
     * less the reversal of M110, and on the opening inventory at 0,65%; contribution on
     * 45.050,00 at 1,65% (CST 01 of blocks A and C), on 2.400,00 at 0,65% (the revenue
     * of F100 that stays cumulative) and on 25.000,00 at 0,65% (the real-estate sale of
     * F200, COD_CONT 54); M200 takes the credits, the earlier credits of block 1, the
     * withholding of F600 and the deduction of F700. */
    abre("M001", RegistroM001, "0");
    CHAMA(M100, 14, "101", "0", "29.120,00", "1,6500", "", "", "480,48", "0", "6,60", "0", "473,88", "0", "473,88",
          "0");
    CHAMA(M105, 9, "01", "50", "21.840,00", "0", "21.840,00", "21.840,00", "", "",
          "Aquisição de mercadorias para revenda");
    CHAMA(M105, 9, "04", "50", "1.180,00", "0", "1.180,00", "1.180,00", "", "", "Energia elétrica");
    CHAMA(M105, 9, "05", "50", "3.200,00", "0", "3.200,00", "3.200,00", "", "", "Aluguel do depósito");
    CHAMA(M105, 9, "07", "50", "860,00", "0", "860,00", "860,00", "", "", "Frete nas vendas");
    CHAMA(M105, 9, "10", "50", "800,00", "0", "800,00", "800,00", "", "",
          "Expositores refrigerados, pelo valor de aquisição");
    CHAMA(M105, 9, "11", "50", "1.240,00", "0", "1.240,00", "1.240,00", "", "",
          "Depreciação das benfeitorias da loja");
    CHAMA(M110, 6, "0", "6,60", "06", "", "Estorno do crédito sobre mercadorias perdidas", "31/07/2024");
    CHAMA(M100, 14, "104", "0", "4.000,00", "0,6500", "", "", "26,00", "0", "0", "0", "26,00", "0", "26,00", "0");
    CHAMA(M105, 9, "18", "50", "4.000,00", "0", "4.000,00", "4.000,00", "", "", "Estoque de abertura");
    CHAMA(M200, 12, "743,33", "499,88", "173,00", "70,45", "13,00", "5,00", "52,45", "178,10", "0", "0", "178,10",
          "230,55");
    CHAMA(M205, 3, "08", "691201", "52,45");
    CHAMA(M205, 3, "12", "810902", "178,10");
    CHAMA(M210, 15, "01", "45.050,00", "45.050,00", "0", "0", "45.050,00", "1,6500", "", "", "743,33", "0", "0", "0",
          "0", "743,33");
    CHAMA(M210, 15, "51", "2.400,00", "2.400,00", "0", "0", "2.400,00", "0,6500", "", "", "15,60", "0", "0", "0", "0",
          "15,60");
    CHAMA(M210, 15, "54", "25.000,00", "25.000,00", "0", "0", "25.000,00", "0,6500", "", "", "162,50", "0", "0", "0",
          "0", "162,50");
    CHAMA(M400, 4, "06", "4.320,00", "3.1.1.01", "Venda de leite à alíquota zero");
    CHAMA(M410, 4, "121", "4.320,00", "3.1.1.01", "Leite UHT integral");

    /* COFINS, the same story at 7,6% and 3%. */
    CHAMA(M500, 14, "101", "0", "29.120,00", "7,6000", "", "", "2.213,12", "0", "30,40", "0", "2.182,72", "0",
          "2.182,72", "0");
    CHAMA(M505, 9, "01", "50", "21.840,00", "0", "21.840,00", "21.840,00", "", "",
          "Aquisição de mercadorias para revenda");
    CHAMA(M505, 9, "04", "50", "1.180,00", "0", "1.180,00", "1.180,00", "", "", "Energia elétrica");
    CHAMA(M505, 9, "05", "50", "3.200,00", "0", "3.200,00", "3.200,00", "", "", "Aluguel do depósito");
    CHAMA(M505, 9, "07", "50", "860,00", "0", "860,00", "860,00", "", "", "Frete nas vendas");
    CHAMA(M505, 9, "10", "50", "800,00", "0", "800,00", "800,00", "", "",
          "Expositores refrigerados, pelo valor de aquisição");
    CHAMA(M505, 9, "11", "50", "1.240,00", "0", "1.240,00", "1.240,00", "", "",
          "Depreciação das benfeitorias da loja");
    CHAMA(M510, 6, "0", "30,40", "06", "", "Estorno do crédito sobre mercadorias perdidas", "31/07/2024");
    CHAMA(M500, 14, "104", "0", "4.000,00", "3,0000", "", "", "120,00", "0", "0", "0", "120,00", "0", "120,00", "0");
    CHAMA(M505, 9, "18", "50", "4.000,00", "0", "4.000,00", "4.000,00", "", "", "Estoque de abertura");
    CHAMA(M600, 12, "3.423,80", "2.302,72", "796,00", "325,08", "60,00", "23,00", "242,08", "822,00", "0", "0",
          "822,00", "1.064,08");
    CHAMA(M605, 3, "08", "585601", "242,08");
    CHAMA(M605, 3, "12", "217201", "822,00");
    CHAMA(M610, 15, "01", "45.050,00", "45.050,00", "0", "0", "45.050,00", "7,6000", "", "", "3.423,80", "0", "0",
          "0", "0", "3.423,80");
    CHAMA(M610, 15, "51", "2.400,00", "2.400,00", "0", "0", "2.400,00", "3,0000", "", "", "72,00", "0", "0", "0", "0",
          "72,00");
    CHAMA(M610, 15, "54", "25.000,00", "25.000,00", "0", "0", "25.000,00", "3,0000", "", "", "750,00", "0", "0", "0",
          "0", "750,00");
    CHAMA(M800, 4, "06", "4.320,00", "3.1.1.01", "Venda de leite à alíquota zero");
    CHAMA(M810, 4, "121", "4.320,00", "3.1.1.01", "Leite UHT integral");
    fecha("M990", RegistroM990);

    /* The contribution on the gross revenue of the goods sold, at 1%. */
    abre("P001", RegistroP001, "0");
    CHAMA(P010, 1, "90.807.060/0001-03");
    CHAMA(P100, 11, "01/07/2024", "31/07/2024", "76.770,00", "00000010", "47.370,00", "0", "47.370,00", "1,0000",
          "473,70", "4.2.1.01", "Vendas de mercadorias do mês");
    CHAMA(P200, 6, "072024", "473,70", "0", "16,30", "490,00", "299101");
    CHAMA(P210, 6, "1", "16,30", "05", "", "Diferença da contribuição de junho de 2024", "31/07/2024");
    fecha("P990", RegistroP990);

    /* The processes that the documents name (C489 and C509 judicial, C499
     * administrative), and the credits of June used this month: the company's own and
     * those received with the incorporated company (F800). */
    abre("1001", Registro1001, "0");
    CHAMA(1010, 6, "50123451820234036100", "Seção Judiciária de São Paulo", "01", "01",
          "Exclusão do ICMS da base de cálculo do PIS/PASEP e da COFINS nas vendas a consumidor", "12/03/2024");
    CHAMA(1010, 6, "50345671420224036100", "Seção Judiciária de São Paulo", "25", "01",
          "Exclusão do ICMS da base do crédito sobre a energia elétrica consumida", "18/10/2023");
    CHAMA(1020, 3, "10880.721234/2024-15", "01", "20/05/2024");
    CHAMA(1100, 17, "06/2024", "01", "", "101", "413,00", "0", "413,00", "300,00", "0", "0", "113,00", "113,00", "0",
          "0", "0", "0", "0");
    CHAMA(1100, 17, "06/2024", "02", "41.526.378/0001-00", "101", "148,50", "0", "148,50", "0", "0", "0", "148,50",
          "60,00", "0", "0", "0", "0", "88,50");
    CHAMA(1500, 17, "06/2024", "01", "", "101", "1.902,00", "0", "1.902,00", "1.382,00", "0", "0", "520,00",
          "520,00", "0", "0", "0", "0", "0");
    CHAMA(1500, 17, "06/2024", "02", "41.526.378/0001-00", "101", "684,00", "0", "684,00", "0", "0", "0", "684,00",
          "276,00", "0", "0", "0", "0", "408,00");
    fecha("1990", Registro1990);
    /* Block 9: the totals per record type and the closing of the file. */
    abre("9001", Registro9001, "0");
    fecha("9900", Registro9900);
    fecha("9990", Registro9990);
    fecha("9999", Registro9999);
    Finaliza_SPED();

    printf("Arquivos gravados em %s\n", argv[1]);
    return rejeitadas == 0 ? 0 : 1;
}
