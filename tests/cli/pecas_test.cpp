// The pieces of the tool: reading lines, converting texts, reading erro.txt back, and
// mapping the fields of a line to the parameters of its record function.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "biblioteca.hpp"
#include "codificacao.hpp"
#include "estrutura.hpp"
#include "execucao.hpp"
#include "processo.hpp"
#include "leitura.hpp"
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

std::vector<std::string_view> linhas_de(const Entrada &e) {
    std::vector<std::string_view> v;
    for (std::size_t i = 0; i < e.quantas(); ++i) v.push_back(e.linha(i));
    return v;
}

TEST(SeparaLinhas, FinsDeLinhaMarcaECodificacao) {
    const Entrada utf8 = separa_linhas("\xEF\xBB\xBF|0001|0|\r\n|0990|2|\n|9999|3|", EscolhaCodificacao::Automatica);
    EXPECT_EQ(utf8.codificacao, Codificacao::Utf8);
    EXPECT_EQ(linhas_de(utf8), (std::vector<std::string_view>{"|0001|0|", "|0990|2|", "|9999|3|"}));

    const Entrada cp1252 = separa_linhas("|0190|UN|Pe\xE7" "a|\r\n", EscolhaCodificacao::Automatica);
    EXPECT_EQ(cp1252.codificacao, Codificacao::Windows1252);
    EXPECT_EQ(cp1252.quantas(), 1u);

    EXPECT_EQ(separa_linhas("|0001|0|\n", EscolhaCodificacao::Windows1252).codificacao, Codificacao::Windows1252);
    EXPECT_EQ(separa_linhas("", EscolhaCodificacao::Automatica).quantas(), 0u);
    EXPECT_TRUE(separa_linhas(" \r\n\t\n", EscolhaCodificacao::Automatica).vazia());
    EXPECT_FALSE(separa_linhas(" \r\n|0001|0|", EscolhaCodificacao::Automatica).vazia());
}

// A short input lives inside its string object: its lines must still read right after
// the input was moved or copied and the first owner is gone.
TEST(SeparaLinhas, LinhasSobrevivemAEntradaMovidaOuCopiada) {
    for (const char *texto : {"|0001|0|\n", "|0001|0|", "\xEF\xBB\xBF|0001|0|\r\n"}) {
        SCOPED_TRACE(texto);
        std::optional<Entrada> movida(separa_linhas(texto, EscolhaCodificacao::Automatica));
        Entrada copia = *movida;
        movida.reset();
        const Entrada de_novo = std::move(copia);
        ASSERT_EQ(de_novo.quantas(), 1u);
        EXPECT_EQ(de_novo.linha(0), "|0001|0|");
        EXPECT_EQ(analisa_linha(de_novo.linha(0), 1, de_novo.codificacao_da_linha(0)).problema, "");
    }
}

