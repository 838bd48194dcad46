// Paths as the library builds them, on every system.
#include <string>

#include "plataforma.hpp"

namespace escrivex::plataforma {

std::string junta(std::string_view diretorio, std::string_view arquivo) {
    std::string caminho;
    caminho.reserve(diretorio.size() + 1 + arquivo.size());
    caminho.append(diretorio).push_back(separador);
    caminho.append(arquivo);
    return caminho;
}

}  // namespace escrivex::plataforma
