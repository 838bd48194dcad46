// The digital signatures after record 9999 verified with OpenSSL. Each one's encapsulated
// content is the hash of the file's bytes before the first tag, and its signature covers
// its signed attributes (that hash among them) with the certificate it carries. The
// certificate's chain up to a root of trust is not checked.
#pragma once

#include <vector>

#include "assinatura.hpp"
#include "leitura.hpp"

namespace escrivex::cli {

// Those of the tail that `leitor` read after 9999, in the order of the file; the bytes
// they sign are read again from the input.
std::vector<AssinaturaConferida> confere_assinaturas(const Leitor &leitor);

}  // namespace escrivex::cli
