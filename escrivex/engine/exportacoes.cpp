// The exports of the generation itself, and the library's extensions.
#include "conferencia/conferencia.hpp"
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
    protegido_reentrante("Escrivex_LiberaTexto", 0, [&] {
        libera_texto(texto);
        return 0;
    });
}

ESCRIVEX_API void ESCRIVEX_CALL Escrivex_DefineCaixaMensagem(EscrivexCaixaMensagem funcao) {
    protegido_reentrante("Escrivex_DefineCaixaMensagem", 0, [&] {
        plataforma::define_caixa_mensagem(funcao);
        return 0;
    });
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

// A host that keeps its own record of the generation (the Python package) hears a refusal.
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_Finaliza(void) {
    return protegido<int32_t>("Escrivex_Finaliza", -1, [] {
        escrivex::Finaliza_SPED();
        return 0;
    });
}

// The project's version (escrivex/CMakeLists.txt).
ESCRIVEX_API int32_t ESCRIVEX_CALL Info_Versao(void) { return ESCRIVEX_VERSAO; }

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

// What the calling thread's last call left is read in the library's turn, like any call:
// a call in progress on another thread may be completing its lines.
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_UltimoRetorno(void) {
    return protegido_reentrante("Escrivex_UltimoRetorno", -1, [] { return ultima_chamada().retorno; });
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeErros(void) {
    return protegido_reentrante("Escrivex_QuantidadeErros", 0,
                                [] { return static_cast<int32_t>(ultima_chamada().erros.size()); });
}

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_Erro(int32_t i) {
    return protegido_reentrante("Escrivex_Erro", static_cast<const char *>(nullptr),
                                [&] { return item(ultima_chamada().erros, i); });
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeObservacoes(void) {
    return protegido_reentrante("Escrivex_QuantidadeObservacoes", 0,
                                [] { return static_cast<int32_t>(ultima_chamada().observacoes.size()); });
}

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_Observacao(int32_t i) {
    return protegido_reentrante("Escrivex_Observacao", static_cast<const char *>(nullptr),
                                [&] { return item(ultima_chamada().observacoes, i); });
}

// Completing the lines may need memory: without it, no lines rather than an exception
// thrown into the host.
ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_UltimasLinhas(int32_t *tamanho) {
    if (tamanho) *tamanho = 0;
    return protegido_reentrante("Escrivex_UltimasLinhas", "", [&] {
        const std::string &linhas = ultima_chamada().linhas();
        if (tamanho) *tamanho = static_cast<int32_t>(linhas.size());
        return linhas.c_str();
    });
}

}  // extern "C"

// ---- The review's findings -----------------------------------------------------------

namespace {

const conferencia::Achado *achado(int32_t i) {
    const auto &lista = conferencia::achados();
    return i >= 0 && static_cast<std::size_t>(i) < lista.size() ? &lista[static_cast<std::size_t>(i)] : nullptr;
}

// One text of finding i; null out of range.
template <std::string conferencia::Achado::*texto>
const char *texto_do_achado(const char *nome, int32_t i) {
    return protegido_reentrante(nome, static_cast<const char *>(nullptr), [&] {
        const conferencia::Achado *a = achado(i);
        return a ? (a->*texto).c_str() : nullptr;
    });
}

}  // namespace

extern "C" {

// Read in the library's turn, like what the last call left: a record call in progress
// on another thread may be adding to them.
ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeAchados(void) {
    return protegido_reentrante("Escrivex_QuantidadeAchados", 0,
                                [] { return static_cast<int32_t>(conferencia::achados().size()); });
}

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_AchadoRegra(int32_t i) {
    return texto_do_achado<&conferencia::Achado::regra>("Escrivex_AchadoRegra", i);
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_AchadoSeveridade(int32_t i) {
    return protegido_reentrante("Escrivex_AchadoSeveridade", -1, [&] {
        const conferencia::Achado *a = achado(i);
        if (!a) return -1;
        return a->severidade == conferencia::Severidade::Erro ? 0 : 1;
    });
}

ESCRIVEX_API int64_t ESCRIVEX_CALL Escrivex_AchadoLinha(int32_t i) {
    return protegido_reentrante("Escrivex_AchadoLinha", int64_t{-1}, [&] {
        const conferencia::Achado *a = achado(i);
        return a ? a->linha : int64_t{-1};
    });
}

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_AchadoRegistro(int32_t i) {
    return texto_do_achado<&conferencia::Achado::registro>("Escrivex_AchadoRegistro", i);
}

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_AchadoCampos(int32_t i) {
    return texto_do_achado<&conferencia::Achado::campos>("Escrivex_AchadoCampos", i);
}

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_AchadoRelacionadas(int32_t i) {
    return texto_do_achado<&conferencia::Achado::relacionadas>("Escrivex_AchadoRelacionadas", i);
}

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_AchadoMensagem(int32_t i) {
    return texto_do_achado<&conferencia::Achado::mensagem>("Escrivex_AchadoMensagem", i);
}

}  // extern "C"
