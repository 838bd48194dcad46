// Reading the input of both subcommands: a draft or a bookkeeping file, one record per
// line in the layout's own form "|CODE|field|...|".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assinatura.hpp"
#include "codificacao.hpp"

namespace escrivex::cli {

enum class EscolhaCodificacao { Automatica, Utf8, Windows1252 };

// The input read from start to end, one line at a time, through a buffer of a fixed size
// (it grows only for a line longer than itself): a file of millions of lines takes no
// more memory than one of a thousand. The source is a regular file, read with plain
// reads; or bytes already in memory, served the same way. A file cut short, grown or
// rewritten while it is read is a failure of the reading, found at its end: what was
// read is not the file that was opened, and must not pass for a whole one.
//
// Each line is read in its own encoding: plain ASCII reads the same either way; under the
// automatic choice, a line that is not valid UTF-8 is read as Windows-1252 and the others
// as UTF-8. What the input is as a whole is known once its last line was read.
class Leitor {
public:
    static constexpr std::size_t kBloco = std::size_t{1} << 20;
    // No record comes near this: a longer line is handed out cut to its first bytes, and
    // the rest passes without being held.
    static constexpr std::size_t kLinhaMaxima = std::size_t{1} << 20;

    // Over bytes in memory, handed over `bloco` bytes at a time as a file would be.
    Leitor(std::string bytes, EscolhaCodificacao escolha, bool ate_o_9999, std::size_t bloco = kBloco);
    // Over the regular file at `caminho`; nothing, with the reason in `erro` (UTF-8), when
    // it cannot be read or is not a regular file (a directory, a FIFO, a device).
    static std::optional<Leitor> abre(const std::string &caminho, EscolhaCodificacao escolha, bool ate_o_9999,
                                      std::string &erro, std::size_t bloco = kBloco);

    // The next line without its line end (a UTF-8 byte-order mark dropped from the first)
    // and the encoding to read it in. The view lasts until the next call. False at the end
    // of the lines, and when the input could no longer be read (falha says why). With
    // `ate_o_9999`, the lines end with the first one of record 9999: the file ends there,
    // and what follows (a digital signature, as a rule) is read in blocks, unsplit, for
    // the signatures in it.
    bool proxima(std::string_view &linha, Codificacao &codificacao);
    // Back to before the first line, for another reading; false, with falha, when the
    // file cannot be read from its start again.
    bool recomeca();

    // True when no line holds anything but blanks; reads up to the first line that does,
    // and starts over.
    bool vazia();

    std::size_t lidas() const { return lidas_; }     // lines handed out so far
    // The bytes of the last line handed out when it was longer than kLinhaMaxima and came
    // cut; 0 otherwise.
    std::uint64_t longa() const { return longa_; }
    std::uint64_t consumidos() const { return consumidos_; }  // bytes of the input passed
    std::uint64_t tamanho() const { return tamanho_; }        // bytes of the input when it was opened

    // The encoding of the input as a whole and, in a UTF-8 input, the lines (1-based) that
    // are not valid UTF-8 and were read as Windows-1252; final once proxima said false.
    Codificacao codificacao() const;
    const std::vector<std::int64_t> &lidas_como_windows1252() const;
    // What follows the line of record 9999 when the reading stopped there; empty otherwise.
    const Cauda &depois_do_fim() const { return depois_; }
    // The first `n` bytes of the input as they are (a byte-order mark included), handed
    // to `recebe` a block at a time, apart from the reading of lines; false, with the
    // reason in `erro`, when they cannot be read or the file changed since it was opened.
    bool le_do_inicio(std::uint64_t n, const std::function<void(std::string_view)> &recebe, std::string &erro) const;
    bool parou_no_9999() const { return parou_; }
    // Why the input could not be read to its end (UTF-8); empty while it could.
    const std::string &falha() const { return falha_; }

private:
    // A file descriptor closed with its owner, which can move but not be copied.
    class Descritor {
    public:
        explicit Descritor(int fd = -1) : fd_(fd) {}
        Descritor(Descritor &&outro) noexcept : fd_(outro.fd_) { outro.fd_ = -1; }
        Descritor &operator=(Descritor &&outro) noexcept;
        ~Descritor();
        int get() const { return fd_; }

