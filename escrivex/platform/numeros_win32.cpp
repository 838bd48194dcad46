// Number settings of Windows: those of the user's locale.
#include <windows.h>

#include "plataforma.hpp"

namespace escrivex::plataforma {

char separador_decimal() {
    char texto[8] = {};
    // The count includes the closing zero: a separator of one character gives 2.
    const int n = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, texto, sizeof texto);
    return n == 2 ? texto[0] : ',';
}

}  // namespace escrivex::plataforma
