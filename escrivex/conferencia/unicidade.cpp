// Rule family under construction: reads no line yet.
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

class Unicidade final : public Familia {
public:
    bool le(Reg) const override { return false; }
};

}  // namespace

Familia &unicidade() {
    static Unicidade f;
    return f;
}

}  // namespace escrivex::conferencia
