// Block A, services (A010 to A170): what each record accepts and rejects, the cancelled
// document, the flag of the items, the lines themselves and the diagnostics of erro.txt.
#include <filesystem>
#include <string>
#include <vector>

#include "apoio/apoio.hpp"
#include "apoio/leiaute.hpp"
#include "engine/registro.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

using namespace catalogo;

// Values that every check of their record accepts.
const Valores kA010 = {"12345678000195"};
const Valores kA100 = {"0",       "1",      "PART01", "00",    "A",       "",      "123",
                       "NFSE-0001", "01/07/2012", "02/07/2012", "1000,00", "0", "0", "1000,00",
                       "16,50",   "1000,00", "76,00",  "0",     "0",       "50,00"};
const Valores kA110 = {"INF01", "Serviço prestado no local"};
const Valores kA111 = {"0001234-56.2012", "1"};
const Valores kA120 = {"2000,00", "2000,00", "33,00", "10072012", "2000,00", "152,00", "10072012", "1"};
const Valores kA170 = {"1",     "SERV01",  "Consultoria", "1000,00", "0",      "01",    "0",     "50",    "1000,00",
                       "1,6500", "16,50",  "50",          "1000,00", "7,6000", "76,00", "3.1.01", "CC01"};

struct Amostra {
    const Registro *registro;
    const Valores *valores;
};

const Amostra kAmostras[] = {
    {&RA010, &kA010}, {&RA100, &kA100}, {&RA110, &kA110}, {&RA111, &kA111}, {&RA120, &kA120}, {&RA170, &kA170},
};

using BlocoA = ComGeracao;

TEST_F(BlocoA, cada_registro_escreve_valores_validos_com_os_campos_do_leiaute) {
    for (const Amostra &a : kAmostras) ASSERT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
    EXPECT_EQ(tributal(),
              crlf({"|A010|12345678000195|",
                    "|A100|0|1|PART01|00|A||123|NFSE-0001|01072012|02072012|1000,00|0|0|1000,00|16,50|1000,00|76,00|"
                    "0|0|50,00|",
                    "|A110|INF01|Serviço prestado no local|", "|A111|0001234-56.2012|1|",
                    "|A120|2000,00|2000,00|33,00|10072012|2000,00|152,00|10072012|1|",
                    "|A170|1|SERV01|Consultoria|1000,00|0|01|0|50|1000,00|1,6500|16,50|50|1000,00|7,6000|76,00|"
                    "3.1.01|CC01|"}));
    EXPECT_EQ(fora_do_leiaute(tributal()), std::vector<std::string>{});
}

TEST_F(BlocoA, rotulos_guardados_na_largura_do_registro) {
    EXPECT_EQ(rotulos_fora_da_largura(kAmostras), std::vector<std::string>{});
}

TEST_F(BlocoA, rejeita_com_as_mensagens_do_registro_na_ordem_das_verificacoes) {
    const struct {
        const Registro *registro;
        Valores valores;
        std::vector<std::string> mensagens;
    } casos[] = {
        {&RA010, com(kA010, {{1, "12345678000194"}}), {"-1   CNPJ inválido: 12345678000194|"}},
        // The numbers are the record's own; they do not follow the order of the checks.
        {&RA100,
         com(kA100, {{1, "2"}, {2, "2"}, {4, "09"}, {9, "31/02/2012"}, {10, ""}, {12, "7"}}),
         {"-3   Indicador do tipo de operação inválido: 2|",
          "-4   Indicador do emitente do documento fiscal inválido: 2|",
          "-6   Código da situação do documento fiscal 4.1.2 inválido: 09|",
          "-1   Data Final Inválida (AAAAMMDD) : |",
          "-5   Indicador do tipo de pagamento inválido: 7|"}},
        {&RA111, com(kA111, {{2, "2"}}), {"-2   Indicador da origem do processo inválido: 2|"}},
        {&RA120,
         com(kA120, {{4, "31/02/2012"}, {7, "1/7/2012"}, {8, "2"}}),
         {"-2   Data de pagamento do PIS/PASEP - Importação Inválida (AAAAMMDD) : 31022012|",
          "-3   Data de pagamento do COFINS - Importação Inválida (AAAAMMDD) : 172012|",
          "-4   Local da execução do serviço inválido: 2|"}},
        {&RA170,
         com(kA170, {{8, "10"}, {12, "48"}}),
         {"-4   Código da Situação Tributária referente ao PIS/PASEP inválido: 10|",
          "-5   Código da Situação Tributária referente ao COFINS inválido: 48|"}},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(rejeicao(*c.registro, c.valores), c.mensagens) << c.registro->codigo;
        EXPECT_EQ(entrada_de(c.registro->tipo).Quantidade, 0) << c.registro->codigo;
        EXPECT_EQ(entrada_de(c.registro->tipo).Erros, 1) << c.registro->codigo;
    }
    EXPECT_FALSE(existe(saida / "Tributal.txt"));
    EXPECT_FALSE(entrada_de(Reg::RA170).Obrigatorio);
}

