// A progress bar on standard error, for runs long enough to make a person wait, and only
// when standard error is a terminal: a pipe or a log file gets nothing of it.
#pragma once

#include <chrono>
#include <cstddef>

namespace escrivex::cli {

class Progresso {
public:
    explicit Progresso(std::size_t total);
    ~Progresso();
    Progresso(const Progresso &) = delete;
    Progresso &operator=(const Progresso &) = delete;

    void avanca(std::size_t feitas);

private:
    void desenha(std::size_t feitas);

    std::size_t total_;
    bool ativo_;
    bool desenhado_ = false;
    std::chrono::steady_clock::time_point inicio_, ultimo_{};
};

}  // namespace escrivex::cli
