// The bookkeeping files of other programs that travel beside the project (layouts 002
// and 003), replayed by validar as they are, in the shapes of their own versions (every
// line passed to its function, every closing figure equal, no structural finding but what
// one of them lacks, listed below), and written again by gerar from a draft of their
// lines brought to today's shapes (the same lines come out). The only rejections allowed
// are codes that today's reference tables no longer hold, each listed below. Skipped when
// the files are not there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "codificacao.hpp"
#include "processo.hpp"

namespace escrivex::teste_cli {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Codes of the samples (2011-2012) that today's tables no longer hold: the lines that
// check them are rejected, and only those.
struct Rejeicao {
    const char *amostra;
    int linha;
    const char *mensagem;
};
const Rejeicao kRejeicoesAceitas[] = {
    {"efd_contrib_v003_empresa_teste.txt", 136, "-3   C\xF3" "digo da Nomenclatura Comum do Mercosul inv\xE1lido: 87012000|"},
    {"efd_contrib_v003_empresa_teste.txt", 139, "-3   C\xF3" "digo da Nomenclatura Comum do Mercosul inv\xE1lido: 22071000|"},
};

// A fixture of another program without the records 0110 and 0140, which every file has:
// the tax authority's program refuses it, and so does validar.
const std::pair<const char *, const char *> kFaltasAceitas[] = {
    {"efd_contrib_v003_sem_movimento.txt", "falta o registro 0110, que todo arquivo deve ter"},
    {"efd_contrib_v003_sem_movimento.txt", "falta o registro 0140, que todo arquivo deve ter"},
};

std::vector<std::string> campos_de(const std::string &linha) {
    std::vector<std::string> campos;
    std::size_t inicio = 1;
    for (std::size_t fim; (fim = linha.find('|', inicio)) != std::string::npos; inicio = fim + 1)
        campos.push_back(linha.substr(inicio, fim - inicio));
    return campos;
}

std::string junta(const std::vector<std::string> &campos) {
    std::string linha = "|";
    for (const std::string &c : campos) linha += c + "|";
    return linha;
}

// Older layouts wrote three records shorter: C500 without the key of the electronic
// document (an empty last field), M210 and M610 without the adjustments of the base
// (after VL_BC_CONT: no increase, no reduction, and the same base adjusted). gerar writes
// today's shapes, so the draft declares today's layout.
std::string na_forma_do_catalogo(const std::string &linha) {
    std::vector<std::string> c = campos_de(linha);
    if (c.empty()) return linha;
    if (c[0] == "0000" && c.size() > 1) c[1] = "006";
    if (c[0] == "C500" && c.size() == 14) c.emplace_back();
    if ((c[0] == "M210" || c[0] == "M610") && c.size() == 13) c.insert(c.begin() + 4, {"0", "0", c[3]});
    return junta(c);
}

bool encerramento(const std::string &codigo) {
    return codigo.ends_with("990") || codigo == "9900" || codigo == "9999";
}

struct Amostra {
    std::vector<std::string> linhas;  // in the catalogue's shapes, without CR LF
    std::map<std::string, long long> linhas_por_tipo;
};

Amostra le_amostra(const fs::path &arquivo) {
    Amostra a;
    // The library writes Windows-1252: a sample in UTF-8 is read as that.
    std::string bytes = le(arquivo.string());
    if (cli::utf8_valido(bytes)) bytes = cli::utf8_para_windows1252(bytes).value_or(bytes);
    std::istringstream texto(bytes);
    for (std::string linha; std::getline(texto, linha);) {
        if (linha.ends_with('\r')) linha.pop_back();
        if (linha.size() < 6 || linha[0] != '|') continue;
        a.linhas.push_back(na_forma_do_catalogo(linha));
        ++a.linhas_por_tipo[linha.substr(1, 4)];
    }
    return a;
}

std::string com_crlf(const std::vector<std::string> &linhas) {
    std::string texto;
    for (const std::string &l : linhas) texto += l + "\r\n";
    return texto;
}

std::vector<fs::path> amostras(const fs::path &pasta) {
    std::vector<fs::path> v;
    for (const auto &e : fs::directory_iterator(pasta))
        if (e.path().extension() == ".txt") v.push_back(e.path());
    std::sort(v.begin(), v.end());
    return v;
}

class Amostras : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_directory(dados_ / "samples")) GTEST_SKIP() << "sem arquivos de amostra em " << (dados_ / "samples");
    }
    // The samples name real municipalities and items: the full tables when they came too.
    fs::path tabelas() const {
        return fs::is_directory(dados_ / "tables") ? dados_ / "tables" : fs::path(ESCRIVEX_DIR_EXEMPLOS) / "tables";
    }
    static std::set<int> rejeicoes_aceitas(const fs::path &arquivo) {
        std::set<int> linhas;
        for (const Rejeicao &r : kRejeicoesAceitas)
            if (arquivo.filename() == r.amostra) linhas.insert(r.linha);
        return linhas;
    }
    static std::vector<std::string> faltas_aceitas(const fs::path &arquivo) {
        std::vector<std::string> v;
        for (const auto &[amostra, mensagem] : kFaltasAceitas)
            if (arquivo.filename() == amostra) v.emplace_back(mensagem);
        return v;
    }
    // The messages of the structural findings of a report.
    static std::vector<std::string> achados_de_estrutura(const Json &relatorio) {
        std::vector<std::string> v;
        for (const Json &a : relatorio["achados"])
            if (a["tipo"] == "estrutura") v.push_back(a["mensagens"][0]);
        return v;
    }
    const fs::path dados_ = ESCRIVEX_DIR_DADOS;
};

