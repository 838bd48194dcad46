// Block F records (F010 to F800): the lines they write, the messages that reject them,
// the records that share another's fields, and erro.txt byte for byte where a call
// logs something.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "apoio/apoio.hpp"
#include "apoio/leiaute.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

using namespace catalogo;

// Values that every check of their record accepts, with the minimal tables.
const Valores kF010 = {"12345678000195"};
// Every position in these tables is addressed from 1 by com, which swaps in the given values. For
// example, com(kF600, {{7, ""}, {3, "10.000,00"}}) empties the CNPJ and masks the value; the
// written line then shows "||" and "10000,00". Empty strings, as in fields 14 and 15 here, are
// written as empty fields.
const Valores kF100 = {"1",     "CLI01",   "SERV01", "15/07/2012", "1000,00", "01",     "1000,00", "1,6500", "16,50",
                       "01",    "1000,00", "7,6000", "76,00",      "",        "",       "3.1.01",  "CC01",   "Consultoria"};
// Shared by all eight process references (F111 to F569): a number of at most 20 characters and an
// origin indicator. The origin "1" is accepted, "2" is rejected for every one of them.
const Valores kProcesso = {"0001234-56.2012", "1"};
const Valores kF120 = {"09",    "01",      "0",      "1",     "1000,00", "0",    "50",     "1000,00", "1,6500",
                       "16,50", "50",      "1000,00", "7,6000", "76,00",  "1.2.01", "CC01", "Computadores"};
// Holds 19 values and no basis-of-credit code. F130 writes that code itself, as "10" between the
// record code and the first value.
const Valores kF130 = {"01",     "0",      "1",      "012012", "12000,00", "0",      "12000,00", "5",       "50",   "200,00",
                       "1,6500", "3,30",   "50",     "200,00", "7,6000",   "15,20",  "1.2.02",   "CC01",    "Veiculos"};
// Holds 12 values. F150 inserts its own fixed basis code "18" before the first of them.
const Valores kF150 = {"120000,00", "0",      "120000,00", "10000,00",        "50", "0,6500",
                       "65,00",     "50",     "3,0000",    "300,00", "Estoque inicial", "1.1.3"};
const Valores kF200 = {"01",       "01",     "Residencial Aurora", "Apto 101", "CT-2012-001", "12345678909", "10/07/2012",
                       "300000,00", "50000,00", "10000,00",       "01",       "10000,00",    "0,6500",      "65,00",
                       "01",       "10000,00", "3,0000",         "300,00",   "20,00",       "1",           "Unidade"};
const Valores kF205 = {"100000,00", "5000,00", "105000,00", "0",      "105000,00", "50",     "1,6500",  "1732,50", "300,00",
                       "100,00",    "1332,50", "50",        "7,6000", "7980,00",   "1400,00", "450,00", "6130,00"};
const Valores kF210 = {"200000,00", "20000,00", "180000,00", "18000,00", "50", "1,6500", "297,00", "50", "7,6000", "1368,00"};
const Valores kF500 = {"10000,00", "01",     "0",      "10000,00", "0,6500", "65,00", "01", "0",
                       "10000,00", "3,0000", "300,00", "55",       "5102",   "3.1.01", "Receita"};
const Valores kF510 = {"5000,00", "03",     "0",      "1000", "0,1000", "100,00", "03", "0",
                       "1000",    "0,4500", "450,00", "55",   "5102",   "3.1.02", ""};
// Fields 5 and 9 are left empty. Fields 2, 7 and 8 are the receipt type, the PIS/PASEP CST and the
// COFINS CST that the rejection test breaks.
const Valores kF525 = {"10000,00", "01", "12345678000195", "NF-123", "", "10000,00", "01", "01", "", "3.1.01"};
// Field 7 is the paying source's CNPJ and field 10 the declarant's condition. Both are varied by
// the F600 test below.
const Valores kF600 = {"01", "20/07/2012", "10000,00", "465,00", "5952", "0", "12345678000195", "65,00", "300,00", "0"};
const Valores kF700 = {"01", "0", "50,00", "230,00", "10000,00", "12345678000195", "Deducao"};
const Valores kF800 = {"01", "01/06/2012", "11222333000181", "052012", "101", "150,00", "690,00", "100,00"};

