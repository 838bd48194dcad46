// The sample values that each record button passes to its export.
#pragma once

#include <span>
#include <string_view>

namespace provix {

struct Amostra {
    std::string_view exportacao;  // the export's name after "Registro"
    std::string_view valores;     // one value per parameter, each closed by "|"
};

// One row per record export, in the order of the library's list of exports.
std::span<const Amostra> amostras();

}  // namespace provix
