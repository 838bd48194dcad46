/*
 * Turns the example draft into the record calls a host would make, in file order. Each line is
 * split at its bars, matched to a catalogue entry by code and value count, and queued. An X990
 * call is added whenever the block letter changes and after the last line, followed by 9001 with
 * "0", then 9900, 9990 and 9999. faz replays one queued call through chama_registro.
 */
#include "mes.hpp"

#include <fstream>
#include <stdexcept>

#include "apoio.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

// The first catalogue entry whose code and parameter count both match is returned.
const Registro *entrada_de(std::string_view codigo, int parametros) {
    for (const Registro *r : catalogo::todos())
        if (r->codigo == codigo && r->n_parametros() == parametros) return r;
    return nullptr;
}

// The entry of a draft line's code and fields; a field that the entry writes by itself
// (C190's model, for one) is taken out of the values.
const Registro &entrada_da_linha(std::string_view codigo, std::vector<std::string> &valores) {
    // An exact count is tried first. Otherwise the entry with one parameter fewer must write a
    // fixed field by itself, and the value at its 1-based posicao_fixo is dropped. With
    // posicao_fixo 3, valores[2] is erased.
    if (const Registro *r = entrada_de(codigo, static_cast<int>(valores.size()))) return *r;
    const Registro *r = entrada_de(codigo, static_cast<int>(valores.size()) - 1);
    if (!r || !r->fixo || r->posicao_fixo == 0) throw std::runtime_error("sem exportação para " + std::string(codigo));
    valores.erase(valores.begin() + (r->posicao_fixo - 1));
    return *r;
}

// "|C100|a|b|" gives C100 and {a, b}.
std::vector<std::string> campos(const std::string &linha) {
    std::vector<std::string> c;
    // Each field runs from just past one bar to the next, with the first character taken as the
    // opening bar; text after the last bar is dropped.
    for (std::size_t i = 1, j; (j = linha.find('|', i)) != std::string::npos; i = j + 1) c.push_back(linha.substr(i, j - i));
    return c;
}

}  // namespace

std::vector<ChamadaDoMes> mes_de_exemplo() {
    std::vector<ChamadaDoMes> mes;
    auto fecha = [&](char bloco) {
        mes.push_back({entrada_de(std::string(1, bloco) + "990", 0), {}});
    };
    std::ifstream rascunho(ESCRIVEX_DIR_EXEMPLOS "/rascunho-empresa.txt", std::ios::binary);
    char bloco = 0;
    for (std::string linha; std::getline(rascunho, linha);) {
        // CR LF drafts are read in binary mode, so the CR is stripped here.
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        std::vector<std::string> c = campos(linha);
        if (c.empty()) continue;
        const std::string codigo = c.front();
        c.erase(c.begin());
        // A change of block letter, such as 0 to C, first closes the previous block.
        if (bloco && codigo[0] != bloco) fecha(bloco);
        bloco = codigo[0];
        const Registro &r = entrada_da_linha(codigo, c);
        mes.push_back({&r, std::move(c)});
    }
    if (bloco) fecha(bloco);
    mes.push_back({entrada_de("9001", 1), {"0"}});
    for (const char *codigo : {"9900", "9990", "9999"}) mes.push_back({entrada_de(codigo, 0), {}});
    return mes;
}

int32_t faz(const ChamadaDoMes &c) {
    // The views point into c.valores, which lives for the whole call.
    const std::vector<std::string_view> valores(c.valores.begin(), c.valores.end());
    return chama_registro(*c.registro, valores);
}

}  // namespace escrivex::teste