// Pairs a record with the address of one of the static value tables above, so records that share
// fields can point at the same table.
struct Amostra {
    const Registro *registro;
    const Valores *valores;
};

// Contains 24 entries. F550 reuses kF500 and F560 reuses kF510, because they take the same fields.
// The order matters: the first test expects line i to carry the code of entry i modulo 24.
const Amostra kAmostras[] = {
    {&RF010, &kF010}, {&RF100, &kF100}, {&RF111, &kProcesso}, {&RF120, &kF120}, {&RF129, &kProcesso},
    {&RF130, &kF130}, {&RF139, &kProcesso}, {&RF150, &kF150}, {&RF200, &kF200}, {&RF205, &kF205},
    {&RF210, &kF210}, {&RF211, &kProcesso}, {&RF500, &kF500}, {&RF509, &kProcesso}, {&RF510, &kF510},
    {&RF519, &kProcesso}, {&RF525, &kF525}, {&RF550, &kF500}, {&RF559, &kProcesso}, {&RF560, &kF510},
    {&RF569, &kProcesso}, {&RF600, &kF600}, {&RF700, &kF700}, {&RF800, &kF800},
};

// The eight records that take only a process number and its origin, all fed with kProcesso.
const Registro *const kProcessos[] = {&RF111, &RF129, &RF139, &RF211, &RF509, &RF519, &RF559, &RF569};

using BlocoF = ComGeracao;

// No record of the block is limited to one line, and none raises a mandatory flag.
TEST_F(BlocoF, cada_registro_escreve_quantas_linhas_for_chamado_sem_diagnostico) {
    // The flags are snapshotted before any call. confere_obrigatorios can then compare against it,
    // with an empty list of expected changes.
    const std::vector<bool> antes = obrigatorios();
    for (int vez = 0; vez < 2; ++vez)
        for (const Amostra &a : kAmostras) EXPECT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;

    const std::vector<std::string> escritas = linhas(tributal());
    // 2 × 24 = 48 lines, one per accepted call.
    ASSERT_EQ(escritas.size(), 2 * std::size(kAmostras));
    for (std::size_t i = 0; i < escritas.size(); ++i)
        EXPECT_TRUE(escritas[i].starts_with(std::string("|") + kAmostras[i % std::size(kAmostras)].registro->codigo + "|"))
            << escritas[i];
    // An absent erro.txt shows that no call logged an error or an observation.
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
    // Quantidade counts accepted calls per record, so each entry reaches 2.
    for (const Amostra &a : kAmostras) EXPECT_EQ(registro_de(a.registro->codigo).Quantidade, 2) << a.registro->codigo;
    confere_obrigatorios(antes, {});
}

TEST_F(BlocoF, cada_linha_tem_os_campos_do_leiaute) {
    // One call per entry. ASSERT stops the test here, so a rejected record cannot leave the line
    // count below misaligned.
    for (const Amostra &a : kAmostras) ASSERT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;
    ASSERT_EQ(linhas(tributal()).size(), std::size(kAmostras));
    // An empty result means no written line broke the layout.
    EXPECT_EQ(fora_do_leiaute(tributal()), std::vector<std::string>{});
}

// Kind N and D fields reach the file as digits and commas only; dates as DDMMYYYY.
TEST_F(BlocoF, linhas_escritas) {
    // Valores is held by value here, so the results of com can live in the array.
    const struct {
        const Registro *registro;
        Valores valores;
        std::string_view linha;
    } casos[] = {
        {&RF010, {"11.222.333/0001-81"}, "|F010|11222333000181|"},
        {&RF100, kF100,
         "|F100|1|CLI01|SERV01|15072012|1000,00|01|1000,00|1,6500|16,50|01|1000,00|7,6000|76,00|||3.1.01|CC01|"
         "Consultoria|"},
        {&RF559, {"  0001234-56.2012", "9"}, "|F559|0001234-56.2012|9|"},
        {&RF600, com(kF600, {{7, ""}, {3, "10.000,00"}}), "|F600|01|20072012|10000,00|465,00|5952|0||65,00|300,00|0|"},
        {&RF800, com(kF800, {{4, "05/2012"}}), "|F800|01|01062012|11222333000181|052012|101|150,00|690,00|100,00|"},
    };
    std::string esperado;
    // The expected file is built in call order, with CRLF line ends. The whole file is then
    // compared, so an extra, missing or reordered line fails.
    for (const auto &c : casos) {
        EXPECT_EQ(chama(*c.registro, c.valores), 0) << c.registro->codigo;
        esperado += crlf({c.linha});
    }
    EXPECT_EQ(tributal(), esperado);
}

