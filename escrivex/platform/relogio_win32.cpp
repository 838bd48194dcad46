// The monotonic clock of the freshness checks on Windows: the tick count, which moves in
// steps of the system timer (about 16 ms) and is read without entering the kernel.
#include <windows.h>

#include <atomic>

#include "plataforma.hpp"

namespace escrivex::plataforma {
namespace {

constexpr long long kNanosPorMs = 1000000LL;
constexpr long long kIntervalo = 100000000LL;  // 100 ms
constexpr long long kPassoDoTimer = 16 * kNanosPorMs;

// The clock of the tests when it stands still; below zero while it runs.
std::atomic<long long> parado{-1};

}  // namespace

long long relogio_ns() {
    const long long p = parado.load(std::memory_order_relaxed);
    return p >= 0 ? p : static_cast<long long>(GetTickCount64()) * kNanosPorMs;
}

// A coarse clock lags the true time by up to one step.
long long intervalo_de_verificacao_ns() { return kIntervalo - kPassoDoTimer; }

void para_relogio(std::optional<long long> ns) { parado.store(ns ? *ns : -1, std::memory_order_relaxed); }

}  // namespace escrivex::plataforma
