// Block C, documents and items (C010 to C199): what each record accepts and rejects,
// the flags its lines raise, the lines themselves and the diagnostics of erro.txt.
#include <string>
#include <utility>
#include <vector>

#include "apoio/apoio.hpp"
#include "apoio/leiaute.hpp"
#include "engine/registro.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

using namespace catalogo;

// Values that every check of their record accepts, with the minimal tables.
const Valores kC010 = {"12345678000195", "2"};
// Valid C100 with 28 fields, counted from 1 as com() counts them. Field 5 is the situation "00",
// field 12 is payment and field 16 is freight. Fields 9 and 10 are dates typed DD/MM/YYYY and
// written as DDMMYYYY, so "01/07/2012" becomes "01072012". The full scenario overrides field 3 and
// field 7.
const Valores kC100 = {"0",       "1",   "FORN01", "55",      "00",       "001",    "123",
                       "35120712345678000195550010000001231000001234",  "01/07/2012", "02/07/2012",
                       "1000,00", "0",   "0",      "0",       "1000,00",  "1",      "0",
                       "0",       "0",   "1000,00", "180,00", "0",        "0",      "0",
                       "16,50",   "76,00", "0",    "0"};
// The output shows C110 writes these two texts unchanged: "|C110|INF01|Entrega futura|".
const Valores kC110 = {"INF01", "Entrega futura"};
// Field 2 is the process origin: "1" is accepted here and "2" is rejected with message -1.
const Valores kC111 = {"0001234-56.2012", "1"};
// Field 1 "0" is accepted and "2" is rejected. The empty last field still appears as a trailing
// empty field on the line.
const Valores kC120 = {"0", "DI12345678", "16,50", "76,00", ""};
// Valid C170 with 36 fields. Field 10 is the CFOP "5102", which raises no other record; with
// "3102" it raises C120. The rejection case changes field 8, field 18, field 24 (PIS CST "01") and
// field 30 (COFINS CST "01").
const Valores kC170 = {"1",     "ITEM01",  "",      "10",  "UN", "1000,00", "0",      "0",      "000",
                       "5102",  "VENDA",   "1000,00", "18,00", "180,00", "0",   "0",      "0",      "0",
                       "50",    "",        "0",     "0",   "0",  "01",      "1000,00", "1,6500", "",
                       "",      "16,50",   "01",    "1000,00", "7,6000", "",   "",        "76,00",  "3.1.01"};
// All 17 fields of C175 are written without any check, so these values only fix the expected line.
const Valores kC175 = {"5102", "1000,00", "0", "01", "1000,00", "1,6500", "", "", "16,50",
                       "01",   "1000,00", "7,6000", "", "", "76,00", "", ""};
// Fields 2 and 3 are dates and field 5 is an eight-digit NCM, so seven digits are rejected. In the
// scenario, field 7 is typed "5.000,00" and written as "5000,00".
const Valores kC180 = {"55", "01/07/2012", "31/07/2012", "ITEM01", "22030000", "", "5000,00"};
// Field 1 is the PIS CST and field 2 the CFOP. The scenario repeats this record with CFOP "5999"
// to produce the single rejection.
const Valores kC181 = {"01", "5102", "5000,00", "0", "5000,00", "1,6500", "", "", "82,50", ""};
const Valores kC185 = {"01", "5102", "5000,00", "0", "5000,00", "7,6000", "", "", "380,00", ""};
// The scenario passes a 24-character identification instead; it is cut to 20 and logged as an
// observation.
const Valores kC188 = {"0001234-56.2012", "1"};
// Only six values, but the written line begins with a "55" that is not among them:
// "|C190|55|01072012|...". Fields 1 and 2 are the dates and field 4 the NCM.
const Valores kC190 = {"01/07/2012", "31/07/2012", "ITEM02", "84713012", "", "2000,00"};
// Field 2 is the CST "50" and field 3 the CFOP "1102". With CFOP "3102" this record raises C199.
const Valores kC191 = {"12345678000195", "50", "1102", "2000,00", "0", "2000,00", "1,6500", "", "", "33,00", ""};
const Valores kC195 = {"12345678000195", "50", "1102", "2000,00", "0", "2000,00", "7,6000", "", "", "152,00", ""};
// Origin "9" is accepted here, alongside the "1" of C111 and C188.
const Valores kC198 = {"0001234-56.2012", "9"};
const Valores kC199 = {"0", "1234567890", "33,00", "152,00", ""};

