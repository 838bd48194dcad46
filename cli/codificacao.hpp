// Texts between the terminal, which speaks UTF-8, and the library and its files, which
// speak Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "comum/controles.hpp"

namespace escrivex::cli {

enum class Codificacao { Utf8, Windows1252 };

const char *nome(Codificacao c);

bool utf8_valido(std::string_view bytes);

// How many bytes at the start of `bytes` are ASCII, the same in both encodings; read
// eight at a time, since most of a file is ASCII.
std::size_t prefixo_ascii(std::string_view bytes);
inline bool so_ascii(std::string_view bytes) { return prefixo_ascii(bytes) == bytes.size(); }

// The Windows-1252 bytes of a UTF-8 text; nothing when it is not valid UTF-8 or holds a
// character that Windows-1252 cannot write. `coluna` receives the 1-based position (in
// characters) of the first character that failed.
std::optional<std::string> utf8_para_windows1252(std::string_view utf8, std::size_t *coluna = nullptr);

// The UTF-8 text of Windows-1252 bytes. The five bytes that Windows-1252 leaves
// undefined become U+FFFD, so that the terminal never receives a control character
// the file did not show.
std::string windows1252_para_utf8(std::string_view bytes);

// A text safe to print on a terminal: control characters, 0x7F among them, as \xHH.
inline std::string escapa_controles(std::string_view utf8) { return comum::escapa_controles(utf8, true); }

// A file or folder name as the report shows it: its UTF-8 characters as they are, its
// control characters and each byte that is not UTF-8 as \xHH, so that a name cannot act on
// the terminal or forge a line, and one in another encoding stays told apart.
std::string caminho_legivel(std::string_view caminho);

}  // namespace escrivex::cli
