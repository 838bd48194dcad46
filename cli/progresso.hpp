// A progress bar on standard error, for runs long enough to make a person wait, and only
// when standard error is a terminal: a pipe or a log file gets nothing of it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace escrivex::cli {

class Progresso {
public:
    // `total`: the bytes of the input.
    explicit Progresso(std::uint64_t total);
    ~Progresso();
    Progresso(const Progresso &) = delete;
    Progresso &operator=(const Progresso &) = delete;

    // `bytes` of the input passed, in `linhas` lines.
    void avanca(std::uint64_t bytes, std::size_t linhas);

private:
    void desenha(std::uint64_t bytes, std::size_t linhas);

    std::uint64_t total_;
    bool ativo_;
    bool desenhado_ = false;
    std::chrono::steady_clock::time_point inicio_, ultimo_{};
};

}  // namespace escrivex::cli
