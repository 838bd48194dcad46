// The layout of the bookkeeping file, field by field, as published in the data folder
// beside the sources: how many fields each record code has, its code included.
#pragma once

#include <optional>
#include <string_view>

namespace escrivex::teste {

// Fields of the record `codigo` in the layout (field 1 being the code itself);
// nothing when the layout file is absent or does not know the code.
std::optional<int> campos_do_leiaute(std::string_view codigo);

// Whether the layout file is there at all: tests skip, saying so, when it is not.
bool leiaute_disponivel();

// Fields of one line of the bookkeeping file: "|C100|a|b|" has three.
int campos_da_linha(std::string_view linha);

}  // namespace escrivex::teste
