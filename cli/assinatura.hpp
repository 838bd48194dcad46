// What follows the line of record 9999, read in blocks as it comes: blanks, digital
// signatures, or bytes that are neither. A signature is its tag, "SBRCAAEPDR" with an
// optional 2-digit order and an optional 3-digit qualification code, and at once a PKCS#7
// SignedData in DER or BER; several may follow one another. Only the signatures' own bytes
// are kept, and none beyond a limit: a tail of gigabytes costs a few blocks of memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace escrivex::cli {

struct AssinaturaAchada {
    std::uint64_t posicao = 0;  // of its tag, in bytes from the start of the input
    std::uint64_t tamanho = 0;  // bytes from its tag to the end of its data
    std::string marca;          // the tag as written ("SBRCAAEPDR", "SBRCAAEPDR01001", ...)
    std::string der;            // the SignedData; empty when it could not be kept
    std::string problema;       // why it cannot be read (UTF-8); empty when it can

    bool operator==(const AssinaturaAchada &) const = default;
};

class Cauda {
public:
    static constexpr std::string_view kMarca = "SBRCAAEPDR";
    // A signature with its certificates takes a few kilobytes; one larger than this is
    // told, not held.
    static constexpr std::uint64_t kMaximo = std::uint64_t{16} << 20;

    // `inicio`: where the tail begins in the input, in bytes.
    explicit Cauda(std::uint64_t inicio = 0, std::uint64_t maximo = kMaximo);

    // The next bytes of the tail; then, once, its end.
    void acrescenta(std::string_view bytes);
    void termina();

    const std::vector<AssinaturaAchada> &assinaturas() const { return assinaturas_; }
    std::uint64_t estranhos() const { return estranhos_; }  // bytes neither blank nor of a signature
    std::uint64_t tamanho() const { return tamanho_; }      // bytes of the tail
    // Where the tail began; the bytes before the first signature are those it signs.
    std::uint64_t inicio() const { return inicio_; }

    bool operator==(const Cauda &) const = default;

private:
    enum class Estado {
        Procura,   // between signatures
        Contados,  // the data of a signature of known length: falta_ bytes to go
        AteAMarca  // the data of a signature of unknown length: up to the next tag or the end
    };

    void analisa(bool fim);
    std::size_t abre(std::string_view a_partir_da_marca, bool fim);
    std::size_t coleta(std::string_view bytes, bool fim);
    void guarda(std::string_view bytes);
    void fecha();
    void conta_fora(std::string_view bytes);

    std::uint64_t inicio_, maximo_;
    std::uint64_t base_;       // where pendente_ begins in the input
    std::string pendente_;     // bytes not yet decided: a tag cut between blocks, as a rule
    Estado estado_ = Estado::Procura;
    std::uint64_t falta_ = 0;
    std::vector<AssinaturaAchada> assinaturas_;
    std::uint64_t estranhos_ = 0, tamanho_ = 0;
};

// A signature as verified against the bytes it signs (texts in UTF-8). The signer's
// certificate is the one the signature carries: its chain up to a root is not checked.
struct AssinaturaConferida {
    std::uint64_t posicao = 0;  // of its tag, in bytes from the start of the input
    std::uint64_t tamanho = 0;  // bytes from its tag to the end of its data
    std::string marca;
    std::string signatario;              // the common name of the certificate's subject
    std::string momento;                 // the signing time it declares; empty when none
    std::string valido_de, valido_ate;   // the certificate's validity
    std::string algoritmo;               // of the hash signed ("SHA-1", "SHA-256")
    std::string resumo;                  // the hash that the signature carries, in hexadecimal
    bool confere = false;
    std::string problema;                // why it does not verify; empty when it does
};

}  // namespace escrivex::cli
