#include "rascunho.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace escrivex::cli {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

bool branco(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool so_brancos(std::string_view s) {
    for (const char c : s)
        if (!branco(c)) return false;
    return true;
}

bool caractere_de_codigo(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

// The record code between the first two "|"; empty when the line does not begin so.
std::string_view codigo_de(std::string_view linha) {
    if (linha.size() < 6 || linha[0] != '|' || linha[5] != '|') return {};
    const std::string_view codigo = linha.substr(1, 4);
    for (const char c : codigo)
        if (!caractere_de_codigo(c)) return {};
    return codigo;
}

std::vector<std::string> separa_campos(std::string_view interior) {
    std::vector<std::string> campos;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fim = interior.find('|', inicio);
        if (fim == std::string_view::npos) {
            campos.emplace_back(interior.substr(inicio));
            return campos;
        }
        campos.emplace_back(interior.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
}

// What is wrong with the form of a line that has no valid code, in a few words.
std::string problema_de_forma(std::string_view linha) {
    if (linha.front() != '|') return "a linha não está no formato \"|REG|campo|...|\": não começa com \"|\"";
    return "a linha não está no formato \"|REG|campo|...|\": o código do registro deve ter 4 letras maiúsculas "
           "ou algarismos entre os dois primeiros \"|\"";
}

// Converts the line to Windows-1252; false, with the reason, when it cannot.
bool para_windows1252(std::string_view linha, Codificacao codificacao, std::string &saida, std::string &problema) {
    if (codificacao == Codificacao::Windows1252) {
        saida.assign(linha);
        return true;
    }
    std::size_t coluna = 0;
    if (auto convertida = utf8_para_windows1252(linha, &coluna)) {
        saida = std::move(*convertida);
        return true;
    }
    problema = utf8_valido(linha) ? "caractere sem representação em Windows-1252 na coluna " + std::to_string(coluna)
                                  : "sequência UTF-8 inválida na coluna " + std::to_string(coluna) +
                                        " (use --codificacao windows-1252 se o arquivo estiver nessa codificação)";
    return false;
}

}  // namespace

Entrada separa_linhas(std::string bytes, EscolhaCodificacao escolha) {
    Entrada e;
    e.bytes = std::move(bytes);
    std::string_view resto = e.bytes;
    if (escolha != EscolhaCodificacao::Windows1252 && resto.starts_with(kMarcaUtf8)) resto.remove_prefix(3);
    switch (escolha) {
        case EscolhaCodificacao::Automatica:
            e.codificacao = utf8_valido(resto) ? Codificacao::Utf8 : Codificacao::Windows1252;
            break;
        case EscolhaCodificacao::Utf8:
            e.codificacao = Codificacao::Utf8;
            break;
        case EscolhaCodificacao::Windows1252:
            e.codificacao = Codificacao::Windows1252;
            break;
    }
    while (!resto.empty()) {
        const std::size_t fim = resto.find('\n');
        std::string_view linha = resto.substr(0, fim);
        if (linha.ends_with('\r')) linha.remove_suffix(1);
        e.linhas.push_back(linha);
        if (fim == std::string_view::npos) break;
        resto.remove_prefix(fim + 1);
    }
    return e;
}

std::optional<Entrada> le_entrada(const std::string &caminho, EscolhaCodificacao escolha, std::string &erro) {
    std::error_code ec;
    if (!fs::exists(caminho, ec)) {
        erro = caminho + ": arquivo inexistente";
        return std::nullopt;
    }
    if (fs::is_directory(caminho, ec)) {
        erro = caminho + ": é um diretório, não um arquivo";
        return std::nullopt;
    }
    std::ifstream f(caminho, std::ios::binary);
    std::string bytes;
    if (f) bytes.assign(std::istreambuf_iterator<char>(f), {});
    if (!f.is_open() || f.bad()) {
        erro = caminho + ": não foi possível ler o arquivo";
        return std::nullopt;
    }
    return separa_linhas(std::move(bytes), escolha);
}

Linha analisa_linha(std::string_view texto, int numero, Codificacao codificacao) {
    Linha l;
    l.numero = numero;
    if (so_brancos(texto)) {
        l.vazia = true;
        l.problema = "linha vazia";
        return l;
    }
    l.codigo = std::string(codigo_de(texto));
    if (l.codigo.empty()) {
        l.problema = problema_de_forma(texto);
        return l;
    }
    if (!texto.ends_with('|')) {
        std::string_view aparado = texto;
        while (!aparado.empty() && branco(aparado.back())) aparado.remove_suffix(1);
        l.problema = aparado.ends_with('|') ? "a linha tem espaços depois do último \"|\""
                                            : "a linha não termina com \"|\": está incompleta ou cortada";
        return l;
    }
    // The library takes texts of at most 2 GiB; a line that long is no record.
    if (texto.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        l.problema = "linha longa demais";
        return l;
    }
    std::string convertida;
    if (!para_windows1252(texto, codificacao, convertida, l.problema)) return l;
    // "|CODE|" alone has no field; otherwise every field is closed by its "|".
    std::string_view interior = std::string_view(convertida).substr(6);
    if (!interior.empty()) {
        interior.remove_suffix(1);
        l.campos = separa_campos(interior);
    }
    return l;
}

}  // namespace escrivex::cli
