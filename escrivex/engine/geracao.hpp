// The generation: the one bookkeeping file being written, its paths and the lists
// that one record call fills.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "windows1252.hpp"

namespace escrivex {

using Lista = std::vector<std::string>;

struct Geracao {
    bool Iniciado = false;
    // The bookkeeping file is gone from its folder: record calls are refused until the
    // generation is closed.
    bool Interrompida = false;
    Lista ListaErros;
    Lista ListaRastro;
    Lista ListaObservacoes;
    std::string ArquivoSPED;
    std::string ArquivoErro;
    std::string ArquivoLog;
    std::string ArquivoConferencia;  // the findings of the cross-record review, when it has any
    std::string ArquivoCFOP;
    std::string ArquivoMunicipio;
    std::string ArquivoNCM;
    std::string ArquivoPais;
    // Successful starts so far: what the reference tables kept in memory are checked
    // against, so that every generation sees its tables as they are on disk.
    uint64_t inicios = 0;
};

Geracao &geracao();

// What the last call of a record function, Trata_SPED or Inicia_SPED left: its result,
// the messages it wrote to erro.txt and the lines it appended to the bookkeeping file.
// Whoever drives the library (the command-line tool, the tests, hosts through the
// Escrivex_ extensions) reads a call's outcome here instead of parsing erro.txt.
// Each thread has its own: what it reads is its own last call, whatever other threads
// called since.
struct Diagnostico {
    int32_t retorno = 0;
    Lista erros;
    Lista observacoes;
    // The lines written, each followed by CR LF; valid until this thread's next call.
    const std::string &linhas() const;

    // The lines copied as they were written, and the last one when it was left where the
    // call built it (which stays until the next call of any thread, which copies it
    // first): the usual call copies nothing, and linhas() copies it when asked.
    mutable std::string copiadas;
    mutable std::string_view deixada;
    // The line left where it was built, copied after the others.
    void copia_deixada() const;

    Diagnostico() = default;
    Diagnostico(const Diagnostico &) = delete;
    Diagnostico &operator=(const Diagnostico &) = delete;
    // A thread that ends takes its record out of reach of the calls of the others.
    ~Diagnostico();
};

// The calling thread's last call. Read in the library's turn (vez.hpp): a call of another
// thread may be completing its lines.
const Diagnostico &ultima_chamada();
// Starts the record of a new call.
void inicia_diagnostico();
void conclui_diagnostico(int32_t retorno);

// The guard of every record function: false, after its message box, outside a generation.
bool VerificaInicio();

inline constexpr std::string_view kMensagemSemGeracao =
    "-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro"_cp1252;

// 0 when the generation is open; -1 when one already was or a check failed.
int Inicia_SPED(std::string_view saida, std::string_view entrada);
void Finaliza_SPED();

void esvazia_listas();

}  // namespace escrivex
