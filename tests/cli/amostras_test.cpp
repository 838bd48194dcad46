// The bookkeeping files of other programs that travel beside the project, replayed by
// validar: every line of a record type that the library writes is passed to its
// function, every other line is reported, and every closing figure of the file is set
// against the library's. Skipped when the files are not there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "biblioteca.hpp"
#include "processo.hpp"

namespace escrivex::teste_cli {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Conteudo {
    std::map<std::string, long long> linhas_por_tipo;
    std::map<std::string, std::vector<int>> numeros_por_tipo;
    std::set<int> encerramentos;  // lines of X990, 9900, 9990 and 9999
};

Conteudo le_amostra(const fs::path &arquivo) {
    Conteudo c;
    std::istringstream linhas(le(arquivo.string()));
    int n = 0;
    for (std::string linha; std::getline(linhas, linha);) {
        ++n;
        if (linha.size() < 6 || linha[0] != '|') continue;
        const std::string codigo = linha.substr(1, 4);
        ++c.linhas_por_tipo[codigo];
        c.numeros_por_tipo[codigo].push_back(n);
        if (codigo.ends_with("990") || codigo == "9900" || codigo == "9999") c.encerramentos.insert(n);
    }
    return c;
}

std::vector<fs::path> amostras(const fs::path &pasta) {
    std::vector<fs::path> v;
    for (const auto &e : fs::directory_iterator(pasta))
        if (e.path().extension() == ".txt") v.push_back(e.path());
    std::sort(v.begin(), v.end());
    return v;
}

std::set<int> linhas_com(const Json &relatorio, const char *tipo) {
    std::set<int> s;
    for (const Json &a : relatorio["achados"])
        if (a["tipo"] == tipo) s.insert(a["linha"].get<int>());
    return s;
}

TEST(AmostrasDeOutrosProgramas, CadaLinhaReproduzidaOuInformadaETotaisConferidos) {
    const fs::path dados = ESCRIVEX_DIR_DADOS;
    if (!fs::is_directory(dados / "samples")) GTEST_SKIP() << "sem arquivos de amostra em " << (dados / "samples");
    // The samples name real municipalities and items: the full tables when they came too.
    const fs::path tabelas = fs::is_directory(dados / "tables") ? dados / "tables" : fs::path(ESCRIVEX_DIR_EXEMPLOS) / "tables";

    for (const fs::path &arquivo : amostras(dados / "samples")) {
        SCOPED_TRACE(arquivo.filename().string());
        const PastaTemporaria pasta;
        const Execucao e = executa({"validar", arquivo.string(), "-t", tabelas.string(), "--json"}, pasta.caminho());
        ASSERT_TRUE(e.codigo == 0 || e.codigo == 1) << e.erros;
        const Json relatorio = Json::parse(e.saida);
        const Conteudo amostra = le_amostra(arquivo);

        const std::set<int> sem_funcao = linhas_com(relatorio, "sem_funcao");
        for (const auto &[codigo, n] : amostra.linhas_por_tipo) {
            if (codigo == "9900") continue;  // one call writes them all; set against the file below
            if (!cli::entradas_de(codigo).empty()) {
                EXPECT_EQ(relatorio["registros"][codigo]["passadas"].get<long long>(), n) << codigo;
                continue;
            }
            for (const int linha : amostra.numeros_por_tipo.at(codigo))
                EXPECT_TRUE(sem_funcao.contains(linha)) << codigo << " na linha " << linha;
        }

        std::set<int> conferidas;
        for (const Json &c : relatorio["encerramento"]) {
            conferidas.insert(c["linha"].get<int>());
            EXPECT_TRUE(c["confere"].get<bool>()) << c.dump();
        }
        for (const int linha : amostra.encerramentos) EXPECT_TRUE(conferidas.contains(linha)) << "linha " << linha;
    }
}

}  // namespace
}  // namespace escrivex::teste_cli
