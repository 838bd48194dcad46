// The record exports: one thin wrapper per entry of the lists of escrivex_registros.h,
// each handing its arguments to the skeleton with its catalogue entry; and the list of
// them with their parameters, for hosts that bind the exports at run time.
#include <iterator>
#include <string_view>

#include "catalogo_registros.hpp"
#include "engine/catalogo.hpp"
#include "escrivex.h"
#include "parametros_registro.hpp"

// The wrappers' parameter lists and argument lists, p1 ... pn.
#define ESCRIVEX_PARAMS_0 void
// Each parameter list extends the one before it by one named text parameter, so ESCRIVEX_PARAMS_3
// expands to EscrivexTexto p1, EscrivexTexto p2, EscrivexTexto p3. The chain stops at 40, so a
// list entry with a higher arity names an undefined macro and fails to compile. ESCRIVEX_PARAMS_0
// is void, which gives the zero-arity wrappers a proper prototype.
#define ESCRIVEX_PARAMS_1 EscrivexTexto p1
#define ESCRIVEX_PARAMS_2 ESCRIVEX_PARAMS_1, EscrivexTexto p2
#define ESCRIVEX_PARAMS_3 ESCRIVEX_PARAMS_2, EscrivexTexto p3
#define ESCRIVEX_PARAMS_4 ESCRIVEX_PARAMS_3, EscrivexTexto p4
#define ESCRIVEX_PARAMS_5 ESCRIVEX_PARAMS_4, EscrivexTexto p5
#define ESCRIVEX_PARAMS_6 ESCRIVEX_PARAMS_5, EscrivexTexto p6
#define ESCRIVEX_PARAMS_7 ESCRIVEX_PARAMS_6, EscrivexTexto p7
#define ESCRIVEX_PARAMS_8 ESCRIVEX_PARAMS_7, EscrivexTexto p8
#define ESCRIVEX_PARAMS_9 ESCRIVEX_PARAMS_8, EscrivexTexto p9
#define ESCRIVEX_PARAMS_10 ESCRIVEX_PARAMS_9, EscrivexTexto p10
#define ESCRIVEX_PARAMS_11 ESCRIVEX_PARAMS_10, EscrivexTexto p11
#define ESCRIVEX_PARAMS_12 ESCRIVEX_PARAMS_11, EscrivexTexto p12
#define ESCRIVEX_PARAMS_13 ESCRIVEX_PARAMS_12, EscrivexTexto p13
#define ESCRIVEX_PARAMS_14 ESCRIVEX_PARAMS_13, EscrivexTexto p14
#define ESCRIVEX_PARAMS_15 ESCRIVEX_PARAMS_14, EscrivexTexto p15
#define ESCRIVEX_PARAMS_16 ESCRIVEX_PARAMS_15, EscrivexTexto p16
#define ESCRIVEX_PARAMS_17 ESCRIVEX_PARAMS_16, EscrivexTexto p17
#define ESCRIVEX_PARAMS_18 ESCRIVEX_PARAMS_17, EscrivexTexto p18
#define ESCRIVEX_PARAMS_19 ESCRIVEX_PARAMS_18, EscrivexTexto p19
#define ESCRIVEX_PARAMS_20 ESCRIVEX_PARAMS_19, EscrivexTexto p20
#define ESCRIVEX_PARAMS_21 ESCRIVEX_PARAMS_20, EscrivexTexto p21
#define ESCRIVEX_PARAMS_22 ESCRIVEX_PARAMS_21, EscrivexTexto p22
#define ESCRIVEX_PARAMS_23 ESCRIVEX_PARAMS_22, EscrivexTexto p23
#define ESCRIVEX_PARAMS_24 ESCRIVEX_PARAMS_23, EscrivexTexto p24
#define ESCRIVEX_PARAMS_25 ESCRIVEX_PARAMS_24, EscrivexTexto p25
#define ESCRIVEX_PARAMS_26 ESCRIVEX_PARAMS_25, EscrivexTexto p26
#define ESCRIVEX_PARAMS_27 ESCRIVEX_PARAMS_26, EscrivexTexto p27
#define ESCRIVEX_PARAMS_28 ESCRIVEX_PARAMS_27, EscrivexTexto p28
#define ESCRIVEX_PARAMS_29 ESCRIVEX_PARAMS_28, EscrivexTexto p29
#define ESCRIVEX_PARAMS_30 ESCRIVEX_PARAMS_29, EscrivexTexto p30
#define ESCRIVEX_PARAMS_31 ESCRIVEX_PARAMS_30, EscrivexTexto p31
#define ESCRIVEX_PARAMS_32 ESCRIVEX_PARAMS_31, EscrivexTexto p32
#define ESCRIVEX_PARAMS_33 ESCRIVEX_PARAMS_32, EscrivexTexto p33
#define ESCRIVEX_PARAMS_34 ESCRIVEX_PARAMS_33, EscrivexTexto p34
#define ESCRIVEX_PARAMS_35 ESCRIVEX_PARAMS_34, EscrivexTexto p35
#define ESCRIVEX_PARAMS_36 ESCRIVEX_PARAMS_35, EscrivexTexto p36
#define ESCRIVEX_PARAMS_37 ESCRIVEX_PARAMS_36, EscrivexTexto p37
#define ESCRIVEX_PARAMS_38 ESCRIVEX_PARAMS_37, EscrivexTexto p38
#define ESCRIVEX_PARAMS_39 ESCRIVEX_PARAMS_38, EscrivexTexto p39
#define ESCRIVEX_PARAMS_40 ESCRIVEX_PARAMS_39, EscrivexTexto p40

