#include "rascunho.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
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

namespace {

constexpr std::size_t kBloco = 1 << 20;

bool so_ascii(std::string_view t) {
    for (const char c : t)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Whether the whole file is UTF-8 (after a byte-order mark), read a block at a time; a
// character cut by the end of a block is read with the next one.
std::optional<bool> arquivo_utf8(std::FILE *f) {
    std::string bloco(kBloco + 4, '\0');
    std::size_t pendentes = 0;  // bytes of a character cut at the end of the last block
    bool primeiro = true;
    for (;;) {
        const std::size_t n = std::fread(bloco.data() + pendentes, 1, kBloco, f);
        if (n == 0) {
            if (std::ferror(f)) return std::nullopt;
            return utf8_valido(std::string_view(bloco.data(), pendentes));
        }
        std::string_view v(bloco.data(), pendentes + n);
        if (primeiro && v.starts_with(kMarcaUtf8)) v.remove_prefix(kMarcaUtf8.size());
        primeiro = false;
        // Up to three bytes at the end may begin a character that the next block ends.
        std::size_t corte = v.size();
        for (std::size_t k = 1; k <= 3 && k <= v.size(); ++k) {
            const auto b = static_cast<unsigned char>(v[v.size() - k]);
            if ((b & 0xC0) == 0xC0) {
                corte = v.size() - k;
                break;
            }
            if ((b & 0xC0) != 0x80) break;
        }
        if (!utf8_valido(v.substr(0, corte))) return false;
        pendentes = v.size() - corte;
        std::memmove(bloco.data(), v.data() + corte, pendentes);
    }
}

}  // namespace

LeitorDeEntrada::LeitorDeEntrada(std::string bytes, EscolhaCodificacao escolha) {
    tamanho_ = bytes.size();
    buffer_ = std::move(bytes);
    fim_ = buffer_.size();
    acabou_ = true;
    tira_marca_ = escolha != EscolhaCodificacao::Windows1252;
    std::string_view resto(buffer_);
    if (tira_marca_ && resto.starts_with(kMarcaUtf8)) resto.remove_prefix(kMarcaUtf8.size());
    switch (escolha) {
        case EscolhaCodificacao::Automatica:
            codificacao_ = utf8_valido(resto) ? Codificacao::Utf8 : Codificacao::Windows1252;
            break;
        case EscolhaCodificacao::Utf8:
            codificacao_ = Codificacao::Utf8;
            break;
        case EscolhaCodificacao::Windows1252:
            codificacao_ = Codificacao::Windows1252;
            break;
    }
}

LeitorDeEntrada::~LeitorDeEntrada() {
    if (arquivo_) std::fclose(arquivo_);
}

std::unique_ptr<LeitorDeEntrada> LeitorDeEntrada::abre(const std::string &caminho, EscolhaCodificacao escolha,
                                                       std::string &erro) {
    std::error_code ec;
    if (!fs::exists(caminho, ec)) {
        erro = caminho + ": arquivo inexistente";
        return nullptr;
    }
    if (fs::is_directory(caminho, ec)) {
        erro = caminho + ": é um diretório, não um arquivo";
        return nullptr;
    }
    const auto nao_le = [&] {
        erro = caminho + ": não foi possível ler o arquivo";
        return nullptr;
    };
    if (!fs::is_regular_file(caminho, ec)) {
        // A stream can be read once only: whole, as before.
        std::ifstream f(caminho, std::ios::binary);
        std::string bytes;
        if (f) bytes.assign(std::istreambuf_iterator<char>(f), {});
        if (!f.is_open() || f.bad()) return nao_le();
        return std::unique_ptr<LeitorDeEntrada>(new LeitorDeEntrada(std::move(bytes), escolha));
    }
    std::unique_ptr<LeitorDeEntrada> l(new LeitorDeEntrada());
    l->arquivo_ = std::fopen(caminho.c_str(), "rb");
    if (!l->arquivo_) return nao_le();
    l->tamanho_ = static_cast<std::size_t>(fs::file_size(caminho, ec));
    l->tira_marca_ = escolha != EscolhaCodificacao::Windows1252;
    switch (escolha) {
        case EscolhaCodificacao::Automatica: {
            const std::optional<bool> utf8 = arquivo_utf8(l->arquivo_);
            if (!utf8) return nao_le();
            l->codificacao_ = *utf8 ? Codificacao::Utf8 : Codificacao::Windows1252;
            std::rewind(l->arquivo_);
            break;
        }
        case EscolhaCodificacao::Utf8:
            l->codificacao_ = Codificacao::Utf8;
            break;
        case EscolhaCodificacao::Windows1252:
            l->codificacao_ = Codificacao::Windows1252;
            break;
    }
    return l;
}

// Moves the bytes not yet consumed to the front and reads one more block after them.
bool LeitorDeEntrada::enche() {
    if (acabou_) return false;
    if (inicio_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + inicio_, fim_ - inicio_);
        fim_ -= inicio_;
        inicio_ = 0;
    }
    if (buffer_.size() < fim_ + kBloco) buffer_.resize(fim_ + kBloco);
    const std::size_t n = std::fread(buffer_.data() + fim_, 1, kBloco, arquivo_);
    fim_ += n;
    if (n == 0) {
        acabou_ = true;
        falhou_ = std::ferror(arquivo_) != 0;
    }
    return n > 0;
}

