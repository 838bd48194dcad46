// The message box of POSIX systems: the text as one line on standard error.
#include <cstdio>

#include "plataforma.hpp"

namespace escrivex::plataforma {

void ESCRIVEX_CALL caixa_padrao(const char *texto) { std::fprintf(stderr, "%s\n", texto); }

}  // namespace escrivex::plataforma
