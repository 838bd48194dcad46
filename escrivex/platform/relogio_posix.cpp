// The monotonic clock of the freshness checks on POSIX systems.
#include <time.h>

#include <atomic>

#include "plataforma.hpp"

namespace escrivex::plataforma {
namespace {

constexpr long long kNanos = 1000000000LL;
constexpr long long kIntervalo = 100000000LL;  // 100 ms

// The clock of the tests when it stands still; below zero while it runs.
std::atomic<long long> parado{-1};

long long leitura(clockid_t relogio) {
    struct timespec t {};
    if (::clock_gettime(relogio, &t) != 0) return 0;
    return static_cast<long long>(t.tv_sec) * kNanos + t.tv_nsec;
}

long long passo_do_relogio() {
    struct timespec t {};
    if (::clock_getres(CLOCK_MONOTONIC_COARSE, &t) != 0) return 0;
    return static_cast<long long>(t.tv_sec) * kNanos + t.tv_nsec;
}

}  // namespace

long long relogio_ns() {
    const long long p = parado.load(std::memory_order_relaxed);
    return p >= 0 ? p : leitura(CLOCK_MONOTONIC_COARSE);
}

long long intervalo_de_verificacao_ns() {
    // A coarse clock lags the true time by up to one step.
    static const long long intervalo = [] {
        const long long passo = passo_do_relogio();
        return passo > 0 && passo < kIntervalo / 2 ? kIntervalo - passo : kIntervalo / 2;
    }();
    return intervalo;
}

void para_relogio(std::optional<long long> ns) { parado.store(ns ? *ns : -1, std::memory_order_relaxed); }

}  // namespace escrivex::plataforma
