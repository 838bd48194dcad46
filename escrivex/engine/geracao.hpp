// The generation: the one bookkeeping file being written and its paths.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// (what a call left, read through this header by whoever drives the generation)
#include "saida.hpp"
#include "windows1252.hpp"

namespace escrivex {

struct Geracao {
    bool Iniciado = false;
    // The bookkeeping file is gone from its folder: record calls are refused until the
    // generation is closed.
    bool Interrompida = false;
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

// The guard of every record function: false, after its message box, outside a generation.
bool VerificaInicio();

inline constexpr std::string_view kMensagemSemGeracao =
    "-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro"_cp1252;

// 0 when the generation is open; -1 when one already was or a check failed.
int Inicia_SPED(std::string_view saida, std::string_view entrada);
void Finaliza_SPED();

}  // namespace escrivex
