#include "normalizacao.hpp"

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

template <class Mantem>
std::size_t formata(std::string_view bruto, int64_t tamanho, std::string &saida, Mantem mantem) {
    saida.clear();
    const std::size_t limite = tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0;
    std::size_t mantidos = 0;
    for (const char c : bruto) {
        if (!mantem(static_cast<unsigned char>(c))) continue;
        if (mantidos++ < limite) saida.push_back(c);
    }
    saida.push_back('|');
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
    return formata(bruto.substr(inicio), tamanho, saida,
                   [](unsigned char c) { return !removido_de_alfanumerico(c); });
}

std::size_t formata_numerico(std::string_view bruto, int64_t tamanho, std::string &saida) {
    return formata(bruto, tamanho, saida, mantido_em_numerico);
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
