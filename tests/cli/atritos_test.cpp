// What a person meets around the reports: the version under its English name, a value
// that the replay would cut, a replay folder that cannot be written, and a report of many
// findings that keeps the first lines of each message and the count of the others.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "processo.hpp"

namespace escrivex::teste_cli {
namespace {

namespace fs = std::filesystem;

const std::string kExemplos = ESCRIVEX_DIR_EXEMPLOS;

// The example month written by gerar.
std::string exemplo(const PastaTemporaria &pasta) {
    const Execucao g = executa({"gerar", kExemplos + "/rascunho-empresa.txt", "-s", "mes", "-t", kExemplos + "/tables"},
                               pasta.caminho());
    EXPECT_EQ(g.codigo, 0) << g.saida << g.erros;
    return le(pasta.caminho() + "/mes/Tributal.txt");
}

TEST(Atritos, VersionRespondeComoVersao) {
    const PastaTemporaria pasta;
    const Execucao a = executa({"--versao"}, pasta.caminho()), b = executa({"--version"}, pasta.caminho());
    EXPECT_EQ(a.codigo, 0);
    EXPECT_EQ(b.codigo, 0);
    EXPECT_EQ(a.saida, b.saida);
    EXPECT_TRUE(a.saida.starts_with("escrivex ")) << a.saida;
}

// A value longer than its field is written cut by the replay: the file checked is not
// the file replayed, a finding (exit 1), not only a remark.
TEST(Atritos, ValorCortadoNaReproducaoEAchado) {
    const PastaTemporaria pasta;
    std::string mes = exemplo(pasta);
    const std::size_t p = mes.find("|0150|");
    ASSERT_NE(p, std::string::npos);
    const std::size_t nome = mes.find('|', p + 6) + 1;  // NOME, at most 100 characters
    mes.insert(nome, std::string(120, 'X'));
    grava(pasta.caminho() + "/longo.txt", mes);
    const Execucao e = executa({"validar", "longo.txt", "-t", kExemplos + "/tables"}, pasta.caminho());
    EXPECT_EQ(e.codigo, 1) << e.saida;
    EXPECT_NE(e.saida.find("[0150]: valor mais longo que o permitido, gravado cortado na reprodução"), std::string::npos)
        << e.saida;
}

// A replay folder where the replay cannot be written: the report must not say it was.
// A folder without write permission is one (not for root, who writes there anyway); a
// folder where the bookkeeping file's name is taken by a folder is another, for anyone.
TEST(Atritos, PastaDaReproducaoSemEscrita) {
    const PastaTemporaria pasta;
    const std::string mes = exemplo(pasta);
    const auto confere = [&](const std::string &saida) {
        const Execucao e = executa({"validar", "mes/Tributal.txt", "-s", saida, "-t", kExemplos + "/tables"},
                                   pasta.caminho());
        EXPECT_NE(e.codigo, 0) << saida;
        EXPECT_EQ(e.saida.find("Reprodução gravada em"), std::string::npos) << e.saida;
    };
    fs::create_directories(pasta.caminho() + "/ocupada/Tributal.txt");
    confere("ocupada");
    if (::geteuid() == 0) GTEST_SKIP() << "como root, uma pasta sem permissão de escrita ainda se escreve";
    fs::create_directory(pasta.caminho() + "/fechada");
    fs::permissions(pasta.caminho() + "/fechada", fs::perms::owner_read | fs::perms::owner_exec);
    confere("fechada");
    fs::permissions(pasta.caminho() + "/fechada", fs::perms::owner_all);
}

// Many lines with one message: the first ones listed, the others counted; all with --todos.
TEST(Atritos, MuitasLinhasDeUmaMensagem) {
    const PastaTemporaria pasta;
    std::string rascunho = "|0000|006|0|||01/07/2024|31/07/2024|Empresa|90.807.060/0001-03|SP|3550308||00|2|\n";
    for (int i = 0; i < 25; ++i) rascunho += "|X123|abc|\n";
    grava(pasta.caminho() + "/r.txt", rascunho);
    const std::vector<std::string> args = {"gerar", "r.txt", "-s", "saida", "-t", kExemplos + "/tables"};
    const Execucao e = executa(args, pasta.caminho());
    EXPECT_NE(e.saida.find("X123: 25 linhas (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, ...)"), std::string::npos) << e.saida;
    std::vector<std::string> todos = args;
    todos.push_back("--todos");
    const Execucao t = executa(todos, pasta.caminho());
    EXPECT_NE(t.saida.find("X123: 25 linhas (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, "
                           "22, 23, 24, 25, 26)"),
              std::string::npos)
        << t.saida;
}

}  // namespace
}  // namespace escrivex::teste_cli
