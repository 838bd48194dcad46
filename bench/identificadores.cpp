/*
 * Builds identifier digit strings with their check digits. CNPJ and CPF numbers get two modulo 11
 * digits, the second weighed over the first one already appended. NF-e access keys get one digit,
 * with weights 2 to 9 cycling from the right. Inputs are zero-padded to fixed widths first, so
 * each weight lines up with its position.
 */
#include "identificadores.hpp"

#include <cstdio>

namespace bancada {

namespace {

// Modulo 11 over `digitos` with the weights given from the left; 0 for a remainder below 2.
template <std::size_t N>
char digito_modulo11(const std::string &digitos, const int (&pesos)[N]) {
    int soma = 0;
    // Only the first N characters are weighed, so the second table, one entry longer, also covers
    // the first check digit just pushed.
    for (std::size_t i = 0; i < N; ++i) soma += (digitos[i] - '0') * pesos[i];
    const int resto = soma % 11;
    // Remainders 0 and 1 give digit 0; a remainder of 4 gives 11 - 4 = 7.
    return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

std::string com_zeros(int64_t valor, int largura) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%0*lld", largura, static_cast<long long>(valor));
    return texto;
}

}  // namespace

std::string cnpj(int64_t raiz, int filial) {
    static constexpr int kPrimeiro[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int kSegundo[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    // Eight root digits plus four branch digits make the twelve that kPrimeiro weighs; raiz
    // 11222333 with filial 1 gives 112223330001.
    std::string numero = com_zeros(raiz % 100000000, 8) + com_zeros(filial, 4);
    numero.push_back(digito_modulo11(numero, kPrimeiro));
    numero.push_back(digito_modulo11(numero, kSegundo));
    return numero;
}

std::string cpf(int64_t base) {
    static constexpr int kPrimeiro[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int kSegundo[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    std::string numero = com_zeros(base % 1000000000, 9);
    numero.push_back(digito_modulo11(numero, kPrimeiro));
    numero.push_back(digito_modulo11(numero, kSegundo));
    return numero;
}

std::string chave_nfe(int estado, int ano, int mes, const std::string &cnpj_emitente, int serie, int64_t numero) {
    // State, year and month, issuer, model, series, number, issue type, random code.
    std::string chave = com_zeros(estado, 2) + com_zeros(ano % 100, 2) + com_zeros(mes, 2) + cnpj_emitente + "55" +
                        com_zeros(serie, 3) + com_zeros(numero, 9) + "1" + com_zeros(numero * 7919 % 100000000, 8);
    // Weights 2 to 9 from the right, repeated.
    int soma = 0, peso = 2;
    for (auto c = chave.rbegin(); c != chave.rend(); ++c) {
        soma += (*c - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // Remainders 0 and 1 give 11 and 10 here, and both become digit 0 below.
    const int digito = 11 - soma % 11;
    chave.push_back(static_cast<char>('0' + (digito >= 10 ? 0 : digito)));
    return chave;
}

}  // namespace bancada
