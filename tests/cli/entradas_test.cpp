// Inputs that are no file to read, and output folders that another generation holds:
// refused at once, with exit code 2 and the reason.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "biblioteca.hpp"
#include "processo.hpp"

namespace escrivex::teste_cli {

using cli::entrada_para;
using cli::Sessao;
namespace {

namespace fs = std::filesystem;

TEST(Entradas, VaziasOuQueNaoSaoArquivosComunsSaoRecusadas) {
    const PastaTemporaria pasta;
    const fs::path raiz = pasta.caminho();
    fs::create_directory(raiz / "saida");
    fs::create_directory(raiz / "pasta");
    grava((raiz / "vazio.txt").string(), "");
    grava((raiz / "brancos.txt").string(), "\xEF\xBB\xBF \r\n\t\r\n\r\n");
    ASSERT_EQ(::mkfifo((raiz / "fifo").c_str(), 0600), 0);  // no writer: reading it would wait forever

    struct Caso {
        const char *subcomando;
        std::string entrada;
        const char *motivo;
    };
    const Caso casos[] = {
        {"validar", "vazio.txt", "vazio.txt: arquivo vazio (nenhuma linha além de linhas em branco)"},
        {"gerar", "vazio.txt", "vazio.txt: arquivo vazio (nenhuma linha além de linhas em branco)"},
        {"gerar", "brancos.txt", "brancos.txt: arquivo vazio (nenhuma linha além de linhas em branco)"},
        {"validar", "fifo", "fifo: é um FIFO, não um arquivo comum"},
        {"gerar", "fifo", "fifo: é um FIFO, não um arquivo comum"},
        {"validar", "/dev/null", "/dev/null: é um dispositivo, não um arquivo comum"},
        {"gerar", "/dev/zero", "/dev/zero: é um dispositivo, não um arquivo comum"},
        {"validar", "pasta", "pasta: diretório sem arquivos a conferir"},  // a folder stands for its files
        {"gerar", "pasta", "pasta: é um diretório, não um arquivo"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.subcomando) + " " + c.entrada);
        std::vector<std::string> args = {c.subcomando, c.entrada, "-t", ESCRIVEX_DIR_EXEMPLOS "/tables"};
        if (std::string(c.subcomando) == "gerar") args.insert(args.end(), {"-s", "saida"});
        const Execucao e = executa(args, pasta.caminho(), 20);
        EXPECT_EQ(e.codigo, 2) << e.saida;
        EXPECT_EQ(e.erros, std::string("escrivex: ") + c.motivo + "\n");
        EXPECT_EQ(e.saida, "");
    }
    // Nothing was written for any of them.
    EXPECT_TRUE(nomes_em((raiz / "saida").string()).empty());
}

// A second generation into a folder where one is in progress, from another process, is
// refused before it removes or writes anything: two runs would otherwise leave one file
// with the lines of both, each reporting success.
TEST(Saida, PastaDeUmaGeracaoEmAndamentoERecusada) {
    const PastaTemporaria pasta;
    const fs::path raiz = pasta.caminho();
    const fs::path saida = raiz / "saida";
    fs::create_directory(saida);
    const std::string tabelas = (fs::path(ESCRIVEX_DIR_EXEMPLOS) / "tables").string();
    grava((raiz / "rascunho.txt").string(), "|0001|0|\n");
    Sessao primeira;
    ASSERT_EQ(primeira.inicia(saida.string(), tabelas), std::nullopt);
    const auto chamada = primeira.chama(*entrada_para("0001", 1), std::vector<std::string_view>{"0"});
    ASSERT_TRUE(chamada.gravada);
    const std::string antes = le((saida / "Tributal.txt").string());

    const Execucao segunda = executa({"gerar", "rascunho.txt", "-s", "saida", "-t", tabelas}, raiz.string());
    EXPECT_EQ(segunda.codigo, 2) << segunda.saida;
    EXPECT_NE(segunda.erros.find("Outra geração está em andamento no diretório de saída"), std::string::npos)
        << segunda.erros;
    EXPECT_EQ(le((saida / "Tributal.txt").string()), antes);

    primeira.finaliza();
    const Execucao depois = executa({"gerar", "rascunho.txt", "-s", "saida", "-t", tabelas}, raiz.string());
    EXPECT_NE(depois.codigo, 2) << depois.erros;
}

// A name with terminal sequences, a line end and a byte that is not UTF-8 reaches the
// terminal escaped, in the report as in the messages, and stays told apart in the JSON.
TEST(Entradas, NomesComControlesSaemEscapados) {
    const PastaTemporaria pasta;
    const std::string nome = "m\x1B]0;t\x07\n\xFF.txt";
    const std::string legivel = "m\\x1B]0;t\\x07\\x0A\\xFF.txt";
    grava(pasta.caminho() + "/" + nome, le(ESCRIVEX_DIR_ESTRUTURA "/mes.txt"));
    const std::string tabelas = ESCRIVEX_DIR_EXEMPLOS "/tables";
    const Execucao texto = executa({"validar", nome, "-t", tabelas}, pasta.caminho());
    EXPECT_EQ(texto.saida.find_first_of("\x1B\x07\xFF"), std::string::npos);
    EXPECT_TRUE(texto.saida.starts_with("Arquivo " + legivel + " (")) << texto.saida;
    const Execucao json = executa({"validar", nome, "-t", tabelas, "--json"}, pasta.caminho());
    EXPECT_EQ(nlohmann::json::parse(json.saida)["arquivo"], legivel);
    const Execucao ausente = executa({"validar", "x\x1B[2J.txt", "-t", tabelas}, pasta.caminho());
    EXPECT_EQ(ausente.erros, "escrivex: x\\x1B[2J.txt: arquivo inexistente\n");
}

// A line longer than any record is refused without being held; the lines after it are read.
TEST(Entradas, LinhaLongaDemaisERecusada) {
    const PastaTemporaria pasta;
    std::string mes = le(ESCRIVEX_DIR_ESTRUTURA "/mes.txt");
    const std::size_t depois_do_0000 = mes.find('\n') + 1;
    mes.insert(depois_do_0000, "|0450|1|" + std::string(3 << 20, 'x') + "|\r\n");
    grava(pasta.caminho() + "/longa.txt", mes);
    const Execucao e =
        executa({"validar", "longa.txt", "-t", ESCRIVEX_DIR_EXEMPLOS "/tables", "--json"}, pasta.caminho());
    ASSERT_EQ(e.codigo, 1) << e.erros;
    const nlohmann::json j = nlohmann::json::parse(e.saida);
    EXPECT_EQ(j["linhas"], 73);
    bool recusada = false;
    for (const auto &a : j["achados"])
        recusada = recusada || (a["linha"] == 2 && a["mensagens"][0] == "linha longa demais: " +
                                                                           std::to_string(8 + (3 << 20) + 2) +
                                                                           " bytes, mais que os 1048576 de qualquer registro");
    EXPECT_TRUE(recusada) << e.saida.substr(0, 2000);
}

}  // namespace
}  // namespace escrivex::teste_cli
