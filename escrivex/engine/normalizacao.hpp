// The character filters and the field normalisers of kinds C, N, D and J.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "comum/caracteres.hpp"

namespace escrivex {

// C fields lose the control characters 0x00–0x1F, "!" and "|".
constexpr bool removido_de_alfanumerico(unsigned char c) { return c < 0x20 || c == '!' || c == '|'; }
// N and D fields keep the digits and the comma only.
constexpr bool mantido_em_numerico(unsigned char c) { return (c >= '0' && c <= '9') || c == ','; }
// J fields (CNPJ) keep the upper-case letters too: a numeric CNPJ is written as in N.
constexpr bool mantido_em_cnpj(unsigned char c) { return mantido_em_numerico(c) || (c >= 'A' && c <= 'Z'); }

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
    // The first `n` bytes stay (n within what was reserved).
    void ajusta(std::size_t n) { tamanho_ = n; }
    char *dados() { return dados_.get(); }
    std::size_t tamanho() const { return tamanho_; }
    std::string_view vista(std::size_t de, std::size_t ate) const { return {dados_.get() + de, ate - de}; }
    std::string_view vista() const { return vista(0, tamanho_); }

private:
    void cresce(std::size_t n);

    std::unique_ptr<char[]> dados_;
    std::size_t tamanho_ = 0, capacidade_ = 0;
};

// The room a normalised value takes at most: its kept characters and "|".
constexpr std::size_t espaco_normalizado(std::string_view bruto, int64_t tamanho) {
    // (never more than the raw value's size, so the narrowing below keeps the value)
    return static_cast<std::size_t>(std::min<uint64_t>(bruto.size(), tamanho > 0 ? static_cast<uint64_t>(tamanho) : 0)) + 1;
}

