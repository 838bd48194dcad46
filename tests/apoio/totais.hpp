// Checks the closing records of a bookkeeping file against its own lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace escrivex::teste {

// Every X990, 9900, 9990 and 9999 value that differs from the lines the file holds,
// one sentence each; empty when all agree.
std::vector<std::string> confere_totais(std::string_view arquivo);

}  // namespace escrivex::teste
