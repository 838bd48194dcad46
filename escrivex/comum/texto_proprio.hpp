// A text of the C interface owned by the code that made it: made through the library's
// own memory manager and released at the end of its scope. For the programs around the
// library (the command-line tool, the demo window, the tests), which call its exports.
#pragma once

#include <cstdint>
#include <string_view>

#include "escrivex.h"

namespace escrivex::comum {

class TextoProprio {
public:
    explicit TextoProprio(std::string_view bytes)
        : t_(Escrivex_NovoTexto(bytes.data(), static_cast<int32_t>(bytes.size()))) {}
    ~TextoProprio() { Escrivex_LiberaTexto(t_); }
    TextoProprio(TextoProprio &&outro) noexcept : t_(outro.t_) { outro.t_ = nullptr; }
    TextoProprio(const TextoProprio &) = delete;
    TextoProprio &operator=(const TextoProprio &) = delete;
    TextoProprio &operator=(TextoProprio &&) = delete;
    EscrivexTexto get() const { return t_; }
    operator EscrivexTexto() const { return t_; }

private:
    EscrivexTexto t_;
};

}  // namespace escrivex::comum
