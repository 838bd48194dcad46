// The layout of the bookkeeping file, field by field, in the copy kept with the sources
// (escrivex/records/leiaute): how many fields each record code has, its code included.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace escrivex::teste {

// Fields of the record `codigo` in the layout (field 1 being the code itself);
// nothing when the layout does not know the code.
std::optional<int> campos_do_leiaute(std::string_view codigo);

// Fields of one line of the bookkeeping file: "|C100|a|b|" has three.
int campos_da_linha(std::string_view linha);

// Every line of a bookkeeping file whose field count is not its record's in the layout,
// or whose code the layout does not know, one sentence each; empty when all agree.
// Lines of the codes in `sem_conferir` are not examined.
std::vector<std::string> fora_do_leiaute(std::string_view arquivo,
                                         std::initializer_list<std::string_view> sem_conferir = {});

}  // namespace escrivex::teste
