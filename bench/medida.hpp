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
    bool com_erro = false;           // erro.txt written: rejections or observations
    bool com_achados = false;        // conferencia.txt written: the review found something
};

struct Pedido {
    int64_t linhas = 0;
    std::filesystem::path tabelas;  // the four .res files
    std::filesystem::path pasta;    // where the files are written
    bool mantem = false;            // keep the files written
};

// In this process.
Medida mede(const Pedido &pedido);

// The month written once through the library, untimed, and what it left: whether the
// file has the planned lines and whether the library refused, observed or found anything.
struct Conferencia {
    int64_t planejadas = 0, linhas = 0;
    int64_t rejeitadas = 0, mensagens = 0;
    bool com_erro = false, com_achados = false;
    std::filesystem::path saida;  // kept when anything is wrong
    bool limpa() const {
        return linhas == planejadas && rejeitadas == 0 && mensagens == 0 && !com_erro && !com_achados;
    }
};
Conferencia confere(const Pedido &pedido);

// The system calls of the month written with the library and of the host alone (its
// passes untimed, so that counting does not slow the measured one); -1 when this system
// does not let the process count them, `motivo` saying why.
struct Chamadas {
    int64_t linhas = 0;  // of the file written
    int64_t com_biblioteca = -1;
    int64_t hospedeiro = -1;
    std::string motivo;
};
enum class Passagem { Ambas, Biblioteca, Hospedeiro };
Chamadas conta_chamadas(const Pedido &pedido, Passagem passagem);

// The month written by the host alone, then with the library, each pass between two
// toggles of callgrind's collection and dumped on its own (base.1, then base.2), when
// the process runs under callgrind; answers the lines of the file.
int64_t passa_sob_callgrind(const Pedido &pedido);
bool callgrind_disponivel();

// In a new process of `programa` (this program, with --medida), so that the peak memory
// it reports is that run's alone. Throws std::runtime_error when the process fails.
Medida mede_em_processo_novo(const std::string &programa, const Pedido &pedido);

// The one line by which the new process reports, and its reading.
std::string descreve(const Medida &m);
std::optional<Medida> le_descricao(std::string_view texto);
std::string descreve(const Chamadas &c);
std::optional<Chamadas> le_chamadas(std::string_view texto);

// Lines of a file that ends every line with LF.
int64_t linhas_do_arquivo(const std::filesystem::path &arquivo);

}  // namespace bancada
