// Reading the input of both subcommands: a draft or a bookkeeping file, one record per
// line in the layout's own form "|CODE|field|...|".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codificacao.hpp"

namespace escrivex::cli {

enum class EscolhaCodificacao { Automatica, Utf8, Windows1252 };

// The whole input in memory, split into lines (without their line ends).
struct Entrada {
    std::string bytes;
    Codificacao codificacao = Codificacao::Utf8;
    std::vector<std::string_view> linhas;
};

// Reads the file at `caminho`; nothing, with the reason in `erro` (UTF-8), when it
// cannot be read.
std::optional<Entrada> le_entrada(const std::string &caminho, EscolhaCodificacao escolha, std::string &erro);

// Splits bytes already in memory; a UTF-8 byte-order mark is dropped.
Entrada separa_linhas(std::string bytes, EscolhaCodificacao escolha);

// One line as the tool understands it.
struct Linha {
    int numero = 0;
    bool vazia = false;                // nothing but blanks
    std::string codigo;                // the record code; empty when the line has none
    std::vector<std::string> campos;   // the fields after the code, in Windows-1252
    std::string problema;              // why the line cannot be passed on (UTF-8); empty when it can
};

Linha analisa_linha(std::string_view texto, int numero, Codificacao codificacao);

}  // namespace escrivex::cli
