// The exports of the generation itself, and the library's extensions.
#include "escrivex.h"
#include "geracao.hpp"
#include "platform/plataforma.hpp"
#include "saida.hpp"
#include "texto.hpp"
#include "vez.hpp"

using namespace escrivex;

extern "C" {

// A new text touches nothing the library shares: it needs no turn.
ESCRIVEX_API EscrivexTexto ESCRIVEX_CALL Escrivex_NovoTexto(const char *bytes, int32_t tamanho) {
    try {
        return novo_texto(bytes, tamanho);
    } catch (...) {
        return nullptr;
    }
}

// A count that a call in progress may be changing, and the message function that it may
// be calling, change in the library's turn; from the message function itself too.
ESCRIVEX_API void ESCRIVEX_CALL Escrivex_LiberaTexto(EscrivexTexto texto) {
    const Vez vez("Escrivex_LiberaTexto", {}, Vez::Reentrada::permitida);
    libera_texto(texto);
}

ESCRIVEX_API void ESCRIVEX_CALL Escrivex_DefineCaixaMensagem(EscrivexCaixaMensagem funcao) {
    const Vez vez("Escrivex_DefineCaixaMensagem", {}, Vez::Reentrada::permitida);
    plataforma::define_caixa_mensagem(funcao);
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Inicia_SPED(EscrivexTexto saida, EscrivexTexto entrada) {
    return protegido<int32_t>("Inicia_SPED", -1, [&] {
        const Argumento s(saida), e(entrada);
        return escrivex::Inicia_SPED(s.valor(), e.valor());
    });
}

ESCRIVEX_API void ESCRIVEX_CALL Finaliza_SPED(void) {
    protegido<int>("Finaliza_SPED", 0, [] {
        escrivex::Finaliza_SPED();
        return 0;
    });
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Info_Versao(void) { return 121; }

ESCRIVEX_API void ESCRIVEX_CALL Trata_SPED(EscrivexTexto linha) {
    protegido<int>("Trata_SPED", 0, [&] {
        const Argumento l(linha);
        escrivex::Trata_SPED(l.valor());
        return 0;
    });
}

}  // extern "C"

// ---- What the last call left -------------------------------------------------------

namespace {

const char *item(const Lista &lista, int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < lista.size() ? lista[static_cast<std::size_t>(i)].c_str() : nullptr;
}

}  // namespace

extern "C" {

// What the last call left is read in the library's turn, like any call: a call in
// progress on another thread is changing it, and reading the lines completes them.
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_UltimoRetorno(void) {
    const Vez vez("Escrivex_UltimoRetorno", {}, Vez::Reentrada::permitida);
    return ultima_chamada().retorno;
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeErros(void) {
    const Vez vez("Escrivex_QuantidadeErros", {}, Vez::Reentrada::permitida);
    return static_cast<int32_t>(ultima_chamada().erros.size());
}

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_Erro(int32_t i) {
    const Vez vez("Escrivex_Erro", {}, Vez::Reentrada::permitida);
    return item(ultima_chamada().erros, i);
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeObservacoes(void) {
    const Vez vez("Escrivex_QuantidadeObservacoes", {}, Vez::Reentrada::permitida);
    return static_cast<int32_t>(ultima_chamada().observacoes.size());
}

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_Observacao(int32_t i) {
    const Vez vez("Escrivex_Observacao", {}, Vez::Reentrada::permitida);
    return item(ultima_chamada().observacoes, i);
}

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_UltimasLinhas(int32_t *tamanho) {
    const Vez vez("Escrivex_UltimasLinhas", {}, Vez::Reentrada::permitida);
    const std::string &linhas = ultima_chamada().linhas();
    if (tamanho) *tamanho = static_cast<int32_t>(linhas.size());
    return linhas.c_str();
}

}  // extern "C"
