// The codes looked up in the reference tables of the input directory.
//
// The answer is the one a full scan of the file would give. Each table's codes are kept
// in a hash set instead, and the file's identity (device, inode, size, modification and
// change times) is checked at every start of a generation and otherwise at most once per
// interval of the monotonic clock (see plataforma::Prazo): a table changed on disk is seen
// within 100 ms, and always by the next generation, while a call costs one hash lookup
// and, most of the time, no system call.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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
    // A code of digits one longer than the width, led by a zero, is the number it writes:
    // the official country table (of the Banco Central, as the SPED tables publish it,
    // version 1 valid from 01/01/2008) writes five digits ("01058", "00132"), the
    // reference files of the library the number in four characters ("1058", "132").
    bool zero_a_esquerda = false;
    // A value outside the reference table that files accepted by the tax authority hold.
    std::string_view aceito_fora_da_tabela = {};
};

// clang-format off
//                                   file path                  width  trims  looked-up text       leading 0  outside
constexpr Tabela kCFOP      = {&Geracao::ArquivoCFOP,      4,     false, Procura::sem_ultimo};
constexpr Tabela kNCM       = {&Geracao::ArquivoNCM,       8,     false, Procura::primeiros,  false,     "00000000"};
constexpr Tabela kPais      = {&Geracao::ArquivoPais,      4,     true,  Procura::sem_ultimo, true};
constexpr Tabela kMunicipio = {&Geracao::ArquivoMunicipio, 7,     false, Procura::sem_ultimo};
// clang-format on

// "01058" as "1058", "00132" as "132", for a table that reads leading zeros so; any other
// text unchanged.
std::string_view sem_zero_a_esquerda(const Tabela &t, std::string_view codigo) {
    if (!t.zero_a_esquerda || codigo.size() != t.largura + 1 || codigo.front() != '0') return codigo;
    for (const char c : codigo)
        if (c < '0' || c > '9') return codigo;
    while (codigo.size() > 1 && codigo.front() == '0') codigo.remove_prefix(1);
    return codigo;
}

// The last character of the value is dropped for CFOP, country and municipality:
// which is the separator "|" when a record writer calls. A host that passes a raw code
// would lose its last digit ("5102" looked up as "510"), an obvious fault: the last
// character goes only when it is "|" or when the value is longer than the code's width,
// so every answer for a value ending with "|" stays as the full scan gives it.
std::string_view texto_procurado(const Tabela &t, std::string_view valor) {
    if (t.procura == Procura::primeiros) return primeiros(valor, t.largura);
    const bool separador = !valor.empty() && valor.back() == '|';
    if (separador) valor.remove_suffix(1);
    const std::string_view codigo = sem_zero_a_esquerda(t, valor);
    if (codigo.size() < valor.size()) return codigo;
    if (!separador && valor.size() > t.largura) valor.remove_suffix(1);
    return valor;
}

// A set of codes of at most eight characters, any bytes: each code is held as its
// bytes packed in one integer and its length, in an open-addressed table.
class Codigos {
public:
    static constexpr std::size_t kLargura = 8;

    void insere(std::string_view codigo) {
        const Chave c = chave(codigo);
        if (2 * (n_ + 1) > chaves_.size()) cresce();
        if (poe(c)) ++n_;
    }
    bool contem(std::string_view codigo) const {
        if (chaves_.empty() || codigo.size() > kLargura) return false;
        const Chave c = chave(codigo);
        for (std::size_t i = posicao(c);; i = (i + 1) & (chaves_.size() - 1)) {
            const Chave &k = chaves_[i];
            if (k.tamanho == kVazio) return false;
            if (k.bytes == c.bytes && k.tamanho == c.tamanho) return true;
        }
    }

private:
    static constexpr uint8_t kVazio = 0xFF;
    struct Chave {
        uint64_t bytes = 0;
        uint8_t tamanho = kVazio;
    };