    private:
        int fd_;
    };

    Leitor(Descritor fd, std::string caminho, EscolhaCodificacao escolha, bool ate_o_9999, std::size_t bloco,
           std::uint64_t tamanho, std::int64_t modificacao_ns);
    void zera();
    bool enche();
    std::size_t le_fonte(char *destino, std::size_t n);
    void confere_o_fim();
    void guarda_o_resto(std::size_t de, std::uint64_t descartados);
    Codificacao classifica(std::string_view linha);

    Descritor fd_;
    std::string caminho_;   // for messages, as caminho_legivel shows it
    std::string memoria_;   // the bytes of an input in memory
    EscolhaCodificacao escolha_;
    bool ate_o_9999_;
    std::size_t bloco_;
    std::uint64_t tamanho_ = 0;
    std::int64_t modificacao_ns_ = 0;  // of the file as opened
    std::uint64_t da_fonte_ = 0;       // bytes read from the file since its start

    std::vector<char> buffer_;
    std::size_t inicio_ = 0, fim_ = 0;  // the bytes of buffer_ not yet handed out
    bool desde_o_inicio_ = true;        // buffer_ holds the input from its first byte
    std::size_t na_memoria_ = 0;        // bytes of memoria_ already in the buffer
    bool esgotada_ = false;             // the source gave everything it had
    bool comecou_ = false;              // the byte-order mark was looked for
    bool parou_ = false;
    std::size_t lidas_ = 0;
    std::uint64_t longa_ = 0;
    std::uint64_t consumidos_ = 0;
    std::size_t em_utf8_ = 0, invalidas_ = 0;  // lines beyond ASCII, valid UTF-8 or not
    std::vector<std::int64_t> invalidas_linhas_;
    Cauda depois_;
    std::string falha_;
};

// The whole input split into lines in memory, for a look at every line at once. A line is
// kept as its place in the input's own bytes, never as a view: the input can be moved or
// copied freely.
class Entrada {
public:
    // As Leitor::codificacao and Leitor::lidas_como_windows1252.
    Codificacao codificacao = Codificacao::Utf8;
    std::vector<std::int64_t> lidas_como_windows1252;

    std::size_t quantas() const { return trechos_.size(); }
    std::string_view linha(std::size_t i) const;
    Codificacao codificacao_da_linha(std::size_t i) const;
    bool vazia() const;
    const Cauda &depois_do_fim() const { return depois_; }
    bool parou_no_9999() const { return parou_; }

    friend Entrada separa_linhas(std::string bytes, EscolhaCodificacao escolha, bool ate_o_9999);

private:
    struct Trecho {
        std::size_t inicio;
        std::size_t tamanho;
        bool windows1252;
    };
    std::string bytes_;  // the lines one after the other
    std::vector<Trecho> trechos_;
    Cauda depois_;
    bool parou_ = false;
};

// Every line of bytes in memory, as a Leitor reads them.
Entrada separa_linhas(std::string bytes, EscolhaCodificacao escolha, bool ate_o_9999 = false);

// One line as the tool understands it.
struct Linha {
    std::int64_t numero = 0;           // counted in 64 bits: a file may hold more than 2^31 lines
    bool vazia = false;                // nothing but blanks
    std::string codigo;                // the record code; empty when the line has none
    std::vector<std::string> campos;   // the fields after the code, in Windows-1252
    std::string problema;              // why the line cannot be passed on (UTF-8); empty when it can
    std::string convertida;            // the line in Windows-1252, kept for the next line's use
};

Linha analisa_linha(std::string_view texto, std::int64_t numero, Codificacao codificacao);
// The same into `l`, whose buffers the next lines reuse: a run over a file makes no new
// texts for its usual lines.
void analisa_linha(std::string_view texto, std::int64_t numero, Codificacao codificacao, Linha &l);

}  // namespace escrivex::cli
