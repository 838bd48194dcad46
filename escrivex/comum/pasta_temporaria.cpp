/*
 * Makes a private folder under the system's temporary folder with mkdtemp and removes it with
 * everything inside; PastaTemporaria ties the two to its lifetime, throwing when no folder can be
 * made.
 */
#include "comum/pasta_temporaria.hpp"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace escrivex::comum {

std::optional<std::string> nova_pasta_temporaria() {
    std::error_code ec;
    const fs::path temporaria = fs::temp_directory_path(ec);
    if (ec) return std::nullopt;
    std::string modelo = (temporaria / "escrivex-XXXXXX").string();
    // mkdtemp fills the XXXXXX in place, so modelo then holds the created path.
    if (!::mkdtemp(modelo.data())) return std::nullopt;
    return modelo;
}

void remove_pasta(const std::string &caminho) {
    std::error_code ec;
    fs::permissions(caminho, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(caminho, ec);
}

PastaTemporaria::PastaTemporaria() {
    auto pasta = nova_pasta_temporaria();
    if (!pasta) throw std::runtime_error("mkdtemp");
    caminho_ = std::move(*pasta);
}

PastaTemporaria::~PastaTemporaria() { remove_pasta(caminho_); }

}  // namespace escrivex::comum