// Pairs a catalog record with values it accepts. Both pointers refer to static objects of this
// file and own nothing.
struct Amostra {
    const Registro *registro;
    const Valores *valores;
};

// The order matters: later tests compare written lines against this array position by position.
const Amostra kAmostras[] = {
    {&RC010, &kC010}, {&RC100, &kC100}, {&RC110, &kC110}, {&RC111, &kC111}, {&RC120, &kC120}, {&RC170, &kC170},
    {&RC175, &kC175}, {&RC180, &kC180}, {&RC181, &kC181}, {&RC185, &kC185}, {&RC188, &kC188}, {&RC190, &kC190},
    {&RC191, &kC191}, {&RC195, &kC195}, {&RC198, &kC198}, {&RC199, &kC199},
};

class BlocoC : public ComGeracao {
protected:
    // Reads the Obrigatorio flag of the catalog entry for a code. The flag reflects the calls made
    // so far in the current test.
    static bool obrigatorio(std::string_view codigo) { return registro_de(codigo).Obrigatorio; }
};

// Each accepted call writes exactly one line, so the line count must equal the sample count.
// Because nothing is rejected or truncated, erro.txt must not exist; on failure its text is
// printed.
TEST_F(BlocoC, cada_registro_escreve_valores_validos_sem_diagnostico) {
    for (const Amostra &a : kAmostras) EXPECT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;
    EXPECT_EQ(linhas(tributal()).size(), std::size(kAmostras));
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
}

TEST_F(BlocoC, cada_linha_tem_os_campos_do_leiaute) {
    // ASSERT stops at the first rejection, since a missing line would make the layout comparison
    // meaningless.
    for (const Amostra &a : kAmostras) ASSERT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;
    EXPECT_EQ(fora_do_leiaute(tributal()), std::vector<std::string>{});
}

TEST_F(BlocoC, rotulos_guardados_na_largura_do_registro_salvo_os_mais_longos) {
    // Labels are expected at their record's common width except these two: C170 field 6 is stored
    // at 115 characters and C180 field 1 at 84.
    const LargurasProprias mais_longos = {{{"C170", 6}, 115}, {{"C180", 1}, 84}};
    EXPECT_EQ(rotulos_fora_da_largura(kAmostras, mais_longos), std::vector<std::string>{});
}

// C100 checks payment and freight only for a regular document: field 5 exactly "00|".
TEST_F(BlocoC, C100_pagamento_e_frete_so_para_documento_regular) {
    // One row per combination of situation, payment and freight, with the exact messages expected.
    // An empty list means the call must be accepted.
    const struct {
        const char *situacao, *pagamento, *frete;
        std::vector<std::string> mensagens;
    } casos[] = {
        {"00", "7", "1", {"-5   Indicador do tipo de pagamento inválido: 7|"}},
        {"00", "0", "7", {"-6   Indicador do tipo de frete inválido : 7|"}},
        {"00", "7", "7",
         {"-5   Indicador do tipo de pagamento inválido: 7|", "-6   Indicador do tipo de frete inválido : 7|"}},
        {"02", "7", "7", {}},
        {"01", "7", "7", {}},
        {"0", "7", "7", {}},  // "0|" is not "00|", and is a valid situation
    };
    for (const auto &c : casos) {
        // Fields 5, 12 and 16 of the valid C100 are replaced by position. All other fields stay
        // valid, so every message comes from these three.
        const Valores v = com(kC100, {{5, c.situacao}, {12, c.pagamento}, {16, c.frete}});
        if (c.mensagens.empty())
            EXPECT_EQ(chama(RC100, v), 0) << c.situacao;
        else
            EXPECT_EQ(rejeicao(RC100, v), c.mensagens) << c.situacao;
    }
}

