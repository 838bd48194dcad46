// Rule family under construction: reads no line yet.
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

class Referencias final : public Familia {
public:
    bool le(Reg) const override { return false; }
};

}  // namespace

Familia &referencias() {
    static Referencias f;
    return f;
}

}  // namespace escrivex::conferencia
