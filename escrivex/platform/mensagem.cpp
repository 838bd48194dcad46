// The message box hook: the host's function when it installed one, else the system's.
#include <string>

#include "plataforma.hpp"

namespace escrivex::plataforma {
namespace {

EscrivexCaixaMensagem caixa_atual = caixa_padrao;

}  // namespace

void define_caixa_mensagem(EscrivexCaixaMensagem funcao) { caixa_atual = funcao ? funcao : caixa_padrao; }

void mostra_mensagem(std::string_view texto) {
    const std::string copia(texto);  // the hook expects a zero-terminated text
    caixa_atual(copia.c_str());
}

}  // namespace escrivex::plataforma
