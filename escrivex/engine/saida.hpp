// The three files of a generation: the bookkeeping file, erro.txt and log.txt.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "geracao.hpp"
#include "registro.hpp"

namespace escrivex {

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

// The line of a record call (or of the host): appends it, writes the pending trace and
// observations to erro.txt when there are observations, and closes the call.
void Trata_SPED(std::string_view linha);

// Writes a rejected call (trace, errors, observations) to erro.txt and closes the call.
void GravaErros(Lista &erros);

// The statistics of TabelaRegistros, written to log.txt.
void EstatisticaRegistros();

// "###,##0.00" with the given decimal separator.
std::string formata_percentual(double valor, char separador_decimal);

}  // namespace escrivex
