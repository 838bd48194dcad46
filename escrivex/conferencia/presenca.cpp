// Rule family under construction: reads no line yet.
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

class Presenca final : public Familia {
public:
    bool le(Reg) const override { return false; }
};

}  // namespace

Familia &presenca() {
    static Presenca f;
    return f;
}

}  // namespace escrivex::conferencia
