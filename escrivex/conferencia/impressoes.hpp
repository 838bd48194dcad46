// Fingerprints: a key's text reduced to 64 bits, so that the review keeps what it has seen
// in flat tables of numbers rather than in nodes of strings. Two different keys sharing a
// fingerprint is a 1 in 2^64 chance per pair, and it can only hide a finding, never
// raise one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace escrivex::conferencia {

// FNV-1a over the bytes given, closed by a mixer whose low bits address a table.
class Impressao {
public:
    Impressao() = default;
    explicit Impressao(uint8_t semente) { byte(semente); }

    void texto(std::string_view t) {
        for (char ch : t) byte(static_cast<uint8_t>(ch));
    }
    // A number, its eight bytes after a mark that a text of the layout never begins with.
    void numero(int64_t v) {
        byte(0);
        for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    }
    // Ends a field: a bar never occurs inside one, so "AB"+"C" differs from "A"+"BC".
    void fim_do_campo() { byte('|'); }

    uint64_t valor() const {
        uint64_t h = h_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return h;
    }

private:
    void byte(uint8_t b) {
        h_ ^= b;
        h_ *= 0x100000001b3ULL;
    }
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

// A set of codes as their fingerprints, in open addressing with linear probing: 8 bytes
// a code, whatever its length, and no allocation once its registry stops growing.
class Conjunto {
public:
    void inclui(std::string_view codigo) {
        if ((usadas_ + 1) * 4 > entradas_.size() * 3) cresce();
        if (poe(entradas_, impressao(codigo))) ++usadas_;
    }

    bool contem(std::string_view codigo) const {
        if (usadas_ == 0) return false;
        const uint64_t h = impressao(codigo);
        const std::size_t mascara = entradas_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(h) & mascara;; i = (i + 1) & mascara) {
            if (entradas_[i] == h) return true;
            if (entradas_[i] == kVazia) return false;
        }
    }

    // Forgets the codes, keeping the room for the next file.
    void limpa() {
        std::fill(entradas_.begin(), entradas_.end(), kVazia);
        usadas_ = 0;
    }

private:
    static constexpr uint64_t kVazia = 0;

    // 0 marks a free entry: the one fingerprint that is 0 is kept as 1.
    static uint64_t impressao(std::string_view codigo) {
        Impressao h;
        h.texto(codigo);
        const uint64_t v = h.valor();
        return v == kVazia ? 1 : v;
    }

    // Whether it was new.
    static bool poe(std::vector<uint64_t> &entradas, uint64_t h) {
        const std::size_t mascara = entradas.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(h) & mascara;; i = (i + 1) & mascara) {
            if (entradas[i] == h) return false;
            if (entradas[i] == kVazia) {
                entradas[i] = h;
                return true;
            }
        }
    }

    void cresce() {
        std::vector<uint64_t> novas(std::max<std::size_t>(16, entradas_.size() * 2), kVazia);
        for (const uint64_t h : entradas_)
            if (h != kVazia) poe(novas, h);
        entradas_.swap(novas);
    }

    std::vector<uint64_t> entradas_;
    std::size_t usadas_ = 0;
};

}  // namespace escrivex::conferencia
