// Files that other programs wrote, among them the example that the tax authority
// published: the review must not refuse them. Skipped, saying so, where the shared data
// folder is absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "apoio_conferencia.hpp"

namespace escrivex::teste_conferencia {
namespace {

namespace fs = std::filesystem;

std::vector<conferencia::Achado> revisa_arquivo(const fs::path &caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::string linha;
    conferencia::inicia();
    while (std::getline(f, linha)) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        if (!linha.empty()) conferencia::aceita(linha);
    }
    return conferencia::achados();
}

TEST(Amostras, NenhumErroNosArquivosDeOutrosProgramas) {
    const fs::path pasta = fs::path(ESCRIVEX_DIR_DADOS) / "samples";
    if (!fs::is_directory(pasta)) GTEST_SKIP() << pasta.string() << " absent: the shared samples are not reviewed";
    int revisados = 0;
    for (const auto &e : fs::directory_iterator(pasta)) {
        if (e.path().extension() != ".txt") continue;
        ++revisados;
        for (const conferencia::Achado &a : revisa_arquivo(e.path()))
            EXPECT_NE(a.severidade, conferencia::Severidade::Erro)
                << e.path().filename().string() << ": " << a.regra << " na linha " << a.linha << ": " << a.mensagem;
    }
    EXPECT_GT(revisados, 0);
}

}  // namespace
}  // namespace escrivex::teste_conferencia
