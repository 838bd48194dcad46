// Dates, CNPJ, CPF, CEP, state abbreviation and state registration.
#include <algorithm>
#include <array>
#include <string>

#include "comum.hpp"
#include "comum/calendario.hpp"
#include "comum/cnpj.hpp"
#include "engine/normalizacao.hpp"
#include "validacao.hpp"

namespace escrivex::validacao {
namespace {

// The check digit of modulo 11 as CNPJ and CPF compute it: 0 when the remainder is 0 or 1.
int digito_modulo_11(int soma) {
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// The first `n` characters of the filtered value, padded on the right with "0", as digits.
// Nothing when a comma stands among them.
template <std::size_t n>
std::optional<std::array<int, n>> digitos_de(const std::string &filtrado) {
    std::array<int, n> d{};
    for (std::size_t i = 0; i < n; ++i) {
        const char c = i < filtrado.size() ? filtrado[i] : '0';
        if (c < '0' || c > '9') return std::nullopt;
        d[i] = c - '0';
    }
    return d;
}

// The 28 states as stored, each with the separator after it.
constexpr std::array<std::string_view, 28> kEstados = {
    "MG|", "SP|", "RJ|", "AL|", "AM|", "BA|", "DF|", "MS|", "MT|", "TO|", "AC|", "MA|", "RO|", "RR|",
    "PE|", "RS|", "PA|", "PB|", "CE|", "GO|", "SC|", "ES|", "AP|", "PI|", "RN|", "SE|", "PR|", "EX|",
};

// Whether the last two of 14 values are the check digits of the first 12.
bool digitos_do_cnpj_conferem(const std::array<int, 14> &v) {
    static constexpr int pesos1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[12] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
    int soma1 = 0, soma2 = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        soma1 += v[i] * pesos1[i];
        soma2 += v[i] * pesos2[i];
    }
    const int dv1 = digito_modulo_11(soma1);
    const int dv2 = digito_modulo_11(soma2 + dv1 * 2);
    return dv1 == v[12] && dv2 == v[13];
}

// A CNPJ with letters (vCNPJ calls it when the value has one): once the punctuation is
// dropped, the form of an alphanumeric CNPJ, each character worth its code minus 48. A
// lower-case letter makes it invalid rather than being raised; nothing is padded.
bool cnpj_alfanumerico(std::string_view valor) {
    char mantidos[15];
    std::size_t n = 0;
    for (const char c : valor) {
        if ((c >= 'a' && c <= 'z') || c == ',') return false;
        if (!comum::digito(c) && !comum::maiuscula(c)) continue;
        if (n == 15) return false;
        mantidos[n++] = c;
    }
    if (!comum::forma_de_cnpj_alfanumerico({mantidos, n})) return false;
    std::array<int, 14> v{};
    for (std::size_t i = 0; i < 14; ++i) v[i] = mantidos[i] - '0';
    return digitos_do_cnpj_conferem(v);
}

}  // namespace

// Letters make the value an alphanumeric CNPJ, read whole; without them the numeric
// rules stand as they were (digits kept, padded on the right with "0", 14 read).
bool vCNPJ(std::string_view valor) {
    for (const char c : valor)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return cnpj_alfanumerico(valor);
    const std::string filtrado = FiltraNumerico(valor);
    if (filtrado.empty()) return true;  // an empty CNPJ is accepted
    const auto d = digitos_de<14>(filtrado);
    return d && digitos_do_cnpj_conferem(*d);
}

bool vCPF(std::string_view valor) {
    const std::string filtrado = FiltraNumerico(valor);
    if (filtrado.empty()) return false;  // unlike vCNPJ
    const auto d = digitos_de<11>(filtrado);
    if (!d) return false;
    int soma1 = 0, soma2 = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        soma1 += (*d)[i] * static_cast<int>(10 - i);
        soma2 += (*d)[i] * static_cast<int>(11 - i);
    }
    // 11 − (sum mod 11), 0 for 10 and 11: the same as digito_modulo_11.
    const int dv1 = digito_modulo_11(soma1);
    const int dv2 = digito_modulo_11(soma2 + dv1 * 2);
    return dv1 == (*d)[9] && dv2 == (*d)[10];
}

// Files that the tax authority accepted hold eight zeros in the optional CEP of 0100.
constexpr std::string_view kCepSemEndereco = "00000000";

bool vCEP(std::string_view valor) {
    const std::string_view cep = primeiros(valor, 8);
    if (cep == kCepSemEndereco) return true;
    const std::string_view aparado = apara(cep);
    if (aparado.empty() || aparado == "|") return false;
    const auto prefixo = converte_numero(primeiros(cep, 3));
    const auto numero = converte_numero(cep);
    if (!prefixo || !numero) return false;
    if (*numero <= 1000000) return false;
    if (apara(cep.substr(std::min<std::size_t>(5, cep.size()))).size() < 3) return false;
    return *prefixo >= 10 && *prefixo <= 999;
}

bool vUF(std::string_view valor) {
    std::string uf = FiltraAlfanumerico(valor);
    if (uf.empty()) return false;
    for (char &c : uf)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    uf.push_back('|');
    for (const std::string_view estado : kEstados)
        if (uf == estado) return true;
    return false;
}

// No rule is applied to the state registration (no check by state is made).
bool vInscEst(std::string_view, std::string_view) { return true; }

bool ValidaData(std::string_view texto) {
    if (em_branco(texto)) return false;
    const auto parte = [&](std::size_t inicio, std::size_t n) {
        return converte_numero(inicio < texto.size() ? texto.substr(inicio, n) : std::string_view());
    };
    const auto ano = parte(4, 4), mes = parte(2, 2), dia = parte(0, 2);
    if (!ano || !mes || !dia) return false;
    return comum::data_existe(*dia, *mes, *ano);
}

}  // namespace escrivex::validacao
