// Inputs that are no file to read: refused at once, with exit code 2 and the reason.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "processo.hpp"

namespace escrivex::teste_cli {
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
        {"validar", "pasta", "pasta: é um diretório, não um arquivo"},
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

}  // namespace
}  // namespace escrivex::teste_cli
