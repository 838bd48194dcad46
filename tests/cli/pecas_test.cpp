// The pieces of the tool: reading lines, converting texts, reading erro.txt back, and
// mapping the fields of a line to the parameters of its record function.
#include <gtest/gtest.h>

#include "biblioteca.hpp"
#include "codificacao.hpp"
#include "rascunho.hpp"
#include "relatorio.hpp"

namespace escrivex::cli {
namespace {

struct CasoLinha {
    const char *texto;
    const char *codigo;     // expected code ("" for none)
    int campos;             // expected fields when the line is in form
    const char *problema;   // a piece of the expected problem; "" when none
};

TEST(AnalisaLinha, FormasAceitasERecusadas) {
    const CasoLinha casos[] = {
        {"|C100|0|1|", "C100", 2, ""},
        {"|C100|", "C100", 0, ""},
        {"|C100||", "C100", 1, ""},
        {"|0110|1|1|1||", "0110", 4, ""},
        {"C100|0|", "", 0, "não começa com"},
        {"|c100|0|", "", 0, "4 letras maiúsculas"},
        {"|C10|0|", "", 0, "4 letras maiúsculas"},
        {"|C100|0|1", "C100", 0, "não termina com"},
        {"|C100|0|1| ", "C100", 0, "espaços depois"},
        {"   ", "", 0, "linha vazia"},
    };
    for (const CasoLinha &c : casos) {
        SCOPED_TRACE(c.texto);
        const Linha l = analisa_linha(c.texto, 7, Codificacao::Utf8);
        EXPECT_EQ(l.numero, 7);
        EXPECT_EQ(l.codigo, c.codigo);
        if (*c.problema) {
            EXPECT_NE(l.problema.find(c.problema), std::string::npos) << l.problema;
        } else {
            EXPECT_EQ(l.problema, "");
            EXPECT_EQ(static_cast<int>(l.campos.size()), c.campos);
        }
    }
}

TEST(AnalisaLinha, UTF8ChegaABibliotecaEmWindows1252) {
    const Linha l = analisa_linha("|0190|Peça|Preço 5 €|", 1, Codificacao::Utf8);
    ASSERT_EQ(l.problema, "");
    EXPECT_EQ(l.campos, (std::vector<std::string>{"Pe\xE7" "a", "Pre\xE7o 5 \x80"}));
}

TEST(AnalisaLinha, CaractereSemWindows1252EUTF8InvalidoSaoProblemasComColuna) {
    EXPECT_EQ(analisa_linha("|0190|UN|Seta →|", 3, Codificacao::Utf8).problema,
              "caractere sem representação em Windows-1252 na coluna 15");
    EXPECT_NE(analisa_linha("|0190|UN|Pe\xE7" "a|", 3, Codificacao::Utf8).problema.find("UTF-8 inválida na coluna 12"),
              std::string::npos);
    // Read as Windows-1252, the same bytes pass unchanged.
    EXPECT_EQ(analisa_linha("|0190|UN|Pe\xE7" "a|", 3, Codificacao::Windows1252).campos[1], "Pe\xE7" "a");
}

TEST(SeparaLinhas, FinsDeLinhaMarcaECodificacao) {
    const Entrada utf8 = separa_linhas("\xEF\xBB\xBF|0001|0|\r\n|0990|2|\n|9999|3|", EscolhaCodificacao::Automatica);
    EXPECT_EQ(utf8.codificacao, Codificacao::Utf8);
    EXPECT_EQ(utf8.linhas, (std::vector<std::string_view>{"|0001|0|", "|0990|2|", "|9999|3|"}));

    const Entrada cp1252 = separa_linhas("|0190|UN|Pe\xE7" "a|\r\n", EscolhaCodificacao::Automatica);
    EXPECT_EQ(cp1252.codificacao, Codificacao::Windows1252);
    EXPECT_EQ(cp1252.linhas.size(), 1u);

    EXPECT_EQ(separa_linhas("|0001|0|\n", EscolhaCodificacao::Windows1252).codificacao, Codificacao::Windows1252);
    EXPECT_EQ(separa_linhas("", EscolhaCodificacao::Automatica).linhas.size(), 0u);
}

TEST(Codificacao, Windows1252IdaEVolta) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
        const std::string byte(1, static_cast<char>(b));
        const auto volta = utf8_para_windows1252(windows1252_para_utf8(byte));
        ASSERT_TRUE(volta) << b;
        EXPECT_EQ(*volta, byte) << b;
    }
    // The five bytes without a character reach the terminal as the replacement character.
    EXPECT_EQ(windows1252_para_utf8("\x81"), "\xEF\xBF\xBD");
    EXPECT_EQ(escapa_controles("a\x1b[2Jb\tc"), "a\\x1B[2Jb\\x09c");
}

TEST(MensagemLegivel, RotuloPreenchidoETabulacaoViramDoisPontos) {
    EXPECT_EQ(mensagem_legivel("Nome empresarial            \tQuantidade de caracteres maior que o permitido"),
              "Nome empresarial: Quantidade de caracteres maior que o permitido");
    EXPECT_EQ(mensagem_legivel("CNPJ do participante:   \tCPF descartado"), "CNPJ do participante: CPF descartado");
    EXPECT_EQ(mensagem_legivel("\tQuebra de sequ\xEAncia"), "Quebra de sequência");
    EXPECT_EQ(mensagem_legivel("-2   CNPJ Inv\xE1lido : 123|"), "-2   CNPJ Inválido : 123|");
}

TEST(Catalogo, CamposDaLinhaViramOsParametrosDaFuncao) {
    // C190 writes its model itself: the line's field 2 is not a parameter.
    const Registro *c190 = entrada_para("C190", 7);
    ASSERT_NE(c190, nullptr);
    std::string problema;
    const std::vector<std::string> campos{"55", "01072024", "31072024", "1005", "19053100", "", "1800,00"};
    const auto args = argumentos_de(*c190, campos, problema);
    ASSERT_TRUE(args);
    EXPECT_EQ(*args, (std::vector<std::string>{"01072024", "31072024", "1005", "19053100", "", "1800,00"}));

    std::vector<std::string> modelo_65 = campos;
    modelo_65[0] = "65";
    EXPECT_FALSE(argumentos_de(*c190, modelo_65, problema));
    EXPECT_EQ(problema, "o campo 2 do registro C190 é sempre \"55\"");
    modelo_65[0] = "";
    EXPECT_TRUE(argumentos_de(*c190, modelo_65, problema));

    // Two functions write 0110: the field count tells which.
    ASSERT_NE(entrada_para("0110", 4), nullptr);
    ASSERT_NE(entrada_para("0110", 3), nullptr);
    EXPECT_STREQ(entrada_para("0110", 4)->exportacao, "0110");
    EXPECT_STREQ(entrada_para("0110", 3)->exportacao, "0110_SEM_CAMPO05");
    EXPECT_EQ(entrada_para("0110", 5), nullptr);
    EXPECT_EQ(campos_aceitos("0110"), "4 ou 3");
    EXPECT_TRUE(entradas_de("X123").empty());
    EXPECT_TRUE(no_leiaute("D100"));
    EXPECT_FALSE(no_leiaute("X123"));
}

}  // namespace
}  // namespace escrivex::cli
