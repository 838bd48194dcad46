#include "rascunho.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

namespace escrivex::cli {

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

// The fields of `interior`, into the texts already in `campos`.
void separa_campos(std::string_view interior, std::vector<std::string> &campos) {
    std::size_t n = 0;
    const auto poe = [&](std::string_view campo) {
        if (n < campos.size())
            campos[n].assign(campo);
        else
            campos.emplace_back(campo);
        ++n;
    };
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fim = interior.find('|', inicio);
        if (fim == std::string_view::npos) {
            poe(interior.substr(inicio));
            break;
        }
        poe(interior.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    campos.resize(n);
}

// What is wrong with the form of a line that has no valid code, in a few words.
std::string problema_de_forma(std::string_view linha) {
    if (linha.front() != '|') return "a linha não está no formato \"|REG|campo|...|\": não começa com \"|\"";
    return "a linha não está no formato \"|REG|campo|...|\": o código do registro deve ter 4 letras maiúsculas "
           "ou algarismos entre os dois primeiros \"|\"";
}

// Nothing but ASCII, the same bytes in both encodings; eight bytes at a time.
bool so_ascii(std::string_view s) {
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t oito;
        std::memcpy(&oito, s.data() + i, 8);
        if ((oito & 0x8080808080808080ULL) != 0) return false;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    return true;
}

// Converts the line to Windows-1252; false, with the reason, when it cannot.
bool para_windows1252(std::string_view linha, Codificacao codificacao, std::string &saida, std::string &problema) {
    if (codificacao == Codificacao::Windows1252 || so_ascii(linha)) {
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

// Where the line of record 9999 ends: after the "|" that closes its one field, so that
// what a signer appends to it is not taken for part of the record (the whole line when
// that "|" is missing); npos when the line is no such record.
std::size_t fim_do_9999(std::string_view linha) {
    if (!linha.starts_with("|9999|")) return std::string_view::npos;
    const std::size_t barra = linha.find('|', 6);
    return barra == std::string_view::npos ? linha.size() : barra + 1;
}

}  // namespace

std::string_view Entrada::linha(std::size_t i) const {
    const Trecho &t = trechos_[i];
    return std::string_view(bytes_).substr(t.inicio, t.tamanho);
}

Codificacao Entrada::codificacao_da_linha(std::size_t i) const {
    return trechos_[i].windows1252 ? Codificacao::Windows1252 : Codificacao::Utf8;
}

bool Entrada::vazia() const {
    for (std::size_t i = 0; i < trechos_.size(); ++i)
        if (!so_brancos(linha(i))) return false;
    return true;
}

std::string_view Entrada::depois_do_fim() const {
    return fim_ == std::string::npos ? std::string_view() : std::string_view(bytes_).substr(fim_);
}

Entrada separa_linhas(std::string bytes, EscolhaCodificacao escolha, bool ate_o_9999) {
    Entrada e;
    e.bytes_ = std::move(bytes);
    const std::string_view tudo = e.bytes_;
    std::size_t pos = 0;
    if (escolha != EscolhaCodificacao::Windows1252 && tudo.starts_with(kMarcaUtf8)) pos = kMarcaUtf8.size();

    // Each line is told apart: plain ASCII reads the same either way; the others are
    // valid UTF-8 or not.
    std::size_t em_utf8 = 0, invalidas = 0;
    while (pos < tudo.size()) {
        const std::size_t quebra = tudo.find('\n', pos);
        std::string_view linha = tudo.substr(pos, quebra == std::string_view::npos ? std::string_view::npos : quebra - pos);
        std::size_t seguinte = quebra == std::string_view::npos ? tudo.size() : quebra + 1;
        if (ate_o_9999) {
            if (const std::size_t fim = fim_do_9999(linha); fim != std::string_view::npos) {
                linha = linha.substr(0, fim);
                seguinte = pos + fim;
                if (tudo.substr(seguinte).starts_with("\r\n")) seguinte += 2;
                else if (tudo.substr(seguinte).starts_with("\n")) seguinte += 1;
                e.fim_ = seguinte;
            }
        }
        if (linha.ends_with('\r')) linha.remove_suffix(1);
        bool invalida = false;
        if (!so_ascii(linha)) {
            invalida = !utf8_valido(linha);
            ++(invalida ? invalidas : em_utf8);
        }
        e.trechos_.push_back({pos, linha.size(), invalida});
        pos = seguinte;
        if (e.fim_ != std::string::npos) break;
    }

    switch (escolha) {
        case EscolhaCodificacao::Automatica:
            // A UTF-8 input with some lines that are not UTF-8 (a line pasted from another
            // program, say): each line is read as what it is, and the report names those lines.
            e.codificacao = invalidas > 0 && em_utf8 == 0 ? Codificacao::Windows1252 : Codificacao::Utf8;
            if (e.codificacao == Codificacao::Utf8)
                for (std::size_t i = 0; i < e.trechos_.size(); ++i)
                    if (e.trechos_[i].windows1252) e.lidas_como_windows1252.push_back(static_cast<int>(i + 1));
            break;
        case EscolhaCodificacao::Utf8:
            e.codificacao = Codificacao::Utf8;
            break;
        case EscolhaCodificacao::Windows1252:
            e.codificacao = Codificacao::Windows1252;
            break;
    }
    // Outside the mixed case every line takes the input's encoding.
    if (e.lidas_como_windows1252.empty())
        for (Entrada::Trecho &t : e.trechos_) t.windows1252 = e.codificacao == Codificacao::Windows1252;
    return e;
}

namespace {

std::string descricao_do_tipo(mode_t modo) {
    if (S_ISDIR(modo)) return "é um diretório, não um arquivo";
    if (S_ISFIFO(modo)) return "é um FIFO, não um arquivo comum";
    if (S_ISSOCK(modo)) return "é um socket, não um arquivo comum";
    if (S_ISCHR(modo) || S_ISBLK(modo)) return "é um dispositivo, não um arquivo comum";
    return "não é um arquivo comum";
}

std::string motivo_de(int erro) {
    if (erro == ENOENT || erro == ENOTDIR) return "arquivo inexistente";
    if (erro == EACCES) return "sem permissão para ler o arquivo";
    return "não foi possível ler o arquivo";
}

// A descriptor closed when it goes out of scope.
class Descritor {
public:
    explicit Descritor(int fd) : fd_(fd) {}
    ~Descritor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<Entrada> le_entrada(const std::string &caminho, EscolhaCodificacao escolha, bool ate_o_9999,
                                  std::string &erro) {
    // Only a regular file has an end: a FIFO without a writer would wait forever, and a
    // device such as /dev/zero would fill the memory. The type is asked before opening
    // (opening a FIFO can block, opening a device can act on it) and again of what was
    // opened, in case the path changed in between.
    struct stat st {};
    if (::stat(caminho.c_str(), &st) != 0) {
        erro = caminho + ": " + motivo_de(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        erro = caminho + ": " + descricao_do_tipo(st.st_mode);
        return std::nullopt;
    }
    const Descritor fd(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        erro = caminho + ": " + motivo_de(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        erro = caminho + ": " + descricao_do_tipo(st.st_mode);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char bloco[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd.get(), bloco, sizeof bloco);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            erro = caminho + ": " + motivo_de(errno);
            return std::nullopt;
        }
        bytes.append(bloco, static_cast<std::size_t>(n));
    }
    return separa_linhas(std::move(bytes), escolha, ate_o_9999);
}

Linha analisa_linha(std::string_view texto, int numero, Codificacao codificacao) {
    Linha l;
    analisa_linha(texto, numero, codificacao, l);
    return l;
}

void analisa_linha(std::string_view texto, int numero, Codificacao codificacao, Linha &l) {
    l.numero = numero;
    l.vazia = false;
    l.codigo.clear();
    l.problema.clear();
    // Only a line passed on has fields; its texts are kept for the next line otherwise.
    struct SemCampos {
        Linha &l;
        ~SemCampos() {
            if (!l.problema.empty() || l.vazia) l.campos.clear();
        }
    } sem_campos{l};
    if (so_brancos(texto)) {
        l.vazia = true;
        l.problema = "linha vazia";
        return;
    }
    l.codigo.assign(codigo_de(texto));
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
    if (!para_windows1252(texto, codificacao, l.convertida, l.problema)) return;
    // "|CODE|" alone has no field; otherwise every field is closed by its "|".
    std::string_view interior = std::string_view(l.convertida).substr(6);
    if (interior.empty()) {
        l.campos.clear();
        return;
    }
    interior.remove_suffix(1);
    separa_campos(interior, l.campos);
}

}  // namespace escrivex::cli
