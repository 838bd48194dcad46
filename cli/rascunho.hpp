// Reading the input of both subcommands: a draft or a bookkeeping file, one record per
// line in the layout's own form "|CODE|field|...|".
#pragma once

#include <cstdio>
#include <memory>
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

// The input read a piece at a time, line after line, so that memory does not grow with
// it. A regular file is read from disk (twice when its encoding is to be found: once to
// tell whether it is UTF-8); anything else is read whole first.
class LeitorDeEntrada {
public:
    // Nothing, with the reason in `erro` (UTF-8), when the input cannot be read.
    static std::unique_ptr<LeitorDeEntrada> abre(const std::string &caminho, EscolhaCodificacao escolha,
                                                 std::string &erro);
    // Over bytes already in memory.
    LeitorDeEntrada(std::string bytes, EscolhaCodificacao escolha);
    ~LeitorDeEntrada();
    LeitorDeEntrada(const LeitorDeEntrada &) = delete;
    LeitorDeEntrada &operator=(const LeitorDeEntrada &) = delete;

    Codificacao codificacao() const { return codificacao_; }
    // The next line without its end (LF or CR LF), valid until the next call; false at the
    // end of the input or when reading failed (see falhou).
    bool proxima(std::string_view &linha);
    bool falhou() const { return falhou_; }
    // Bytes of the input and bytes consumed so far, for a progress bar.
    std::size_t tamanho() const { return tamanho_; }
    std::size_t consumidos() const { return consumidos_; }

private:
    LeitorDeEntrada() = default;
    bool enche();

    std::FILE *arquivo_ = nullptr;
    std::string buffer_;  // bytes read and not yet consumed start at inicio_
    std::size_t inicio_ = 0, fim_ = 0;
    bool acabou_ = false, falhou_ = false, primeira_ = true, tira_marca_ = false;
    Codificacao codificacao_ = Codificacao::Utf8;
    std::size_t tamanho_ = 0, consumidos_ = 0;
};

// One line as the tool understands it, its pieces pointing into the line it was read
// from or into its own storage: valid while that line is, and until it is read again.
struct LinhaLida {
    int numero = 0;
    bool vazia = false;
    std::string_view codigo;               // empty when the line has none
    std::vector<std::string_view> campos;  // the fields after the code, in Windows-1252
    std::string problema;                  // why the line cannot be passed on (UTF-8); empty when it can
    std::string convertida;                // the line in Windows-1252, when it was UTF-8 beyond ASCII
};

void analisa_linha(std::string_view texto, int numero, Codificacao codificacao, LinhaLida &l);

// One line as the tool understands it.
struct Linha {
    int numero = 0;
    bool vazia = false;                // nothing but blanks
    std::string codigo;                // the record code; empty when the line has none
    std::vector<std::string> campos;   // the fields after the code, in Windows-1252
    std::string problema;              // why the line cannot be passed on (UTF-8); empty when it can
};

// The same with pieces of its own.
Linha analisa_linha(std::string_view texto, int numero, Codificacao codificacao);

}  // namespace escrivex::cli
