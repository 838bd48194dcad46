// The character filters and the field normalisers of kinds C, N and D.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace escrivex {

// C fields lose the control characters 0x00–0x1F, "!" and "|".
constexpr bool removido_de_alfanumerico(unsigned char c) { return c < 0x20 || c == '!' || c == '|'; }
// N and D fields keep the digits and the comma only.
constexpr bool mantido_em_numerico(unsigned char c) { return (c >= '0' && c <= '9') || c == ','; }

std::string FiltraAlfanumerico(std::string_view texto);
std::string FiltraNumerico(std::string_view texto);
// Whether FiltraNumerico would leave anything.
bool tem_numerico(std::string_view texto);

// Bytes written one after another straight into their place, with room made ahead: the
// normalised fields of a call and its line, without a copy or an allocation per field.
class Buffer {
public:
    // Room for `n` more bytes at the end; where they go.
    char *reserva(std::size_t n) {
        if (capacidade_ - tamanho_ < n) cresce(n);
        return dados_.get() + tamanho_;
    }
    // The next `n` bytes, written after reserva, belong to the buffer.
    void avanca(std::size_t n) { tamanho_ += n; }
    void acrescenta(std::string_view t) {
        if (!t.empty()) std::memcpy(reserva(t.size()), t.data(), t.size());
        tamanho_ += t.size();
    }
    void limpa() { tamanho_ = 0; }
    std::size_t tamanho() const { return tamanho_; }
    std::string_view vista(std::size_t de, std::size_t ate) const { return {dados_.get() + de, ate - de}; }
    std::string_view vista() const { return vista(0, tamanho_); }

private:
    void cresce(std::size_t n);

    std::unique_ptr<char[]> dados_;
    std::size_t tamanho_ = 0, capacidade_ = 0;
};

namespace detalhe {

// Which bytes each kind keeps, one table per kind so that a byte costs one look-up.
struct Mantidos {
    bool alfanumerico[256];
    bool numerico[256];
};

inline constexpr Mantidos kMantidos = [] {
    Mantidos m{};
    for (int c = 0; c < 256; ++c) {
        m.alfanumerico[c] = !removido_de_alfanumerico(static_cast<unsigned char>(c));
        m.numerico[c] = mantido_em_numerico(static_cast<unsigned char>(c));
    }
    return m;
}();

// Appends the kept bytes of `bruto`, at most `tamanho` of them, then "|"; answers how
// many the filter kept.
inline std::size_t acrescenta_filtrado(std::string_view bruto, int64_t tamanho, Buffer &destino,
                                       const bool (&mantem)[256]) {
    const std::size_t n = bruto.size();
    const std::size_t limite = tamanho > 0 ? std::min(static_cast<std::size_t>(tamanho), n) : std::size_t{0};
    char *d = destino.reserva(limite + 1);
    const auto *p = reinterpret_cast<const unsigned char *>(bruto.data());
    std::size_t i = 0, escritos = 0;
    if (limite == n) {
        // The usual field, no longer than its size: every byte is written in place and
        // kept when the table says so.
        for (; i < n; ++i) {
            d[escritos] = static_cast<char>(p[i]);
            escritos += mantem[p[i]];
        }
    } else {
        for (; i < n && escritos < limite; ++i) {
            d[escritos] = static_cast<char>(p[i]);
            escritos += mantem[p[i]];
        }
    }
    std::size_t mantidos = escritos;
    for (; i < n; ++i) mantidos += mantem[p[i]];
    d[escritos] = '|';
    destino.avanca(escritos + 1);
    return mantidos;
}

inline bool branco(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace detalhe

// The normalisers append the kept characters, cut to `tamanho`, and the closing "|" to
// `destino`, and answer how many characters the filter kept (the overflow test compares
// that with `tamanho`). C fields lose their leading blanks and control characters first.
inline std::size_t acrescenta_alfanumerico(std::string_view bruto, int64_t tamanho, Buffer &destino) {
    std::size_t inicio = 0;
    while (inicio < bruto.size() && detalhe::branco(bruto[inicio])) ++inicio;
    return detalhe::acrescenta_filtrado(bruto.substr(inicio), tamanho, destino, detalhe::kMantidos.alfanumerico);
}
inline std::size_t acrescenta_numerico(std::string_view bruto, int64_t tamanho, Buffer &destino) {
    return detalhe::acrescenta_filtrado(bruto, tamanho, destino, detalhe::kMantidos.numerico);
}

// The same into a text of its own.
std::size_t formata_alfanumerico(std::string_view bruto, int64_t tamanho, std::string &saida);
std::size_t formata_numerico(std::string_view bruto, int64_t tamanho, std::string &saida);

// A date field before FormataNumerico: a blank value stays as it is; a date that reads
// becomes DDMMYYYY; eight digits that name a real date stay as they are; anything else
// becomes empty, and the answer is then false.
bool formata_data(std::string_view bruto, std::string &saida);

}  // namespace escrivex