// Only situation "02|" exactly is a cancelled document: its dates and payment are not
// checked and it calls for no items. Any other valid situation is checked and, once
// written, calls for A170.
TEST_F(BlocoA, A100_documento_cancelado) {
    const struct {
        const char *situacao;
        std::vector<std::string> mensagens;  // none: written
        bool itens;                          // A170 mandatory after the call
    } casos[] = {
        {"02", {}, false},
        {"00",
         {"-1   Data Final Inválida (AAAAMMDD) : |",
          "-5   Indicador do tipo de pagamento inválido: |"},
         false},
        {"2", {"-1   Data Final Inválida (AAAAMMDD) : |",
                    "-5   Indicador do tipo de pagamento inválido: |"}, false},
    };
    for (const auto &c : casos) {
        const Valores v = com(kA100, {{4, c.situacao}, {9, ""}, {10, ""}, {12, ""}});
        if (c.mensagens.empty())
            EXPECT_EQ(chama(RA100, v), 0) << c.situacao;
        else
            EXPECT_EQ(rejeicao(RA100, v), c.mensagens) << c.situacao;
        EXPECT_EQ(entrada_de(Reg::RA170).Obrigatorio, c.itens) << c.situacao;
    }
    EXPECT_EQ(tributal(), crlf({"|A100|0|1|PART01|02|A||123|NFSE-0001|||1000,00||0|1000,00|16,50|1000,00|76,00|0|0|50,00|"}));

    // A cancelled document with bad dates and payment is written as it is.
    EXPECT_EQ(chama(RA100, com(kA100, {{4, "02"}, {9, "31/02/2012"}, {12, "7"}})), 0);
    EXPECT_FALSE(entrada_de(Reg::RA170).Obrigatorio);
    // A written document of any other situation calls for its items.
    EXPECT_EQ(chama(RA100, com(kA100, {{4, "2"}})), 0);
    EXPECT_TRUE(entrada_de(Reg::RA170).Obrigatorio);
}

// Every situation that the record accepts, in the one or two digits a numeric field can
// hold: once written, each but "02" calls for the items.
TEST_F(BlocoA, A100_toda_situacao_aceita_salvo_cancelado_exige_itens) {
    int escritas = 0;
    for (int n = 0; n < 110; ++n) {
        const std::string situacao = n < 10 ? std::to_string(n) : (n < 20 ? "0" : "") + std::to_string(n - 10);
        entrada_de(Reg::RA170).Obrigatorio = false;
        if (chama(RA100, com(kA100, {{4, situacao}})) != 0) {
            EXPECT_FALSE(entrada_de(Reg::RA170).Obrigatorio) << situacao;
            continue;
        }
        ++escritas;
        EXPECT_EQ(entrada_de(Reg::RA170).Obrigatorio, situacao != "02") << situacao;
    }
    EXPECT_EQ(escritas, 18);  // 0 to 8, 00 to 08
}

// A line that does not reach the file was not written: it calls for nothing.
TEST_F(BlocoA, A100_nao_gravado_nao_exige_itens) {
    std::filesystem::create_directory(saida / "Tributal.txt");
    EXPECT_EQ(chama(RA100, kA100), -1);
    EXPECT_EQ(Caixas::textos().size(), 1u);
    EXPECT_FALSE(entrada_de(Reg::RA170).Obrigatorio);
    EXPECT_EQ(entrada_de(Reg::RA100).Quantidade, 0);
}

TEST_F(BlocoA, A100_regular_exige_itens_e_o_fechamento_os_cobra) {
    ASSERT_EQ(chama(RA100, kA100), 0);
    EXPECT_TRUE(entrada_de(Reg::RA170).Obrigatorio);
    EXPECT_EQ(chama(R9999, {}), 0);
    EXPECT_NE(erro().find(" RegistroA170 obrigatório : O arquivo deve conter pelo menos 1 registro deste tipo"),
              std::string::npos)
        << erro();
}

// A document may refer to any number of processes.
TEST_F(BlocoA, A111_mais_de_uma_linha) {
    EXPECT_EQ(chama(RA111, kA111), 0);
    EXPECT_EQ(chama(RA111, com(kA111, {{1, "0009876-54.2012"}, {2, "3"}})), 0);
    EXPECT_EQ(rejeicao(RA111, com(kA111, {{2, ""}})),
              std::vector<std::string>{"-2   Indicador da origem do processo inválido: |"});
    EXPECT_EQ(chama(RA111, com(kA111, {{2, "9"}})), 0);
    EXPECT_EQ(entrada_de(Reg::RA111).Quantidade, 3);
    EXPECT_EQ(entrada_de(Reg::RA111).Erros, 1);
}

