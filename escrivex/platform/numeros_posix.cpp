// Number settings of POSIX systems, read from the environment without touching the
// process's global locale.
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "plataforma.hpp"

namespace escrivex::plataforma {
namespace {

const char *localidade_numerica() {
    for (const char *variavel : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *valor = std::getenv(variavel);
        if (valor && *valor) return valor;
    }
    return nullptr;
}

}  // namespace

char separador_decimal() {
    const char *nome = localidade_numerica();
    if (!nome) return ',';
    locale_t loc = ::newlocale(LC_NUMERIC_MASK, nome, static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return ',';
    const char *radix = ::nl_langinfo_l(RADIXCHAR, loc);
    const char decimal = (radix && radix[0] && !radix[1]) ? radix[0] : ',';
    ::freelocale(loc);
    return decimal;
}

}  // namespace escrivex::plataforma
