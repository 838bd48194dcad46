// Identity and reading of the reference table files on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "plataforma.hpp"

namespace escrivex::plataforma {
namespace {

constexpr long long kNanos = 1000000000LL;

long long nanos(const struct timespec &t) { return static_cast<long long>(t.tv_sec) * kNanos + t.tv_nsec; }

IdentidadeArquivo identidade_de(const struct stat &info) {
    IdentidadeArquivo id;
    id.dispositivo = static_cast<unsigned long long>(info.st_dev);
    id.inode = static_cast<unsigned long long>(info.st_ino);
    id.tamanho = static_cast<long long>(info.st_size);
    id.modificacao_ns = nanos(info.st_mtim);
    id.alteracao_ns = nanos(info.st_ctim);
    return id;
}

// The clock that stamps the files: the kernel takes their times from the coarse real-time
// clock (or a finer one, never an earlier time).
long long agora_grosseiro_ns() {
    struct timespec t {};
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &t) != 0) return 0;
    return nanos(t);
}

// The change time (ctime) is set by the system alone, at every change of the file's
// contents or times. When it lies before the moment the reading began, any later change
// stamps a later time. File systems that keep whole seconds get a margin of two.
bool assentado(long long alteracao_ns, long long inicio_da_leitura_ns) {
    if (alteracao_ns % kNanos == 0) return alteracao_ns + 2 * kNanos <= inicio_da_leitura_ns;
    return alteracao_ns < inicio_da_leitura_ns;
}

}  // namespace

std::optional<IdentidadeArquivo> identidade_arquivo(const std::string &caminho) {
    if (!nomeia_algo(caminho)) return std::nullopt;
    struct stat info {};
    if (::stat(caminho.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return identidade_de(info);
}

std::optional<ArquivoLido> le_arquivo(const std::string &caminho) {
    if (!nomeia_algo(caminho)) return std::nullopt;
    const long long inicio = agora_grosseiro_ns();
    // O_NONBLOCK: a FIFO at the path must not hold the call; it is refused below.
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    std::optional<ArquivoLido> lido;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        lido.emplace();
        lido->identidade = identidade_de(info);
        lido->assentado = assentado(lido->identidade.alteracao_ns, inicio);
        std::string &conteudo = lido->conteudo;
        conteudo.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0);
        std::size_t lidos = 0;
        for (;;) {
            if (lidos == conteudo.size()) conteudo.resize(conteudo.size() + 4096);
            const ssize_t n = ::read(fd, conteudo.data() + lidos, conteudo.size() - lidos);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                lido.reset();
                break;
            }
            if (n == 0) break;
            lidos += static_cast<std::size_t>(n);
        }
        if (lido) conteudo.resize(lidos);
    }
    ::close(fd);
    return lido;
}

}  // namespace escrivex::plataforma
