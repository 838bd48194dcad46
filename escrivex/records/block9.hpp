// What block 9 tells the closing counts of the other records.
#pragma once

#include <cstdint>

namespace escrivex::catalogo {

// The lines that 9900 wrote in this generation (its counter stands one below them).
int64_t linhas_de_9900();

}  // namespace escrivex::catalogo
