// The short date format: day, month and four-digit year separated by "/".
#include "comum/calendario.hpp"
#include "comum/caracteres.hpp"
#include "plataforma.hpp"

namespace escrivex::plataforma {
namespace {

using comum::apara;
using comum::branco;
using comum::digito;

// Reads between `minimo` and `maximo` digits from the front of `t`.
std::optional<int> numero(std::string_view &t, std::size_t minimo, std::size_t maximo) {
    std::size_t n = 0;
    int valor = 0;
    while (n < t.size() && n < maximo && digito(t[n])) valor = valor * 10 + (t[n++] - '0');
    if (n < minimo) return std::nullopt;
    t.remove_prefix(n);
    return valor;
}

bool consome(std::string_view &t, char c) {
    if (t.empty() || t.front() != c) return false;
    t.remove_prefix(1);
    return true;
}

// H:MM or H:MM:SS, what a short date and time carries after the date.
bool hora(std::string_view t) {
    const auto h = numero(t, 1, 2);
    if (!h || *h > 23 || !consome(t, ':')) return false;
    const auto m = numero(t, 2, 2);
    if (!m || *m > 59) return false;
    if (t.empty()) return true;
    const auto s = consome(t, ':') ? numero(t, 2, 2) : std::nullopt;
    return s && *s <= 59 && t.empty();
}

}  // namespace

std::optional<Data> le_data(std::string_view texto) {
    std::string_view t = apara(texto);
    const auto dia = numero(t, 1, 2);
    if (!dia || !consome(t, '/')) return std::nullopt;
    const auto mes = numero(t, 1, 2);
    if (!mes || !consome(t, '/')) return std::nullopt;
    const auto ano = numero(t, 4, 4);
    if (!ano) return std::nullopt;
    if (!t.empty() && (!branco(t.front()) || !hora(apara(t)))) return std::nullopt;
    if (!comum::data_existe(*dia, *mes, *ano)) return std::nullopt;
    return Data{*dia, *mes, *ano};
}

}  // namespace escrivex::plataforma