#define ESCRIVEX_ARGS_0
// The matching argument lists hold the names only and initialize the wrapper's array;
// ESCRIVEX_ARGS_0 is empty, which leaves that initializer as {}.
#define ESCRIVEX_ARGS_1 p1
#define ESCRIVEX_ARGS_2 ESCRIVEX_ARGS_1, p2
#define ESCRIVEX_ARGS_3 ESCRIVEX_ARGS_2, p3
#define ESCRIVEX_ARGS_4 ESCRIVEX_ARGS_3, p4
#define ESCRIVEX_ARGS_5 ESCRIVEX_ARGS_4, p5
#define ESCRIVEX_ARGS_6 ESCRIVEX_ARGS_5, p6
#define ESCRIVEX_ARGS_7 ESCRIVEX_ARGS_6, p7
#define ESCRIVEX_ARGS_8 ESCRIVEX_ARGS_7, p8
#define ESCRIVEX_ARGS_9 ESCRIVEX_ARGS_8, p9
#define ESCRIVEX_ARGS_10 ESCRIVEX_ARGS_9, p10
#define ESCRIVEX_ARGS_11 ESCRIVEX_ARGS_10, p11
#define ESCRIVEX_ARGS_12 ESCRIVEX_ARGS_11, p12
#define ESCRIVEX_ARGS_13 ESCRIVEX_ARGS_12, p13
#define ESCRIVEX_ARGS_14 ESCRIVEX_ARGS_13, p14
#define ESCRIVEX_ARGS_15 ESCRIVEX_ARGS_14, p15
#define ESCRIVEX_ARGS_16 ESCRIVEX_ARGS_15, p16
#define ESCRIVEX_ARGS_17 ESCRIVEX_ARGS_16, p17
#define ESCRIVEX_ARGS_18 ESCRIVEX_ARGS_17, p18
#define ESCRIVEX_ARGS_19 ESCRIVEX_ARGS_18, p19
#define ESCRIVEX_ARGS_20 ESCRIVEX_ARGS_19, p20
#define ESCRIVEX_ARGS_21 ESCRIVEX_ARGS_20, p21
#define ESCRIVEX_ARGS_22 ESCRIVEX_ARGS_21, p22
#define ESCRIVEX_ARGS_23 ESCRIVEX_ARGS_22, p23
#define ESCRIVEX_ARGS_24 ESCRIVEX_ARGS_23, p24
#define ESCRIVEX_ARGS_25 ESCRIVEX_ARGS_24, p25
#define ESCRIVEX_ARGS_26 ESCRIVEX_ARGS_25, p26
#define ESCRIVEX_ARGS_27 ESCRIVEX_ARGS_26, p27
#define ESCRIVEX_ARGS_28 ESCRIVEX_ARGS_27, p28
#define ESCRIVEX_ARGS_29 ESCRIVEX_ARGS_28, p29
#define ESCRIVEX_ARGS_30 ESCRIVEX_ARGS_29, p30
#define ESCRIVEX_ARGS_31 ESCRIVEX_ARGS_30, p31
#define ESCRIVEX_ARGS_32 ESCRIVEX_ARGS_31, p32
#define ESCRIVEX_ARGS_33 ESCRIVEX_ARGS_32, p33
#define ESCRIVEX_ARGS_34 ESCRIVEX_ARGS_33, p34
#define ESCRIVEX_ARGS_35 ESCRIVEX_ARGS_34, p35
#define ESCRIVEX_ARGS_36 ESCRIVEX_ARGS_35, p36
#define ESCRIVEX_ARGS_37 ESCRIVEX_ARGS_36, p37
#define ESCRIVEX_ARGS_38 ESCRIVEX_ARGS_37, p38
#define ESCRIVEX_ARGS_39 ESCRIVEX_ARGS_38, p39
#define ESCRIVEX_ARGS_40 ESCRIVEX_ARGS_39, p40

