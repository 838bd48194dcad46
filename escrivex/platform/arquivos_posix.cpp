// File system of POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "plataforma.hpp"

namespace escrivex::plataforma {
namespace {

// A path as the system takes it; nothing when it holds a zero byte.
std::optional<std::string> caminho_do_sistema(std::string_view caminho) {
    if (caminho.find('\0') != std::string_view::npos) return std::nullopt;
    return std::string(caminho);
}

bool stat_de(std::string_view caminho, struct stat &info) {
    const auto c = caminho_do_sistema(caminho);
    return c && ::stat(c->c_str(), &info) == 0;
}

}  // namespace

std::string junta(std::string_view diretorio, std::string_view arquivo) {
    std::string caminho;
    caminho.reserve(diretorio.size() + 1 + arquivo.size());
    caminho.append(diretorio).push_back(separador);
    caminho.append(arquivo);
    return caminho;
}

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

bool acrescenta(std::string_view caminho, std::string_view bytes) {
    const auto c = caminho_do_sistema(caminho);
    if (!c) return false;
    const int fd = ::open(c->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const off_t antes = ::lseek(fd, 0, SEEK_END);
    std::size_t escritos = 0;
    while (escritos < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + escritos, bytes.size() - escritos);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        escritos += static_cast<std::size_t>(n);
    }
    bool ok = escritos == bytes.size();
    // A line cut short would corrupt the file: take the partial bytes back.
    if (!ok && antes >= 0) (void)::ftruncate(fd, antes);
    if (::close(fd) != 0) ok = false;
    return ok;
}

}  // namespace escrivex::plataforma
