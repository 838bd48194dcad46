/*
 * Turns raw field values into their written form: character filters by kind, the growing Buffer
 * that normalisers append into, the CNPJ choice between keeping letters and dropping them, and
 * date text turned into DDMMYYYY. The formata_ functions run the header's in-place normalisers
 * into a text of their own, which keeps the closing "|".
 */
#include "normalizacao.hpp"

#include "comum/calendario.hpp"
#include "comum/cnpj.hpp"
#include "platform/plataforma.hpp"

namespace escrivex {
namespace {

template <class Mantem>
std::string filtra(std::string_view texto, Mantem mantem) {
    std::string saida;
    saida.reserve(texto.size());
    for (const char c : texto)
        if (mantem(static_cast<unsigned char>(c))) saida.push_back(c);
    return saida;
}

bool oito_digitos_de_data(std::string_view t) {
    if (t.size() != 8) return false;
    for (const char c : t)
        if (c < '0' || c > '9') return false;
    auto num = [&](std::size_t i, std::size_t n) {
        int v = 0;
        for (std::size_t k = i; k < i + n; ++k) v = v * 10 + (t[k] - '0');
        return v;
    };
    return comum::data_existe(num(0, 2), num(2, 2), num(4, 4));
}

// `n` written with `digitos` digits, zeros in front.
void com_zeros(char *destino, int n, int digitos) {
    // Fills from the last digit backwards: n 7 with 2 digits gives "07"; digits beyond `digitos`
    // are lost.
    for (int i = digitos - 1; i >= 0; --i, n /= 10) destino[i] = static_cast<char>('0' + n % 10);
}

}  // namespace

void Buffer::cresce(std::size_t n) {
    // At least doubles, fits the request and never goes below 256: empty with n 10 gives 256; 256
    // used plus n 300 gives max(512, 556, 256) = 556.
    const std::size_t capacidade = std::max({capacidade_ * 2, tamanho_ + n, std::size_t{256}});
    std::unique_ptr<char[]> novos(new char[capacidade]);
    // Only the used bytes move; the rest of the old room holds nothing owed.
    if (tamanho_ > 0) std::memcpy(novos.get(), dados_.get(), tamanho_);
    dados_ = std::move(novos);
    capacidade_ = capacidade;
}

std::string FiltraAlfanumerico(std::string_view texto) {
    return filtra(texto, [](unsigned char c) { return !removido_de_alfanumerico(c); });
}

std::string FiltraNumerico(std::string_view texto) { return filtra(texto, mantido_em_numerico); }

bool tem_numerico(std::string_view texto) {
    for (const char c : texto)
        if (mantido_em_numerico(static_cast<unsigned char>(c))) return true;
    return false;
}

std::size_t formata_alfanumerico(std::string_view bruto, int64_t tamanho, std::string &saida) {
    Buffer b;
    const std::size_t mantidos = acrescenta_alfanumerico(bruto, tamanho, b);
    // The buffer holds the kept characters and the "|", so `saida` ends with "|".
    saida.assign(b.vista());
    return mantidos;
}

std::size_t formata_numerico(std::string_view bruto, int64_t tamanho, std::string &saida) {
    Buffer b;
    const std::size_t mantidos = acrescenta_numerico(bruto, tamanho, b);
    saida.assign(b.vista());
    return mantidos;
}

namespace {

bool tem_letra(std::string_view t) {
    for (const char c : t)
        if (c >= 'A' && c <= 'Z') return true;
    return false;
}

}  // namespace

// An alphanumeric CNPJ keeps its letters; any other value loses them, as a number does,
// so that the values hosts sent before alphanumeric CNPJs existed ("NAO TEM") give the
// lines they gave then.
std::size_t normaliza_cnpj(std::string_view bruto, int64_t tamanho, char *d, std::size_t &escritos) {
    // The CNPJ table keeps digits, commas and upper-case letters; the result stands when it has no
    // letter or is fourteen characters in alphanumeric form.
    const std::size_t mantidos = detalhe::filtra_para(bruto, tamanho, d, escritos, detalhe::kMantidos.cnpj);
    const std::string_view valor(d, escritos);
    if (!tem_letra(valor) || (mantidos == 14 && comum::forma_de_cnpj_alfanumerico(valor))) return mantidos;
    // Rewrites over the same `d`, dropping the letters: "NAO TEM" keeps "NAOTEM" above, has
    // letters and is not fourteen long, so it becomes an empty value and "|".
    return normaliza_numerico(bruto, tamanho, d, escritos);
}

std::size_t formata_cnpj(std::string_view bruto, int64_t tamanho, std::string &saida) {
    // The most the value can take; after writing, the size shrinks to the written bytes plus "|".
    saida.resize(espaco_normalizado(bruto, tamanho));
    std::size_t escritos = 0;
    const std::size_t mantidos = normaliza_cnpj(bruto, tamanho, saida.data(), escritos);
    saida.resize(escritos + 1);
    return mantidos;
}

namespace {

// DD/MM/YYYY exactly, naming a real date: the usual form, read without the general reader.
bool data_usual(std::string_view b, std::string &oito) {
    if (b.size() != 10 || b[2] != '/' || b[5] != '/') return false;
    for (const std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (b[i] < '0' || b[i] > '9') return false;
    const auto num = [&](std::size_t i) { return (b[i] - '0') * 10 + (b[i + 1] - '0'); };
    // The year is built from two digit pairs: "2024" gives 20 * 100 + 24.
    if (!comum::data_existe(num(0), num(3), num(6) * 100 + num(8))) return false;
    const char digitos[8] = {b[0], b[1], b[3], b[4], b[6], b[7], b[8], b[9]};
    oito.assign(digitos, 8);
    return true;
}

}  // namespace

bool formata_data(std::string_view bruto, std::string &saida) {
    if (data_usual(bruto, saida)) return true;
    const std::string_view aparado = comum::apara(bruto);
    // A value that trims to nothing is kept as given, blanks included.
    if (aparado.empty()) {
        saida.assign(bruto);
        return true;
    }
    if (const auto data = plataforma::le_data(aparado)) {
        char oito[8];
        // Each part is written zero-padded, so the platform's day 5 and month 3 become "05" and
        // "03".
        com_zeros(oito, data->dia, 2);
        com_zeros(oito + 2, data->mes, 2);
        com_zeros(oito + 4, data->ano, 4);
        saida.assign(oito, 8);
        return true;
    }
    if (oito_digitos_de_data(aparado)) {
        saida.assign(aparado);
        return true;
    }
    // On failure the output is emptied, so the caller never sees a partial date.
    saida.clear();
    return false;
}

}  // namespace escrivex
