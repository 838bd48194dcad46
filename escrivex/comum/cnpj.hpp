// The form of an alphanumeric CNPJ, which the normaliser, the validator and the
// structural checks of the command-line tool each need.
#pragma once

#include <string_view>

#include "comum/caracteres.hpp"

namespace escrivex::comum {

// Twelve digits or upper-case letters, at least one a letter, then two digits. The check
// digits are not looked at: that is the validator's business.
constexpr bool forma_de_cnpj_alfanumerico(std::string_view t) {
    if (t.size() != 14 || !digito(t[12]) || !digito(t[13])) return false;
    bool letra = false;
    for (std::size_t i = 0; i < 12; ++i) {
        if (maiuscula(t[i]))
            letra = true;
        else if (!digito(t[i]))
            return false;
    }
    return letra;
}

}  // namespace escrivex::comum
