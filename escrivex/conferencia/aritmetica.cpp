// Rule family under construction: reads no line yet.
#include "regras.hpp"

namespace escrivex::conferencia {

namespace {

class Aritmetica final : public Familia {
public:
    bool le(Reg) const override { return false; }
};

}  // namespace

Familia &aritmetica() {
    static Aritmetica f;
    return f;
}

}  // namespace escrivex::conferencia