// Each row alters only the fields named in com(). The expected messages are compared byte for
// byte, typos and spacing included, so any change to a catalog message text breaks this test.
TEST_F(BlocoC, rejeita_com_a_mensagem_do_campo) {
    const struct {
        const Registro *registro;
        Valores valores;
        std::vector<std::string> mensagens;
    } casos[] = {
        {&RC010, com(kC010, {{1, "12345678000194"}}), {"-2   CNPJ inválido: 12345678000194|"}},
        {&RC100, com(kC100, {{1, "2"}}), {"-3   Indicador do tipo de operação inválido: 2|"}},
        {&RC100, com(kC100, {{2, "2"}}), {"-4   Indicador do emitente do documento fiscal inválido: 2|"}},
        {&RC100, com(kC100, {{4, "99"}}), {"-7   Codigo do modelo do documento fiscal 4.1.1 inválido: 99|"}},
        {&RC100, com(kC100, {{5, "09"}}), {"-8   Código da situação do documento fiscal 4.1.2 inválido: 09|"}},
        {&RC111, com(kC111, {{2, "2"}}), {"-1   Indicador da origem do processo inválido: 2|"}},
        {&RC120, com(kC120, {{1, "2"}}), {"-1   Documento de importação Inválida: 2|"}},
        // All checks run, in the record's order, not the fields'.
        {&RC170,
         com(kC170, {{8, "2"}, {10, "9999"}, {18, "2"}, {24, "10"}, {30, "10"}}),
         {"-1   Numero de CFOP inválido: 9999|", "-2   Movimentação física do ITEM/PRODUTO inválido:  2|",
          "-3   Indicador de período de apuração do IPI inválido: 2|",
          "-5   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-6   Código da Situação Tributária referente ao COFINS inválido: 10|"}},
        // An unreadable date is written empty, and the date check rejects the empty field.
        {&RC180,
         com(kC180, {{2, "31/02/2012"}, {3, ""}}),
         {"-1   Data de Emissão Inicial dos Documentos Inválida (AAAAMMDD) : |",
          "-2   Data de Emissão Final dos Documentos Inválida (AAAAMMDD) : |"}},
        {&RC180, com(kC180, {{5, "1234567"}}), {"-3   Código da Nomenclatura Comum do Mercosul inválido: 1234567|"}},
        {&RC181,
         com(kC181, {{1, "10"}, {2, "5999"}}),
         {"-1   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-2   Código fiscal de operação e prestação  inválido 5999|"}},
        {&RC185,
         com(kC185, {{1, "10"}, {2, "5999"}}),
         {"-1   Código da Situação Tributária referente ao COFINS inválido: 10|",
          "-2   Código fiscal de operação e prestação  inválido 5999|"}},
        {&RC188, com(kC188, {{2, "2"}}), {"-1   Indicador da origem do processo: 2|"}},
        {&RC190,
         com(kC190, {{1, ""}, {2, "31/02/2012"}, {4, "99999999"}}),
         {"-1   Data Inicial de Referencia da Consolidação Inválida (AAAAMMDD) : |",
          "-2   Data Final de Referencia da Consolidação Inválida (AAAAMMDD) : |",
          "-3   Código da Nomenclatura Comum do Mercosul inválido: 99999999|"}},
        {&RC191,
         com(kC191, {{2, "10"}, {3, "5999"}}),
         {"-1   Código da Situação Tributária referente ao PIS inválido: 10|",
          "-2   Código fiscal de operação e prestação  inválido 5999|"}},
        {&RC195,
         com(kC195, {{2, "10"}, {3, "5999"}}),
         {"-1   Código da Situação Tributária referente ao COFINS inválido: 10|",
          "-2   Código fiscal de operação e prestação  inválido 5999|"}},
        {&RC198, com(kC198, {{2, "2"}}), {"-1   Indicador da origem do processo inválido: 2|"}},
        {&RC199, com(kC199, {{1, "2"}}), {"-1   Documento de importação Inválida: 2|"}},
    };
    // A rejected call must leave the entry's Quantidade at 0, so rejections are not counted as
    // written lines.
    for (const auto &c : casos) {
        EXPECT_EQ(rejeicao(*c.registro, c.valores), c.mensagens) << c.registro->codigo;
        EXPECT_EQ(registro_de(c.registro->codigo).Quantidade, 0) << c.registro->codigo;
    }
    // No rejected call writes to the tax file, so after every row it is still empty.
    EXPECT_EQ(tributal(), "");
}

TEST_F(BlocoC, C110_e_C175_escrevem_quaisquer_valores) {
    // C110 has no checks: empty input is written as empty fields.
    EXPECT_EQ(chama(RC110, {"", ""}), 0);
    // The second value loses its "|" and "!" and is written as "abc". Dropping these characters
    // keeps the line's field count intact.
    EXPECT_EQ(chama(RC110, {"INFORMACAO-LONGA", "a|b!c"}), 0);  // cut to 6, with its observation
    EXPECT_EQ(chama(RC175, Valores(17, "")), 0);
    // The last two C175 fields are text, so "XYZ" survives there, as the expected line shows.
    EXPECT_EQ(chama(RC175, Valores(17, "XYZ")), 0);  // letters leave numeric fields empty
    // crlf builds the expected file text from these lines: one per call, in call order.
    EXPECT_EQ(tributal(), crlf({"|C110|||", "|C110|INFORM|abc|", "|C175||||||||||||||||||",
                                "|C175||||||||||||||||XYZ|XYZ|"}));
}

