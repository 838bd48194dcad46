// Reading the input of both subcommands: a draft or a bookkeeping file, one record per
// line in the layout's own form "|CODE|field|...|".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codificacao.hpp"

namespace escrivex::cli {

enum class EscolhaCodificacao { Automatica, Utf8, Windows1252 };

// The whole input in memory, split into lines (without their line ends). A line is kept
// as its place in `bytes`, never as a view: the input can be moved or copied freely, and
// the view of a line is made from the bytes it belongs to when it is asked for.
class Entrada {
public:
    // The encoding of the input as a whole; with --codificacao auto, a UTF-8 input may
    // still hold lines read as Windows-1252 (lidas_como_windows1252).
    Codificacao codificacao = Codificacao::Utf8;
    // Lines (1-based) that are not valid UTF-8 in an input otherwise read as UTF-8.
    std::vector<int> lidas_como_windows1252;

    std::size_t quantas() const { return trechos_.size(); }
    std::string_view linha(std::size_t i) const;
    Codificacao codificacao_da_linha(std::size_t i) const;
    // True when no line holds anything but blanks.
    bool vazia() const;
    // What follows the line of record 9999 when the reading stopped there (see
    // separa_linhas); empty otherwise.
    std::string_view depois_do_fim() const;
    bool parou_no_9999() const { return fim_ != std::string::npos; }

    friend Entrada separa_linhas(std::string bytes, EscolhaCodificacao escolha, bool ate_o_9999);

private:
    struct Trecho {
        std::size_t inicio;
        std::size_t tamanho;
        bool windows1252;
    };
    std::string bytes_;
    std::vector<Trecho> trechos_;
    std::size_t fim_ = std::string::npos;  // where the bytes after 9999 begin
};

// Splits bytes already in memory; a UTF-8 byte-order mark is dropped. With
// `ate_o_9999`, the lines end with the first one of record 9999: the file ends there,
// and what follows (a digital signature, as a rule) is kept apart, unsplit.
Entrada separa_linhas(std::string bytes, EscolhaCodificacao escolha, bool ate_o_9999 = false);

// Reads the regular file at `caminho`; nothing, with the reason in `erro` (UTF-8), when
// it cannot be read or is not a regular file (a directory, a FIFO, a device).
std::optional<Entrada> le_entrada(const std::string &caminho, EscolhaCodificacao escolha, bool ate_o_9999,
                                  std::string &erro);

// One line as the tool understands it.
struct Linha {
    int numero = 0;
    bool vazia = false;                // nothing but blanks
    std::string codigo;                // the record code; empty when the line has none
    std::vector<std::string> campos;   // the fields after the code, in Windows-1252
    std::string problema;              // why the line cannot be passed on (UTF-8); empty when it can
    std::string convertida;            // the line in Windows-1252, kept for the next line's use
};

Linha analisa_linha(std::string_view texto, int numero, Codificacao codificacao);
// The same into `l`, whose buffers the next lines reuse: a run over a file makes no new
// texts for its usual lines.
void analisa_linha(std::string_view texto, int numero, Codificacao codificacao, Linha &l);

}  // namespace escrivex::cli
