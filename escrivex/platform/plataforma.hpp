// The library's only contact with the operating system: message boxes, the file
// system, the number settings of the environment and the reading of dates.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "escrivex.h"

namespace escrivex::plataforma {

// Shows `texto` through the installed message box and waits for it to return.
void mostra_mensagem(std::string_view texto);
void define_caixa_mensagem(EscrivexCaixaMensagem funcao);
// The system's own message box, shown when the host installed none.
void ESCRIVEX_CALL caixa_padrao(const char *texto);

// ---- Freshness on a clock ------------------------------------------------------------

// Monotonic time in nanoseconds from a coarse clock, read without a system call.
long long relogio_ns();

// How often a file that the library keeps (a reference table, an open output file) is
// checked against the disk: 100 ms, less the clock's own step, so that a change is seen
// by the first call made 100 ms after it.
long long intervalo_de_verificacao_ns();

// A check that runs at most once per interval: `devido()` answers true at its first
// question, after `antecipa()`, and once the interval has passed since it last answered
// true; each true starts a new interval.
class Prazo {
public:
    bool devido() {
        const long long agora = relogio_ns();
        if (agora < proximo_) return false;
        proximo_ = agora + intervalo_de_verificacao_ns();
        return true;
    }
    void antecipa() { proximo_ = std::numeric_limits<long long>::min(); }

private:
    long long proximo_ = std::numeric_limits<long long>::min();
};

// For the tests alone: the clock stands still at `ns` (a value of the clock's scale)
// until it is set again; nothing lets it run on its own again.
void para_relogio(std::optional<long long> ns);

// The separator that joins a directory and a file name.
#ifdef _WIN32
inline constexpr char separador = '\\';
#else
inline constexpr char separador = '/';
#endif

// Directory + separator + file name; the separator is always appended, as given.
std::string junta(std::string_view diretorio, std::string_view arquivo);
// Paths holding a zero byte name nothing on any system.
bool nomeia_algo(std::string_view caminho);
// A path as the system takes it; nothing when it holds a zero byte.
std::optional<std::string> caminho_do_sistema(std::string_view caminho);

// Paths holding a zero byte name nothing on this system: they never exist.
bool diretorio_existe(std::string_view caminho);
bool arquivo_existe(std::string_view caminho);
// Removes a file; true when it is gone afterwards.
bool remove_arquivo(std::string_view caminho);

// Takes the output folder for one generation, so that a second one there, from this
// process or another, is refused rather than mixing its lines into the same files. False
// only when another generation holds it; a folder that cannot be taken for any other
// reason is used as before. The folder is held until solta_pasta (or the process ends).
bool toma_pasta(std::string_view diretorio);
void solta_pasta();

// Appends `bytes` (then `fim`) to the file at `caminho`, creating it when missing, with
// one write. Every byte is in the file when the call returns, as if the file had been
// opened and closed for it (it stays open between calls). False when not every byte
// reached the file, in which case the file is left as it was.
//
// The file is the one opened at the first write: the path is never opened again while
// it is open, and a symbolic link or anything but a regular file found at the path is
// not opened. A file renamed away keeps receiving the bytes. Whether the open file is
// gone from the file system (removed, replaced at its path, its folder removed) is
// checked at most once per interval (see Prazo), by its descriptor; once found gone it
// takes no more bytes: see substituido.
bool acrescenta(std::string_view caminho, std::string_view bytes);
bool acrescenta(std::string_view caminho, std::string_view bytes, std::string_view fim);

// True when the file that acrescenta opened for `caminho` has no name left in the file
// system (its link count is 0): removed, replaced at its path, or its folder removed.
bool substituido(std::string_view caminho);

// Closes the file that acrescenta keeps open for `caminho`, or all of them.
void fecha_arquivo(std::string_view caminho);
void fecha_arquivos();

// The decimal separator of the user's number settings: on POSIX systems those that the
// environment names (LC_ALL, else LC_NUMERIC, else LANG), on Windows the user's locale;
// "," when there are none or they are unknown.
char separador_decimal();

struct Data {
    int dia, mes, ano;
};

// Reads D/M/YYYY or DD/MM/YYYY with "/", optionally followed by a time of day, blanks
// around it ignored. Nothing when it does not name a real date.
std::optional<Data> le_data(std::string_view texto);

// What tells one state of a file from another without reading it: a file replaced,
// rewritten or touched shows a different identity.
struct IdentidadeArquivo {
    unsigned long long dispositivo = 0, inode = 0;
    long long tamanho = 0, modificacao_ns = 0, alteracao_ns = 0;
    bool operator==(const IdentidadeArquivo &) const = default;
};

// The identity of the regular file at `caminho`; nothing when there is none.
std::optional<IdentidadeArquivo> identidade_arquivo(const std::string &caminho);

struct ArquivoLido {
    std::string conteudo;
    IdentidadeArquivo identidade;  // of the file as opened, taken before reading it
    // True when any later change of the file is sure to show a different identity; false
    // when the file changed so shortly before it was read that a change within the same
    // tick of the file system's clock could keep it.
    bool assentado = false;
};

// Reads the whole regular file at `caminho`, opened and closed within the call; nothing
// when it cannot be opened or read.
std::optional<ArquivoLido> le_arquivo(const std::string &caminho);

}  // namespace escrivex::plataforma
