// One measurement: a month written through the library, its peak memory, and the floor
// (the same bytes written with one write call per line and no other work).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bancada {

struct Medida {
    int64_t linhas = 0;  // of the file written
    int64_t bytes = 0;
    double segundos = 0;             // Inicia_SPED ... Finaliza_SPED
    double segundos_hospedeiro = 0;  // the same month without the library calls
    double segundos_piso = 0;        // the same bytes, one write call per line
    int64_t pico_kib = 0;            // peak resident memory after the month
    int64_t rejeitadas = 0;          // calls answered with -1
    int64_t mensagens = 0;           // message boxes
};

struct Pedido {
    int64_t linhas = 0;
    std::filesystem::path tabelas;  // the four .res files
    std::filesystem::path pasta;    // where the files are written
    bool mantem = false;            // keep the files written
};

// In this process.
Medida mede(const Pedido &pedido);

// In a new process of `programa` (this program, with --medida), so that the peak memory
// it reports is that run's alone. Throws std::runtime_error when the process fails.
Medida mede_em_processo_novo(const std::string &programa, const Pedido &pedido);

// The one line by which the new process reports, and its reading.
std::string descreve(const Medida &m);
std::optional<Medida> le_descricao(std::string_view texto);

}  // namespace bancada
