// Control characters made visible, for texts that reach a terminal or a trace.
#pragma once

#include <string>
#include <string_view>

namespace escrivex::comum {

// Each byte below 0x20 as \xHH (a tab as \x09); 0x7F too when `com_del`. The library's
// trace and messages have always kept 0x7F as it is; the command-line tool escapes it,
// since a terminal takes it as a key.
std::string escapa_controles(std::string_view texto, bool com_del);

}  // namespace escrivex::comum
