// The record exports: one thin wrapper per entry of the lists of escrivex_registros.h,
// each handing its arguments to the skeleton with its catalogue entry; and the list of
// them with their parameters, for hosts that bind the exports at run time.
#include "aridade.h"

#include <iterator>
#include <string_view>

#include "catalogo_registros.hpp"
#include "engine/catalogo.hpp"
#include "escrivex.h"
#include "parametros_registro.hpp"

#define ESCRIVEX_EXPORTA_REGISTRO(codigo, n)                                                      \
    ESCRIVEX_API int32_t ESCRIVEX_CALL Registro##codigo(ESCRIVEX_PARAMS_##n) {                    \
        const EscrivexTexto argumentos[n + 1] = {ESCRIVEX_ARGS_##n};                              \
        return escrivex::executa(escrivex::catalogo::R##codigo, argumentos, n);                   \
    }

extern "C" {
ESCRIVEX_REGISTROS(ESCRIVEX_EXPORTA_REGISTRO)
}

// ---- The list of the record exports, for hosts that bind them at run time ----------

namespace {

using escrivex::parametros::kExportacoes;
using escrivex::parametros::Parametro;

#define ESCRIVEX_NOME_E_ARIDADE(codigo, n) {#codigo, n},
constexpr struct {
    std::string_view nome;
    std::size_t parametros;
} kLista[] = {ESCRIVEX_REGISTROS(ESCRIVEX_NOME_E_ARIDADE)};
#undef ESCRIVEX_NOME_E_ARIDADE

// The generated table of parameters follows the list of the exports, row by row.
consteval bool tabela_segue_a_lista() {
    if (std::size(kLista) != std::size(kExportacoes)) return false;
    for (std::size_t i = 0; i < std::size(kLista); ++i)
        if (kLista[i].nome != kExportacoes[i].nome || kLista[i].parametros != kExportacoes[i].parametros.size())
            return false;
    return true;
}
static_assert(tabela_segue_a_lista(), "parametros_registro.hpp is stale: run scripts/gera_registros.py");

constexpr int32_t kQuantidade = static_cast<int32_t>(std::size(kExportacoes));

const Parametro *parametro(int32_t i, int32_t k) {
    if (i < 0 || i >= kQuantidade) return nullptr;
    const auto &ps = kExportacoes[i].parametros;
    if (k < 0 || static_cast<std::size_t>(k) >= ps.size()) return nullptr;
    return &ps[static_cast<std::size_t>(k)];
}

}  // namespace

extern "C" {

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_QuantidadeRegistros(void) { return kQuantidade; }

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_NomeRegistro(int32_t i) {
    return i >= 0 && i < kQuantidade ? kExportacoes[i].nome : nullptr;
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_ParametrosRegistro(int32_t i) {
    return i >= 0 && i < kQuantidade ? static_cast<int32_t>(kExportacoes[i].parametros.size()) : -1;
}

ESCRIVEX_API const char *ESCRIVEX_CALL Escrivex_NomeParametro(int32_t i, int32_t k) {
    const Parametro *p = parametro(i, k);
    return p ? p->nome : nullptr;
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_CampoParametro(int32_t i, int32_t k) {
    const Parametro *p = parametro(i, k);
    return p ? p->campo : -1;
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_DecimaisParametro(int32_t i, int32_t k) {
    const Parametro *p = parametro(i, k);
    return p ? p->decimais : -1;
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_LarguraParametro(int32_t i, int32_t k) {
    const Parametro *p = parametro(i, k);
    return p ? p->largura_exata : -1;
}

}  // extern "C"
