// A folder of its own under the system's temporary folder, for the tests and the
// benchmark (POSIX systems).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace escrivex::comum {

// A new empty folder "escrivex-XXXXXX" under the temporary folder; nothing when none
// can be made.
std::optional<std::string> nova_pasta_temporaria();

// Removes a folder and all it holds, even where a test took the owner's rights away.
void remove_pasta(const std::string &caminho);

// A new folder, removed with all it holds at the end; throws when none can be made.
class PastaTemporaria {
public:
    PastaTemporaria();
    ~PastaTemporaria();
    PastaTemporaria(const PastaTemporaria &) = delete;
    PastaTemporaria &operator=(const PastaTemporaria &) = delete;
    const std::string &caminho() const { return caminho_; }
    std::string operator/(std::string_view nome) const { return caminho_ + "/" + std::string(nome); }

private:
    std::string caminho_;
};

}  // namespace escrivex::comum
