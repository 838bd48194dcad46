// The texts of one record call. The host owns them and rewrites them before each call,
// laid out as constants (reference count -1): the library never counts nor releases a
// constant and reads it only while the call lasts, so one set serves every call and the
// host spends no allocation per field.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "escrivex.h"

namespace bancada {

class Argumentos {
public:
    static constexpr std::size_t kMaximo = 40;
    static constexpr std::size_t kCapacidade = 255;

    // Parameter k (from 0); an empty value is passed as the null text.
    void define(std::size_t k, std::string_view valor) {
        Espaco &e = espacos_[k];
        e.vazio = valor.empty();
        if (e.vazio) return;
        valor = valor.substr(0, kCapacidade);
        const auto tamanho = static_cast<int32_t>(valor.size());
        std::memcpy(e.bloco + sizeof(int32_t), &tamanho, sizeof tamanho);
        std::memcpy(e.bloco + kCabecalho, valor.data(), valor.size());
        e.bloco[kCabecalho + valor.size()] = '\0';
    }

    // Parameters 0, 1, 2 ... in order.
    void define(std::initializer_list<std::string_view> valores) {
        std::size_t k = 0;
        for (const std::string_view v : valores) define(k++, v);
    }

    EscrivexTexto texto(std::size_t k) const {
        const Espaco &e = espacos_[k];
        return e.vazio ? nullptr : e.bloco + kCabecalho;
    }

    // Calls a record export with as many parameters as it takes.
    template <class... P>
    int32_t chama(int32_t(ESCRIVEX_CALL *registro)(P...)) const {
        return chama(registro, std::index_sequence_for<P...>{});
    }

private:
    template <class... P, std::size_t... I>
    int32_t chama(int32_t(ESCRIVEX_CALL *registro)(P...), std::index_sequence<I...>) const {
        return registro(texto(I)...);
    }

    static constexpr std::size_t kCabecalho = 2 * sizeof(int32_t);  // reference count, length

    struct Espaco {
        Espaco() {
            const int32_t constante = -1;
            std::memcpy(bloco, &constante, sizeof constante);
        }
        alignas(8) char bloco[kCabecalho + kCapacidade + 1] = {};
        bool vazio = true;
    };
    std::array<Espaco, kMaximo> espacos_;
};

// An amount in cents as a host writes it, "1234,56", without allocating.
class Valor {
public:
    explicit Valor(int64_t centavos) {
        const auto r = std::to_chars(texto_, texto_ + 20, centavos / 100);
        char *fim = r.ptr;
        *fim++ = ',';
        *fim++ = static_cast<char>('0' + centavos % 100 / 10);
        *fim++ = static_cast<char>('0' + centavos % 10);
        tamanho_ = static_cast<std::size_t>(fim - texto_);
    }
    operator std::string_view() const { return {texto_, tamanho_}; }

private:
    char texto_[24];
    std::size_t tamanho_;
};

// A whole number as text, without allocating.
class Inteiro {
public:
    explicit Inteiro(int64_t n) {
        tamanho_ = static_cast<std::size_t>(std::to_chars(texto_, texto_ + 20, n).ptr - texto_);
    }
    operator std::string_view() const { return {texto_, tamanho_}; }

private:
    char texto_[21];
    std::size_t tamanho_;
};

}  // namespace bancada
