/*
 * Wraps the Linux facilities used to measure a run. A perf event on the sys_enter tracepoint
 * counts this process's system calls. A PATH search and a posix_spawn runner collect a child's
 * stdout, exit status, wall time and peak RSS. Parsers read callgrind dump totals and the summary
 * table of strace -c. The counter opens its descriptor in the constructor and is used as inicia
 * then para; if opening failed, both do nothing and motivo_ keeps the reason.
 */
#include "instrumentos.hpp"

#include <fcntl.h>
#include <linux/perf_event.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char **environ;

namespace bancada {

namespace fs = std::filesystem;

namespace {

// The id of the tracepoint, from the tracing file system wherever it is mounted.
std::optional<uint64_t> id_do_tracepoint() {
    // The first mount point whose id file parses is used; the second path covers tracefs reached
    // through debugfs.
    for (const char *raiz : {"/sys/kernel/tracing", "/sys/kernel/debug/tracing"}) {
        std::ifstream f(std::string(raiz) + "/events/raw_syscalls/sys_enter/id");
        uint64_t id = 0;
        if (f >> id) return id;
    }
    return std::nullopt;
}

}  // namespace

ContadorDeChamadas::ContadorDeChamadas() {
    const auto id = id_do_tracepoint();
    if (!id) {
        motivo_ = "o tracepoint raw_syscalls:sys_enter não está visível (tracefs não montado?)";
        return;
    }
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_TRACEPOINT;
    attr.config = *id;
    attr.disabled = 1;
    attr.exclude_hv = 1;
    // pid 0 with cpu -1 follows this process on any CPU; the event is created disabled so that
    // only the stretch between inicia and para counts.
    const long fd = ::syscall(SYS_perf_event_open, &attr, 0, -1, -1, PERF_FLAG_FD_CLOEXEC);
    if (fd < 0) {
        motivo_ = std::string("perf_event_open recusado: ") + std::strerror(errno);
        return;
    }
    fd_ = static_cast<int>(fd);
}

ContadorDeChamadas::~ContadorDeChamadas() {
    if (fd_ >= 0) ::close(fd_);
}

void ContadorDeChamadas::inicia() {
    if (fd_ < 0) return;
    ::ioctl(fd_, PERF_EVENT_IOC_RESET, 0);
    ::ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
}

int64_t ContadorDeChamadas::para() {
    if (fd_ < 0) return -1;
    ::ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
    uint64_t n = 0;
    // With no read_format set, the read yields one 64-bit count; a short or failed read is
    // reported as -1, like an unavailable counter.
    if (::read(fd_, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return -1;
    return static_cast<int64_t>(n);
}

std::optional<std::string> programa_no_path(const std::string &nome) {
    const char *path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::stringstream pastas(path);
    for (std::string pasta; std::getline(pastas, pasta, ':');) {
        if (pasta.empty()) continue;
        const fs::path candidato = fs::path(pasta) / nome;
        if (::access(candidato.c_str(), X_OK) == 0) return candidato.string();
    }
    return std::nullopt;
}

Execucao executa_programa(const std::vector<std::string> &argumentos, bool guarda_saida, bool quieto) {
    // posix_spawn wants mutable char pointers, so the strings are copied and the copy lives until
    // the child is started.
    std::vector<std::string> copia = argumentos;
    std::vector<char *> argv;
    for (std::string &a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);

    int tubo[2];
    // Both ends are close-on-exec; a dup2 in the child clears that flag on the duplicate only, so
    // the child inherits just its stdout.
    if (::pipe2(tubo, O_CLOEXEC) != 0) throw std::runtime_error("pipe falhou");
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    if (guarda_saida)
        posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (quieto) posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The clock starts before the spawn, so segundos includes process creation as well as the
    // wait.
    const auto inicio = std::chrono::steady_clock::now();
    pid_t filho = 0;
    // posix_spawn takes argv[0] as a path and does not search PATH; programa_no_path is the way to
    // resolve a bare name.
    const int erro = posix_spawn(&filho, argv[0], &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    ::close(tubo[1]);
    // The parent closes its write end before reading, otherwise the read loop below would never
    // see end of file.
    if (erro != 0) {
        ::close(tubo[0]);
        throw std::runtime_error("não foi possível iniciar " + argumentos.front());
    }
    Execucao e;
    char bloco[4096];
    // Reads until end of file, retrying on EINTR; any other error stops reading and keeps what
    // arrived.
    for (ssize_t n; (n = ::read(tubo[0], bloco, sizeof bloco)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        e.saida.append(bloco, static_cast<std::size_t>(n));
    }
    ::close(tubo[0]);
    int estado = 0;
    struct rusage uso {};
    // wait4 both reaps the child and fills its rusage, whose ru_maxrss Linux gives in KiB.
    while (::wait4(filho, &estado, 0, &uso) < 0 && errno == EINTR) {
    }
    e.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    e.pico_kib = uso.ru_maxrss;
    // A child ended by a signal reports -1.
    e.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return e;
}

std::vector<int64_t> totais_do_callgrind(const std::string &base) {
    std::vector<int64_t> totais;
    // Dumps are read from base.1 upward; the first missing file, or one without a totals line,
    // ends the list.
    for (int parte = 1;; ++parte) {
        std::ifstream f(base + "." + std::to_string(parte));
        if (!f) break;
        std::optional<int64_t> total;
        // The last totals or summary line of a file wins; stoll skips the blank after the colon.
        for (std::string linha; std::getline(f, linha);)
            if (linha.starts_with("totals:") || linha.starts_with("summary:"))
                total = std::stoll(linha.substr(linha.find(':') + 1));
        if (!total) break;
        totais.push_back(*total);
    }
    return totais;
}

std::optional<int64_t> total_do_strace(const std::string &arquivo) {
    std::ifstream f(arquivo);
    std::optional<int64_t> total;
    for (std::string linha; std::getline(f, linha);) {
        std::istringstream campos(linha);
        std::vector<std::string> v;
        // Splitting on whitespace means an empty errors column only shortens the row from the
        // right, so counting from the front keeps the calls at index 3.
        for (std::string c; campos >> c;) v.push_back(c);
        // "100.00  0.001234  1  1234  12 total" (the errors column may be empty)
        if (v.size() >= 4 && v.back() == "total") total = std::stoll(v[3]);
    }
    return total;
}

}  // namespace bancada