namespace detalhe {

// Which bytes each kind keeps, one table per kind so that a byte costs one look-up.
struct Mantidos {
    bool alfanumerico[256];
    bool numerico[256];
    bool cnpj[256];
};

inline constexpr Mantidos kMantidos = [] {
    Mantidos m{};
    for (int c = 0; c < 256; ++c) {
        m.alfanumerico[c] = !removido_de_alfanumerico(static_cast<unsigned char>(c));
        m.numerico[c] = mantido_em_numerico(static_cast<unsigned char>(c));
        m.cnpj[c] = mantido_em_cnpj(static_cast<unsigned char>(c));
    }
    return m;
}();

// Copies the bytes of `bruto` that `mantem` keeps to `d`; answers how many. Each byte is
// written in place and the position moves on when it is kept, so that a byte costs a
// load, a look-up, a store and an add.
inline std::size_t copia_mantidos_um_a_um(const unsigned char *p, std::size_t n, char *d,
                                          const bool (&mantem)[256]) {
    std::size_t escritos = 0, i = 0;
    // Each byte is read once into a register: a store through `d` could alias `p`.
    for (; i + 2 <= n; i += 2) {
        const unsigned char a = p[i], b = p[i + 1];
        d[escritos] = static_cast<char>(a);
        escritos += mantem[a];
        d[escritos] = static_cast<char>(b);
        escritos += mantem[b];
    }
    if (i < n) {
        const unsigned char a = p[i];
        d[escritos] = static_cast<char>(a);
        escritos += mantem[a];
    }
    return escritos;
}

// Eight bytes at a time: a bit 7 set in every byte that the kind keeps. The digits are
// 0x30 to 0x39 with the comma 0x2C; a text keeps every byte but 0x00 to 0x1F, "!" (0x21)
// and "|" (0x7C). Sums on the low seven bits of each byte never carry into the next.
namespace palavra {
inline constexpr uint64_t kAltos = 0x8080808080808080ULL;
inline constexpr uint64_t kBaixos = 0x7F7F7F7F7F7F7F7FULL;
constexpr uint64_t cada(uint8_t b) { return 0x0101010101010101ULL * b; }
// Bit 7 of each byte set where the byte (below 0x80) is at least `b`.
constexpr uint64_t ao_menos(uint64_t baixos, uint8_t b) { return (baixos + cada(static_cast<uint8_t>(0x80 - b))) & kAltos; }
// Bit 7 of each byte set where the byte (below 0x80) equals `b`.
constexpr uint64_t igual(uint64_t baixos, uint8_t b) { return ~((baixos ^ cada(b)) + kBaixos) & kAltos; }

constexpr uint64_t numericos(uint64_t x) {
    const uint64_t baixos = x & kBaixos;
    const uint64_t digito = ao_menos(baixos, 0x30) & ~ao_menos(baixos, 0x3A);
    return (digito | igual(baixos, ',')) & ~x;
}
constexpr uint64_t alfanumericos(uint64_t x) {
    const uint64_t baixos = x & kBaixos;
    return (x & kAltos) | (ao_menos(baixos, 0x20) & ~igual(baixos, '!') & ~igual(baixos, '|'));
}
}  // namespace palavra

inline uint64_t le_8(const unsigned char *p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// A longer field with every byte kept, the usual one, is checked and copied eight bytes
// at a time (the last word may overlap the one before); a short one, or one with a byte
// to drop, goes byte by byte.
template <uint64_t (*Mantidos)(uint64_t)>
inline std::size_t copia_mantidos(std::string_view bruto, char *d, const bool (&mantem)[256]) {
    const auto *p = reinterpret_cast<const unsigned char *>(bruto.data());
    const std::size_t n = bruto.size();
    if (n > 8) {
        uint64_t todos = palavra::kAltos;
        for (std::size_t i = 0; i + 8 < n; i += 8) todos &= Mantidos(le_8(p + i));
        todos &= Mantidos(le_8(p + n - 8));
        if (todos == palavra::kAltos) {
            for (std::size_t i = 0; i + 8 < n; i += 8) std::memcpy(d + i, p + i, 8);
            std::memcpy(d + n - 8, p + n - 8, 8);
            return n;
        }
    }
    return copia_mantidos_um_a_um(p, n, d, mantem);
}

inline std::size_t copia_numericos(std::string_view bruto, char *d) {
    return copia_mantidos<palavra::numericos>(bruto, d, kMantidos.numerico);
}
inline std::size_t copia_alfanumericos(std::string_view bruto, char *d) {
    return copia_mantidos<palavra::alfanumericos>(bruto, d, kMantidos.alfanumerico);
}

// Writes the kept bytes of `bruto`, at most `tamanho` of them, then "|", at `d`, which has
// room for espaco_normalizado(bruto, tamanho) bytes. Answers how many bytes the filter kept; `escritos`
// receives how many were written before the "|".
inline std::size_t filtra_para(std::string_view bruto, int64_t tamanho, char *d, std::size_t &escritos,
                               const bool (&mantem)[256]) {
    if (tamanho >= 0 && bruto.size() <= static_cast<uint64_t>(tamanho)) [[likely]] {
        // No longer than its size: nothing can overflow.
        escritos = copia_mantidos_um_a_um(reinterpret_cast<const unsigned char *>(bruto.data()), bruto.size(), d, mantem);
        d[escritos] = '|';
        return escritos;
    }
    const std::size_t limite = tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0;
    const auto *p = reinterpret_cast<const unsigned char *>(bruto.data());
    std::size_t i = 0, w = 0;
    for (; i < bruto.size() && w < limite; ++i) {
        d[w] = static_cast<char>(p[i]);
        w += mantem[p[i]];
    }
    std::size_t mantidos = w;
    for (; i < bruto.size(); ++i) mantidos += mantem[p[i]];
    d[w] = '|';
    escritos = w;
    return mantidos;
}

using comum::branco;

}  // namespace detalhe

// The normalisers write the kept characters, cut to `tamanho`, and the closing "|" at `d`
// (room for espaco_normalizado), and answer how many characters the filter kept (the
// overflow test compares that with `tamanho`); `escritos` receives how many they wrote
// before the "|". C fields lose their leading blanks and control characters first.
// What a C value keeps of its start: everything after its leading blanks.
inline std::string_view sem_brancos_iniciais(std::string_view bruto) {
    std::size_t inicio = 0;
    while (inicio < bruto.size() && detalhe::branco(bruto[inicio])) ++inicio;
    return bruto.substr(inicio);
}
inline std::size_t normaliza_alfanumerico(std::string_view bruto, int64_t tamanho, char *d, std::size_t &escritos) {
    return detalhe::filtra_para(sem_brancos_iniciais(bruto), tamanho, d, escritos, detalhe::kMantidos.alfanumerico);
}
// A C value no longer than its size, the usual one: its kept characters at `d`, eight
// bytes at a time where they are all kept; answers how many (no "|": the caller's).
inline std::size_t copia_alfanumerico_curto(std::string_view bruto, char *d) {
    return detalhe::copia_alfanumericos(sem_brancos_iniciais(bruto), d);
}
inline std::size_t normaliza_numerico(std::string_view bruto, int64_t tamanho, char *d, std::size_t &escritos) {
    return detalhe::filtra_para(bruto, tamanho, d, escritos, detalhe::kMantidos.numerico);
}

// A CNPJ field keeps the upper-case letters of an alphanumeric CNPJ; any other value
// loses them, as a number does (see normalizacao.cpp).
std::size_t normaliza_cnpj(std::string_view bruto, int64_t tamanho, char *d, std::size_t &escritos);

// The same, appended to `destino`.
inline std::size_t acrescenta_alfanumerico(std::string_view bruto, int64_t tamanho, Buffer &destino) {
    std::size_t escritos = 0;
    const std::size_t mantidos = normaliza_alfanumerico(bruto, tamanho, destino.reserva(espaco_normalizado(bruto, tamanho)), escritos);
    destino.avanca(escritos + 1);
    return mantidos;
}
inline std::size_t acrescenta_numerico(std::string_view bruto, int64_t tamanho, Buffer &destino) {
    std::size_t escritos = 0;
    const std::size_t mantidos = normaliza_numerico(bruto, tamanho, destino.reserva(espaco_normalizado(bruto, tamanho)), escritos);
    destino.avanca(escritos + 1);
    return mantidos;
}

// The same into a text of its own.
std::size_t formata_alfanumerico(std::string_view bruto, int64_t tamanho, std::string &saida);
std::size_t formata_numerico(std::string_view bruto, int64_t tamanho, std::string &saida);
std::size_t formata_cnpj(std::string_view bruto, int64_t tamanho, std::string &saida);

// A date field before FormataNumerico: a blank value stays as it is; a date that reads
// becomes DDMMYYYY; eight digits that name a real date stay as they are; anything else
// becomes empty, and the answer is then false.
bool formata_data(std::string_view bruto, std::string &saida);

}  // namespace escrivex
