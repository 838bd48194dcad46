// File system of POSIX systems.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <string>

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

// An output file kept open between calls, so that a line costs one write. It stays the
// file that was opened first: its path is not opened again while it is open. Whether it
// is still linked to a name is checked on a clock (see Prazo), by its descriptor: a link
// count of 0 means it was removed, replaced at its path or its folder removed. A file
// renamed away keeps its links and keeps receiving the lines.
struct Aberto {
    std::string caminho;
    int fd = -1;
    Prazo verificacao;

    void fecha() {
        if (fd >= 0) ::close(fd);
        fd = -1;
        caminho.clear();
    }
};

// The files of a generation: bookkeeping file, erro.txt, log.txt, conferencia.txt.
Aberto abertos[4];

Aberto *aberto(std::string_view caminho) {
    for (Aberto &a : abertos)
        if (a.fd >= 0 && a.caminho == caminho) return &a;
    return nullptr;
}

Aberto &aberto_para(std::string_view caminho) {
    if (Aberto *a = aberto(caminho)) return *a;
    Aberto *livre = &abertos[0];
    for (Aberto &a : abertos)
        if (a.fd < 0) livre = &a;
    livre->fecha();
    return *livre;
}

// The regular file at the path, created when missing; -1 when there is none and none
// can be created. A symbolic link is not followed (O_NOFOLLOW), and a FIFO without a
// reader is not waited for (O_NONBLOCK, which regular files ignore).
int abre(const std::string &caminho) {
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Gone from the file system: no name links to it any more.
bool desligado(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) != 0 || info.st_nlink == 0;
}

// A descriptor of the file; -1 when it cannot be opened, or when the check on the clock
// finds it gone from the file system (and then at every call, until it is closed).
int descritor(Aberto &a, std::string_view caminho) {
    if (a.fd < 0) {
        const auto c = caminho_do_sistema(caminho);
        if (!c) return -1;
        a.fd = abre(*c);
        if (a.fd < 0) return -1;
        a.caminho = *c;
        a.verificacao = Prazo{};
        (void)a.verificacao.devido();  // the file just opened is the file at its path
        return a.fd;
    }
    if (a.verificacao.devido() && desligado(a.fd)) {
        a.verificacao.antecipa();
        return -1;
    }
    return a.fd;
}

}  // namespace

bool acrescenta(std::string_view caminho, std::string_view bytes, std::string_view fim) {
    Aberto &a = aberto_para(caminho);
    const int fd = descritor(a, caminho);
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

bool substituido(std::string_view caminho) {
    const Aberto *a = aberto(caminho);
    struct stat info {};
    return a && ::fstat(a->fd, &info) == 0 && info.st_nlink == 0;
}

void fecha_arquivo(std::string_view caminho) {
    if (Aberto *a = aberto(caminho)) a->fecha();
}

void fecha_arquivos() {
    for (Aberto &a : abertos) a.fecha();
}

}  // namespace escrivex::plataforma
