// The instruments of the benchmark beyond the clock: the system calls of a stretch of
// this process, and the instructions of a program run under callgrind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bancada {

// Counts the system calls this process makes between inicia() and para(), through the
// kernel's tracepoint raw_syscalls:sys_enter (what `perf stat -e raw_syscalls:sys_enter`
// counts), opened with perf_event_open. Where the kernel does not allow it, `disponivel`
// is false and `motivo` says why.
class ContadorDeChamadas {
public:
    ContadorDeChamadas();
    ~ContadorDeChamadas();
    ContadorDeChamadas(const ContadorDeChamadas &) = delete;
    ContadorDeChamadas &operator=(const ContadorDeChamadas &) = delete;

    bool disponivel() const { return fd_ >= 0; }
    const std::string &motivo() const { return motivo_; }
    void inicia();
    int64_t para();  // the calls since inicia(); -1 when not available

private:
    int fd_ = -1;
    std::string motivo_;
};

// A program found on PATH; nothing when there is none.
std::optional<std::string> programa_no_path(const std::string &nome);

// Runs `argumentos` and waits for it; its exit status and peak resident memory (KiB).
// Its standard output is kept or dropped; its standard error is dropped when `quieto`.
struct Execucao {
    int estado = -1;  // exit code; -1 when it did not end normally
    double segundos = 0;
    int64_t pico_kib = 0;
    std::string saida;  // standard output
};
Execucao executa_programa(const std::vector<std::string> &argumentos, bool guarda_saida = true, bool quieto = false);

// The instruction totals of the dumps of a callgrind run whose output file was `base`
// (base.1, base.2, ... in order); empty when none could be read.
std::vector<int64_t> totais_do_callgrind(const std::string &base);

// The number of calls in the "total" line of `strace -c`'s summary; nothing when absent.
std::optional<int64_t> total_do_strace(const std::string &arquivo);

}  // namespace bancada
