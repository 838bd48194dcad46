// Runs a piece of a test in a child process, where it may set limits, die or be killed
// without touching the test program.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace escrivex::teste {

// Runs `f` in a child process; answers what `f` answered there (empty: no problem found),
// or why the child ended otherwise.
std::string em_processo_filho(const std::function<std::string()> &f);

// A child that runs `f` and writes to `saida` (a pipe's writing end) whatever it wants to
// tell; its id. The parent closes its copy of `saida`.
pid_t inicia_filho(const std::function<void(int saida)> &f, int &leitura);

// Everything the descriptor gives until its end.
std::string le_tudo(int fd);

}  // namespace escrivex::teste
