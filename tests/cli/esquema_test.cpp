// The JSON report against its documented schema (cli/relatorio.schema.json): every field
// a run writes is declared there with its type, and every field declared as required is
// written. The schema's keywords in use are checked by a small reader of that subset.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "processo.hpp"

namespace escrivex::teste_cli {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Maps a schema type name to the matching nlohmann::json test. "integer" needs an integral number,
// so 1.5 fails it. A name outside these six is itself a test failure and counts as a mismatch, so
// a schema that starts using "number" needs a line here.
bool do_tipo(const Json &valor, const std::string &tipo) {
    if (tipo == "object") return valor.is_object();
    if (tipo == "array") return valor.is_array();
    if (tipo == "string") return valor.is_string();
    if (tipo == "integer") return valor.is_number_integer();
    if (tipo == "boolean") return valor.is_boolean();
    if (tipo == "null") return valor.is_null();
    ADD_FAILURE() << "tipo sem leitura no teste: " << tipo;
    return false;
}

// What `valor` breaks of `esquema` (type, enum, properties, required,
// additionalProperties, items, anyOf), each with its path; empty when nothing.
std::vector<std::string> confere(const Json &esquema, const Json &valor, const std::string &caminho) {
    std::vector<std::string> falhas;
    // Every message starts with the path, so a nested failure reads as "$.a.b: ...".
    const auto falha = [&](const std::string &texto) { falhas.push_back(caminho + ": " + texto); };
    if (esquema.contains("anyOf")) {
        const auto &opcoes = esquema["anyOf"];
        // An anyOf passes when at least one option gives no failure. The options' own messages are
        // dropped and one summary is added in their place, and checking then goes on with the
        // other keywords.
        if (std::none_of(opcoes.begin(), opcoes.end(), [&](const Json &e) { return confere(e, valor, caminho).empty(); }))
            falha("nenhuma das formas de anyOf");
    }
    if (esquema.contains("type")) {
        // "type" may be one name or a list. A single name is wrapped so both take the same path,
        // and a list such as ["string", "null"] accepts either.
        const Json tipos = esquema["type"].is_array() ? esquema["type"] : Json::array({esquema["type"]});
        if (std::none_of(tipos.begin(), tipos.end(), [&](const Json &t) { return do_tipo(valor, t.get<std::string>()); })) {
            falha("tipo diferente de " + esquema["type"].dump() + ": " + valor.dump());
            // Returning here keeps enum, properties and items from being read against a value of
            // the wrong kind, so a wrong type gives one finding.
            return falhas;
        }
    }
    // Membership uses JSON equality, so 1 and "1" differ.
    if (esquema.contains("enum") && std::find(esquema["enum"].begin(), esquema["enum"].end(), valor) == esquema["enum"].end())
        falha("valor fora de " + esquema["enum"].dump() + ": " + valor.dump());
    if (valor.is_object()) {
        // required is checked only on objects, and a schema without it reads as an empty list.
        for (const Json &nome : esquema.value("required", Json::array()))
            if (!valor.contains(nome.get<std::string>())) falha("falta " + nome.get<std::string>());
        const Json propriedades = esquema.value("properties", Json::object());
        for (const auto &[nome, v] : valor.items()) {
            const std::string aqui = caminho + "." + nome;
            // A declared field is checked by its own schema with its name added to the path. The
            // continue keeps additionalProperties for the undeclared fields only.
            if (propriedades.contains(nome)) {
                for (std::string &f : confere(propriedades[nome], v, aqui)) falhas.push_back(std::move(f));
                continue;
            }
            // Without additionalProperties any extra field passes. false makes each extra field a
            // finding, and a schema object checks each one against it.
            const Json outras = esquema.value("additionalProperties", Json(true));
            if (outras.is_boolean() && !outras.get<bool>()) falha("campo não documentado: " + nome);
            if (outras.is_object())
                for (std::string &f : confere(outras, v, aqui)) falhas.push_back(std::move(f));
        }
    }
    // items is read only as one schema for every element, with the index in the path, as in
    // "$.x[0]".
    if (valor.is_array() && esquema.contains("items"))
        for (std::size_t i = 0; i < valor.size(); ++i)
            for (std::string &f : confere(esquema["items"], valor[i], caminho + "[" + std::to_string(i) + "]"))
                falhas.push_back(std::move(f));
    return falhas;
}

const std::string kExemplos = ESCRIVEX_DIR_EXEMPLOS;
const std::string kCasos = ESCRIVEX_DIR_CASOS;

TEST(EsquemaDoRelatorio, CadaRelatorioJsonSegueOEsquema) {
    const Json esquema = Json::parse(le(std::string(ESCRIVEX_DIR_CLI) + "/relatorio.schema.json"));
    // Both commands run with and without findings, plus a set-up error and usage errors, so the
    // error shapes of the report meet the schema too.
    const std::vector<std::vector<std::string>> execucoes = {
        {"gerar", kExemplos + "/rascunho-empresa.txt", "-s", "saida", "-t", kExemplos + "/tables", "--json"},
        {"validar", "saida/Tributal.txt", "-t", kExemplos + "/tables", "--json"},
        {"gerar", kCasos + "/gerar_rascunho_com_problemas/rascunho.txt", "-s", "outra", "-t", kExemplos + "/tables",
         "--json"},
        {"validar", kCasos + "/validar_estrutura/Tributal.txt", "-t", kExemplos + "/tables", "--json", "-s", "v"},
        {"validar", kCasos + "/validar_assinado/Tributal.txt", "-t", kExemplos + "/tables", "--json"},
        {"validar", "ausente.txt", "-t", kExemplos + "/tables", "--json"},   // set-up error
        {"validar", "x.txt", "-t", "tabelas", "--detalhes", "--json"},        // usage error
        {"gerar", "--json"},                                                  // usage error
    };
    const PastaTemporaria pasta;
    for (const auto &args : execucoes) {
        std::string comando;
        for (const std::string &a : args) comando += a + " ";
        SCOPED_TRACE(comando);
        const Execucao e = executa(args, pasta.caminho());
        // Output that is not JSON stops the test and shows both stdout and stderr.
        ASSERT_TRUE(Json::accept(e.saida)) << e.saida << e.erros;
        const Json relatorio = Json::parse(e.saida);
        // The report's codigo_saida must equal the process exit code.
        EXPECT_EQ(relatorio["codigo_saida"], e.codigo);
        // Each violation becomes its own failure, with a path rooted at "$".
        for (const std::string &f : confere(esquema, relatorio, "$")) ADD_FAILURE() << f;
    }
}

// The reader itself finds what it must: an undocumented field, a wrong type, a missing one.
TEST(EsquemaDoRelatorio, OLeitorAchaOQueDifere) {
    // One object exercises additionalProperties false, required, an integer type and an enum.
    const Json esquema = Json::parse(R"({"type": "object", "additionalProperties": false, "required": ["a"],
        "properties": {"a": {"type": "integer"}, "b": {"enum": ["x"]}}})");
    EXPECT_TRUE(confere(esquema, Json::parse(R"({"a": 1, "b": "x"})"), "$").empty());
    // Only the undocumented "c" fails.
    EXPECT_EQ(confere(esquema, Json::parse(R"({"a": 1, "c": 2})"), "$").size(), 1u);
    // A string where an integer is declared gives one type finding.
    EXPECT_EQ(confere(esquema, Json::parse(R"({"a": "1"})"), "$").size(), 1u);
    // The missing "a" and the "y" outside the enum give two findings.
    EXPECT_EQ(confere(esquema, Json::parse(R"({"b": "y"})"), "$").size(), 2u);
}

}  // namespace
}  // namespace escrivex::teste_cli
