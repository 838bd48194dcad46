/*
 * Helpers and fixtures for the library's tests. They catch the message boxes the library raises
 * into one shared list, read and write files, freeze the platform clock, and write minimal lookup
 * tables into the input folder. They also adjust sample values, pad labels, and check label widths
 * and the mandatory flags of the global `TabelaRegistros`. `ComGeracao` starts generation on its
 * output and input folders in `SetUp` and finishes it in `TearDown`, and its locale-less variant
 * first removes the locale variables. Records are called with `Texto` arguments, and a rejection's
 * errors are read back through `ultima_chamada`.
 */
#include "apoio.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "engine/esqueleto.hpp"
#include "engine/geracao.hpp"

#include "platform/plataforma.hpp"

namespace fs = std::filesystem;

namespace escrivex::teste {

namespace {
// A function-local static, so the list exists before the first callback and is shared by
// `registra` and every `Caixas`. Only construction and `limpa` clear it, so the texts can still be
// read after a `Caixas` is destroyed.
std::vector<std::string> &registradas() {
    static std::vector<std::string> v;
    return v;
}
void ESCRIVEX_CALL registra(const char *texto) { registradas().emplace_back(texto); }
}  // namespace

Caixas::Caixas() {
    registradas().clear();
    Escrivex_DefineCaixaMensagem(registra);
}
// Passing nullptr unregisters the callback, so later message boxes are no longer recorded.
Caixas::~Caixas() { Escrivex_DefineCaixaMensagem(nullptr); }
const std::vector<std::string> &Caixas::textos() { return registradas(); }
void Caixas::limpa() { registradas().clear(); }

std::string crlf(std::initializer_list<std::string_view> linhas) {
    std::string s;
    for (std::string_view l : linhas) s.append(l).append("\r\n");
    return s;
}

std::string le_arquivo(const std::string &caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

bool existe(const std::string &caminho) { return fs::exists(caminho); }

void escreve_arquivo(const std::string &caminho, std::string_view bytes) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Reads the platform time once and freezes the clock at that instant. `avanca` then moves it
// forward by whole steps, and the destructor passes `nullopt` to release it.
RelogioParado::RelogioParado() : agora_(plataforma::relogio_ns()) { plataforma::para_relogio(agora_); }
RelogioParado::~RelogioParado() { plataforma::para_relogio(std::nullopt); }
void RelogioParado::avanca(std::chrono::nanoseconds tempo) {
    agora_ += tempo.count();
    plataforma::para_relogio(agora_);
}
void RelogioParado::passa_o_intervalo() { avanca(std::chrono::nanoseconds(plataforma::intervalo_de_verificacao_ns())); }

void escreve_tabelas_minimas(const Pasta &entrada) {
    escreve_arquivo(entrada / "cfop.res", crlf({"CFOP DESCRICAO", "1102 Compra para comercializacao",
                                                "3102 Compra para comercializacao (importacao)",
                                                "5102 Venda de mercadoria adquirida"}));
    escreve_arquivo(entrada / "municipio.res",
                    crlf({"CODIGO MUNICIPIO", "2927408 Salvador - BA", "3550308 Sao Paulo - SP",
                          "5300108 Brasilia - DF"}));
    escreve_arquivo(entrada / "ncm.res", crlf({"NCM DESCRICAO", "22030000 Cervejas de malte",
                                               "84713012 Maquinas portateis"}));
    escreve_arquivo(entrada / "pais.res", crlf({"COD_PAIS DESCRICAO", "1058 BRASIL", "2496 ESTADOS UNIDOS"}));
}

Valores com(Valores v, std::initializer_list<std::pair<int, std::string>> trocas) {
    // Field numbers are 1-based: `com(v, {{3, "X"}})` replaces `v[2]`. With k = 0 or k beyond the
    // size, `at` throws `std::out_of_range`.
    for (const auto &[k, texto] : trocas) v.at(static_cast<std::size_t>(k - 1)) = texto;
    return v;
}

EntradaRegistro &registro_de(std::string_view codigo) { return TabelaRegistros[IdxOfReg(codigo)]; }

std::string rotulo(std::string_view texto, std::size_t largura) {
    std::string r(texto);
    // Pads short text with spaces but never truncates. For example, `rotulo("AB", 4)` gives "AB
    // ", and a longer text is kept whole.
    if (r.size() < largura) r.resize(largura, ' ');
    return r;
}

std::string rastro(std::string_view texto, std::size_t largura, std::string_view bruto,
                   std::string_view normalizado) {
    return "\t" + rotulo(texto, largura) + "\t" + std::string(bruto) + " -> " + std::string(normalizado);
}

std::vector<std::string> rotulos_fora_da_largura(const Registro &r, const LargurasProprias &proprias) {
    std::vector<std::string> fora;
    for (int k = 1; k <= r.n_parametros(); ++k) {
        const auto propria = proprias.find({r.codigo, k});
        // A width given for this (record code, field number) pair overrides the record's common
        // width.
        const std::size_t largura = propria != proprias.end() ? propria->second : static_cast<std::size_t>(r.largura);
        const std::size_t tamanho = rotulo_armazenado(r, k).size();
        if (tamanho != largura)
            fora.push_back(std::string(r.codigo) + " field " + std::to_string(k) + ": " + std::to_string(tamanho) +
                           " characters, " + std::to_string(largura) + " expected");
    }
    return fora;
}

std::vector<bool> obrigatorios() {
    std::vector<bool> v;
    for (const EntradaRegistro &e : TabelaRegistros) v.push_back(e.Obrigatorio);
    return v;
}

void confere_obrigatorios(const std::vector<bool> &antes, std::span<const std::string_view> levantados) {
    for (int i = 0; i <= kUltimoRegistro; ++i) {
        const EntradaRegistro &e = TabelaRegistros[i];
        const bool levantado = std::find(levantados.begin(), levantados.end(), e.Nome) != levantados.end();
        // A flag must be set exactly when it was set before or the case lists the record. A case
        // that marks an unlisted record, or clears a flag, fails here.
        EXPECT_EQ(e.Obrigatorio, antes.at(static_cast<std::size_t>(i)) || levantado) << e.Nome;
    }
}

void ComGeracao::SetUp() {
    escreve_tabelas_minimas(entrada);
    const Texto s(saida.caminho()), e(entrada.caminho());
    // Starting must return 0 and raise no message box; a failure stops the test before its body
    // runs.
    ASSERT_EQ(::Inicia_SPED(s, e), 0);
    ASSERT_TRUE(Caixas::textos().empty());
}

void ComGeracao::TearDown() { ::Finaliza_SPED(); }

void ComGeracao::reinicia() {
    ::Finaliza_SPED();
    const Texto s(saida.caminho()), e(entrada.caminho());
    ASSERT_EQ(::Inicia_SPED(s, e), 0);
}

void ComGeracaoSemLocale::SetUp() {
    // Removes the locale variables before generation starts, so the test runs without any
    // inherited locale setting.
    unsetenv("LC_ALL");
    unsetenv("LC_NUMERIC");
    unsetenv("LANG");
    ComGeracao::SetUp();
}

void ComGeracaoSemLocale::TearDown() {
    ComGeracao::TearDown();
    unsetenv("LC_ALL");
}

void PrintTo(const CasoEfeito &c, std::ostream *os) { *os << c.nome; }

std::string nome_do_caso(const ::testing::TestParamInfo<CasoEfeito> &i) { return i.param.nome; }

void ComEfeitos::confere_efeitos() {
    const CasoEfeito &c = GetParam();
    const std::vector<bool> antes = obrigatorios();
    EXPECT_EQ(chama(*c.registro, c.valores), c.rejeitado ? -1 : 0);
    confere_obrigatorios(antes, c.obrigatorios);
}

int32_t chama_registro(const Registro &r, std::span<const std::string_view> valores) {
    // Each `Texto` lives behind a `unique_ptr`, so growing the vector never moves a `Texto` whose
    // argument is already in `argumentos`. The texts stay alive until `executa` returns.
    std::vector<std::unique_ptr<Texto>> textos;
    std::vector<EscrivexTexto> argumentos;
    for (std::string_view v : valores) {
        textos.push_back(std::make_unique<Texto>(v));
        argumentos.push_back(*textos.back());
    }
    return executa(r, argumentos.data(), static_cast<int>(argumentos.size()));
}

std::vector<std::string> rejeita_registro(const Registro &r, std::span<const std::string_view> valores) {
    EXPECT_EQ(chama_registro(r, valores), -1) << r.codigo;
    // Returns the errors the library recorded for the rejected call.
    return ultima_chamada().erros;
}

}  // namespace escrivex::teste
