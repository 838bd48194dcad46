#include "normalizacao.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/plataforma.hpp"

namespace escrivex {
namespace {

template <class Mantem>
std::string filtra(std::string_view texto, Mantem mantem) {
    std::string saida;
    saida.reserve(texto.size());
    for (const char c : texto)
        if (mantem(static_cast<unsigned char>(c))) saida.push_back(c);
    return saida;
}

// Which bytes each kind keeps, one table per kind so that a field costs one look-up
// per byte.
struct Mantidos {
    bool alfanumerico[256];
    bool numerico[256];
    bool cnpj[256];
};

constexpr Mantidos kMantidos = [] {
    Mantidos m{};
    for (int c = 0; c < 256; ++c) {
        m.alfanumerico[c] = !removido_de_alfanumerico(static_cast<unsigned char>(c));
        m.numerico[c] = mantido_em_numerico(static_cast<unsigned char>(c));
        m.cnpj[c] = mantido_em_cnpj(static_cast<unsigned char>(c));
    }
    return m;
}();

// Copies the kept bytes, at most `tamanho` of them, then "|"; answers how many were kept.
std::size_t formata(std::string_view bruto, int64_t tamanho, std::string &saida, const bool (&mantem)[256]) {
    const std::size_t limite =
        tamanho > 0 ? std::min(static_cast<std::size_t>(tamanho), bruto.size()) : std::size_t{0};
    saida.resize(limite + 1);
    char *destino = saida.data();
    std::size_t escritos = 0, mantidos = 0;
    for (const char c : bruto) {
        if (!mantem[static_cast<unsigned char>(c)]) continue;
        if (escritos < limite) destino[escritos++] = c;
        ++mantidos;
    }
    destino[escritos] = '|';
    saida.resize(escritos + 1);
    return mantidos;
}

bool branco(char c) { return static_cast<unsigned char>(c) <= 0x20; }

bool oito_digitos_de_data(std::string_view t) {
    if (t.size() != 8) return false;
    for (const char c : t)
        if (c < '0' || c > '9') return false;
    auto num = [&](std::size_t i, std::size_t n) {
        int v = 0;
        for (std::size_t k = i; k < i + n; ++k) v = v * 10 + (t[k] - '0');
        return v;
    };
    return plataforma::data_existe(num(0, 2), num(2, 2), num(4, 4));
}

}  // namespace

std::string FiltraAlfanumerico(std::string_view texto) {
    return filtra(texto, [](unsigned char c) { return !removido_de_alfanumerico(c); });
}

std::string FiltraNumerico(std::string_view texto) { return filtra(texto, mantido_em_numerico); }

bool tem_numerico(std::string_view texto) {
    for (const char c : texto)
        if (mantido_em_numerico(static_cast<unsigned char>(c))) return true;
    return false;
}

std::size_t formata_alfanumerico(std::string_view bruto, int64_t tamanho, std::string &saida) {
    std::size_t inicio = 0;
    while (inicio < bruto.size() && branco(bruto[inicio])) ++inicio;
    return formata(bruto.substr(inicio), tamanho, saida, kMantidos.alfanumerico);
}

std::size_t formata_numerico(std::string_view bruto, int64_t tamanho, std::string &saida) {
    return formata(bruto, tamanho, saida, kMantidos.numerico);
}

namespace {

// Twelve digits or upper-case letters, at least one a letter, then two digits: the
// form of an alphanumeric CNPJ (its check digits are the validator's business).
bool forma_de_cnpj_alfanumerico(std::string_view t) {
    if (t.size() != 14) return false;
    bool letra = false;
    for (std::size_t i = 0; i < 14; ++i) {
        const char c = t[i];
        const bool digito = c >= '0' && c <= '9';
        letra = letra || (c >= 'A' && c <= 'Z');
        if (!digito && (i >= 12 || c < 'A' || c > 'Z')) return false;
    }
    return letra;
}

bool tem_letra(std::string_view t) {
    for (const char c : t)
        if (c >= 'A' && c <= 'Z') return true;
    return false;
}

}  // namespace

// An alphanumeric CNPJ keeps its letters; any other value loses them, as a number does,
// so that the values hosts sent before alphanumeric CNPJs existed ("NAO TEM") give the
// lines they gave then.
std::size_t formata_cnpj(std::string_view bruto, int64_t tamanho, std::string &saida) {
    const std::size_t mantidos = formata(bruto, tamanho, saida, kMantidos.cnpj);
    const std::string_view valor(saida.data(), saida.size() - 1);
    if (!tem_letra(valor) || (mantidos == 14 && forma_de_cnpj_alfanumerico(valor))) return mantidos;
    return formata(bruto, tamanho, saida, kMantidos.numerico);
}

bool formata_data(std::string_view bruto, std::string &saida) {
    std::string_view aparado = bruto;
    while (!aparado.empty() && branco(aparado.front())) aparado.remove_prefix(1);
    while (!aparado.empty() && branco(aparado.back())) aparado.remove_suffix(1);
    if (aparado.empty()) {
        saida.assign(bruto);
        return true;
    }
    if (const auto data = plataforma::le_data(aparado)) {
        char oito[9];
        std::snprintf(oito, sizeof oito, "%02d%02d%04d", data->dia, data->mes, data->ano);
        saida.assign(oito, 8);
        return true;
    }
    if (oito_digitos_de_data(aparado)) {
        saida.assign(aparado);
        return true;
    }
    saida.clear();
    return false;
}

}  // namespace escrivex
