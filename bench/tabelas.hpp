// Reference tables for the benchmark: written at the official sizes, or read from a
// folder, and the codes a host picks from them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bancada {

// Lines of each table, header excluded; the defaults are the official sizes.
struct TamanhosTabelas {
    int cfop = 600;
    int municipio = 5570;
    int ncm = 10000;
    int pais = 250;
};

// Writes cfop.res, municipio.res, ncm.res and pais.res in `pasta` as the library reads
// them: a header line, then "CODE description" per line, Windows-1252, CR LF.
void gera_tabelas(const std::filesystem::path &pasta, const TamanhosTabelas &tamanhos);

// Writes ncm.res alone, with `linhas` codes.
void gera_ncm(const std::filesystem::path &pasta, int linhas);

// The codes of one table file: the first word of every line after the header.
std::vector<std::string> codigos_da_tabela(const std::filesystem::path &arquivo);

// The codes a host uses in a month, taken from the tables it will be checked against.
struct Codigos {
    std::vector<std::string> cfop_entrada;  // purchases: 1xxx and 2xxx
    std::vector<std::string> cfop_saida;    // sales: 5xxx and 6xxx
    std::vector<std::string> municipios;
    std::vector<std::string> ncm;     // eight digits
    std::vector<std::string> paises;  // foreign countries, Brazil left out
};

// Reads the four tables of `pasta`; throws std::runtime_error, naming the table, when
// one lacks what a month needs (Brazil, purchase and sale CFOPs, eight-digit NCMs).
Codigos le_codigos(const std::filesystem::path &pasta);

}  // namespace bancada
