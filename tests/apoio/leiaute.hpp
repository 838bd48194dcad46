// The layout of the bookkeeping file, field by field, in the copy kept with the sources
// (escrivex/records/leiaute): how many fields each record code has, its code included.
#pragma once

#include <optional>
#include <string_view>

namespace escrivex::teste {

// Fields of the record `codigo` in the layout (field 1 being the code itself);
// nothing when the layout does not know the code.
std::optional<int> campos_do_leiaute(std::string_view codigo);

// Whether the layout file could be read.
bool leiaute_disponivel();

// Fields of one line of the bookkeeping file: "|C100|a|b|" has three.
int campos_da_linha(std::string_view linha);

}  // namespace escrivex::teste
