// The message box of Windows: modal for the calling thread's windows, with the error
// icon and an OK button.
#include <windows.h>

#include "plataforma.hpp"

namespace escrivex::plataforma {

void ESCRIVEX_CALL caixa_padrao(const char *texto) {
    MessageBoxA(nullptr, texto, "Escrivex", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace escrivex::plataforma
