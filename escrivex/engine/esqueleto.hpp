// The record call in progress, as the skeleton and the entries' hooks see it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogo.hpp"
#include "normalizacao.hpp"
#include "registro.hpp"

namespace escrivex {

inline constexpr int kMaxCampos = 40;

struct Chamada {
    const Registro *registro = nullptr;
    int indice = 0;  // its entry in TabelaRegistros
    // Raw values of the fields as the normaliser receives them (after FormataData for
    // D fields).
    std::array<std::string_view, kMaxCampos + 1> brutos{};
    std::array<std::string, kMaxCampos + 1> auxiliares{};  // storage behind computed raw values
    // The normalised fields, each ending with "|", one after another in the order they
    // were normalised, behind the line's opening "|CODE|": in the usual call, where every
    // field is normalised in the layout's order, they are the line itself. Field k lies
    // between inicio[k] and fim[k]; both are 0 for a field not normalised.
    Buffer campos;
    std::array<std::size_t, kMaxCampos + 1> inicio{}, fim{};
    bool campos_sao_a_linha = false;
    // The line, when a hook builds it.
    std::string linha;

    int n_campos() const { return static_cast<int>(registro->campos.size()); }
    // The normalised field k (1-based); empty when it was not normalised. Valid until the
    // next normalisation.
    std::string_view campo(int k) const { return campos.vista(inicio[k], fim[k]); }
    bool normalizado(int k) const { return fim[k] != 0; }
    EntradaRegistro &entrada() const { return TabelaRegistros[indice]; }

    // Normalises field k by its kind, size and label, with its overflow observation.
    void normaliza_campo(int k);
    // Field k is empty after normalisation and the current layout does not require it.
    bool opcional_vazio(int k) const;
    // Sets the raw value of field k to a text of the hook's own.
    void define_bruto(int k, std::string texto);

    void erro(std::string mensagem);
    void observacao(std::string mensagem);
};

// The label of field k as stored: padded with blanks to its width.
std::string rotulo_armazenado(const Registro &r, int k);

// True when a record type after place k of the file order (places k+1 to 203) has
// written lines. The places of the first 198 types are their registry indices.
bool Quebra_Sequencia(int k);

inline constexpr std::string_view kObservacaoSequencia =
    "\tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."_cp1252;

// The end of every record call, the hooks' that write their own lines included: a call
// with errors is rejected (one more in Erros), any other counts `escritas` more lines in
// Quantidade; its trace (unless `sem`) and messages go to erro.txt when it has any (one
// more in Observacoes when it observed something). Answers the call's result.
enum class Rastro { com, sem };
int32_t conclui(Chamada &ch, int32_t escritas = 1, Rastro rastro = Rastro::com);

}  // namespace escrivex