// F130 and F150 write their basis of credit themselves: the host never passes it.
TEST_F(BlocoF, F130_e_F150_escrevem_o_codigo_fixo_da_base_de_calculo) {
    // Calls the F130 entry point directly with 19 Texto arguments, one per value. No argument
    // exists for the basis code, yet the expected line shows it.
    std::vector<std::unique_ptr<Texto>> t;
    for (const std::string &v : kF130) t.push_back(std::make_unique<Texto>(v));
    EXPECT_EQ(RegistroF130(*t[0], *t[1], *t[2], *t[3], *t[4], *t[5], *t[6], *t[7], *t[8], *t[9], *t[10], *t[11],
                           *t[12], *t[13], *t[14], *t[15], *t[16], *t[17], *t[18]),
              0);
    // Reuses the vector for F150's 12 values. The old Texto objects are released first.
    t.clear();
    for (const std::string &v : kF150) t.push_back(std::make_unique<Texto>(v));
    EXPECT_EQ(RegistroF150(*t[0], *t[1], *t[2], *t[3], *t[4], *t[5], *t[6], *t[7], *t[8], *t[9], *t[10], *t[11]), 0);
    EXPECT_EQ(tributal(),
              crlf({"|F130|10|01|0|1|012012|12000,00|0|12000,00|5|50|200,00|1,6500|3,30|50|200,00|7,6000|15,20|1.2.02|"
                    "CC01|Veiculos|",
                    "|F150|18|120000,00|0|120000,00|10000,00|50|0,6500|65,00|50|3,0000|300,00|Estoque inicial|1.1.3|"}));
}

