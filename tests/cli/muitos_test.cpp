// validar over several files or a folder: a row per file in the order of the files, the
// total, one JSON document per file with --json, and the worst exit code of them all.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "processo.hpp"

namespace escrivex::teste_cli {
namespace {

namespace fs = std::filesystem;

// The sample month copied as mes/a.txt; the expected table counts 267 lines for it.
const std::string kMes = ESCRIVEX_DIR_CASOS "/gerar_exemplo/esperado/Tributal.txt";
const std::string kTabelas = ESCRIVEX_DIR_EXEMPLOS "/tables";

// A folder "mes" with the sample month (a.txt), its first 50 lines (b.txt, findings) and
// an empty file (c.txt, not checked).
class Muitos : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(raiz / "mes");
        const std::string mes = le(kMes);
        grava((raiz / "mes/a.txt").string(), mes);
        std::size_t fim = 0;
        // Each find starts at the previous cut, and the +1 steps past the newline. After 50
        // rounds, fim is the length of the first 50 lines with their newlines, so b.txt is exactly
        // those 50 lines.
        for (int i = 0; i < 50; ++i) fim = mes.find('\n', fim) + 1;
        grava((raiz / "mes/b.txt").string(), mes.substr(0, fim));
        grava((raiz / "mes/c.txt").string(), "");
    }
    // Puts "validar" first and "-t" with the tables last, so tests pass only files and options.
    // Each run is made in the temporary folder and ended after 120 seconds.
    Execucao validar(std::vector<std::string> argumentos) {
        argumentos.insert(argumentos.begin(), "validar");
        argumentos.insert(argumentos.end(), {"-t", kTabelas});
        return executa(argumentos, pasta.caminho(), 120);
    }
    PastaTemporaria pasta;
    // Initialised from pasta, so pasta must stay declared before raiz for the folder to exist when
    // raiz is built.
    fs::path raiz{pasta.caminho()};
};

TEST_F(Muitos, UmaLinhaPorArquivoNaOrdemDelesEOTotal) {
    const std::string esperado =
        "Arquivos a conferir: 3, 2 de cada vez.\n\n"
        "     LINHAS    ERROS  ADVERTÊNCIAS  DIFERENÇAS  SAÍDA  ARQUIVO\n"
        "        267        0             0           0      0  mes/a.txt\n"
        "         50        9             0           0      1  mes/b.txt\n"
        "          -        -             -           -      2  mes/c.txt: arquivo vazio (nenhuma linha além de linhas em branco)\n"
        "        317        9             0           0      2  Total: 3 arquivos, 2 conferidos\n";
    // The same table is expected with one task and with two, so the number of tasks changes only
    // the header.
    for (const char *tarefas : {"1", "2"}) {
        SCOPED_TRACE(tarefas);
        const Execucao e = validar({"mes", "-j", tarefas});
        EXPECT_EQ(e.codigo, 2);
        // Swaps the "2" of "2 de cada vez" for the task count, e.g. "1 de cada vez" when run with
        // -j 1.
        EXPECT_EQ(diferenca(std::string(esperado).replace(esperado.find("2 de cada"), 1, tarefas), e.saida), "");
        EXPECT_EQ(e.erros, "");
    }
    // Named one by one, the worst of the files checked.
    const Execucao e = validar({"mes/b.txt", "mes/a.txt"});
    // Only b.txt (code 1) and a.txt (code 0) are given, so the worst code is 1 and c.txt's 2 does
    // not count.
    EXPECT_EQ(e.codigo, 1);
    // Rows follow the order on the command line: b's row is followed directly by a's row, which
    // starts with 267.
    EXPECT_NE(e.saida.find("mes/b.txt\n        267"), std::string::npos) << e.saida;
}

TEST_F(Muitos, UmDocumentoJsonPorArquivoPorLinha) {
    // c.txt is named alone and again through the folder, so it gives both the first and the last
    // of the four documents, one JSON document per output line.
    const Execucao e = validar({"mes/c.txt", "mes", "--json"});
    EXPECT_EQ(e.codigo, 2);
    std::istringstream linhas(e.saida);
    std::vector<nlohmann::json> documentos;
    for (std::string linha; std::getline(linhas, linha);) documentos.push_back(nlohmann::json::parse(linha));
    ASSERT_EQ(documentos.size(), 4u);
    const std::pair<const char *, int> esperados[] = {{"mes/c.txt", 2}, {"mes/a.txt", 0}, {"mes/b.txt", 1}, {"mes/c.txt", 2}};
    for (std::size_t i = 0; i < documentos.size(); ++i) {
        EXPECT_EQ(documentos[i]["arquivo"], esperados[i].first);
        EXPECT_EQ(documentos[i]["codigo_saida"], esperados[i].second);
    }
    EXPECT_EQ(documentos[1]["linhas"], 267);
    EXPECT_EQ(documentos[0]["erro"], "arquivo vazio (nenhuma linha além de linhas em branco)");
}

TEST_F(Muitos, OpcoesQueNaoCabemSaoRecusadas) {
    const std::pair<std::vector<std::string>, std::string> casos[] = {
        {{"mes", "-s", "saida"}, "com vários arquivos, ou um diretório, as reproduções não são guardadas: -s não se aplica"},
        {{"mes", "-j", "0"}, "--tarefas: o número de tarefas vai de 1 a 1024"},
        {{"nenhum", "mes/a.txt", "--codificacao", "x"}, "codificação desconhecida"},
    };
    // Each refusal exits with 2 and writes only to standard error, before any row. "nenhum" is
    // never created, yet the reason expected is the unknown encoding.
    for (const auto &[argumentos, motivo] : casos) {
        const Execucao e = validar(argumentos);
        EXPECT_EQ(e.codigo, 2);
        EXPECT_NE(e.erros.find(motivo), std::string::npos) << e.erros;
        EXPECT_EQ(e.saida, "");
    }
}

}  // namespace
}  // namespace escrivex::teste_cli
