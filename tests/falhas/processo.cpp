/*
 * Runs test code in a forked child and brings back the string it answers through a pipe. The child
 * writes its answer to the pipe and leaves; the parent reads until end of file, then reaps the
 * child and appends its status when it did not exit with 0.
 */
#include "processo.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace escrivex::teste {

pid_t inicia_filho(const std::function<void(int saida)> &f, int &leitura) {
    int canal[2];
    if (::pipe(canal) != 0) throw std::runtime_error("pipe");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        ::close(canal[0]);
        // After f, the child leaves through _exit, so handlers and destructors copied from the
        // parent do not run twice.
        f(canal[1]);
        ::_exit(0);
    }
    ::close(canal[1]);
    leitura = canal[0];
    return pid;
}

std::string le_tudo(int fd) {
    std::string tudo;
    char bloco[4096];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        // Only an interrupted read is retried; end of file or any other error ends the text.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        tudo.append(bloco, static_cast<std::size_t>(n));
    }
    return tudo;
}

std::string em_processo_filho(const std::function<std::string()> &f) {
    int leitura = -1;
    const pid_t pid = inicia_filho(
        [&](int saida) {
            const std::string resposta = f();
            for (std::size_t i = 0; i < resposta.size();) {
                const ssize_t n = ::write(saida, resposta.data() + i, resposta.size() - i);
                if (n <= 0) break;
                i += static_cast<std::size_t>(n);
            }
        },
        leitura);
    // Reading comes before waitpid, so a child with a long answer cannot block on a full pipe.
    std::string resposta = le_tudo(leitura);
    ::close(leitura);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        resposta += "o processo filho terminou com o estado " + std::to_string(estado);
    return resposta;
}

}  // namespace escrivex::teste