// Each record appears once below. One rejected call per record therefore gives Quantidade 0 and
// Erros 1. The messages are compared as text, spacing included; F205, for example, uses two blanks
// after its number.
TEST_F(BlocoF, rejeita_com_as_mensagens_do_registro) {
    const struct {
        const Registro *registro;
        Valores valores;
        std::vector<std::string> mensagens;
    } casos[] = {
        {&RF010, {"12345678000194"}, {"-1   CNPJ inválido: 12345678000194|"}},
        // All checks run, in the record's order; an unreadable date is written empty
        // and the date check rejects the empty field.
        {&RF100,
         com(kF100, {{1, "3"}, {4, "31/02/2012"}, {6, "10"}, {10, "48"}}),
         {"-1   Indicador do Tipo da Operação InválidO: 3|", "-2   Data da Operação Inválida (DDMMAAAA): |",
          "-3   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-4   Código da Situação Tributária referente a COFINS inválido: 48|"}},
        {&RF120,
         com(kF120, {{2, "07"}, {4, "4"}, {7, "00"}, {11, "57"}}),
         {"-2   Identificação dos Bens Incorporados ao Ativo Imobilizado inválido: 07|",
          "-4   Indicador da Utilização dos Bens Incorporados ao Ativo Imobilizado inválido: 4|",
          "-5   Código da Situação Tributária referente ao PIS/PASEP inválido: 00|",
          "-6   Código da Situação Tributária referente a COFINS inválido: 57|"}},
        {&RF130,
         com(kF130, {{1, "98"}, {3, "8"}, {8, "6"}, {9, "76"}, {13, "97"}}),
         {"-1   Identificação dos Bens Incorporados ao Ativo Imobilizado inválido: 98|",
          "-3   Indicador da Utilização dos Bens Incorporados ao Ativo Imobilizado inválido: 8|",
          "-4   Indicador do Numero de Parcelas a serem apropriadas inválido: 6|",
          "-5   Código da Situação Tributária referente ao PIS/PASEP inválido: 76|",
          "-6   Código da Situação Tributária referente a COFINS inválido: 97|"}},
        {&RF150,
         com(kF150, {{5, "68"}, {8, "69"}}),
         {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 68|",
          "-2   Código da Situação Tributária referente a COFINS inválido: 69|"}},
        {&RF200,
         com(kF200, {{1, "06"}, {2, "07"}, {7, "1/13/2012"}, {11, "10"}, {15, "10"}, {20, "5"}}),
         {"-1   Indicador do Tipo da Operação Inválido: 06|",
          "-2   Indicador do tipo de unidade imobiliária Vendida Inválido: 07|",
          "-3   Data da operação de venda da unidade imobiliária Inválida (DDMMAAAA): |",
          "-4   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-5   Código da Situação Tributária referente a COFINS inválido: 10|",
          "-6   Indicador da Natureza Específica do Empreendimento inválido; 5|"}},
        {&RF205,
         com(kF205, {{6, "10"}, {12, "10"}}),
         {"-1  Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-2  Código da Situação Tributária referente a COFINS inválido: 10|"}},
        {&RF210,
         com(kF210, {{5, "10"}, {8, "10"}}),
         {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-2   Código da Situação Tributária referente a COFINS inválido: 10|"}},
        // F550 and F560 answer as F510 does.
        {&RF500,
         com(kF500, {{2, "10"}, {7, "10"}, {12, "99"}, {13, "5999"}}),
         {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-2   Código da Situação Tributária referente ao COFINS inválido: 10|",
          "-3   Codigo do modelo do documento fiscal 4.1.1 inválido: 99|", "-4   Numero de CFOP inválido: 5999|"}},
        {&RF510,
         com(kF510, {{2, "10"}, {12, "5A"}}),
         {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-3   Codigo do modelo do documento fiscal 4.1.1 inválido: 5A|"}},
        {&RF550,
         com(kF500, {{7, "10"}, {13, "5999"}}),
         {"-2   Código da Situação Tributária referente ao COFINS inválido: 10|", "-4   Numero de CFOP inválido: 5999|"}},
        {&RF560,
         com(kF510, {{2, "10"}, {7, "10"}}),
         {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-2   Código da Situação Tributária referente ao COFINS inválido: 10|"}},
        {&RF525,
         com(kF525, {{2, "10"}, {7, "10"}, {8, "10"}}),
         {"-1   Indicador do tipo de receita inválido : 10|",
          "-2   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-3   Código da Situação Tributária referente ao COFINS inválido: 10|"}},
        {&RF600,
         com(kF600, {{1, "06"}, {2, "31/02/2012"}, {6, "2"}, {7, "12345678000194"}, {10, "2"}}),
         {"-1   Indicador de Natureza da Retenção na Fonte inválido: 06|",
          "-2   Data do Recebimento e Retenção Inválida (DDMMAAAA): |",
          "-3   Indicador da Natureza da Receita inválido: 2|", "-4   CNPJ Inválido : 12345678000194|",
          "-5   Indicador da condição da pessoa jurídica declarante inválido : 2|"}},
        {&RF700,
         com(kF700, {{1, "05"}, {2, "2"}, {6, "12345678000194"}}),
         {"-1   Indicador de Origem de Deduções Diversas Inválido : 05|",
          "-2   Indicador da Natureza da Dedução inválido: 2|", "-3   CNPJ inválido: 12345678000194|"}},
        // The credit code's message is numbered -1, as the nature's is.
        {&RF800,
         com(kF800, {{1, "05"}, {2, "32/06/2012"}, {5, "110"}}),
         {"-1   Indicador da Natureza do Evento de Sucessão inválido: 05|",
          "-2   Data do Evento Inválida (DDMMAAAA) : |", "-1   Código do crédito transferido inválido: 110|"}},
    };
    // rejeicao returns the messages the call logged, in the order the record checks its fields.
    for (const auto &c : casos) {
        EXPECT_EQ(rejeicao(*c.registro, c.valores), c.mensagens) << c.registro->codigo;
        EXPECT_EQ(registro_de(c.registro->codigo).Quantidade, 0) << c.registro->codigo;
        EXPECT_EQ(registro_de(c.registro->codigo).Erros, 1) << c.registro->codigo;
    }
    // The process references are kept out of casos and checked here with origin "2". Each one
    // answers with the same single message.
    for (const Registro *r : kProcessos)
        EXPECT_EQ(rejeicao(*r, {"0001234-56.2012", "2"}),
                  std::vector<std::string>{"-1   Indicador da origem do processo inválido: 2|"})
            << r->codigo;
    // No rejected call writes a line, so the output stays empty.
    EXPECT_EQ(tributal(), "");
}

// The composition of the receipts takes the layout's codes, "99" (other receipts)
// among them, and everything the code list took before.
TEST_F(BlocoF, F525_composicao_da_receita) {
    // One-digit codes "9" and "0" are accepted alongside the two-digit ones. "98", "10", "9A" and
    // "X" are rejected.
    const struct {
        const char *valor;
        bool aceito;
    } casos[] = {
        {"99", true}, {"01", true}, {"06", true}, {"9", true},  {"0", true},
        {"98", false}, {"10", false}, {"9A", false}, {"X", false},
    };
    // Each rejection quotes the value unchanged after the label.
    for (const auto &c : casos) {
        if (c.aceito)
            EXPECT_EQ(chama(RF525, com(kF525, {{2, c.valor}})), 0) << c.valor;
        else
            EXPECT_EQ(rejeicao(RF525, com(kF525, {{2, c.valor}})),
                      std::vector<std::string>{std::string("-1   Indicador do tipo de receita inválido : ") + c.valor + "|"})
                << c.valor;
    }
    // Five accepted values give five written F525 lines.
    EXPECT_EQ(registro_de("F525").Quantidade, 5);
    // The "99" case is written as given, right after the value 10000,00.
    EXPECT_TRUE(std::ranges::any_of(linhas(tributal()), [](const std::string &l) { return l.starts_with("|F525|10000,00|99|"); }));
}

// F600 checks the paying source's CNPJ only when one is given; the declarant's
// condition is 0 or 1.
TEST_F(BlocoF, F600_cnpj_quando_informado_e_condicao_do_declarante) {
    // A masked CNPJ is reduced to its digits before the check. The condition accepts "0" and "1";
    // "2" and "9" are rejected with message -5.
    const struct {
        const char *cnpj, *condicao;
        std::vector<std::string> mensagens;
    } casos[] = {
        {"", "0", {}},
        {"12.345.678/0001-95", "1", {}},
        {"12345678000194", "0", {"-4   CNPJ Inválido : 12345678000194|"}},
        {"ABC", "0", {}},  // no digit: the field is empty once normalised
        {"12345678000195", "2", {"-5   Indicador da condição da pessoa jurídica declarante inválido : 2|"}},
        {"12345678000195", "9", {"-5   Indicador da condição da pessoa jurídica declarante inválido : 9|"}},
    };
    for (const auto &c : casos) {
        const Valores v = com(kF600, {{7, c.cnpj}, {10, c.condicao}});
        if (c.mensagens.empty())
            EXPECT_EQ(chama(RF600, v), 0) << c.cnpj << " " << c.condicao;
        else
            EXPECT_EQ(rejeicao(RF600, v), c.mensagens) << c.cnpj << " " << c.condicao;
    }
}

// A process number longer than 20 characters is cut, with its observation, and the
// line is still written by every process reference, under its own code.
TEST_F(BlocoF, processo_longo_cortado_com_observacao_em_cada_referencia) {
    // The eight calls append to the same two files. The expected texts are therefore concatenated
    // in kProcessos order.
    std::string tributal_esperado, erro_esperado;
    for (const Registro *r : kProcessos) {
        // The number has 24 characters. Only the first 20 are kept ("PROCESSO-0001/2012-A"), and
        // the origin "3" is accepted.
        EXPECT_EQ(chama(*r, {"PROCESSO-0001/2012-ABCDE", "3"}), 0) << r->codigo;
        tributal_esperado += crlf({std::string("|") + r->codigo + "|PROCESSO-0001/2012-A|3|"});
        // Each block opens with a blank line and " REGISTRO" plus the code. Trace labels are
        // padded to 45. The observation reports both the permitted and the passed length (20; 24).
        erro_esperado += crlf({
            "",
            std::string(" REGISTRO ") + r->codigo,
            rastro("Identificação do processo ou ato concessório", 45, "PROCESSO-0001/2012-ABCDE", "PROCESSO-0001/2012-A|"),
            rastro("Indicador da origem do processo", 45, "3", "3|"),
            "",
            "\tObservação do Registro:",
            "\t  Identificação do processo ou ato concessório \tQuantidade de caracteres maior que o permitido - "
            "Permitido: 20; Passados: 24",
        });
        // The cut is an observation, not an error, so the line is still written and counted.
        EXPECT_EQ(registro_de(r->codigo).Observacoes, 1) << r->codigo;
    }
    EXPECT_EQ(tributal(), tributal_esperado);
    EXPECT_EQ(erro(), erro_esperado);
}

// The trace of a rejected F150: its first label is stored as it is, the others padded
// to 117; the fixed basis code has no trace line.
TEST_F(BlocoF, rastro_de_F150_rejeitado_byte_a_byte) {
    // CST "10" at field 5 makes the call return -1. No line is written.
    EXPECT_EQ(chama(RF150, com(kF150, {{5, "10"}})), -1);
    // The width to which every trace label after the first is padded.
    const std::size_t w = 117;
    // The first trace line is spelled out because its label is not padded like the others. Twelve
    // trace lines follow the twelve values, and none of them stands for the basis code "18".
    EXPECT_EQ(erro(),
              crlf({
                  "",
                  " REGISTRO F150",
                  "\tValor Total do Estoque de Abertura\t120000,00 -> 120000,00|",
                  rastro("Parcela estoque abertura ref. a bens, produtos e merc. importados, ou adquiridas mercado "
                         "interno sem direito crédito",
                         w, "0", "0|"),
                  rastro("Valor da Base de Cálculo do Crédito sobre o Estoque de Abertura (03 - 04)", w, "120000,00",
                         "120000,00|"),
                  rastro("Valor da Base de Cálculo Mensal do Crédito sobre o Estoque de Abertura (1/12 avos do campo 05)",
                         w, "10000,00", "10000,00|"),
                  rastro("Código da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3.",
                         w, "10", "10|"),
                  rastro("Alíquota do PIS/PASEP (em percentual)", w, "0,6500", "0,6500|"),
                  rastro("Valor Mensal do Crédito Presumido Apurado -  PIS/PASEP  (06 x 08)", w, "65,00", "65,00|"),
                  rastro("Código da Situação Tributária referente a COFINS, conforme a Tabela indicada no item 4.3.4.", w,
                         "50", "50|"),
                  rastro("Alíquota da COFINS (em percentual)", w, "3,0000", "3,0000|"),
                  rastro("Valor Mensal do Crédito Presumido Apurado -  COFINS (06 x 11)", w, "300,00", "300,00|"),
                  rastro("Descrição do estoque", w, "Estoque inicial", "Estoque inicial|"),
                  rastro("Código da conta analítica contábil debitada/creditada", w, "1.1.3", "1.1.3|"),
                  "",
                  "\tErro(s) do Registro:",
                  "\t  -1   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
              }));
    // A single rejected call counts one error for F150.
    EXPECT_EQ(registro_de("F150").Erros, 1);
}

// A description of 300 characters is cut to 255 and the line written; the observation
// shows the label with its double blank, padded to 124.
TEST_F(BlocoF, F100_descricao_longa_cortada) {
    // Field 18 is the description. The 300 characters are cut to 255.
    const std::string longa(300, 'd');
    EXPECT_EQ(chama(RF100, com(kF100, {{18, longa}})), 0);
    const std::vector<std::string> escritas = linhas(tributal());
    ASSERT_EQ(escritas.size(), 1u);
    // The cut description is the last field, after the cost centre CC01.
    EXPECT_TRUE(escritas[0].ends_with("|CC01|" + std::string(255, 'd') + "|")) << escritas[0];
    const std::string rotulo = "Descrição  do Documento/Operação";
    // The padding is 124 minus the label's size. The label keeps its double blank, so that blank
    // counts toward the width.
    const std::string observacao = "\t  " + rotulo + std::string(124 - rotulo.size(), ' ') +
                                   "\tQuantidade de caracteres maior que o permitido - Permitido: 255; Passados: 300";
    // The observation is the last thing logged, after the trace.
    EXPECT_TRUE(erro().ends_with(crlf({"", "\tObservação do Registro:", observacao}))) << erro();
    // The trace line shows the full 300-character input and the 255-character output.
    EXPECT_NE(erro().find(rastro(rotulo, 124, longa, std::string(255, 'd') + "|")), std::string::npos);
    // The cut counts as one observation, not an error.
    EXPECT_EQ(registro_de("F100").Observacoes, 1);
}

}  // namespace
}  // namespace escrivex::teste
