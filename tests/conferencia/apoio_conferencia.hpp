// The review's tests build small files from one clean month, change one thing per case,
// and read the findings. The month (07/2024, non-cumulative, one sale of one item with
// its block M) passes every rule with no finding; block 9 is appended by `revisa`, so
// that a case need not keep its counts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "conferencia/conferencia.hpp"

namespace escrivex::teste_conferencia {

using Linhas = std::vector<std::string>;

// The clean month from 0000 to 1990, block 9 left out.
Linhas arquivo_limpo();

// The findings of the lines (block 9 appended, with 9900 counting every type) as the
// review reports them once the file is closed.
std::vector<conferencia::Achado> revisa(const Linhas &linhas);

// Line numbers are those of the file: the first line is 1.
// The index of the n-th line (0-based n) of record `codigo`; fails the test when absent.
std::size_t indice(const Linhas &linhas, std::string_view codigo, int n = 0);
// Field k (1 being REG) of that line set to `valor`.
void troca(Linhas &linhas, std::string_view codigo, int campo, std::string_view valor, int n = 0);
// Inserts `linha` after the n-th line of `codigo` (its children are not skipped).
void insere_depois(Linhas &linhas, std::string_view codigo, std::string linha, int n = 0);
// Removes the n-th line of `codigo`.
void remove(Linhas &linhas, std::string_view codigo, int n = 0);

// "REF-C100-COD_PART erro 15" for each finding: what a case asserts.
std::vector<std::string> resumo(const std::vector<conferencia::Achado> &achados);

// One case of a family's table: an edit of a clean month and the findings it brings, as
// resumo() writes them. The line of an expected finding is a number, or the code of the
// record it is anchored to ("C170", its n-th line "C170#n"; a code of digits always with
// its "#n"), read in the edited file.
struct Caso {
    const char *nome;
    void (*edita)(Linhas &);
    std::vector<std::string> esperado;  // "id severidade linha"
};
void PrintTo(const Caso &c, std::ostream *os);

// Whether a finding, as resumo() writes it, is one of the family a table tests.
using DaFamilia = std::function<bool(std::string_view)>;
// The findings whose id begins with `prefixo`.
DaFamilia com_prefixo(std::string_view prefixo);

// Applies the case's edit to `linhas` and checks the family's findings in them against
// the expected ones; the case named "mes limpo" checks every finding, as the clean
// month is clean of every rule.
void confere_caso(const Caso &caso, Linhas &linhas, const DaFamilia &da_familia);

// Names the instances of a table <grupo>0, <grupo>1 ...
inline auto nome_do_caso(const char *grupo = "caso") {
    return [grupo](const auto &info) { return std::string(grupo) + std::to_string(info.index); };
}

}  // namespace escrivex::teste_conferencia