bool LeitorDeEntrada::proxima(std::string_view &linha) {
    for (;;) {
        std::string_view resto(buffer_.data() + inicio_, fim_ - inicio_);
        if (primeira_ && (acabou_ || resto.size() >= kMarcaUtf8.size())) {
            primeira_ = false;
            if (tira_marca_ && resto.starts_with(kMarcaUtf8)) {
                inicio_ += kMarcaUtf8.size();
                consumidos_ += kMarcaUtf8.size();
                continue;
            }
        }
        const std::size_t fim = primeira_ ? std::string_view::npos : resto.find('\n');
        if (fim == std::string_view::npos && !acabou_) {
            enche();
            continue;
        }
        if (resto.empty()) return false;
        linha = resto.substr(0, fim);
        const std::size_t consumidos = fim == std::string_view::npos ? resto.size() : fim + 1;
        inicio_ += consumidos;
        consumidos_ += consumidos;
        if (linha.ends_with('\r')) linha.remove_suffix(1);
        return true;
    }
}

void analisa_linha(std::string_view texto, int numero, Codificacao codificacao, LinhaLida &l) {
    l.numero = numero;
    l.vazia = false;
    l.codigo = {};
    l.campos.clear();
    l.problema.clear();
    if (so_brancos(texto)) {
        l.vazia = true;
        l.problema = "linha vazia";
        return;
    }
    l.codigo = codigo_de(texto);
    if (l.codigo.empty()) {
        l.problema = problema_de_forma(texto);
        return;
    }
    if (!texto.ends_with('|')) {
        std::string_view aparado = texto;
        while (!aparado.empty() && branco(aparado.back())) aparado.remove_suffix(1);
        l.problema = aparado.ends_with('|') ? "a linha tem espaços depois do último \"|\""
                                            : "a linha não termina com \"|\": está incompleta ou cortada";
        return;
    }
    // The library takes texts of at most 2 GiB; a line that long is no record.
    if (texto.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        l.problema = "linha longa demais";
        return;
    }
    // ASCII reads the same in both encodings: only a UTF-8 line beyond it is converted.
    std::string_view linha = texto;
    if (codificacao == Codificacao::Utf8 && !so_ascii(texto)) {
        if (!para_windows1252(texto, codificacao, l.convertida, l.problema)) return;
        linha = l.convertida;
        l.codigo = linha.substr(1, 4);
    }
    // "|CODE|" alone has no field; otherwise every field is closed by its "|", found in
    // one pass over the line.
    if (linha.size() == 6) return;
    const char *const base = linha.data() + 6;
    const std::size_t n = linha.size() - 6;
    std::size_t inicio = 0, i = 0;
    // Eight bytes at a time: a bit 7 set in each byte that is "|" (exactly, with no
    // carry between bytes), the separators taken from the lowest.
    constexpr uint64_t kBaixos = 0x7F7F7F7F7F7F7F7FULL, kBarras = 0x7C7C7C7C7C7C7C7CULL;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= n; i += 8) {
            uint64_t oito;
            std::memcpy(&oito, base + i, 8);
            const uint64_t x = oito ^ kBarras;
            for (uint64_t barras = ~(((x & kBaixos) + kBaixos) | x | kBaixos); barras != 0; barras &= barras - 1) {
                const std::size_t fim = i + static_cast<std::size_t>(std::countr_zero(barras)) / 8;
                l.campos.emplace_back(base + inicio, fim - inicio);
                inicio = fim + 1;
            }
        }
    }
    for (; i < n; ++i) {
        if (base[i] != '|') continue;
        l.campos.emplace_back(base + inicio, i - inicio);
        inicio = i + 1;
    }
}

Linha analisa_linha(std::string_view texto, int numero, Codificacao codificacao) {
    LinhaLida lida;
    analisa_linha(texto, numero, codificacao, lida);
    Linha l;
    l.numero = lida.numero;
    l.vazia = lida.vazia;
    l.codigo = std::string(lida.codigo);
    l.campos.assign(lida.campos.begin(), lida.campos.end());
    l.problema = std::move(lida.problema);
    return l;
}

}  // namespace escrivex::cli
