// Files of older layouts in their own shapes: the example month written by gerar (layout
// 006), brought to layouts 005, 003 and 002 as a program of those years wrote them (C500
// without the key of the electronic document, M210 and M610 without the adjustments of
// the base, no blocks I and P before 003), is replayed by validar with nothing rejected,
// no structural finding and every closing total equal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <sstream>

#include "processo.hpp"

namespace escrivex::teste_cli {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using Campos = std::vector<std::string>;

Campos campos_de(const std::string &linha) {
    Campos campos;
    std::size_t inicio = 1;
    for (std::size_t fim; (fim = linha.find('|', inicio)) != std::string::npos; inicio = fim + 1)
        campos.push_back(linha.substr(inicio, fim - inicio));
    return campos;
}

std::string junta(const Campos &campos) {
    std::string linha = "|";
    for (const std::string &c : campos) linha += c + "|";
    return linha;
}

struct Versao {
    const char *cod_ver;
    bool sem_chave_do_c500;      // before 006
    bool sem_ajustes_da_base;    // before 005: M210 and M610 of 13 fields
    bool sem_blocos_i_e_p;       // before 003
};
const Versao kVersoes[] = {
    {"005", true, false, false},
    {"003", true, true, false},
    {"002", true, true, true},
};

// Block 9 counted again over the lines above it.
void refaz_bloco_9(std::vector<Campos> &linhas) {
    std::erase_if(linhas, [](const Campos &c) { return c[0][0] == '9'; });
    std::map<std::string, long long> por_tipo;
    for (const Campos &c : linhas) ++por_tipo[c[0]];
    for (const char *t : {"9001", "9900", "9990", "9999"}) por_tipo[t] = 1;
    por_tipo["9900"] = static_cast<long long>(por_tipo.size());
    const std::size_t antes = linhas.size();
    linhas.push_back({"9001", "0"});
    for (const auto &[tipo, n] : por_tipo) linhas.push_back({"9900", tipo, std::to_string(n)});
    linhas.push_back({"9990", std::to_string(linhas.size() - antes + 2)});
    linhas.push_back({"9999", std::to_string(linhas.size() + 1)});
}

// The 006 file as a program of version `v` wrote it.
std::string na_versao(const std::string &tributal, const Versao &v) {
    std::vector<Campos> linhas;
    std::istringstream texto(tributal);
    for (std::string l; std::getline(texto, l);) {
        if (l.ends_with('\r')) l.pop_back();
        Campos c = campos_de(l);
        if (c.empty()) continue;
        if (v.sem_blocos_i_e_p && (c[0][0] == 'I' || c[0][0] == 'P')) continue;
        if (c[0] == "0000") c[1] = v.cod_ver;
        if (c[0] == "C500" && v.sem_chave_do_c500) c.pop_back();
        if ((c[0] == "M210" || c[0] == "M610") && v.sem_ajustes_da_base) c.erase(c.begin() + 4, c.begin() + 7);
        linhas.push_back(std::move(c));
    }
    // The closings of blocks 0 to 1 counted again (block I and P may be gone).
    std::map<char, long long> por_bloco;
    for (const Campos &c : linhas) ++por_bloco[c[0][0]];
    for (Campos &c : linhas)
        if (c[0].ends_with("990") && c[0][0] != '9') c[1] = std::to_string(por_bloco[c[0][0]]);
    refaz_bloco_9(linhas);
    std::string saida;
    for (const Campos &c : linhas) saida += junta(c) + "\r\n";
    return saida;
}

TEST(LeiautesAntigos, CadaVersaoNaSuaFormaReproduzSemRejeicao) {
    const PastaTemporaria pasta;
    const std::string exemplos = ESCRIVEX_DIR_EXEMPLOS;
    const Execucao g = executa({"gerar", exemplos + "/rascunho-empresa.txt", "-s", "saida", "-t", exemplos + "/tables"},
                               pasta.caminho());
    ASSERT_EQ(g.codigo, 0) << g.saida << g.erros;
    const std::string tributal = le(pasta.caminho() + "/saida/Tributal.txt");
    for (const Versao &v : kVersoes) {
        SCOPED_TRACE(v.cod_ver);
        const std::string arquivo = pasta.caminho() + "/v" + v.cod_ver + ".txt";
        grava(arquivo, na_versao(tributal, v));
        const Execucao e = executa({"validar", arquivo, "-t", exemplos + "/tables", "--json"}, pasta.caminho());
        const Json r = Json::parse(e.saida);
        EXPECT_EQ(r["leiaute"], v.cod_ver);
        // The library's closing of a file still names the records of blocks I and P,
        // which came with 003: a remark, not a rejection.
        for (const Json &a : r["achados"])
            if (!(std::string(v.cod_ver) == "002" && a["tipo"] == "observacao" && a["registro"] == "9999"))
                ADD_FAILURE() << a.dump();
        for (const Json &c : r["encerramento"]) EXPECT_TRUE(c["confere"].get<bool>()) << c.dump();
        for (const char *codigo : {"C500", "M210", "M610"})
            EXPECT_EQ(r["registros"][codigo]["rejeitadas"], 0) << codigo;
        EXPECT_EQ(r["registros"]["M210"]["gravadas"], 3);
        EXPECT_EQ(e.codigo, r["resumo_conferencia"]["erros"].get<int>() > 0 ? 1 : 0) << e.saida;
    }
}

// A line with another field count than its version's and today's is still told so.
TEST(LeiautesAntigos, OutraQuantidadeDeCamposDizAsDuasFormas) {
    const PastaTemporaria pasta;
    const std::string exemplos = ESCRIVEX_DIR_EXEMPLOS;
    grava(pasta.caminho() + "/v003.txt",
          "|0000|003|0|||01072024|31072024|Empresa|90807060000103|SP|3550308||00|2|\r\n"
          "|M210|01|1|2|\r\n");
    const Execucao e = executa({"validar", "v003.txt", "-t", exemplos + "/tables"}, pasta.caminho());
    EXPECT_NE(e.saida.find("linha 2 [M210]: a linha tem 3 campos depois do código; o registro M210 tem 15 "
                           "(12 no leiaute do arquivo)"),
              std::string::npos)
        << e.saida;
}

}  // namespace
}  // namespace escrivex::teste_cli
