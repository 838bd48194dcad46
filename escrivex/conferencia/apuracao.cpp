// Rule family under construction: reads no line yet.
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

class Apuracao final : public Familia {
public:
    bool le(Reg) const override { return false; }
};

}  // namespace

Familia &apuracao() {
    static Apuracao f;
    return f;
}

}  // namespace escrivex::conferencia