// The payment dates are eight digits typed by the host, checked only when given.
TEST_F(BlocoA, A120_datas_de_pagamento_so_conferidas_quando_informadas) {
    EXPECT_EQ(chama(RA120, com(kA120, {{4, ""}, {7, ""}})), 0);
    EXPECT_EQ(chama(RA120, com(kA120, {{4, "  "}, {7, "-"}})), 0);      // nothing numeric is left
    EXPECT_EQ(chama(RA120, com(kA120, {{4, "29/02/2012"}, {7, "31.12.2012"}})), 0);
    EXPECT_EQ(rejeicao(RA120, com(kA120, {{4, "29022013"}, {7, ","}})),
              (std::vector<std::string>{
                  "-2   Data de pagamento do PIS/PASEP - Importação Inválida (AAAAMMDD) : 29022013|",
                  "-3   Data de pagamento do COFINS - Importação Inválida (AAAAMMDD) : ,|"}));
    EXPECT_EQ(linhas(tributal()),
              (std::vector<std::string>{"|A120|2000,00|2000,00|33,00||2000,00|152,00||1|",
                                        "|A120|2000,00|2000,00|33,00||2000,00|152,00||1|",
                                        "|A120|2000,00|2000,00|33,00|29022012|2000,00|152,00|31122012|1|"}));
}

// The credit base and origin are optional: empty, they are not rejected.
TEST_F(BlocoA, A170_base_e_origem_do_credito_vazias) {
    EXPECT_EQ(chama(RA170, com(kA170, {{6, ""}, {7, ""}})), 0);
    EXPECT_EQ(tributal(), crlf({"|A170|1|SERV01|Consultoria|1000,00|0|||50|1000,00|1,6500|16,50|50|1000,00|7,6000|"
                                "76,00|3.1.01|CC01|"}));
}

TEST_F(BlocoA, A110_escreve_quaisquer_valores_cortados) {
    EXPECT_EQ(chama(RA110, {"", ""}), 0);
    EXPECT_EQ(chama(RA110, {" INFORMACAO", "a|b!c"}), 0);
    EXPECT_EQ(tributal(), crlf({"|A110|||", "|A110|INFORM|abc|"}));
    EXPECT_EQ(entrada_de(Reg::RA110).Observacoes, 1);
}

// The whole diagnostic of one rejected document, byte for byte: header, every field
// traced under its label padded to 81, the observation of an unreadable date, messages.
TEST_F(BlocoA, A100_rejeitado_byte_a_byte) {
    ASSERT_EQ(chama(RA100, com(kA100, {{1, "5"}, {9, "32/07/2012"}, {11, "1.000,00"}})), -1);
    constexpr std::size_t L = 81;
    EXPECT_EQ(erro(),
              crlf({"", " REGISTRO A100",
                    rastro("Indicador do tipo de operação:", L, "5", "5|"),
                    rastro("Indicador do emitente do documento fiscal:", L, "1", "1|"),
                    rastro("Código do participante (campo 02 do Registro 0150):", L, "PART01", "PART01|"),
                    rastro("Código da situação do documento fiscal, conforme a Tabela 4.1.2", L, "00", "00|"),
                    rastro("Série do documento fiscal", L, "A", "A|"),
                    rastro("Subsérie do documento fiscal", L, "", "|"),
                    rastro("Número do documento fiscal", L, "123", "123|"),
                    rastro("Chave/Código de Verificação da nota fiscal de serviço eletrônica", L, "NFSE-0001",
                           "NFSE-0001|"),
                    rastro("Data da emissão do documento fiscal", L, "", "|"),
                    rastro("Data de Execução / Conclusão do Serviço", L, "02072012", "02072012|"),
                    rastro("Valor total do documento fiscal", L, "1.000,00", "1000,00|"),
                    rastro("Indicador do tipo de pagamento:", L, "0", "0|"),
                    rastro("Valor total do desconto.", L, "0", "0|"),
                    rastro("Valor da base de cálculo do PIS/PASEP", L, "1000,00", "1000,00|"),
                    rastro("Valor total do PIS", L, "16,50", "16,50|"),
                    rastro("Valor da base de cálculo da COFINS", L, "1000,00", "1000,00|"),
                    rastro("Valor total da COFINS", L, "76,00", "76,00|"),
                    rastro("Valor total do PIS retido na fonte", L, "0", "0|"),
                    rastro("Valor total da COFINS retido na fonte.", L, "0", "0|"),
                    rastro("Valor do ISS", L, "50,00", "50,00|"),
                    "", "\tErro(s) do Registro:",
                    "\t  -3   Indicador do tipo de operação inválido: 5|",
                    "\t  -1   Data Final Inválida (AAAAMMDD) : |",
                    "", "\tObservação do Registro:",
                    "\t  Data da emissão do documento fiscal                                              \tData em "
                    "formato não reconhecido, gravada vazia - Esperado: DD/MM/AAAA; Passado: 32/07/2012"}));
    EXPECT_EQ(entrada_de(Reg::RA100).Observacoes, 1);
    EXPECT_EQ(entrada_de(Reg::RA100).Erros, 1);
}

}  // namespace
}  // namespace escrivex::teste
