// Paths as the library builds them, on every system.
#include <string>

#include "plataforma.hpp"

namespace escrivex::plataforma {

// The separator goes in even when one is already there: junta("saida/", "log.txt") gives
// "saida//log.txt", and an empty directory gives "/log.txt" on POSIX.
std::string junta(std::string_view diretorio, std::string_view arquivo) {
    std::string caminho;
    caminho.reserve(diretorio.size() + 1 + arquivo.size());
    caminho.append(diretorio).push_back(separador);
    caminho.append(arquivo);
    return caminho;
}

bool nomeia_algo(std::string_view caminho) { return caminho.find('\0') == std::string_view::npos; }

// The path is copied unchanged; the zero byte is the only thing refused.
std::optional<std::string> caminho_do_sistema(std::string_view caminho) {
    if (!nomeia_algo(caminho)) return std::nullopt;
    return std::string(caminho);
}

}  // namespace escrivex::plataforma
