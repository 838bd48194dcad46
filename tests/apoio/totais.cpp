/*
 * Recomputes the closing figures of a bookkeeping file from its own lines. Each CR LF line is
 * split into fields, and the lines are counted per record code and per block letter. Every 9999,
 * X990 and 9900 value is then compared with those counts.
 */
#include "totais.hpp"

#include <map>

namespace escrivex::teste {
namespace {

std::vector<std::string> campos(std::string_view linha) {
    std::vector<std::string> c;
    // A line that does not open with a bar yields no fields and is counted neither by type nor by
    // block.
    if (linha.empty() || linha.front() != '|') return c;
    std::size_t i = 1;
    for (std::size_t j; (j = linha.find('|', i)) != std::string_view::npos; i = j + 1)
        c.emplace_back(linha.substr(i, j - i));
    return c;
}

void confere(std::vector<std::string> &diferencas, const std::string &onde, const std::string &escrito,
             long esperado) {
    if (escrito != std::to_string(esperado))
        diferencas.push_back(onde + ": " + escrito + " no arquivo, " + std::to_string(esperado) + " linhas");
}

}  // namespace

std::vector<std::string> confere_totais(std::string_view arquivo) {
    std::vector<std::vector<std::string>> linhas;
    // An unfinished last line is kept as well, and blank lines still count toward the 9999 total.
    for (std::size_t i = 0; i < arquivo.size();) {
        std::size_t fim = arquivo.find("\r\n", i);
        if (fim == std::string_view::npos) fim = arquivo.size();
        linhas.push_back(campos(arquivo.substr(i, fim - i)));
        i = fim + 2;
    }
    std::map<std::string, long> por_tipo;
    std::map<char, long> por_bloco;
    for (const auto &c : linhas) {
        if (c.empty()) continue;
        ++por_tipo[c[0]];
        ++por_bloco[c[0][0]];
    }
    std::vector<std::string> diferencas;
    for (const auto &c : linhas) {
        // Lines with no value after the code have nothing to compare.
        if (c.size() < 2) continue;
        const std::string &codigo = c[0];
        // 9999 is compared against every line, itself included. 9990 falls to the X990 branch and
        // is compared with the lines of block 9.
        if (codigo == "9999")
            confere(diferencas, "9999", c[1], static_cast<long>(linhas.size()));
        else if (codigo.ends_with("990"))
            confere(diferencas, codigo, c[1], por_bloco[codigo[0]]);
        else if (codigo == "9900" && c.size() >= 3)
            confere(diferencas, "9900 " + c[1], c[2], por_tipo[c[1]]);
    }
    return diferencas;
}

}  // namespace escrivex::teste
