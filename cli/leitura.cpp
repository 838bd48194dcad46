#include "leitura.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "comum/caracteres.hpp"

namespace escrivex::cli {

namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

// What is kept of a line beyond the longest: enough to tell its record.
constexpr std::size_t kPrefixoDaLonga = 64;

// The least that one read asks for, however small the input was when it was opened.
constexpr std::uint64_t kPaginas = 16 * 1024;

using comum::branco_na_linha;

bool so_brancos(std::string_view s) {
    for (const char c : s)
        if (!branco_na_linha(c)) return false;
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

// The fields of `interior`, into the texts already in `campos`. The "|" are sought byte by
// byte: fields are short, and a line of items holds dozens of them.
void separa_campos(std::string_view interior, std::vector<std::string> &campos) {
    std::size_t n = 0;
    const auto poe = [&](const char *inicio, const char *fim) {
        const auto tamanho = static_cast<std::size_t>(fim - inicio);
        if (n < campos.size())
            campos[n].assign(inicio, tamanho);
        else
            campos.emplace_back(inicio, tamanho);
        ++n;
    };
    const char *inicio = interior.data();
    const char *const fim = inicio + interior.size();
    for (const char *p = inicio; p != fim; ++p)
        if (*p == '|') {
            poe(inicio, p);
            inicio = p + 1;
        }
    poe(inicio, fim);
    campos.resize(n);
}

// What is wrong with the form of a line that has no valid code, in a few words.
std::string problema_de_forma(std::string_view linha) {
    if (linha.front() != '|') return "a linha não está no formato \"|REG|campo|...|\": não começa com \"|\"";
    return "a linha não está no formato \"|REG|campo|...|\": o código do registro deve ter 4 letras maiúsculas "
           "ou algarismos entre os dois primeiros \"|\"";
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

namespace {

std::string descricao_do_tipo(mode_t modo) {
    if (S_ISDIR(modo)) return "é um diretório, não um arquivo";
    if (S_ISFIFO(modo)) return "é um FIFO, não um arquivo comum";
    if (S_ISSOCK(modo)) return "é um socket, não um arquivo comum";
    if (S_ISCHR(modo) || S_ISBLK(modo)) return "é um dispositivo, não um arquivo comum";
    return "não é um arquivo comum";
}

// When the file's contents last changed, to the nanosecond where the system keeps it.
std::int64_t modificacao_de(const struct stat &st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

std::string motivo_de(int erro) {
    if (erro == ENOENT || erro == ENOTDIR) return "arquivo inexistente";
    if (erro == EACCES) return "sem permissão para ler o arquivo";
    return "não foi possível ler o arquivo";
}

}  // namespace

Leitor::Descritor &Leitor::Descritor::operator=(Descritor &&outro) noexcept {
    if (this != &outro) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = outro.fd_;
        outro.fd_ = -1;
    }
    return *this;
}

Leitor::Descritor::~Descritor() {
    if (fd_ >= 0) ::close(fd_);
}

Leitor::Leitor(std::string bytes, EscolhaCodificacao escolha, bool ate_o_9999, std::size_t bloco)
    : memoria_(std::move(bytes)),
      escolha_(escolha),
      ate_o_9999_(ate_o_9999),
      bloco_(std::max<std::size_t>(bloco, 1)),
      tamanho_(memoria_.size()) {}

Leitor::Leitor(Descritor fd, std::string caminho, EscolhaCodificacao escolha, bool ate_o_9999, std::size_t bloco,
               std::uint64_t tamanho, std::int64_t modificacao_ns)
    : fd_(std::move(fd)),
      caminho_(std::move(caminho)),
      escolha_(escolha),
      ate_o_9999_(ate_o_9999),
      bloco_(std::max<std::size_t>(bloco, 1)),
      tamanho_(tamanho),
      modificacao_ns_(modificacao_ns) {}

std::optional<Leitor> Leitor::abre(const std::string &caminho, EscolhaCodificacao escolha, bool ate_o_9999,
                                   std::string &erro, std::size_t bloco) {
    // Only a regular file has an end: a FIFO without a writer would wait forever, and a
    // device such as /dev/zero would fill the memory. The type is asked before opening
    // (opening a FIFO can block, opening a device can act on it) and again of what was
    // opened, in case the path changed in between.
    struct stat st {};
    const std::string nome = caminho_legivel(caminho);
    if (::stat(caminho.c_str(), &st) != 0) {
        erro = nome + ": " + motivo_de(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        erro = nome + ": " + descricao_do_tipo(st.st_mode);
        return std::nullopt;
    }
    Descritor fd(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        erro = nome + ": " + motivo_de(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        erro = nome + ": " + descricao_do_tipo(st.st_mode);
        return std::nullopt;
    }
    // Read once from start to end: the kernel may read ahead and drop what was passed.
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return Leitor(std::move(fd), nome, escolha, ate_o_9999, bloco, static_cast<std::uint64_t>(st.st_size),
                  modificacao_de(st));
}

void Leitor::zera() {
    desde_o_inicio_ = true;
    inicio_ = fim_ = 0;
    na_memoria_ = 0;
    esgotada_ = comecou_ = parou_ = false;
    lidas_ = 0;
    consumidos_ = 0;
    em_utf8_ = invalidas_ = 0;
    invalidas_linhas_.clear();
    depois_ = Cauda();
    falha_.clear();
}

bool Leitor::recomeca() {
    // The buffer still holding the input from its first byte (a look that read its first
    // lines only): the reading starts over from there, without reading it again.
    if (desde_o_inicio_ && falha_.empty()) {
        const std::size_t fim = fim_, na_memoria = na_memoria_;
        const bool esgotada = esgotada_;
        zera();
        fim_ = fim, na_memoria_ = na_memoria, esgotada_ = esgotada;
        return true;
    }
    zera();
    da_fonte_ = 0;
    if (fd_.get() >= 0 && ::lseek(fd_.get(), 0, SEEK_SET) != 0) {
        falha_ = caminho_ + ": " + motivo_de(errno);
        return false;
    }
    return true;
}

// Up to `n` bytes of the source into `destino`; 0 at its end and when it cannot be read
// (falha_ then says why).
std::size_t Leitor::le_fonte(char *destino, std::size_t n) {
    if (fd_.get() < 0) {
        const std::size_t k = std::min(n, memoria_.size() - na_memoria_);
        std::memcpy(destino, memoria_.data() + na_memoria_, k);
        na_memoria_ += k;
        return k;
    }
    while (true) {
        const ssize_t k = ::read(fd_.get(), destino, n);
        if (k > 0) {
            da_fonte_ += static_cast<std::uint64_t>(k);
            return static_cast<std::size_t>(k);
        }
        if (k == 0) {
            confere_o_fim();
            return 0;
        }
        if (errno == EINTR) continue;
        falha_ = caminho_ + ": " + motivo_de(errno);
        if (lidas_ > 0) falha_ += " (leitura interrompida depois da linha " + std::to_string(lidas_) + ")";
        return 0;
    }
}

// At the end of the file: the bytes read must be the file as it was opened. A file cut
// short (at a line end, so that every line read looks whole), still being appended to or
// rewritten meanwhile gave lines that are not those of any one state of it.
void Leitor::confere_o_fim() {
    struct stat st {};
    const bool mudou = ::fstat(fd_.get(), &st) != 0 || static_cast<std::uint64_t>(st.st_size) != tamanho_ ||
                       modificacao_de(st) != modificacao_ns_ || da_fonte_ != tamanho_;
    if (!mudou) return;
    falha_ = caminho_ + ": o arquivo mudou durante a leitura (" + std::to_string(tamanho_) + " bytes ao abrir, " +
             std::to_string(da_fonte_) + " lidos";
    if (::fstat(fd_.get(), &st) == 0) falha_ += ", " + std::to_string(st.st_size) + " agora";
    falha_ += ")";
    if (lidas_ > 0) falha_ += " (leitura interrompida depois da linha " + std::to_string(lidas_) + ")";
}

// One more block of the source after the bytes not yet handed out, which move to the front
// of the buffer first; false when the source has nothing more.
bool Leitor::enche() {
    if (esgotada_) return false;
    if (inicio_ > 0) {
        desde_o_inicio_ = false;
        std::memmove(buffer_.data(), buffer_.data() + inicio_, fim_ - inicio_);
        fim_ -= inicio_;
        inicio_ = 0;
    }
    // A small input takes a small buffer: a block is no larger than the input as it was
    // opened, or than a few pages for a file that has grown since.
    const auto pedido = static_cast<std::size_t>(
        std::min<std::uint64_t>(bloco_, std::max<std::uint64_t>(tamanho_ + 1, kPaginas)));
    if (buffer_.size() - fim_ < pedido) buffer_.resize(fim_ + pedido);
    const std::size_t n = le_fonte(buffer_.data() + fim_, pedido);
    if (n == 0) {
        esgotada_ = true;
        return false;
    }
    fim_ += n;
    return true;
}

// What follows the line of 9999, from `de` in the buffer to the end of the source, a
// block at a time; `descartados` bytes of the line were passed over before `de`.
void Leitor::guarda_o_resto(std::size_t de, std::uint64_t descartados) {
    desde_o_inicio_ = false;
    depois_ = Cauda(consumidos_ + descartados + (de - inicio_));
    depois_.acrescenta(std::string_view(buffer_.data() + de, fim_ - de));
    // The buffer still holds the line of 9999, handed out next.
    char bloco[1 << 16];
    while (!esgotada_) {
        const std::size_t n = le_fonte(bloco, sizeof bloco);
        if (n == 0) esgotada_ = true;
        depois_.acrescenta(std::string_view(bloco, n));
    }
    depois_.termina();
}

bool Leitor::le_do_inicio(std::uint64_t n, const std::function<void(std::string_view)> &recebe,
                          std::string &erro) const {
    if (fd_.get() < 0) {
        if (n > memoria_.size()) {
            erro = "a entrada tem menos de " + std::to_string(n) + " bytes";
            return false;
        }
        recebe(std::string_view(memoria_).substr(0, static_cast<std::size_t>(n)));
        return true;
    }
    std::vector<char> bloco(static_cast<std::size_t>(std::min<std::uint64_t>(n, kBloco)));
    for (std::uint64_t lidos = 0; lidos < n;) {
        const auto pedido = static_cast<std::size_t>(std::min<std::uint64_t>(n - lidos, bloco.size()));
        const ssize_t k = ::pread(fd_.get(), bloco.data(), pedido, static_cast<off_t>(lidos));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            erro = caminho_ + ": " + (k < 0 ? motivo_de(errno) : "o arquivo mudou durante a leitura");
            return false;
        }
        recebe(std::string_view(bloco.data(), static_cast<std::size_t>(k)));
        lidos += static_cast<std::uint64_t>(k);
    }
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0 || static_cast<std::uint64_t>(st.st_size) != tamanho_ ||
        modificacao_de(st) != modificacao_ns_) {
        erro = caminho_ + ": o arquivo mudou durante a leitura";
        return false;
    }
    return true;
}

Codificacao Leitor::classifica(std::string_view linha) {
    if (escolha_ == EscolhaCodificacao::Windows1252) return Codificacao::Windows1252;
    if (escolha_ == EscolhaCodificacao::Utf8 || so_ascii(linha)) return Codificacao::Utf8;
    if (utf8_valido(linha)) {
        ++em_utf8_;
        return Codificacao::Utf8;
    }
    ++invalidas_;
    invalidas_linhas_.push_back(static_cast<std::int64_t>(lidas_));
    return Codificacao::Windows1252;
}

bool Leitor::proxima(std::string_view &linha, Codificacao &codificacao) {
    if (parou_ || !falha_.empty()) return false;
    if (!comecou_) {
        comecou_ = true;
        while (fim_ - inicio_ < kMarcaUtf8.size() && enche()) {
        }
        if (escolha_ != EscolhaCodificacao::Windows1252 &&
            std::string_view(buffer_.data() + inicio_, fim_ - inicio_).starts_with(kMarcaUtf8)) {
            inicio_ += kMarcaUtf8.size();
            consumidos_ += kMarcaUtf8.size();
        }
    }
    // The end of the line, reading on while the buffer holds only part of it. Past the
    // longest line, its first bytes stay and the rest is passed over; a line of 9999 ends
    // there, whatever follows it on the same line.
    const char *quebra = nullptr;
    std::size_t procura = inicio_;
    std::uint64_t descartados = 0;
    longa_ = 0;
    while (!(quebra = static_cast<const char *>(std::memchr(buffer_.data() + procura, '\n', fim_ - procura)))) {
        std::size_t vistos = fim_ - inicio_;
        if (vistos > kLinhaMaxima) {
            if (ate_o_9999_ && fim_do_9999(std::string_view(buffer_.data() + inicio_, vistos)) < vistos) break;
            descartados += vistos - kPrefixoDaLonga;
            fim_ = inicio_ + kPrefixoDaLonga;
            vistos = kPrefixoDaLonga;
            desde_o_inicio_ = false;
        }
        if (!enche()) break;
        procura = inicio_ + vistos;
    }
    if (!falha_.empty() || (!quebra && inicio_ == fim_)) return false;

    const std::size_t fim_da_linha = quebra ? static_cast<std::size_t>(quebra - buffer_.data()) : fim_;
    std::size_t seguinte = quebra ? fim_da_linha + 1 : fim_;
    std::string_view l(buffer_.data() + inicio_, fim_da_linha - inicio_);
    if (ate_o_9999_) {
        if (const std::size_t corte = fim_do_9999(l); corte != std::string_view::npos) {
            l = l.substr(0, corte);
            // The line end right after the record goes with it, not with what follows.
            std::size_t resto = inicio_ + corte;
            if (quebra && resto == fim_da_linha) resto += 1;
            else if (quebra && resto + 1 == fim_da_linha && buffer_[resto] == '\r') resto += 2;
            guarda_o_resto(resto, descartados);
            parou_ = true;
            seguinte = fim_;
        }
    }
    if (descartados > 0) {
        longa_ = descartados + l.size();
        l = l.substr(0, kPrefixoDaLonga);
    }
    if (l.ends_with('\r')) l.remove_suffix(1);
    consumidos_ += seguinte - inicio_ + descartados;
    inicio_ = seguinte;
    ++lidas_;
    codificacao = classifica(l);
    linha = l;
    return true;
}

bool Leitor::vazia() {
    std::string_view l;
    Codificacao c;
    bool vazia = true;
    while (vazia && proxima(l, c)) vazia = so_brancos(l);
    if (!falha_.empty()) return false;
    recomeca();
    return vazia;
}

Codificacao Leitor::codificacao() const {
    switch (escolha_) {
        case EscolhaCodificacao::Automatica:
            // A UTF-8 input with some lines that are not UTF-8 (a line pasted from another
            // program, say) stays UTF-8, and the report names those lines.
            return invalidas_ > 0 && em_utf8_ == 0 ? Codificacao::Windows1252 : Codificacao::Utf8;
        case EscolhaCodificacao::Utf8:
            return Codificacao::Utf8;
        case EscolhaCodificacao::Windows1252:
            break;
    }
    return Codificacao::Windows1252;
}

const std::vector<std::int64_t> &Leitor::lidas_como_windows1252() const {
    static const std::vector<std::int64_t> nenhuma;
    return escolha_ == EscolhaCodificacao::Automatica && codificacao() == Codificacao::Utf8 ? invalidas_linhas_
                                                                                            : nenhuma;
}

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

Entrada separa_linhas(std::string bytes, EscolhaCodificacao escolha, bool ate_o_9999) {
    Entrada e;
    e.bytes_.reserve(bytes.size());
    Leitor leitor(std::move(bytes), escolha, ate_o_9999);
    std::string_view l;
    Codificacao c;
    while (leitor.proxima(l, c)) {
        e.trechos_.push_back({e.bytes_.size(), l.size(), c == Codificacao::Windows1252});
        e.bytes_.append(l);
    }
    e.codificacao = leitor.codificacao();
    e.lidas_como_windows1252 = leitor.lidas_como_windows1252();
    e.depois_ = leitor.depois_do_fim();
    e.parou_ = leitor.parou_no_9999();
    return e;
}

Linha analisa_linha(std::string_view texto, std::int64_t numero, Codificacao codificacao) {
    Linha l;
    analisa_linha(texto, numero, codificacao, l);
    return l;
}

void analisa_linha(std::string_view texto, std::int64_t numero, Codificacao codificacao, Linha &l) {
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
        while (!aparado.empty() && branco_na_linha(aparado.back())) aparado.remove_suffix(1);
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