using EfeitosBlocoC = ComEfeitos;

// confere_efeitos makes the call described by the case and checks that only the listed codes
// became mandatory. For a case flagged true, the call must also be rejected.
TEST_P(EfeitosBlocoC, levanta_so_os_obrigatorios_do_registro) { confere_efeitos(); }

// Rejection suppresses every flag. C195 with CFOP "3102" would raise C199, but with CST "10" it is
// rejected and raises nothing. The C170 cases show the CFOP alone decides whether C120 is raised.
// nome_do_caso names each instance.
INSTANTIATE_TEST_SUITE_P(
    BlocoC, EfeitosBlocoC,
    ::testing::Values(CasoEfeito{"C100", &RC100, kC100, {"C170"}},
                      CasoEfeito{"C100_rejeitado", &RC100, com(kC100, {{1, "2"}}), {}, true},
                      CasoEfeito{"C170_importacao", &RC170, com(kC170, {{10, "3102"}}), {"C120"}},
                      CasoEfeito{"C170_venda", &RC170, kC170, {}},
                      CasoEfeito{"C180", &RC180, kC180, {"C181", "C185"}},
                      CasoEfeito{"C190", &RC190, kC190, {"C191", "C195"}},
                      CasoEfeito{"C191_importacao", &RC191, com(kC191, {{3, "3102"}}), {"C199"}},
                      CasoEfeito{"C191_compra", &RC191, kC191, {}},
                      CasoEfeito{"C195_importacao", &RC195, com(kC195, {{3, "3102"}}), {"C199"}},
                      CasoEfeito{"C195_rejeitado", &RC195, com(kC195, {{2, "10"}, {3, "3102"}}), {}, true},
                      CasoEfeito{"C010", &RC010, kC010, {}}),
    nome_do_caso);

