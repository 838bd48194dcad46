// Inputs that are no file to read, and output folders that another generation holds:
// refused at once, with exit code 2 and the reason.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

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

}  // namespace
}  // namespace escrivex::teste_cli
