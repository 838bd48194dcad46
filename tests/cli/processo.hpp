// Running the built program as a person would, in a folder of its own.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "comum/pasta_temporaria.hpp"

namespace escrivex::teste_cli {

struct Execucao {
    int codigo = -1;
    std::string saida;  // standard output
    std::string erros;  // standard error
};

// Runs the tool with `argumentos` in `pasta`, with no locale variable set, so that the
// decimal separator of log.txt is the library's default. With a `limite` in seconds, a
// run that takes longer is ended (its code is then 128 + SIGALRM) instead of hanging.
Execucao executa(const std::vector<std::string> &argumentos, const std::string &pasta, unsigned limite = 0);

std::string le(const std::string &caminho);
std::set<std::string> nomes_em(const std::string &pasta);

// Empty when equal; else the first line that differs, for a readable failure.
std::string diferenca(const std::string &esperado, const std::string &obtido);

// ESCRIVEX_REGRAVAR=1: the runs rewrite their expected files instead of comparing.
bool regravar();
void grava(const std::string &caminho, const std::string &bytes);

// A fresh folder under the system's temporary folder, removed at the end.
using comum::PastaTemporaria;

}  // namespace escrivex::teste_cli
