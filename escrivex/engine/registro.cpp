#include "registro.hpp"

#include <unordered_map>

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

int IdxOfReg(std::string_view codigo) {
    static const auto indice = [] {
        std::unordered_map<std::string_view, int> m;
        for (int i = kUltimoRegistro; i >= 0; --i) m[kCodigos[i]] = i;
        return m;
    }();
    const auto it = indice.find(codigo);
    return it == indice.end() ? 0 : it->second;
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
