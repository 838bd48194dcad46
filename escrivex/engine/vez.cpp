#include "vez.hpp"

#include <mutex>

#include "platform/plataforma.hpp"
#include "windows1252.hpp"

namespace escrivex {
namespace {

// Ready before any code runs where its constructor is constant (POSIX threads), so that
// taking it needs no check of a local static; elsewhere made at its first use.
#if defined(__ELF__)
constinit std::mutex a_trava;
std::mutex &trava() { return a_trava; }
#else
std::mutex &trava() {
    static std::mutex t;
    return t;
}
#endif

// Every call reads this thread's two flags: in the thread's static block they are read
// directly, without asking the loader where the library's block is. Two bytes fit in
// what the loader keeps for libraries opened at run time.
#if defined(__ELF__)
#define ESCRIVEX_TLS_DIRETO [[gnu::tls_model("initial-exec")]]
#else
#define ESCRIVEX_TLS_DIRETO
#endif

// This thread holds the turn: a call of the library is in progress on it.
ESCRIVEX_TLS_DIRETO thread_local bool em_andamento = false;
// This thread is showing the message of a refused call: a host that answers it with yet
// another call is refused without a second message, which would never end.
ESCRIVEX_TLS_DIRETO thread_local bool recusando = false;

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
