#include "execucao.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>

#include "codificacao.hpp"

namespace escrivex::cli {

namespace fs = std::filesystem;

namespace {

constexpr const char *kArquivosDeSaida[] = {"Tributal.txt", "erro.txt", "log.txt"};

// The start of a generation deletes these three files: an input among them would be
// lost before a single line of it was used.
std::optional<std::string> seria_substituido(const std::string &entrada, const std::string &saida) {
    std::error_code ec;
    for (const char *nome : kArquivosDeSaida) {
        const fs::path alvo = fs::path(saida) / nome;
        if (fs::exists(alvo, ec) && fs::equivalent(entrada, alvo, ec)) return alvo.string();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Entrada> prepara_entrada(const Opcoes &opcoes, const std::string &saida, std::ostream &erros) {
    std::string motivo;
    auto entrada = le_entrada(opcoes.entrada, opcoes.codificacao, motivo);
    if (!entrada) {
        erros << "escrivex: " << motivo << "\n";
        return std::nullopt;
    }
    if (const auto alvo = seria_substituido(opcoes.entrada, saida)) {
        erros << "escrivex: a entrada " << opcoes.entrada << " é um dos arquivos que a geração apaga ao começar ("
              << *alvo << "); escolha outro diretório de saída\n";
        return std::nullopt;
    }
    return entrada;
}

bool inicia(Sessao &sessao, const std::string &saida, const std::string &tabelas, std::ostream &erros) {
    if (const auto falha = sessao.inicia(saida, tabelas)) {
        erros << "escrivex: " << escapa_controles(windows1252_para_utf8(*falha)) << "\n";
        return false;
    }
    return true;
}

void conta_gravadas(Relatorio &r, const std::string &saida) {
    std::ifstream f(fs::path(saida) / "Tributal.txt", std::ios::binary);
    std::string linha;
    while (std::getline(f, linha)) {
        ++r.linhas_gravadas;
        const int b = linha.size() > 1 ? ordem_do_bloco(linha[1]) : -1;
        if (b >= 0) ++r.blocos[static_cast<std::size_t>(b)].gravadas;
    }
    std::error_code ec;
    for (const char *nome : kArquivosDeSaida)
        if (fs::exists(fs::path(saida) / nome, ec)) r.arquivos_gravados.emplace_back(nome);
}

std::optional<long long> numero_de(const std::string &texto) {
    long long n = 0;
    const char *fim = texto.data() + texto.size();
    const auto [p, ec] = std::from_chars(texto.data(), fim, n);
    if (texto.empty() || ec != std::errc() || p != fim || n < 0) return std::nullopt;
    return n;
}

}  // namespace escrivex::cli