// Each line is read in its own encoding; lines that are not UTF-8 in a UTF-8 input are named.
TEST(SeparaLinhas, CodificacaoPorLinha) {
    struct Caso {
        const char *texto;
        EscolhaCodificacao escolha;
        Codificacao codificacao;
        std::vector<std::int64_t> lidas_como_windows1252;
        std::vector<std::string> nomes;  // field 2 of each line, in Windows-1252, "" for a line with a problem
    };
    const Caso casos[] = {
        // UTF-8 with one line in Windows-1252: both reach the library as "Comércio".
        {"|0150|Comércio|\n|0150|Com\xE9rcio|\n|0150|Loja|\n", EscolhaCodificacao::Automatica, Codificacao::Utf8, {2},
         {"Com\xE9rcio", "Com\xE9rcio", "Loja"}},
        {"|0150|Comércio|\n|0150|Preço|\n", EscolhaCodificacao::Automatica, Codificacao::Utf8, {},
         {"Com\xE9rcio", "Pre\xE7o"}},
        {"|0150|Com\xE9rcio|\n|0150|Loja|\n", EscolhaCodificacao::Automatica, Codificacao::Windows1252, {},
         {"Com\xE9rcio", "Loja"}},
        // Forced UTF-8: the line that is not UTF-8 is a problem of its own, not a guess.
        {"|0150|Comércio|\n|0150|Com\xE9rcio|\n", EscolhaCodificacao::Utf8, Codificacao::Utf8, {}, {"Com\xE9rcio", ""}},
        // Forced Windows-1252: the UTF-8 bytes pass as they are.
        {"|0150|Comércio|\n", EscolhaCodificacao::Windows1252, Codificacao::Windows1252, {}, {"Com\xC3\xA9rcio"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        const Entrada e = separa_linhas(c.texto, c.escolha);
        EXPECT_EQ(e.codificacao, c.codificacao);
        EXPECT_EQ(e.lidas_como_windows1252, c.lidas_como_windows1252);
        ASSERT_EQ(e.quantas(), c.nomes.size());
        for (std::size_t i = 0; i < e.quantas(); ++i) {
            const Linha l = analisa_linha(e.linha(i), static_cast<int>(i + 1), e.codificacao_da_linha(i));
            EXPECT_EQ(l.campos.empty() ? "" : l.campos[0], c.nomes[i]) << l.problema;
        }
    }
}

// A file ends with its 9999: what a signer appends is kept apart, not split into lines,
// and its bytes decide nothing about the encoding of the lines.
TEST(SeparaLinhas, ArquivoTerminaNo9999) {
    const std::string assinatura = std::string("SBRCAAEPDR0000\x30\x82\x01\n\xFF\x00\r\n", 22) + "|C100|";
    const std::string texto = "|0000|Comércio|\r\n|9990|2|\r\n|9999|3|\r\n" + assinatura;
    const Entrada e = separa_linhas(texto, EscolhaCodificacao::Automatica, true);
    EXPECT_EQ(linhas_de(e), (std::vector<std::string_view>{"|0000|Comércio|", "|9990|2|", "|9999|3|"}));
    EXPECT_EQ(e.codificacao, Codificacao::Utf8);
    EXPECT_TRUE(e.lidas_como_windows1252.empty());
    EXPECT_EQ(e.depois_do_fim().inicio(), texto.size() - assinatura.size());
    EXPECT_EQ(e.depois_do_fim().tamanho(), assinatura.size());
    ASSERT_EQ(e.depois_do_fim().assinaturas().size(), 1u);
    EXPECT_EQ(e.depois_do_fim().assinaturas()[0].posicao, texto.size() - assinatura.size());
    // Appended to the line itself, it is cut at the record's last "|".
    const Entrada colada = separa_linhas("|9999|1|SBRCAAEPDR0000\x30\n", EscolhaCodificacao::Automatica, true);
    EXPECT_EQ(linhas_de(colada), (std::vector<std::string_view>{"|9999|1|"}));
    EXPECT_EQ(colada.depois_do_fim().inicio(), 8u);
    EXPECT_EQ(colada.depois_do_fim().tamanho(), 16u);
    // A 9999 without its closing "|" still ends the file.
    const Entrada cortada = separa_linhas("|9999|1\r\nSBRCAAEPDR0000\n\x30\n", EscolhaCodificacao::Automatica, true);
    EXPECT_EQ(linhas_de(cortada), (std::vector<std::string_view>{"|9999|1"}));
    EXPECT_EQ(cortada.depois_do_fim().inicio(), 9u);
    EXPECT_EQ(cortada.depois_do_fim().tamanho(), 17u);
    // A draft is read to its end.
    EXPECT_EQ(separa_linhas(texto, EscolhaCodificacao::Automatica).quantas(), 6u);
}

// The reader of a file holds one block at a time: a line split between blocks, a line
// longer than a block, a byte-order mark and a CRLF cut in two all come out as from one
// block holding everything, and a second reading from the start gives the same again.
TEST(Leitor, ArquivoLidoEmBlocosComoInteiro) {
    const teste_cli::PastaTemporaria pasta;
    const std::string caminho = pasta.caminho() + "/mes.txt";
    const std::string longa = "|0150|" + std::string(10000, 'x') + "|";
    const std::string texto = "\xEF\xBB\xBF|0000|Comércio|\r\n|0150|Com\xE9rcio|\r\n" + longa + "\r\n\r\n|9999|5|\r\n" +
                              "SBRCAAEPDR0000\x30\x82";
    teste_cli::grava(caminho, texto);
    const Entrada inteira = separa_linhas(texto, EscolhaCodificacao::Automatica, true);
    ASSERT_EQ(linhas_de(inteira),
              (std::vector<std::string_view>{"|0000|Comércio|", "|0150|Com\xE9rcio|", longa, "", "|9999|5|"}));

    // The default block holds the whole file: starting over reads nothing again.
    constexpr std::size_t kBlocos[] = {1, 2, 3, 7, 4096, Leitor::kBloco};
    for (const std::size_t bloco : kBlocos) {
        SCOPED_TRACE(bloco);
        std::string erro;
        std::optional<Leitor> leitor = Leitor::abre(caminho, EscolhaCodificacao::Automatica, true, erro, bloco);
        ASSERT_TRUE(leitor) << erro;
        EXPECT_EQ(leitor->tamanho(), texto.size());
        for (int leitura = 0; leitura < 2; ++leitura) {
            EXPECT_FALSE(leitor->vazia());
            std::vector<std::string> linhas;
            std::vector<std::int64_t> windows1252;
            std::string_view linha;
            Codificacao c;
            while (leitor->proxima(linha, c)) {
                linhas.emplace_back(linha);
                if (c == Codificacao::Windows1252) windows1252.push_back(static_cast<std::int64_t>(leitor->lidas()));
            }
            EXPECT_EQ(leitor->falha(), "");
            EXPECT_EQ(std::vector<std::string_view>(linhas.begin(), linhas.end()), linhas_de(inteira));
            EXPECT_EQ(windows1252, std::vector<std::int64_t>{2});
            EXPECT_EQ(leitor->lidas_como_windows1252(), std::vector<std::int64_t>{2});
            EXPECT_EQ(leitor->codificacao(), Codificacao::Utf8);
            EXPECT_EQ(leitor->depois_do_fim().inicio(), texto.size() - 16);
            EXPECT_EQ(leitor->depois_do_fim().tamanho(), 16u);
            ASSERT_TRUE(leitor->recomeca());
        }
    }
}

// A file that stops being readable midway ends the lines with the reason, never as if
// the file ended there. The file's descriptor is swapped for one of a folder, whose
// reads fail.
TEST(Leitor, LeituraQueFalhaNoMeioEUmaFalha) {
    const teste_cli::PastaTemporaria pasta;
    const std::string caminho = pasta.caminho() + "/rascunho.txt";
    teste_cli::grava(caminho, "|0000|1|\n|0001|0|\n|0990|2|\n");
    std::string erro;
    std::optional<Leitor> leitor = Leitor::abre(caminho, EscolhaCodificacao::Automatica, false, erro, 9);
    ASSERT_TRUE(leitor) << erro;
    std::string_view linha;
    Codificacao c;
    ASSERT_TRUE(leitor->proxima(linha, c));
    EXPECT_EQ(linha, "|0000|1|");

    int fd = -1;
    for (const auto &entrada : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(entrada.path(), ec) == std::filesystem::path(caminho))
            fd = std::stoi(entrada.path().filename().string());
    }
    if (fd < 0) GTEST_SKIP() << "/proc/self/fd does not name the file's descriptor";
    const int pasta_fd = ::open(pasta.caminho().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(pasta_fd, 0);
    ASSERT_EQ(::dup2(pasta_fd, fd), fd);
    ::close(pasta_fd);

    EXPECT_FALSE(leitor->proxima(linha, c));
    EXPECT_EQ(leitor->falha(), caminho + ": não foi possível ler o arquivo (leitura interrompida depois da linha 1)");
    EXPECT_FALSE(leitor->proxima(linha, c));
    EXPECT_EQ(leitor->lidas(), 1u);
}

// A draft cut short at a line end, or grown, while it is read: every line read looks
// whole, and only the file's size at the end tells that they are not the file opened.
TEST(Leitor, ArquivoQueMudaDuranteALeituraEUmaFalha) {
    struct Caso {
        const char *nome;
        void (*muda)(const std::string &caminho);
    };
    const Caso casos[] = {
        {"encurtado numa quebra de linha", [](const std::string &c) { ASSERT_EQ(::truncate(c.c_str(), 18), 0); }},
        {"acrescido", [](const std::string &c) { std::ofstream(c, std::ios::binary | std::ios::app) << "|0990|5|\n"; }},
    };
    for (const Caso &caso : casos) {
        const teste_cli::PastaTemporaria pasta;
        const std::string caminho = pasta.caminho() + "/rascunho.txt";
        teste_cli::grava(caminho, "|0000|1|\n|0001|0|\n|0100|x|\n|0110|1|\n");  // 9 bytes a line
        std::string erro;
        std::optional<Leitor> leitor = Leitor::abre(caminho, EscolhaCodificacao::Automatica, false, erro, 9);
        ASSERT_TRUE(leitor) << erro;
        std::string_view linha;
        Codificacao c;
        ASSERT_TRUE(leitor->proxima(linha, c));
        caso.muda(caminho);
        while (leitor->proxima(linha, c)) {
        }
        EXPECT_NE(leitor->falha().find(caminho + ": o arquivo mudou durante a leitura ("), std::string::npos)
            << caso.nome << ": " << leitor->falha();
    }
}

// The run over a draft that changes while it is read ends without closing the
// processor, so that gerar leaves its file without the closing records, and reports the
// failure.
// Cuts its input short after the first line, and tells whether it was closed.
struct ProcessadorQueEncurta {
    ProcessadorQueEncurta(Sessao &, Relatorio &, const Opcoes &, Leitor &) {}
    void processa(const Linha &l) {
        if (l.numero == 1) {
            ASSERT_EQ(::truncate(caminho->c_str(), 9), 0);
        }
    }
    void encerra() { *encerrado = true; }
    static inline const std::string *caminho = nullptr;
    static inline bool *encerrado = nullptr;
};

TEST(Percorre, EntradaQueMudaNaoEncerraOProcessador) {
    using Processador = ProcessadorQueEncurta;
    const teste_cli::PastaTemporaria pasta;
    const std::string caminho = pasta.caminho() + "/rascunho.txt";
    teste_cli::grava(caminho, "|0000|1|\n|0001|0|\n");
    bool encerrado = false;
    Processador::caminho = &caminho;
    Processador::encerrado = &encerrado;
    std::string erro;
    std::optional<Leitor> leitor = Leitor::abre(caminho, EscolhaCodificacao::Automatica, false, erro, 9);
    ASSERT_TRUE(leitor) << erro;
    Sessao sessao;
    Opcoes opcoes;
    opcoes.entrada = caminho;
    const Relatorio r = percorre<Processador>(sessao, "gerar", opcoes, *leitor, pasta.caminho());
    EXPECT_FALSE(encerrado);
    ASSERT_EQ(r.falhas.size(), 1u);
    EXPECT_NE(r.falhas[0].first.find("o arquivo mudou durante a leitura"), std::string::npos) << r.falhas[0].first;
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
    EXPECT_EQ(escapa_controles("a\x1b[2Jb\tc\x7F"), "a\\x1B[2Jb\\x09c\\x7F");  // unlike the library's trace
}

TEST(MensagemLegivel, RotuloPreenchidoETabulacaoViramDoisPontos) {
    EXPECT_EQ(mensagem_legivel("Nome empresarial            \tQuantidade de caracteres maior que o permitido"),
              "Nome empresarial: Quantidade de caracteres maior que o permitido");
    EXPECT_EQ(mensagem_legivel("CNPJ do participante:   \tCPF descartado"), "CNPJ do participante: CPF descartado");
    EXPECT_EQ(mensagem_legivel("\tQuebra de sequ\xEAncia"), "Quebra de sequência");
    EXPECT_EQ(mensagem_legivel("-2   CNPJ Inv\xE1lido : 123|"), "-2   CNPJ Inválido : 123|");
}

// Of the review's findings, only those of severity erro fail the run.
TEST(Relatorio, SoErrosDaConferenciaMudamOCodigoDeSaida) {
    Relatorio r;
    r.conferencia.push_back({"DAT-0205-DT_FIM", false, 7, "0205", "", "", "advertência"});
    EXPECT_EQ(r.codigo_saida(), 0);
    r.conferencia.push_back({"DAT-M300-DT_RECEB", true, 21, "M300", "", "", "erro"});
    EXPECT_EQ(r.erros_da_conferencia(), 1);
    EXPECT_EQ(r.codigo_saida(), 1);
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

// Lines past 2^31 keep their numbers from the reading through the structural check to
// the report, in text and in JSON.
TEST(NumeroDeLinha, AlemDe2ElevadoA31) {
    constexpr std::int64_t kLinha = (std::int64_t{1} << 31) + 5;
    const std::string abertura = "|0000|006|0|||01072024|31072024|Mercearia|90807060000103|SP|3550308||00|2|";
    const Linha primeira = analisa_linha(abertura, kLinha, Codificacao::Utf8);
    EXPECT_EQ(primeira.numero, kLinha);
    Estrutura estrutura(Abertura{}, true);
    estrutura.processa(primeira);
    estrutura.processa(analisa_linha(abertura, kLinha + 1, Codificacao::Utf8));
    const std::vector<AchadoEstrutura> achados = estrutura.retira_achados();
    ASSERT_EQ(achados.size(), 1u);
    EXPECT_EQ(achados[0].linha, kLinha + 1);
    EXPECT_EQ(achados[0].mensagem, "registro 0000 repetido (o primeiro está na linha 2147483653)");

    Relatorio r;
    r.comando = "validar";
    r.acrescenta(achados[0].linha, "0000", TipoAchado::Estrutura, {achados[0].mensagem}, "ordem");
    r.linhas_windows1252 = {kLinha};
    std::ostringstream texto, json;
    escreve_texto(r, texto);
    escreve_json(r, json);
    EXPECT_NE(texto.str().find("linha 2147483654 [0000] (ordem)"), std::string::npos) << texto.str();
    EXPECT_NE(json.str().find("\"linha\": 2147483654"), std::string::npos);
    EXPECT_EQ(texto.str().find("-2147483"), std::string::npos);
}

}  // namespace
}  // namespace escrivex::cli
