#include "assinatura.hpp"

#include <algorithm>

#include "comum/caracteres.hpp"

namespace escrivex::cli {

namespace {

// A SignedData opens with a SEQUENCE, its length and the object identifier of signedData
// (1.2.840.113549.1.7.2): enough to tell its first byte from a digit of the tag, since
// 0x30 is also the digit "0".
constexpr std::string_view kOidSignedData = "\x06\x09\x2A\x86\x48\x86\xF7\x0D\x01\x07\x02";

// The digits that may follow the tag, as `([0-9]{2})?([0-9]{3})?` takes them: both groups,
// the order alone, the qualification alone, neither.
constexpr std::size_t kDigitos[] = {5, 2, 3, 0};

// The bytes needed to decide where the data after a tag begin: the tag, its digits, the
// longest length of a SEQUENCE and the identifier.
constexpr std::size_t kEspia = Cauda::kMarca.size() + 5 + 2 + 8 + kOidSignedData.size();

struct Cabecalho {
    bool valido = false;
    bool definido = false;    // false: BER's indefinite length, closed by its end-of-contents
    std::uint64_t total = 0;  // bytes of the SignedData, its header included, when definido
};

Cabecalho cabecalho_de(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() < 2 || byte(0) != 0x30) return {};
    Cabecalho c;
    std::size_t h = 2;
    std::uint64_t conteudo = 0;
    if (byte(1) < 0x80) {
        conteudo = byte(1);
        c.definido = true;
    } else if (byte(1) > 0x80) {
        const std::size_t n = byte(1) & 0x7Fu;
        if (n > 7 || s.size() < 2 + n) return {};
        for (std::size_t i = 0; i < n; ++i) conteudo = conteudo << 8 | byte(2 + i);
        h += n;
        c.definido = true;
    }
    if (!s.substr(h).starts_with(kOidSignedData)) return {};
    c.valido = true;
    c.total = h + conteudo;
    return c;
}

bool digitos(std::string_view s) { return std::all_of(s.begin(), s.end(), comum::digito); }

std::string em_bytes(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

}  // namespace

Cauda::Cauda(std::uint64_t inicio, std::uint64_t maximo) : inicio_(inicio), maximo_(maximo), base_(inicio) {}

void Cauda::acrescenta(std::string_view bytes) {
    tamanho_ += bytes.size();
    pendente_.append(bytes);
    analisa(false);
}

void Cauda::termina() {
    analisa(true);
    if (estado_ == Estado::Contados && falta_ > 0) {
        AssinaturaAchada &a = assinaturas_.back();
        if (a.problema.empty())
            a.problema = "assinatura digital cortada: faltam " + em_bytes(falta_) + " dos seus dados";
        a.der.clear();
    }
    fecha();
}

// Decides what it can of pendente_, keeping what only the next bytes can decide.
void Cauda::analisa(bool fim) {
    std::size_t i = 0;
    while (i < pendente_.size()) {
        const std::string_view resto = std::string_view(pendente_).substr(i);
        std::size_t n = 0;
        if (estado_ != Estado::Procura) {
            n = coleta(resto, fim);
        } else if (const std::size_t m = resto.find(kMarca); m == 0) {
            n = abre(resto, fim);
        } else {
            // Up to the tag; without one, all but what may be its beginning.
            n = m != std::string_view::npos ? m
                : fim                       ? resto.size()
                                            : resto.size() - std::min(resto.size(), kMarca.size() - 1);
            conta_fora(resto.substr(0, n));
        }
        if (n == 0) break;
        i += n;
    }
    pendente_.erase(0, i);
    base_ += i;
}

// A tag at the start of `a`: how many bytes it takes (its digits included), the data
// that follow going to the new signature; 0 while the bytes to decide have not come.
std::size_t Cauda::abre(std::string_view a, bool fim) {
    if (!fim && a.size() < kEspia) return 0;
    AssinaturaAchada nova;
    nova.posicao = base_ + static_cast<std::uint64_t>(a.data() - pendente_.data());
    for (const std::size_t k : kDigitos) {
        const std::size_t marca = kMarca.size() + k;
        if (a.size() < marca || !digitos(a.substr(kMarca.size(), k))) continue;
        const Cabecalho c = cabecalho_de(a.substr(marca));
        if (!c.valido) continue;
        nova.marca = a.substr(0, marca);
        nova.tamanho = marca;
        estado_ = c.definido ? Estado::Contados : Estado::AteAMarca;
        falta_ = c.total;
        if (c.definido && c.total > maximo_)
            nova.problema = "assinatura digital de " + em_bytes(c.total) + ", além do limite de " + em_bytes(maximo_) +
                            ": não conferida";
        assinaturas_.push_back(std::move(nova));
        return marca;
    }
    // The tag without a SignedData: what follows it, up to the next tag, is taken for its
    // broken data, so that one fault is told once.
    nova.marca = kMarca;
    nova.tamanho = kMarca.size();
    nova.problema = "marca de assinatura digital sem os dados PKCS#7 (SignedData) logo depois";
    estado_ = Estado::AteAMarca;
    assinaturas_.push_back(std::move(nova));
    return kMarca.size();
}

std::size_t Cauda::coleta(std::string_view bytes, bool fim) {
    if (estado_ == Estado::Contados) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(falta_, bytes.size()));
        guarda(bytes.substr(0, n));
        falta_ -= n;
        if (falta_ == 0) fecha();
        return n;
    }
    const std::size_t m = bytes.find(kMarca);
    if (m != std::string_view::npos) {
        guarda(bytes.substr(0, m));
        fecha();
        return m;
    }
    const std::size_t n = fim ? bytes.size() : bytes.size() - std::min(bytes.size(), kMarca.size() - 1);
    guarda(bytes.substr(0, n));
    return n;
}

void Cauda::guarda(std::string_view bytes) {
    AssinaturaAchada &a = assinaturas_.back();
    a.tamanho += bytes.size();
    if (!a.problema.empty()) return;
    if (a.der.size() + bytes.size() > maximo_) {
        a.problema = "assinatura digital de mais de " + em_bytes(maximo_) + ": não conferida";
        std::string().swap(a.der);
        return;
    }
    a.der.append(bytes);
}

void Cauda::fecha() {
    estado_ = Estado::Procura;
    falta_ = 0;
}

void Cauda::conta_fora(std::string_view bytes) {
    estranhos_ += static_cast<std::uint64_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return !comum::branco_entre_linhas(c); }));
}

}  // namespace escrivex::cli
