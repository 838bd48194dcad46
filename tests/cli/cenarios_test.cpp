// Golden scenarios: one folder per scenario, tests/cenarios/<bloco>/<caso>/, holding
//   rascunho.txt  a draft in the tool's own format (see `escrivex gerar --help`)
//   esperado/     the Tributal.txt, erro.txt and log.txt that `escrivex gerar` must write
//                 from it with the example tables, byte for byte, and conferencia.txt
//                 when the cross-record review has findings
// Every folder is replayed by the one test below; with ESCRIVEX_REGRAVAR=1 the run
// rewrites esperado/ instead (review the difference before committing it).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "processo.hpp"

namespace escrivex::teste_cli {
namespace {

namespace fs = std::filesystem;

const fs::path kCenarios = ESCRIVEX_DIR_CENARIOS;

// "<bloco>/<caso>" of every scenario folder, in order.
std::vector<std::string> cenarios() {
    std::vector<std::string> nomes;
    std::error_code ec;
    for (const auto &bloco : fs::directory_iterator(kCenarios, ec)) {
        if (!bloco.is_directory()) continue;
        for (const auto &caso : fs::directory_iterator(bloco.path(), ec))
            if (fs::exists(caso.path() / "rascunho.txt"))
                nomes.push_back(bloco.path().filename().string() + "/" + caso.path().filename().string());
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

class Cenario : public testing::TestWithParam<std::string> {};

TEST_P(Cenario, GeraOsArquivosEsperados) {
    const fs::path cenario = kCenarios / GetParam();
    const PastaTemporaria pasta;
    const fs::path saida = fs::path(pasta.caminho()) / "saida";
    fs::create_directories(saida);
    const Execucao e = executa({"gerar", (cenario / "rascunho.txt").string(), "-s", saida.string(), "-t",
                                (fs::path(ESCRIVEX_DIR_EXEMPLOS) / "tables").string()},
                               pasta.caminho());
    ASSERT_TRUE(e.codigo == 0 || e.codigo == 1) << e.saida << e.erros;

    const fs::path esperado = cenario / "esperado";
    if (regravar()) {
        fs::remove_all(esperado);
        fs::create_directory(esperado);
        for (const std::string &nome : nomes_em(saida.string())) fs::copy_file(saida / nome, esperado / nome);
        GTEST_SKIP() << "regravado: revise a diferença antes de guardá-la";
    }
    EXPECT_EQ(nomes_em(saida.string()), nomes_em(esperado.string()));
    for (const std::string &nome : nomes_em(esperado.string()))
        EXPECT_EQ(diferenca(le((esperado / nome).string()), le((saida / nome).string())), "") << nome;
}

INSTANTIATE_TEST_SUITE_P(Cenarios, Cenario, testing::ValuesIn(cenarios()),
                         [](const testing::TestParamInfo<std::string> &i) {
                             std::string nome = i.param;
                             std::replace_if(nome.begin(), nome.end(),
                                             [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return nome;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Cenario);

}  // namespace
}  // namespace escrivex::teste_cli
