// A realistic month written through the public C interface: block 0 with the company,
// its participants, items and accounts, block C with documents and their items (each
// CFOP looked up) and some consolidations of purchases (each NCM looked up), block M
// computed from the documents, the empty blocks and block 9. It is a lawful month: the
// library rejects none of its calls and its review finds nothing in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tabelas.hpp"

namespace bancada {

// How the lines of a month are shared out.
struct Plano {
    int participantes = 0;          // 0150
    int itens = 0;                  // 0200
    int estabelecimentos = 0;       // 0140 and C010
    int64_t consolidacoes = 0;      // groups C190, C191, C195
    int64_t linhas_documentos = 0;  // C100 and C170
    int64_t linhas = 0;             // of the whole file
};

// About `linhas` lines (exactly, from a thousand on): a few thousand participants and
// items (the same from ten thousand lines on, fewer below), a tenth of block C in
// consolidations, the rest in documents of five items on average.
Plano planeja(int64_t linhas);

struct Participante {
    std::string codigo, nome, pais, cnpj, cpf, municipio;
    bool estrangeiro = false;
};

struct Item {
    std::string codigo, descricao, barras, unidade, ncm, genero;
    int64_t preco = 0;  // cents
};

// What the host knows before it writes: the company, its participants and items.
struct Cadastro {
    std::string municipio, uf;
    std::vector<std::string> estabelecimentos;  // CNPJs, head office first
    std::vector<Participante> participantes;
    std::vector<Item> itens;
};

Cadastro cadastra(const Codigos &codigos, const Plano &plano);

struct Resultado {
    int64_t chamadas = 0;
    int64_t rejeitadas = 0;  // calls answered with -1
    int64_t mensagens = 0;   // message boxes the library raised
};

class Mes {
public:
    Mes(const Codigos &codigos, int64_t linhas);

    // Inicia_SPED ... Finaliza_SPED. Without the library, every step but the calls: what
    // the host itself costs. Each run writes the same month.
    Resultado escreve(const std::string &saida, const std::string &tabelas, bool com_biblioteca) const;

    const Plano &plano() const { return plano_; }

private:
    const Codigos &codigos_;
    Plano plano_;
    Cadastro cadastro_;
};

}  // namespace bancada
