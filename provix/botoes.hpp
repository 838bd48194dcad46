// The buttons of the window as data: one per record export, made from the library's own
// list of exports (ESCRIVEX_REGISTROS) and a table of sample values; the pages that hold
// them; the chain of the context menu; one per validator, from a table of its own.
#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "escrivex.h"

namespace provix {

// ---- Record buttons -------------------------------------------------------------------

// A record export called with one text per parameter.
using ChamadaRegistro = int32_t (*)(std::span<const EscrivexTexto> argumentos);

struct BotaoRegistro {
    std::string_view exportacao;  // the export's name after "Registro": "C100", "0110_SEM_CAMPO05"
    int parametros;
    ChamadaRegistro chama;
    std::string_view amostra;     // the sample value of each parameter, each closed by "|"
};

// Every record export, in file order.
std::span<const BotaoRegistro> botoes_registro();

// The record button that calls Registro + `exportacao`; null when there is none.
const BotaoRegistro *botao_registro(std::string_view exportacao);

// "Registro C100"; the export without its fifth field is captioned "Registro 0110_Sem_Campo05".
QString legenda(const BotaoRegistro &b);

// The sample values of a button, one per parameter (UTF-8, as written in the table).
std::vector<std::string_view> valores(const BotaoRegistro &b);

// The legend of the side panel: bold opens or closes the file, underlined a block.
bool em_negrito(const BotaoRegistro &b);
bool sublinhado(const BotaoRegistro &b);

// The pages of record buttons, in the order of the tabs: each holds the buttons of one block.
struct Pagina {
    const char *titulo;
    char bloco;
};
std::span<const Pagina> paginas();

// The buttons that the context menu clicks, in order (names of exports after "Registro").
std::span<const std::string_view> sequencia();

// The caption of the context menu's one item.
extern const char *const kLegendaSequencia;

// ---- Validator buttons ----------------------------------------------------------------

using Validador = bool(ESCRIVEX_CALL *)(EscrivexTexto valor);

struct BotaoValidador {
    const char *legenda;
    const char *exportacao;     // the export it calls, also its object's name
    Validador valida;           // null for the version button, which shows Info_Versao instead
    const char *amostra;
    const char *descricao;      // the verdict's text: descricao + " Válido" / " Inválido"
    const char *titulo;         // null: the export's name
    const char *texto_invalido; // null: descricao + " Inválido"
};

// The buttons of the page "Funções Adicionais", in order.
std::span<const BotaoValidador> botoes_validador();

QString titulo(const BotaoValidador &b);
QString texto_do_veredito(const BotaoValidador &b, bool valido);

}  // namespace provix
