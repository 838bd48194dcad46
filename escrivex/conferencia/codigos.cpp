// Rule family under construction: reads no line yet.
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

class Codigos final : public Familia {
public:
    bool le(Reg) const override { return false; }
};

}  // namespace

Familia &codigos() {
    static Codigos f;
    return f;
}

}  // namespace escrivex::conferencia
