// Rule family under construction: reads no line yet.
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

class Somas final : public Familia {
public:
    bool le(Reg) const override { return false; }
};

}  // namespace

Familia &somas() {
    static Somas f;
    return f;
}

}  // namespace escrivex::conferencia
