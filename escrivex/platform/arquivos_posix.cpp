// File system of POSIX systems.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "abertos.hpp"
#include "plataforma.hpp"

namespace escrivex::plataforma {
namespace {

bool stat_de(std::string_view caminho, struct stat &info) {
    const auto c = caminho_do_sistema(caminho);
    return c && ::stat(c->c_str(), &info) == 0;
}

}  // namespace

bool diretorio_existe(std::string_view caminho) {
    struct stat info {};
    return stat_de(caminho, info) && S_ISDIR(info.st_mode);
}

bool arquivo_existe(std::string_view caminho) {
    struct stat info {};
    return stat_de(caminho, info) && !S_ISDIR(info.st_mode);
}

bool remove_arquivo(std::string_view caminho) {
    const auto c = caminho_do_sistema(caminho);
    if (!c) return false;
    return ::unlink(c->c_str()) == 0 || errno == ENOENT;
}

namespace {

// The output folder held by this generation: a lock on the folder itself, which leaves
// nothing behind in it and goes with the process, however it ends.
int pasta_tomada = -1;

}  // namespace

bool toma_pasta(std::string_view diretorio) {
    solta_pasta();
    const auto c = caminho_do_sistema(diretorio);
    if (!c) return true;
    const int fd = ::open(c->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        const bool ocupada = errno == EWOULDBLOCK;
        ::close(fd);
        return !ocupada;
    }
    pasta_tomada = fd;
    return true;
}

void solta_pasta() {
    if (pasta_tomada >= 0) ::close(pasta_tomada);
    pasta_tomada = -1;
}

namespace {

// The output files' handles: descriptors.
struct Posix {
    using Alca = int;
    static constexpr int kNenhuma = -1;

    // A symbolic link is not followed (O_NOFOLLOW), and a FIFO without a reader is not
    // waited for (O_NONBLOCK, which regular files ignore).
    static int abre(const std::string &caminho) {
        const int fd =
            ::open(caminho.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) return -1;
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    static void fecha(int fd) { ::close(fd); }

    static std::optional<unsigned long long> nomes(int fd) {
        struct stat info {};
        if (::fstat(fd, &info) != 0) return std::nullopt;
        return info.st_nlink;
    }
};

Abertos<Posix> abertos;

}  // namespace

bool acrescenta(std::string_view caminho, std::string_view bytes, std::string_view fim) {
    const int fd = abertos.para(caminho);
    if (fd < 0) return false;
    iovec partes[2] = {{const_cast<char *>(bytes.data()), bytes.size()},
                       {const_cast<char *>(fim.data()), fim.size()}};
    const std::size_t total = bytes.size() + fim.size();
    ssize_t n;
    do {
        n = ::writev(fd, partes, 2);
    } while (n < 0 && errno == EINTR);
    if (n >= 0 && static_cast<std::size_t>(n) == total) return true;
    // A line cut short would corrupt the file: take the partial bytes back. Appending,
    // they are the last `n` bytes of the file.
    struct stat info {};
    if (n > 0 && ::fstat(fd, &info) == 0 && info.st_size >= n) (void)::ftruncate(fd, info.st_size - n);
    return false;
}

bool acrescenta(std::string_view caminho, std::string_view bytes) { return acrescenta(caminho, bytes, {}); }

bool substituido(std::string_view caminho) { return abertos.substituido(caminho); }

void fecha_arquivo(std::string_view caminho) { abertos.fecha(caminho); }

void fecha_arquivos() { abertos.fecha_todos(); }

}  // namespace escrivex::plataforma