TEST_F(Amostras, ValidarReproduzCadaLinhaEConfereOsTotais) {
    for (const fs::path &arquivo : amostras(dados_ / "samples")) {
        SCOPED_TRACE(arquivo.filename().string());
        const PastaTemporaria pasta;
        const Amostra amostra = le_amostra(arquivo);
        const Execucao e = executa({"validar", arquivo.string(), "-t", tabelas().string(), "--json"}, pasta.caminho());
        ASSERT_TRUE(e.codigo == 0 || e.codigo == 1) << e.erros;
        const Json relatorio = Json::parse(e.saida);

        for (const auto &[codigo, n] : amostra.linhas_por_tipo) {
            if (codigo == "9900") continue;  // one call writes them all; set against the file below
            EXPECT_EQ(relatorio["registros"][codigo]["passadas"].get<long long>(), n) << codigo;
        }
        const std::set<int> aceitas = rejeicoes_aceitas(arquivo);
        const std::vector<std::string> faltas = faltas_aceitas(arquivo);
        EXPECT_EQ(achados_de_estrutura(relatorio), faltas);
        for (const Json &a : relatorio["achados"]) {
            // The structure is compared above. The library's closing of a 002 file names
            // the records of blocks I and P, which came with 003: a remark.
            if (a["tipo"] == "observacao" || a["tipo"] == "estrutura") continue;
            EXPECT_TRUE(a["tipo"] == "erro" && aceitas.contains(a["linha"].get<int>())) << a.dump();
            for (const Rejeicao &r : kRejeicoesAceitas) {
                if (arquivo.filename() != r.amostra || a["linha"] != r.linha) continue;
                EXPECT_EQ(a["mensagens"], Json::array({Json(cli::windows1252_para_utf8(r.mensagem))}));
            }
        }
        std::size_t fechamentos = 0;
        for (const Json &c : relatorio["encerramento"]) {
            EXPECT_TRUE(c["confere"].get<bool>()) << c.dump();
            ++fechamentos;
        }
        EXPECT_GT(fechamentos, 0u);
        EXPECT_EQ(relatorio["codigo_saida"].get<int>(), aceitas.empty() && faltas.empty() ? 0 : 1);
    }
}

// As they are (UTF-8, LF, the shapes of their versions), the samples have the structure
// that the layout of their version wants: no structural finding but the records missing.
TEST_F(Amostras, EstruturaDeCadaAmostraSemAchados) {
    const std::map<std::string, std::string> versoes = {{"efd_contrib_v002_empresa_yyy.txt", "002"},
                                                        {"efd_contrib_v003_empresa_teste.txt", "003"},
                                                        {"efd_contrib_v003_sem_movimento.txt", "003"}};
    for (const fs::path &arquivo : amostras(dados_ / "samples")) {
        SCOPED_TRACE(arquivo.filename().string());
        const PastaTemporaria pasta;
        const Execucao e = executa({"validar", arquivo.string(), "-t", tabelas().string(), "--json"}, pasta.caminho());
        ASSERT_TRUE(e.codigo == 0 || e.codigo == 1) << e.erros;
        const Json relatorio = Json::parse(e.saida);
        if (const auto v = versoes.find(arquivo.filename().string()); v != versoes.end()) {
            EXPECT_EQ(relatorio["leiaute"], v->second);
        }
        EXPECT_EQ(relatorio["assinaturas"], Json::array());
        EXPECT_EQ(achados_de_estrutura(relatorio), faltas_aceitas(arquivo));
    }
}

TEST_F(Amostras, GerarDeUmRascunhoDaAmostraEscreveAsMesmasLinhas) {
    for (const fs::path &arquivo : amostras(dados_ / "samples")) {
        SCOPED_TRACE(arquivo.filename().string());
        const PastaTemporaria pasta;
        const Amostra amostra = le_amostra(arquivo);
        const std::set<int> aceitas = rejeicoes_aceitas(arquivo);
        std::vector<std::string> rascunho, esperadas;
        for (std::size_t i = 0; i < amostra.linhas.size(); ++i) {
            const std::string &l = amostra.linhas[i];
            if (encerramento(l.substr(1, 4))) continue;
            rascunho.push_back(l);
            if (!aceitas.contains(static_cast<int>(i) + 1)) esperadas.push_back(l);
        }
        grava(pasta.caminho() + "/rascunho.txt", com_crlf(rascunho));
        fs::create_directory(pasta.caminho() + "/saida");
        const Execucao e = executa({"gerar", "rascunho.txt", "-s", "saida", "-t", tabelas().string()}, pasta.caminho());
        ASSERT_EQ(e.codigo, aceitas.empty() && faltas_aceitas(arquivo).empty() ? 0 : 1) << e.saida << e.erros;
        // A rejected consolidation leaves its children under the one before: named.
        if (!aceitas.empty()) {
            EXPECT_NE(e.saida.find("Linhas gravadas sob outro registro pai"), std::string::npos);
        }

        // Blocks that the sample lacks are opened empty by the tool: not the sample's lines.
        const auto da_amostra = [&](const std::string &l) {
            return std::any_of(amostra.linhas.begin(), amostra.linhas.end(),
                               [&](const std::string &a) { return a[1] == l[1]; });
        };
        std::vector<std::string> escritas;
        std::istringstream texto(le(pasta.caminho() + "/saida/Tributal.txt"));
        for (std::string l; std::getline(texto, l);) {
            if (l.ends_with('\r')) l.pop_back();
            if (!encerramento(l.substr(1, 4)) && da_amostra(l)) escritas.push_back(l);
        }
        EXPECT_EQ(escritas, esperadas);
    }
}

}  // namespace
}  // namespace escrivex::teste_cli
