#include "apoio.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "platform/plataforma.hpp"

namespace fs = std::filesystem;

namespace escrivex::teste {

Texto::Texto(std::string_view bytes)
    : t_(Escrivex_NovoTexto(bytes.data(), static_cast<int32_t>(bytes.size()))) {}
Texto::~Texto() { Escrivex_LiberaTexto(t_); }

namespace {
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

RelogioParado::RelogioParado() : agora_(plataforma::relogio_ns()) { plataforma::para_relogio(agora_); }
RelogioParado::~RelogioParado() { plataforma::para_relogio(std::nullopt); }
void RelogioParado::avanca(std::chrono::nanoseconds tempo) {
    agora_ += tempo.count();
    plataforma::para_relogio(agora_);
}
void RelogioParado::passa_o_intervalo() { avanca(std::chrono::nanoseconds(plataforma::intervalo_de_verificacao_ns())); }

Pasta::Pasta() {
    std::string modelo = (fs::temp_directory_path() / "escrivex-XXXXXX").string();
    if (!mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp");
    caminho_ = modelo;
}
Pasta::~Pasta() {
    std::error_code ec;
    fs::permissions(caminho_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(caminho_, ec);
}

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

void ComGeracao::SetUp() {
    escreve_tabelas_minimas(entrada);
    const Texto s(saida.caminho()), e(entrada.caminho());
    ASSERT_EQ(Inicia_SPED(s, e), 0);
    ASSERT_TRUE(Caixas::textos().empty());
}

void ComGeracao::TearDown() { Finaliza_SPED(); }

int32_t chama_registro(const Registro &r, std::span<const std::string_view> valores) {
    std::vector<std::unique_ptr<Texto>> textos;
    std::vector<EscrivexTexto> argumentos;
    for (std::string_view v : valores) {
        textos.push_back(std::make_unique<Texto>(v));
        argumentos.push_back(*textos.back());
    }
    return executa(r, argumentos.data(), static_cast<int>(argumentos.size()));
}

}  // namespace escrivex::teste