// A month of one establishment: two documents with their items, the consolidation of
// sales with one rejected detail and one overflow, and the consolidation of purchases.
TEST_F(BlocoC, cenario_completo_byte_a_byte) {
    // Sixteen calls in order. The CNPJ is typed with punctuation and written as digits only. The
    // second C100 changes fields 3 and 7. The second C181 uses CFOP "5999" and is the only call
    // rejected. The C188 identification is 24 characters long.
    const std::vector<std::pair<const Registro *, Valores>> chamadas = {
        {&RC010, {"12.345.678/0001-95", "2"}},
        {&RC100, kC100},
        {&RC110, kC110},
        {&RC170, kC170},
        {&RC175, kC175},
        {&RC100, com(kC100, {{3, "EXT01"}, {7, "124"}})},
        {&RC120, kC120},
        {&RC170, com(kC170, {{2, "ITEM03"}, {10, "3102"}})},
        {&RC180, com(kC180, {{7, "5.000,00"}})},
        {&RC181, kC181},
        {&RC181, com(kC181, {{2, "5999"}})},
        {&RC185, kC185},
        {&RC188, {"PROCESSO-0001/2012-ABCDE", "1"}},
        {&RC190, com(kC190, {{6, "2.000,00"}})},
        {&RC191, kC191},
        {&RC195, kC195},
    };
    // Collects each call's return value, so a single vector comparison shows which position was
    // rejected.
    std::vector<int32_t> resultados;
    for (const auto &[r, v] : chamadas) resultados.push_back(chama(*r, v));
    // 0 means accepted and -1 means rejected. Only the 11th call, the C181 with CFOP 5999, returns
    // -1.
    EXPECT_EQ(resultados, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0}));

    // Fifteen lines from sixteen calls: the rejected C181 writes nothing, while the truncated C188
    // still writes its first 20 characters.
    EXPECT_EQ(tributal(),
              crlf({
                  "|C010|12345678000195|2|",
                  "|C100|0|1|FORN01|55|00|001|123|35120712345678000195550010000001231000001234|01072012|02072012|"
                  "1000,00|0|0|0|1000,00|1|0|0|0|1000,00|180,00|0|0|0|16,50|76,00|0|0|",
                  "|C110|INF01|Entrega futura|",
                  "|C170|1|ITEM01||10|UN|1000,00|0|0|000|5102|VENDA|1000,00|18,00|180,00|0|0|0|0|50||0|0|0|01|"
                  "1000,00|1,6500|||16,50|01|1000,00|7,6000|||76,00|3.1.01|",
                  "|C175|5102|1000,00|0|01|1000,00|1,6500|||16,50|01|1000,00|7,6000|||76,00|||",
                  "|C100|0|1|EXT01|55|00|001|124|35120712345678000195550010000001231000001234|01072012|02072012|"
                  "1000,00|0|0|0|1000,00|1|0|0|0|1000,00|180,00|0|0|0|16,50|76,00|0|0|",
                  "|C120|0|DI12345678|16,50|76,00||",
                  "|C170|1|ITEM03||10|UN|1000,00|0|0|000|3102|VENDA|1000,00|18,00|180,00|0|0|0|0|50||0|0|0|01|"
                  "1000,00|1,6500|||16,50|01|1000,00|7,6000|||76,00|3.1.01|",
                  "|C180|55|01072012|31072012|ITEM01|22030000||5000,00|",
                  "|C181|01|5102|5000,00|0|5000,00|1,6500|||82,50||",
                  "|C185|01|5102|5000,00|0|5000,00|7,6000|||380,00||",
                  "|C188|PROCESSO-0001/2012-A|1|",
                  "|C190|55|01072012|31072012|ITEM02|84713012||2000,00|",
                  "|C191|12345678000195|50|1102|2000,00|0|2000,00|1,6500|||33,00||",
                  "|C195|12345678000195|50|1102|2000,00|0|2000,00|7,6000|||152,00||",
              }));

    // erro.txt gets one block per record that was rejected or truncated. Each block has a blank
    // line, a " REGISTRO" header, one line per field with the label padded to the record's width,
    // "input -> written", and then either the error list or the observation list. Accepted C188
    // appears only because of its truncation.
    EXPECT_EQ(erro(),
              crlf({
                  "",
                  " REGISTRO C181",
                  "\tCódigo da Situação Tributária referente ao PIS/PASEP, conforme a Tabela indicada no item 4.3.3. \t01 -> 01|",
                  "\tCódigo fiscal de operação e prestação                                                           \t5999 -> 5999|",
                  "\tValor do item                                                                                   \t5000,00 -> 5000,00|",
                  "\tValor do desconto comercial / Exclusão                                                          \t0 -> 0|",
                  "\tValor da base de cálculo do PIS/PASEP                                                           \t5000,00 -> 5000,00|",
                  "\tAlíquota do PIS/PASEP (em percentual)                                                           \t1,6500 -> 1,6500|",
                  "\tQuantidade - Base de cálculo PIS/PASEP                                                          \t -> |",
                  "\tAlíquota do PIS/PASEP (em reais)                                                                \t -> |",
                  "\tValor do PIS/PASEP                                                                              \t82,50 -> 82,50|",
                  "\tCódigo da conta analítica contábil debitada/creditada                                           \t -> |",
                  "",
                  "\tErro(s) do Registro:",
                  "\t  -2   Código fiscal de operação e prestação  inválido 5999|",
                  "",
                  " REGISTRO C188",
                  "\tIdentificação do processo ou ato concessório  \tPROCESSO-0001/2012-ABCDE -> PROCESSO-0001/2012-A|",
                  "\tIndicador da origem do processo:              \t1 -> 1|",
                  "",
                  "\tObservação do Registro:",
                  "\t  Identificação do processo ou ato concessório  \tQuantidade de caracteres maior que o permitido - Permitido: 20; Passados: 24",
              }));

    // C181 was called twice. The accepted call counts 1 line and the rejected one adds 1 error.
    const EntradaRegistro &c181 = registro_de("C181");
    EXPECT_EQ(std::make_pair(c181.Quantidade, c181.Erros), std::make_pair(1, 1));
    EXPECT_EQ(registro_de("C188").Observacoes, 1);
    // The mandatory flags follow the scenario's calls: C100 raised C170, the C170 with CFOP 3102
    // raised C120, C180 raised C181 and C185, and C190 raised C191 and C195.
    for (std::string_view codigo : {"C120", "C170", "C181", "C185", "C191", "C195"}) EXPECT_TRUE(obrigatorio(codigo)) << codigo;
    // C199 stays optional because neither C191 nor C195 used CFOP 3102 in the scenario.
    EXPECT_FALSE(obrigatorio("C199"));
}

}  // namespace
}  // namespace escrivex::teste
