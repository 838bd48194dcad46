// The three files of a generation (the bookkeeping file, erro.txt and log.txt), and the
// record of each call: what it left, and its one block of erro.txt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "registro.hpp"

namespace escrivex {

using Lista = std::vector<std::string>;

// What the last call of a record function, Trata_SPED or Inicia_SPED left: its result,
// the messages it wrote to erro.txt and the lines it appended to the bookkeeping file.
// The call in progress writes its messages here as it finds them. Whoever drives the
// library (the command-line tool, the tests, hosts through the Escrivex_ extensions)
// reads a call's outcome here instead of parsing erro.txt.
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
// Starts the record of a new call on the calling thread.
void inicia_diagnostico();
// The record of the call in progress, which its messages go to.
Diagnostico &chamada_em_curso();
// The call's block of erro.txt when it has messages: an empty line, the trace, then its
// errors and observations.
void grava_mensagens(const Lista &rastro = {});
void conclui_diagnostico(int32_t retorno);

inline constexpr std::string_view kMensagemFalhaEscrita = "Erro ao tentar escrever no arquivo ";
inline constexpr std::string_view kFimDeLinha = "\r\n";

// Appends one line to the bookkeeping file; false, after its message box, when it
// could not be written. `estavel`: the line's bytes stay as they are until the next call,
// so that the call's record of its lines can point at them instead of copying them.
// `tipo`: the line's record type, when the caller knows it. A line written is handed to
// the cross-record review.
bool acrescenta_linha(std::string_view linha, bool estavel = false, Reg tipo = Reg::Nenhum);
// Appends lines of type `tipo` to the bookkeeping file in one write: all of them, or none.
bool acrescenta_linhas(std::span<const std::string> linhas, Reg tipo = Reg::Nenhum);

// Lines gathered into blocks of `tamanho` bytes, one write per block, instead of one write
// per line; 0 goes back to a write per line. For the command-line tool alone, whose output
// is read once the run is over: a host is owed every accepted line in the file when its
// call returns. A block that does not reach the file (nothing of it is left there) breaks
// the generation: the calls that follow are refused, so that no closing record counts
// lines the file lacks. The pending lines are written at the latest by the closing
// record, 9999, or at the end of the generation.
inline constexpr std::size_t kTamanhoDoBloco = 64 * 1024;
void define_escrita_em_blocos(std::size_t tamanho);
// Writes the lines gathered so far; false, after its message box, when they could not be.
bool descarrega_bloco();
// The end of a generation: the pending lines written, the next one starting clean.
void encerra_blocos();

// Whether the bookkeeping file that the generation opened still has a name, asked of the
// system now rather than at most once per interval as the writes ask it. The first call
// that finds it gone breaks the generation and shows its message box; from then on every
// call answers false without asking or showing anything again.
bool sped_ainda_ligado();

// The message of a generation broken because its bookkeeping file is gone.
std::string mensagem_de_interrupcao(std::string_view caminho);
// The error of a call whose line did not reach the bookkeeping file.
std::string mensagem_de_falha_do_sped();

// The host's own line, unchecked and uncounted, as a call of its own.
void Trata_SPED(std::string_view linha);

// The statistics of TabelaRegistros, written to log.txt.
void EstatisticaRegistros();

// "###,##0.00" with the given decimal separator.
std::string formata_percentual(double valor, char separador_decimal);

}  // namespace escrivex
