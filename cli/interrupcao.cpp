#include "interrupcao.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <atomic>
#include <csignal>
#include <cstring>

namespace escrivex::cli {

namespace {

// Read by the signal handler: only lock-free atomics and a buffer written while the
// handler could not be reading it (the path is set before it is armed).
std::array<char, 4096> pasta_a_remover{};
std::atomic<bool> pasta_armada{false};

// More children than a run ever has at once (one per core at most).
std::array<std::atomic<pid_t>, 1024> filhos{};

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free);

// The folder holds the files of one generation, no folders: its entries are unlinked,
// then the folder itself. Only calls that are safe in a signal handler.
void remove_pasta(const char *pasta) {
    for (int tentativa = 0; tentativa < 3 && ::rmdir(pasta) != 0; ++tentativa) {
        const int fd = ::open(pasta, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return;
        alignas(dirent64) static char buffer[8192];
        ssize_t n;
        while ((n = ::getdents64(fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t p = 0; p < n;) {
                const auto *e = reinterpret_cast<const dirent64 *>(buffer + p);
                p += e->d_reclen;
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                    (void)::unlinkat(fd, e->d_name, 0);
            }
        }
        ::close(fd);
    }
}

extern "C" void ao_sinal(int sinal) {
    const int erro_salvo = errno;
    for (std::atomic<pid_t> &f : filhos)
        if (const pid_t pid = f.load(); pid > 0) (void)::kill(pid, sinal);
    if (pasta_armada.exchange(false)) remove_pasta(pasta_a_remover.data());
    // Ended by the signal itself, as without this handler.
    std::signal(sinal, SIG_DFL);
    errno = erro_salvo;
    (void)::raise(sinal);
}

void instala() {
    static const bool instalado = [] {
        struct sigaction acao {};
        acao.sa_handler = ao_sinal;
        sigemptyset(&acao.sa_mask);
        sigaddset(&acao.sa_mask, SIGINT);
        sigaddset(&acao.sa_mask, SIGTERM);
        for (const int sinal : {SIGINT, SIGTERM}) (void)::sigaction(sinal, &acao, nullptr);
        return true;
    }();
    (void)instalado;
}

}  // namespace

void remove_se_interrompido(const std::string &pasta) {
    pasta_armada.store(false);
    if (pasta.empty() || pasta.size() >= pasta_a_remover.size()) return;
    std::memcpy(pasta_a_remover.data(), pasta.c_str(), pasta.size() + 1);
    instala();
    pasta_armada.store(true);
}

void repassa_interrupcao(pid_t filho) {
    instala();
    for (std::atomic<pid_t> &f : filhos) {
        pid_t livre = 0;
        if (f.compare_exchange_strong(livre, filho)) return;
    }
}

void esquece_filho(pid_t filho) {
    for (std::atomic<pid_t> &f : filhos) {
        pid_t esperado = filho;
        if (f.compare_exchange_strong(esperado, 0)) return;
    }
}

}  // namespace escrivex::cli
