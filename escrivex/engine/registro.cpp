#include "registro.hpp"


namespace escrivex {

Tabela TabelaRegistros;

namespace {

struct Inicial {
    const char *ocorrencia;
    bool obrigatorio;
};

// Occurrence and initial mandatory flag of each type, entry 0 blank.
constexpr Inicial kIniciais[kUltimoRegistro + 1] = {
    {"", false},
#define ESCRIVEX_INICIAL(codigo, ocorrencia, obrigatorio, opcionais) {ocorrencia, obrigatorio},
    ESCRIVEX_TIPOS(ESCRIVEX_INICIAL)
#undef ESCRIVEX_INICIAL
};

}  // namespace

namespace {

// The four characters of a code as one number.
constexpr uint32_t chave(std::string_view codigo) {
    uint32_t n = 0;
    for (const char c : codigo) n = n << 8 | static_cast<unsigned char>(c);
    return n;
}

// The codes in an open-addressed table of four times their number: a look-up costs a
// multiplication and a comparison or two.
struct Indice {
    static constexpr std::size_t kVagas = 1024;
    uint32_t chaves[kVagas] = {};
    uint8_t indices[kVagas] = {};  // 0: a free place

    static constexpr std::size_t vaga(uint32_t k) { return (k * 2654435761U) >> 22; }
};

constexpr Indice kIndice = [] {
    Indice t;
    for (int i = 1; i <= kUltimoRegistro; ++i) {
        const uint32_t k = chave(kCodigos[static_cast<std::size_t>(i)]);
        std::size_t v = Indice::vaga(k);
        while (t.indices[v] != 0) v = (v + 1) % Indice::kVagas;
        t.chaves[v] = k;
        t.indices[v] = static_cast<uint8_t>(i);
    }
    return t;
}();

}  // namespace

int IdxOfReg(std::string_view codigo) {
    // Every code of the layout has four characters; the empty code is entry 0's.
    if (codigo.size() != 4) return 0;
    const uint32_t k = chave(codigo);
    for (std::size_t v = Indice::vaga(k); kIndice.indices[v] != 0; v = (v + 1) % Indice::kVagas)
        if (kIndice.chaves[v] == k) return kIndice.indices[v];
    return 0;
}

void ConstroiTabelaRegistros() {
    for (int i = 0; i <= kUltimoRegistro; ++i) {
        EntradaRegistro &e = TabelaRegistros[i];
        const std::string_view codigo = kCodigos[i];
        e.Nome = codigo;
        e.Bloco = codigo.size() == 4 ? std::string(1, codigo[0]) : std::string();
        e.Ocorrencia = kIniciais[i].ocorrencia;
        e.Obrigatorio = kIniciais[i].obrigatorio;
        e.Quantidade = e.Erros = e.Observacoes = 0;
    }
}

}  // namespace escrivex
