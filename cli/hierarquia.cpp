// The hierarchy of the records: the parent type of every record type, by the levels of
// the layout (level 0: 0000 and 9999; level 1: the openings and closings of the blocks;
// level 2: the records right under an opening; deeper levels under the record above).
// A record of level n belongs to the nearest record of level n - 1 before it. The
// parents are the master list's (column pai), through the list that the library's
// catalogue is made from; a list of macros, which takes nothing of the library with it.
#include <algorithm>
#include <iterator>

#include "engine/tipos_registro.hpp"
#include "leiaute.hpp"

namespace escrivex::cli {

namespace {

struct Pai {
    std::string_view filho;
    std::string_view pai;
};

// In the layout's order.
constexpr Pai kPais[] = {
#define ESCRIVEX_PAI(filho, pai) {#filho, #pai},
    ESCRIVEX_PAIS(ESCRIVEX_PAI)
#undef ESCRIVEX_PAI
};

}  // namespace

std::string_view pai_de(std::string_view codigo) {
    const auto it = std::find_if(std::begin(kPais), std::end(kPais), [&](const Pai &p) { return p.filho == codigo; });
    return it == std::end(kPais) ? std::string_view() : it->pai;
}

}  // namespace escrivex::cli