// Each wrapper copies its n arguments into an array of n + 1 elements, so that an arity of 0 still
// declares a one-element array, as C++ requires. The spare last element is value-initialized and
// not counted, since executa receives n. R followed by the code is the catalogue entry declared in
// catalogo_registros.hpp.
#define ESCRIVEX_EXPORTA_REGISTRO(codigo, n)                                                      \
    ESCRIVEX_API int32_t ESCRIVEX_CALL Registro##codigo(ESCRIVEX_PARAMS_##n) {                    \
        const EscrivexTexto argumentos[n + 1] = {ESCRIVEX_ARGS_##n};                              \
        return escrivex::executa(escrivex::catalogo::R##codigo, argumentos, n);                   \
    }

extern "C" {
// This expands to one wrapper per list entry, named Registro followed by the code (RegistroP010
// for P010). extern "C" keeps those names unmangled, as the version script built from the same
// lists expects.
ESCRIVEX_REGISTROS(ESCRIVEX_EXPORTA_REGISTRO)
}

// ---- The list of the record exports, for hosts that bind them at run time ----------

namespace {

using escrivex::parametros::kExportacoes;
using escrivex::parametros::Parametro;

#define ESCRIVEX_NOME_E_ARIDADE(codigo, n) {#codigo, n},
// Each entry's name, stringized from its code, and its arity come from the same list that
// generates the wrappers; this is the reference the generated parameter table is checked against.
constexpr struct {
    std::string_view nome;
    std::size_t parametros;
} kLista[] = {ESCRIVEX_REGISTROS(ESCRIVEX_NOME_E_ARIDADE)};
#undef ESCRIVEX_NOME_E_ARIDADE

// The generated table of parameters follows the list of the exports, row by row.
consteval bool tabela_segue_a_lista() {
    // The sizes are compared first because the loop below indexes both arrays with one index, and
    // a shorter kExportacoes would be indexed beyond its bounds.
    if (std::size(kLista) != std::size(kExportacoes)) return false;
    // Rows are compared in order, by name and by parameter count, so an export that is reordered,
    // renamed or resized in either source fails the check.
    for (std::size_t i = 0; i < std::size(kLista); ++i)
        if (kLista[i].nome != kExportacoes[i].nome || kLista[i].parametros != kExportacoes[i].parametros.size())
            return false;
    return true;
}
// tabela_segue_a_lista is consteval, so this check runs only at compile time, and a mismatch stops
// the build with the message below.
static_assert(tabela_segue_a_lista(), "parametros_registro.hpp is stale: run scripts/gera_registros.py");

// The count is kept as the int32_t that the C interface uses for every index and result.
constexpr int32_t kQuantidade = static_cast<int32_t>(std::size(kExportacoes));

// This is the shared lookup of parameter k of export i. A negative or too-large index in either
// position gives nullptr, and k is cast to size_t only after it is known to be non-negative. Each
// caller turns nullptr into its own answer: nullptr for names and -1 for numbers.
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
    // An index out of range gives nullptr; a valid index gives the name stored in the generated
    // table.
    return i >= 0 && i < kQuantidade ? kExportacoes[i].nome : nullptr;
}

ESCRIVEX_API int32_t ESCRIVEX_CALL Escrivex_ParametrosRegistro(int32_t i) {
    // An index out of range gives -1, so that 0 remains a valid count for an export without
    // parameters.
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
    // This returns the parameter's largura_exata field, or -1 when i or k is out of range.
    return p ? p->largura_exata : -1;
}

}  // extern "C"
