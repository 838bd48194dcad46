#include "vez.hpp"

#include <mutex>

#include "platform/plataforma.hpp"
#include "windows1252.hpp"

namespace escrivex {
namespace {

std::mutex &trava() {
    static std::mutex m;
    return m;
}

// This thread holds the turn: a call of the library is in progress on it.
thread_local bool em_andamento = false;
// This thread is showing the message of a refused call: a host that answers it with yet
// another call is refused without a second message, which would never end.
thread_local bool recusando = false;

void avisa_recusa(std::string_view nome, std::string_view sufixo) noexcept {
    if (recusando) return;
    recusando = true;
    try {
        plataforma::mostra_mensagem(mensagem_de_reentrada(std::string(nome).append(sufixo)));
    } catch (...) {
    }
    recusando = false;
}

}  // namespace

std::string mensagem_de_reentrada(std::string_view nome) {
    std::string texto = "Erro. A função "_cp1252;
    texto.append(nome).append(
        " foi chamada durante outra chamada à biblioteca na mesma linha de execução e foi recusada."_cp1252);
    return texto;
}

Vez::Vez(std::string_view nome, std::string_view sufixo, Reentrada reentrada) noexcept {
    if (em_andamento) {
        if (reentrada == Reentrada::permitida)
            concedida_ = true;
        else
            avisa_recusa(nome, sufixo);
        return;
    }
    trava().lock();
    travou_ = true;
    em_andamento = true;
    concedida_ = true;
}

Vez::~Vez() {
    if (!travou_) return;
    em_andamento = false;
    trava().unlock();
}

}  // namespace escrivex
