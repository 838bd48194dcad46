// The cross-record review: what the official validator refuses (or warns about) in a
// file whose lines each passed their own checks. It reads every accepted line in file
// order, one call per line, and reports findings; it changes no line, no result and no
// byte of the generation's three files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/registro.hpp"

namespace escrivex::conferencia {

enum class Severidade : uint8_t {
    Erro,         // the official validator refuses the file
    Advertencia,  // it warns, or its severity is not confirmed
};

// One finding. Texts are Windows-1252, as every text of the library.
struct Achado {
    std::string regra;         // the rule's id with its record: REF-C100-COD_PART
    Severidade severidade = Severidade::Erro;
    int64_t linha = 0;         // the line it is anchored to, 1 being the first of the file
    std::string registro;      // the record code of that line
    std::string campos;        // the fields involved: COD_PART="F001"; informado=...
    std::string relacionadas;  // other lines involved, by number: "12 15"
    std::string mensagem;      // one line
};

// A new file: forgets everything of the last one.
void inicia();

// Whether the files that start from now on are reviewed (they are unless told otherwise):
// off, aceita() takes no line, and there are no findings. Takes effect at the next inicia().
void define_ativa(bool ativa);

// The number of the next accepted line, the ones after it counting on from there: for a
// caller that replays another file and anchors the findings on that file's lines.
void numera_proxima(int64_t linha);

// One accepted line, without its line end, in file order. `tipo` is the line's record
// type when the caller knows it (Reg::Nenhum: read from the line). The line of 9999
// closes the file: the checks that need the whole file run then.
void aceita(std::string_view linha, Reg tipo = Reg::Nenhum);

// The findings so far, in line order once the file was closed.
const std::vector<Achado> &achados();
// Whether the line of 9999 has been reviewed.
bool concluida();

// The findings as the text of conferencia.txt: a heading, then one line per finding,
// its fields separated by tabs, each line ended by CR LF.
std::string texto_do_relatorio();

std::string_view nome_da_severidade(Severidade s);

}  // namespace escrivex::conferencia
