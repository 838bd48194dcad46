#include <cstdio>
#include <string>

#include "plataforma.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace escrivex::plataforma {
namespace {

void ESCRIVEX_CALL caixa_padrao(const char *texto) {
#ifdef _WIN32
    MessageBoxA(nullptr, texto, "Escrivex", MB_OK);
#else
    std::fprintf(stderr, "%s\n", texto);
#endif
}

EscrivexCaixaMensagem caixa_atual = caixa_padrao;

}  // namespace

void define_caixa_mensagem(EscrivexCaixaMensagem funcao) { caixa_atual = funcao ? funcao : caixa_padrao; }

void mostra_mensagem(std::string_view texto) {
    const std::string copia(texto);  // the hook expects a zero-terminated text
    caixa_atual(copia.c_str());
}

}  // namespace escrivex::plataforma