    static Chave chave(std::string_view codigo) {
        Chave c;
        // An empty code may be a view of nothing at all (a null text).
        if (!codigo.empty()) std::memcpy(&c.bytes, codigo.data(), codigo.size());
        c.tamanho = static_cast<uint8_t>(codigo.size());
        return c;
    }
    std::size_t posicao(const Chave &c) const {
        const uint64_t h = (c.bytes ^ (uint64_t{c.tamanho} << 59)) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(h >> 32) & (chaves_.size() - 1);
    }
    // False when the code was there already.
    bool poe(const Chave &c) {
        for (std::size_t i = posicao(c);; i = (i + 1) & (chaves_.size() - 1)) {
            Chave &k = chaves_[i];
            if (k.tamanho == kVazio) {
                k = c;
                return true;
            }
            if (k.bytes == c.bytes && k.tamanho == c.tamanho) return false;
        }
    }
    void cresce() {
        std::vector<Chave> antigas(chaves_.empty() ? 16 : 2 * chaves_.size());
        antigas.swap(chaves_);
        for (const Chave &k : antigas)
            if (k.tamanho != kVazio) poe(k);
    }

    std::vector<Chave> chaves_;
    std::size_t n_ = 0;
};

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
        codigos.insere(t.apara ? apara(codigo) : std::string_view(codigo));
        if (t.zero_a_esquerda) {
            // The official form "01058 BRASIL" holds the code "1058" too.
            const std::string_view linha = conteudo.substr(inicio, fim - inicio);
            const std::string_view longo = t.apara ? apara(primeiros(linha, t.largura + 1)) : primeiros(linha, t.largura + 1);
            if (const std::string_view curto = sem_zero_a_esquerda(t, longo); curto.size() < longo.size())
                codigos.insere(curto);
        }
        inicio = fim + 1;
    }
    return codigos;
}

// One table as last read: its path, its identity then, its codes, and when it is to be
// checked again.
struct Cache {
    bool valido = false;
    bool assentado = false;
    std::string caminho;
    uint64_t inicio = 0;  // the start of a generation that last checked it
    pl::Prazo verificacao;
    pl::IdentidadeArquivo identidade;
    Codigos codigos;

    void esquece() {
        valido = false;
        codigos = Codigos();
    }
};

// Brings the cache up to the file on disk: the file is read again when its identity
// changed, or when it changed so shortly before its last reading that a change could hide.
void revalida(const Tabela &t, Cache &cache, const std::string &caminho) {
    const std::optional<pl::IdentidadeArquivo> identidade = pl::identidade_arquivo(caminho);
    if (!identidade) return cache.esquece();
    if (cache.valido && cache.assentado && cache.caminho == caminho && cache.identidade == *identidade) return;
    std::optional<pl::ArquivoLido> lido = pl::le_arquivo(caminho);
    if (!lido) return cache.esquece();
    cache.codigos = codigos_de(lido->conteudo, t);
    cache.identidade = lido->identidade;
    cache.assentado = lido->assentado;
    cache.valido = true;
}

// True when the table at the generation's path holds `procurado`; false, with nothing
// shown, when the file could not be read at its last check.
bool consulta(const Tabela &t, Cache &cache, std::string_view procurado) {
    // The paths change only with a start, which every cache sees.
    const Geracao &g = geracao();
    if (cache.verificacao.devido() || cache.inicio != g.inicios) {
        const std::string &caminho = g.*t.arquivo;
        revalida(t, cache, caminho);
        cache.caminho = caminho;
        cache.inicio = g.inicios;
    }
    return cache.valido && cache.codigos.contem(procurado);
}

bool valida(const Tabela &t, Cache &cache, std::string_view valor) {
    if (!VerificaInicio()) return false;
    const std::string_view procurado = texto_procurado(t, valor);
    if (!t.aceito_fora_da_tabela.empty() && procurado == t.aceito_fora_da_tabela) return true;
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
