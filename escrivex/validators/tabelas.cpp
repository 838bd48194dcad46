// The codes looked up in the reference tables of the input directory.
//
// A full scan of the file on every call is what a host observes, and that is kept:
// the answer is the one the full scan would give, and a file changed between two calls
// is seen changed at the next call. Each table's codes are kept in a hash set instead,
// checked at every call against the file's identity (device, inode, size, modification
// and change times), so that a call costs one stat and one hash lookup.
#include <string>
#include <unordered_set>

#include "comum.hpp"
#include "engine/geracao.hpp"
#include "platform/plataforma.hpp"
#include "validacao.hpp"

namespace escrivex::validacao {
namespace {

namespace pl = plataforma;

// What part of the value is looked up.
enum class Procura {
    sem_ultimo,  // the value without its last character (see texto_procurado)
    primeiros,   // the first `largura` characters
};

struct Tabela {
    std::string Geracao::*arquivo;  // the path that Inicia_SPED set
    std::size_t largura;            // leading characters of a line that hold its code
    bool apara;                     // those characters lose blanks and controls at both ends
    Procura procura;
};

// clang-format off
//                                   file path                  width  trims  looked-up text
constexpr Tabela kCFOP      = {&Geracao::ArquivoCFOP,      4,     false, Procura::sem_ultimo};
constexpr Tabela kNCM       = {&Geracao::ArquivoNCM,       8,     false, Procura::primeiros};
constexpr Tabela kPais      = {&Geracao::ArquivoPais,      4,     true,  Procura::sem_ultimo};
constexpr Tabela kMunicipio = {&Geracao::ArquivoMunicipio, 7,     false, Procura::sem_ultimo};
// clang-format on

// The last character of the value is dropped for CFOP, country and municipality:
// which is the separator "|" when a record writer calls. A host that passes a raw code
// would lose its last digit ("5102" looked up as "510"), an obvious fault: the last
// character goes only when it is "|" or when the value is longer than the code's width,
// so every answer for a value ending with "|" stays as the full scan gives it.
std::string_view texto_procurado(const Tabela &t, std::string_view valor) {
    if (t.procura == Procura::primeiros) return primeiros(valor, t.largura);
    if (!valor.empty() && (valor.back() == '|' || valor.size() > t.largura)) valor.remove_suffix(1);
    return valor;
}

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using Codigos = std::unordered_set<std::string, Hash, std::equal_to<>>;

// The code of every line after the first, as the full scan compares it. A line ends at LF
// or CR LF; a CR that no LF follows is dropped from the line; a line shorter than the
// width takes part with all its characters; the last line needs no LF.
Codigos codigos_de(std::string_view conteudo, const Tabela &t) {
    Codigos codigos;
    std::size_t inicio = conteudo.find('\n');  // line 1 is a header, never compared
    if (inicio == std::string_view::npos) return codigos;
    ++inicio;
    std::string codigo;
    while (inicio < conteudo.size()) {
        std::size_t fim = conteudo.find('\n', inicio);
        if (fim == std::string_view::npos) fim = conteudo.size();
        codigo.clear();
        for (std::size_t i = inicio; i < fim && codigo.size() < t.largura; ++i)
            if (conteudo[i] != '\r') codigo.push_back(conteudo[i]);
        codigos.emplace(t.apara ? apara(codigo) : std::string_view(codigo));
        inicio = fim + 1;
    }
    return codigos;
}

// One table as last read: its path, its identity then, and its codes.
struct Cache {
    bool valido = false;
    bool assentado = false;
    std::string caminho;
    pl::IdentidadeArquivo identidade;
    Codigos codigos;

    void esquece() {
        valido = false;
        Codigos().swap(codigos);
    }
};

// True when the table at `caminho` holds `procurado`; false, with nothing shown, when
// the file cannot be read.
bool consulta(const Tabela &t, Cache &cache, std::string_view procurado) {
    const std::string &caminho = geracao().*t.arquivo;
    const std::optional<pl::IdentidadeArquivo> identidade = pl::identidade_arquivo(caminho);
    if (!identidade) {
        cache.esquece();
        return false;
    }
    if (!cache.valido || !cache.assentado || cache.caminho != caminho || cache.identidade != *identidade) {
        std::optional<pl::ArquivoLido> lido = pl::le_arquivo(caminho);
        if (!lido) {
            cache.esquece();
            return false;
        }
        cache.codigos = codigos_de(lido->conteudo, t);
        cache.caminho = caminho;
        cache.identidade = lido->identidade;
        cache.assentado = lido->assentado;
        cache.valido = true;
    }
    return cache.codigos.contains(procurado);
}

bool valida(const Tabela &t, Cache &cache, std::string_view valor) {
    if (!VerificaInicio()) return false;
    const std::string_view procurado = texto_procurado(t, valor);
    // No line holds a code longer than the width: the scan would find nothing.
    if (procurado.size() > t.largura) return false;
    return consulta(t, cache, procurado);
}

}  // namespace

bool vCOD_CFOP(std::string_view valor) {
    static Cache cache;
    return valida(kCFOP, cache, valor);
}

bool vCOD_NCM(std::string_view valor) {
    static Cache cache;
    return valida(kNCM, cache, valor);
}

bool vCOD_PAIS(std::string_view valor) {
    static Cache cache;
    return valida(kPais, cache, valor);
}

bool vCod_Municipio(std::string_view valor) {
    static Cache cache;
    return valida(kMunicipio, cache, valor);
}

}  // namespace escrivex::validacao
