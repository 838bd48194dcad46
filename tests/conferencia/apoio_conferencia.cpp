/*
 * Builds the review's inputs for the tests and reads its findings back. `revisa` copies the lines
 * and rewrites each block's 990 count. It then appends a block 9 counted from the lines, fails the
 * test on any line whose field count no layout table has, and feeds every line in order to the
 * review. `indice` finds a record's n-th line, and `troca`, `insere_depois` and `remove` edit
 * through it, splitting and rebuilding a line with `separa` and `junta`. `confere_caso` edits,
 * reviews, keeps one family's findings and compares them with the case's table.
 */
#include "apoio_conferencia.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "apoio/leiaute.hpp"

namespace escrivex::teste_conferencia {

namespace {

std::string codigo_da(std::string_view linha) { return std::string(linha.substr(1, 4)); }

// Splits from after the leading bar, one field per closing bar, with empty fields kept:
// "|0110|1|1|1||" gives {"0110","1","1","1",""}. Text after the last bar is dropped, and field k
// (REG being 1) is element k-1.
std::vector<std::string> separa(std::string_view linha) {
    std::vector<std::string> campos;
    std::size_t p = 1;
    while (p < linha.size()) {
        const std::size_t barra = linha.find('|', p);
        if (barra == std::string_view::npos) break;
        campos.emplace_back(linha.substr(p, barra - p));
        p = barra + 1;
    }
    return campos;
}

// Per record code, the field counts it has in the layouts 003, 005 and 006, and in the
// lines the library writes.
const std::map<std::string, std::set<int>, std::less<>> &formas_dos_leiautes() {
    // Built on the first call and kept for the process. Each table's header line is skipped. Every
    // later row gives a record code in its first column and a number in its second, and the
    // largest number seen for a code is taken as its count. Rows with fewer than two tabs are
    // skipped, and a table that cannot be opened adds nothing.
    static const auto formas = [] {
        std::map<std::string, std::set<int>, std::less<>> f;
        for (const char *versao : {"003", "005", "006"}) {
            std::map<std::string, int> campos;
            std::ifstream tsv(std::string(ESCRIVEX_DIR_FONTES) + "/escrivex/records/leiaute/leiaute_" + versao + ".tsv");
            std::string linha;
            std::getline(tsv, linha);
            while (std::getline(tsv, linha)) {
                const auto t1 = linha.find('\t'), t2 = linha.find('\t', t1 + 1);
                if (t1 == std::string::npos || t2 == std::string::npos) continue;
                int &n = campos[linha.substr(0, t1)];
                n = std::max(n, std::atoi(linha.substr(t1 + 1, t2 - t1 - 1).c_str()));
            }
            // The versions are merged per code, so a record whose count changed is accepted in
            // each shape: 13 fields in one table and 16 in another give {13, 16}.
            for (const auto &[codigo, n] : campos) f[codigo].insert(n);
        }
        f["0110"].insert(4);  // Registro0110_SEM_CAMPO05 writes it without its fifth field
        return f;
    }();
    return formas;
}

std::string junta(const std::vector<std::string> &campos) {
    std::string l = "|";
    for (const std::string &c : campos) l.append(c).append("|");
    return l;
}

}  // namespace

Linhas arquivo_limpo() {
    return {
        "|0000|006|0|||01072024|31072024|Empresa Exemplo Ltda|11222333000181|DF|5300108||00|0|",
        "|0001|0|",
        "|0110|1|1|1||",
        "|0140|MATRIZ|Empresa Exemplo Ltda|11222333000181|DF||5300108|||",
        "|0150|F001|Cliente Um Ltda|01058|11444777000161|||5300108||Rua A|1||Centro|",
        "|0190|UN|Unidade|",
        "|0200|P001|Produto Um|||UN|00|19053100|||||",
        "|0400|N01|Venda de mercadoria|",
        "|0500|01072024|01|A|5|1.1.01|Receita de vendas|||",
        "|0990|0|",
        "|A001|1|",
        "|A990|0|",
        "|C001|0|",
        "|C010|11222333000181|2|",
        "|C100|1|0|F001|55|00|001|1|53240711222333000181550010000000011000000018|02072024|02072024|1000,00|0|0|0|"
        "1000,00|9|0|0|0|0|0|0|0|0|16,50|76,00|0|0|",
        "|C170|1|P001||1|UN|1000,00|0|0|000|5102|N01|0|0|0|0|0|0|0|||0|0|0|01|1000,00|1,6500|||16,50|01|1000,00|"
        "7,6000|||76,00|1.1.01|",
        "|C990|0|",
        "|D001|1|",
        "|D990|0|",
        "|F001|1|",
        "|F990|0|",
        "|I001|1|",
        "|I990|0|",
        "|M001|0|",
        "|M200|16,50|0|0|16,50|0|0|16,50|0|0|0|0|16,50|",
        "|M205|08|810902|16,50|",
        "|M210|01|1000,00|1000,00|0|0|1000,00|1,6500|||16,50|0|0|0|0|16,50|",
        "|M600|76,00|0|0|76,00|0|0|76,00|0|0|0|0|76,00|",
        "|M605|08|217201|76,00|",
        "|M610|01|1000,00|1000,00|0|0|1000,00|7,6000|||76,00|0|0|0|0|76,00|",
        "|M990|0|",
        "|P001|1|",
        "|P990|0|",
        "|1001|1|",
        "|1990|0|",
    };
}

std::vector<conferencia::Achado> revisa(const Linhas &linhas) {
    // Works on a copy. Block 9 goes after the last line, so the caller's line numbers stay those
    // the review reports.
    Linhas arquivo = linhas;
    // Each block's closing record counts the block's lines, itself included.
    std::map<char, int> por_bloco;
    // Keyed by the block letter, the line's second character: in the clean month block 0 holds ten
    // lines, 0000 to 0990, so the 0990 gets 10.
    for (const std::string &l : arquivo) ++por_bloco[l.size() > 1 ? l[1] : ' '];
    for (std::string &l : arquivo)
        if (l.size() > 5 && l.substr(2, 3) == "990") {
            std::vector<std::string> campos = separa(l);
            if (campos.size() >= 2) campos[1] = std::to_string(por_bloco[l[1]]);
            l = junta(campos);
        }
    std::map<std::string, int> por_tipo;
    for (const std::string &l : arquivo) ++por_tipo[codigo_da(l)];
    arquivo.push_back("|9001|0|");
    // Counted before 9001 is pushed, so por_tipo lacks all four block-9 codes, and the 9900 line
    // for 9900 is the +1 below. In the clean month 35 codes give tipos 38 and 39 lines of 9900.
    const std::size_t tipos = por_tipo.size() + 3;  // 9001, 9900, 9990 and 9999 besides
    for (const auto &[codigo, quantos] : por_tipo)
        arquivo.push_back("|9900|" + codigo + "|" + std::to_string(quantos) + "|");
    arquivo.push_back("|9900|9001|1|");
    arquivo.push_back("|9900|9900|" + std::to_string(tipos + 1) + "|");
    arquivo.push_back("|9900|9990|1|");
    arquivo.push_back("|9900|9999|1|");
    // Block 9's lines: one 9001, tipos + 1 lines of 9900, the 9990 and the 9999. That makes 42 in
    // the clean month.
    arquivo.push_back("|9990|" + std::to_string(tipos + 1 + 3) + "|");
    // Every line, the 9999 included: in the clean month 35 + 1 + 39 + 1 lines are already there,
    // so it reads 77.
    arquivo.push_back("|9999|" + std::to_string(arquivo.size() + 1) + "|");
    // A line of another shape would put its values under other fields' names; the shapes
    // of the older layouts (a 0110 of four fields, an M210 of 13) are those a host writing
    // lines of its own can still send.
    for (const std::string &l : arquivo) {
        const auto &formas = formas_dos_leiautes();
        const auto it = formas.find(codigo_da(l));
        if (it != formas.end() && !it->second.contains(teste::campos_da_linha(l)))
            ADD_FAILURE() << l << ": " << teste::campos_da_linha(l) << " fields, no layout has that many";
    }
    conferencia::inicia();
    for (const std::string &l : arquivo) conferencia::aceita(l);
    EXPECT_TRUE(conferencia::concluida());
    return conferencia::achados();
}

// visto is compared before it is incremented, so n = 0 matches the first line of the code and a
// negative n matches none. On a miss the test fails without stopping, and size() is returned, the
// value every caller checks for.
std::size_t indice(const Linhas &linhas, std::string_view codigo, int n) {
    int visto = 0;
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (codigo_da(linhas[i]) == codigo && visto++ == n) return i;
    ADD_FAILURE() << "no line " << n << " of " << codigo;
    return linhas.size();
}

// troca(l, "M210", 4, "990,00") turns "|M210|01|1000,00|1000,00|..." into
// "|M210|01|1000,00|990,00|...". A field number out of range fails the test and leaves the line as
// it was.
void troca(Linhas &linhas, std::string_view codigo, int campo, std::string_view valor, int n) {
    const std::size_t i = indice(linhas, codigo, n);
    if (i == linhas.size()) return;
    std::vector<std::string> campos = separa(linhas[i]);
    if (campo < 1 || static_cast<std::size_t>(campo) > campos.size()) {
        ADD_FAILURE() << codigo << " has no field " << campo;
        return;
    }
    campos[static_cast<std::size_t>(campo - 1)] = valor;
    linhas[i] = junta(campos);
}

void insere_depois(Linhas &linhas, std::string_view codigo, std::string linha, int n) {
    const std::size_t i = indice(linhas, codigo, n);
    if (i == linhas.size()) return;
    linhas.insert(linhas.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(linha));
}

void remove(Linhas &linhas, std::string_view codigo, int n) {
    const std::size_t i = indice(linhas, codigo, n);
    if (i == linhas.size()) return;
    linhas.erase(linhas.begin() + static_cast<std::ptrdiff_t>(i));
}

std::vector<std::string> resumo(const std::vector<conferencia::Achado> &achados) {
    std::vector<std::string> r;
    for (const conferencia::Achado &a : achados)
        r.push_back(a.regra + " " + (a.severidade == conferencia::Severidade::Erro ? "erro" : "advertencia") + " " +
                    std::to_string(a.linha));
    return r;
}

void PrintTo(const Caso &c, std::ostream *os) { *os << c.nome; }

DaFamilia com_prefixo(std::string_view prefixo) {
    return [p = std::string(prefixo)](std::string_view achado) { return achado.starts_with(p); };
}

namespace {

// The expected finding with its line read: a record code becomes the number of its line.
std::string com_linha(const Linhas &linhas, const std::string &esperado) {
    // The last word is the line. If it is all digits, it is kept as it is. Otherwise it is a code,
    // and "#n" picks that code's n-th line; the result is the 0-based index plus one. A missing
    // anchor fails through indice and yields size() + 1. A code made of digits needs its "#n", or
    // it is read as a line number.
    const std::size_t espaco = esperado.rfind(' ');
    std::string onde = esperado.substr(espaco + 1);
    if (!onde.empty() && std::all_of(onde.begin(), onde.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return esperado;
    int n = 0;
    if (const std::size_t cerquilha = onde.find('#'); cerquilha != std::string::npos) {
        n = std::stoi(onde.substr(cerquilha + 1));
        onde.resize(cerquilha);
    }
    return esperado.substr(0, espaco + 1) + std::to_string(indice(linhas, onde, n) + 1);
}

}  // namespace

// The edit comes before the anchors are read, so a code names its line in the edited file. Both
// lists are compared in order, so a table must list its findings in the order the review gives
// them.
void confere_caso(const Caso &caso, Linhas &linhas, const DaFamilia &da_familia) {
    caso.edita(linhas);
    const bool limpo = std::string_view(caso.nome) == "mes limpo";
    std::vector<std::string> achados;
    for (const std::string &a : resumo(revisa(linhas)))
        if (limpo || da_familia(a)) achados.push_back(a);
    std::vector<std::string> esperados;
    for (const std::string &e : caso.esperado) esperados.push_back(com_linha(linhas, e));
    EXPECT_EQ(achados, esperados) << caso.nome;
}

}  // namespace escrivex::teste_conferencia
