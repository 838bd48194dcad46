// Runs of the tool against folders of expected output, one folder per case:
//   args                 one argument per line; {EXEMPLOS} and {CASOS} name those folders
//   codigo               the exit code
//   comando.stdout.exact standard output; comando.stderr.exact standard error (empty when absent)
//   preparo/             copied into the run's folder before the run (optional)
//   esperado/            the files that the run must leave in saida/, byte for byte (optional)
// Each run happens in a fresh folder holding an empty saida/. With ESCRIVEX_REGRAVAR=1
// the run rewrites the expected files instead of comparing; review the difference before
// committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "processo.hpp"

namespace escrivex::teste_cli {
namespace {

namespace fs = std::filesystem;

const fs::path kCasos = ESCRIVEX_DIR_CASOS;

std::vector<std::string> casos() {
    std::vector<std::string> nomes;
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(kCasos, ec))
        if (e.is_directory()) nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

std::string substitui(std::string texto, const std::string &de, const std::string &para) {
    if (de.empty()) return texto;
    for (std::size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
        texto.replace(p, de.size(), para);
    return texto;
}

std::string canonico(const fs::path &p) { return fs::weakly_canonical(p).string(); }

std::vector<std::string> argumentos(const fs::path &caso) {
    std::istringstream linhas(le((caso / "args").string()));
    std::vector<std::string> args;
    for (std::string linha; std::getline(linhas, linha);) {
        if (linha.empty()) continue;
        linha = substitui(linha, "{EXEMPLOS}", canonico(ESCRIVEX_DIR_EXEMPLOS));
        args.push_back(substitui(linha, "{CASOS}", canonico(kCasos)));
    }
    return args;
}

// The folders of this machine, as the placeholders that the expected output holds.
std::string neutro(std::string texto, const std::string &pasta) {
    texto = substitui(texto, canonico(kCasos), "{CASOS}");
    texto = substitui(texto, canonico(ESCRIVEX_DIR_EXEMPLOS), "{EXEMPLOS}");
    return substitui(texto, pasta, "{PASTA}");
}



void regrava(const fs::path &caso, const Execucao &e, const std::string &saida, const std::string &erros,
             const fs::path &gerados) {
    grava((caso / "codigo").string(), std::to_string(e.codigo) + "\n");
    grava((caso / "comando.stdout.exact").string(), saida);
    if (erros.empty())
        fs::remove(caso / "comando.stderr.exact");
    else
        grava((caso / "comando.stderr.exact").string(), erros);
    if (!fs::is_directory(caso / "esperado")) return;
    fs::remove_all(caso / "esperado");
    fs::create_directory(caso / "esperado");
    for (const std::string &nome : nomes_em(gerados.string())) fs::copy_file(gerados / nome, caso / "esperado" / nome);
}

class Caso : public testing::TestWithParam<std::string> {};

TEST_P(Caso, SaidasComoEsperadas) {
    const fs::path caso = kCasos / GetParam();
    const PastaTemporaria pasta;
    const fs::path raiz = pasta.caminho();
    if (fs::is_directory(caso / "preparo"))
        fs::copy(caso / "preparo", raiz, fs::copy_options::recursive);
    fs::create_directories(raiz / "saida");

    const Execucao e = executa(argumentos(caso), pasta.caminho());
    const std::string saida = neutro(e.saida, pasta.caminho()), erros = neutro(e.erros, pasta.caminho());
    if (regravar()) {
        regrava(caso, e, saida, erros, raiz / "saida");
        GTEST_SKIP() << "regravado: revise a diferença antes de guardá-la";
    }

    EXPECT_EQ(e.codigo, std::stoi(le((caso / "codigo").string())));
    EXPECT_EQ(diferenca(le((caso / "comando.stdout.exact").string()), saida), "") << saida;
    EXPECT_EQ(diferenca(le((caso / "comando.stderr.exact").string()), erros), "") << erros;
    if (!fs::is_directory(caso / "esperado")) return;
    EXPECT_EQ(nomes_em((raiz / "saida").string()), nomes_em((caso / "esperado").string()));
    for (const std::string &nome : nomes_em((caso / "esperado").string()))
        EXPECT_EQ(diferenca(le((caso / "esperado" / nome).string()), le((raiz / "saida" / nome).string())), "")
            << nome;
}

INSTANTIATE_TEST_SUITE_P(Cli, Caso, testing::ValuesIn(casos()), [](const testing::TestParamInfo<std::string> &i) {
    std::string nome = i.param;
    std::replace_if(nome.begin(), nome.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return nome;
});

}  // namespace
}  // namespace escrivex::teste_cli
