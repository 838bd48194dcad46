#include "tabelas.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bancada {

namespace fs = std::filesystem;

namespace {

// The IBGE codes of the 27 states, which lead every municipality code.
constexpr std::array<int, 27> kEstados = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27,
                                          28, 29, 31, 32, 33, 35, 41, 42, 43, 50, 51, 52, 53};
// Written first by paises; le_codigos requires it and keeps it out of Codigos::paises.
constexpr int kBrasil = 1058;

struct Linha {
    std::string codigo;
    std::string descricao;
};

// Header first, then "CODE description"; the table is sorted by code as the real ones are.
void escreve(const fs::path &arquivo, const std::string &cabecalho, std::vector<Linha> linhas) {
    // Codes are compared as strings, which matches numeric order only while they share a width, as
    // the zero-padded ones do.
    std::sort(linhas.begin(), linhas.end(), [](const Linha &a, const Linha &b) { return a.codigo < b.codigo; });
    std::string conteudo = cabecalho + "\r\n";
    for (const Linha &l : linhas) conteudo.append(l.codigo).append(" ").append(l.descricao).append("\r\n");
    // Binary mode keeps the CR LF bytes as they are; trunc replaces any earlier table.
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
    // A file that failed to open also leaves the stream failed after write, so one check covers
    // both.
    if (!saida) throw std::runtime_error("não foi possível escrever " + arquivo.string());
}

std::string numero(const char *formato, int valor) {
    char texto[32];
    std::snprintf(texto, sizeof texto, formato, valor);
    return texto;
}

// Codes d101-d150, d201-d250 ... for each leading digit of a real CFOP.
std::vector<Linha> cfops(int quantidade) {
    constexpr std::array<int, 6> primeiros = {1, 2, 3, 5, 6, 7};
    std::vector<Linha> linhas;
    for (int i = 0; i < quantidade; ++i) {
        const int resto = i / 6;
        // Cycles through the six leading digits. For example, i=7 gives 2*1000+101+1=2102, and
        // i=300 gives 1000+101+100=1201. At the default 600 the codes stay within x101–x150 and
        // x201–x250.
        const int codigo = primeiros[static_cast<std::size_t>(i % 6)] * 1000 + 101 + resto / 50 * 100 + resto % 50;
        linhas.push_back({numero("%04d", codigo), "Opera\xE7\xE3o gerada " + numero("%d", i)});
    }
    return linhas;
}

std::vector<Linha> municipios(int quantidade) {
    std::vector<Linha> linhas;
    for (int i = 0; i < quantidade; ++i) {
        const int estado = kEstados[static_cast<std::size_t>(i) % kEstados.size()];
        const int sequencia = i / static_cast<int>(kEstados.size()) + 1;
        // Cycles through the 27 states, with a computed last digit. For example, i=0 gives
        // 1100000+10+(7+11)%10=1100018, and i=27 gives 1100000+20+5=1100025.
        const int codigo = estado * 100000 + sequencia * 10 + (sequencia * 7 + estado) % 10;
        linhas.push_back({numero("%07d", codigo), "Munic\xEDpio gerado " + numero("%d", i)});
    }
    return linhas;
}

// Spread over the 97 chapters, as the real table is.
std::vector<Linha> ncms(int quantidade) {
    std::vector<Linha> linhas;
    for (int i = 0; i < quantidade; ++i) {
        // The first two of eight digits are the chapter, 01 to 97. For example, i=0 gives 01000100
        // and i=97 gives 01000200.
        const int codigo = (1 + i % 97) * 1000000 + (i / 97 + 1) * 100;
        linhas.push_back({numero("%08d", codigo), "Mercadoria gerada n\xBA " + numero("%d", i)});
    }
    return linhas;
}

// Brazil and the others, codes left in four characters blank-padded as in the real table.
std::vector<Linha> paises(int quantidade) {
    std::vector<Linha> linhas;
    if (quantidade > 0) linhas.push_back({numero("%-4d", kBrasil), "BRASIL"});
    // Country codes run 13, 52, 91… in steps of 39 until the count is reached; a count of zero or
    // less writes nothing.
    for (int codigo = 13; static_cast<int>(linhas.size()) < quantidade; codigo += 39)
        if (codigo != kBrasil) linhas.push_back({numero("%-4d", codigo), "PA\xCDS GERADO " + numero("%d", codigo)});
    return linhas;
}

std::vector<std::string> que_comecam(const std::vector<std::string> &codigos, std::string_view primeiros) {
    std::vector<std::string> escolhidos;
    for (const std::string &c : codigos)
        if (c.size() == 4 && primeiros.find(c[0]) != std::string_view::npos) escolhidos.push_back(c);
    return escolhidos;
}

void exige(bool condicao, const std::string &mensagem) {
    if (!condicao) throw std::runtime_error(mensagem);
}

}  // namespace

void gera_tabelas(const fs::path &pasta, const TamanhosTabelas &tamanhos) {
    escreve(pasta / "cfop.res", "CFOP DESCRICAO - tabela gerada para medida", cfops(tamanhos.cfop));
    escreve(pasta / "municipio.res", "COD_MUN NOME - tabela gerada para medida", municipios(tamanhos.municipio));
    // Kept separate so ncm.res can also be written alone at another size.
    gera_ncm(pasta, tamanhos.ncm);
    escreve(pasta / "pais.res", "COD_PAIS DESCRICAO - tabela gerada para medida", paises(tamanhos.pais));
}

void gera_ncm(const fs::path &pasta, int linhas) {
    escreve(pasta / "ncm.res", "NCM DESCRICAO - tabela gerada para medida", ncms(linhas));
}

std::vector<std::string> codigos_da_tabela(const fs::path &arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    exige(static_cast<bool>(entrada), "não foi possível ler " + arquivo.string());
    std::vector<std::string> codigos;
    std::string linha;
    std::getline(entrada, linha);  // the header
    while (std::getline(entrada, linha)) {
        // The code ends at the first blank, tab or CR, so a padded country such as "13  " reads
        // back as "13". A line with no such character is taken whole.
        const std::size_t fim = linha.find_first_of(" \t\r");
        // Lines that are empty or start with a blank yield no code.
        if (fim != 0 && !linha.empty()) codigos.push_back(linha.substr(0, fim));
    }
    return codigos;
}

Codigos le_codigos(const fs::path &pasta) {
    Codigos c;
    const std::vector<std::string> cfop = codigos_da_tabela(pasta / "cfop.res");
    c.cfop_entrada = que_comecam(cfop, "12");
    c.cfop_saida = que_comecam(cfop, "56");
    exige(!c.cfop_entrada.empty() && !c.cfop_saida.empty(), "cfop.res sem CFOPs de entrada (1, 2) e de saída (5, 6)");
    c.municipios = codigos_da_tabela(pasta / "municipio.res");
    exige(!c.municipios.empty(), "municipio.res sem códigos");
    for (std::string &n : codigos_da_tabela(pasta / "ncm.res"))
        if (n.size() == 8) c.ncm.push_back(std::move(n));
    exige(!c.ncm.empty(), "ncm.res sem códigos de oito dígitos");
    bool com_brasil = false;
    for (std::string &p : codigos_da_tabela(pasta / "pais.res")) {
        // The code read back is the unpadded "1058", so it matches to_string.
        if (p == std::to_string(kBrasil))
            com_brasil = true;
        else
            c.paises.push_back(std::move(p));
    }
    exige(com_brasil && !c.paises.empty(), "pais.res sem o Brasil (1058) ou sem outros países");
    return c;
}

}  // namespace bancada
