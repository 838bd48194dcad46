// What both subcommands share: their options, the reading of the input, the start of
// the generation and the count of what was written.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "biblioteca.hpp"
#include "progresso.hpp"
#include "rascunho.hpp"
#include "relatorio.hpp"

namespace escrivex::cli {

struct Opcoes {
    std::string entrada;   // the draft or the bookkeeping file
    std::string saida;     // output directory; empty: a scratch one (validar only)
    std::string tabelas;   // directory of cfop.res, municipio.res, ncm.res, pais.res
    EscolhaCodificacao codificacao = EscolhaCodificacao::Automatica;
    bool json = false;
};

// Exit codes.
inline constexpr int kSemAchados = 0;
inline constexpr int kComAchados = 1;
inline constexpr int kErroDeUso = 2;

int executa_gerar(const Opcoes &opcoes, std::ostream &saida, std::ostream &erros);
int executa_validar(const Opcoes &opcoes, std::ostream &saida, std::ostream &erros);

// Opens the input; nothing, after saying why on `erros`, when it cannot be read or when
// the output directory would replace it.
std::unique_ptr<LeitorDeEntrada> prepara_entrada(const Opcoes &opcoes, const std::string &saida,
                                                 std::ostream &erros);

// Opens the generation; false, after saying why on `erros`, when the library refused.
bool inicia(Sessao &sessao, const std::string &saida, const std::string &tabelas, std::ostream &erros);

// What one call of a record function tells the report: its rejection, its observations
// and the failures to write that it met. `linha` is 0 for the tool's own calls.
void registra(Relatorio &r, Sessao &sessao, int linha, const Registro &registro, const Resultado &res);

// The failures to write met since the last look.
void recolhe_falhas(Relatorio &r, Sessao &sessao);

// The lines of the bookkeeping file per block, and the files the run left in `saida`.
void conta_gravadas(Relatorio &r, const std::string &saida);

// The summary of each record type seen, by its index in the registry, so that a line
// costs no look-up by text; other codes go to the report's map.
class ResumosPorTipo {
public:
    explicit ResumosPorTipo(Relatorio &r) : r_(r) {}
    // `indice`: IdxOfReg of the code, when known.
    ResumoRegistro &operator()(std::string_view codigo, int indice = -1);

private:
    Relatorio &r_;
    std::array<ResumoRegistro *, kUltimoRegistro + 1> por_indice_{};
};

// The report of a run over `entrada`, whose lines go one by one, in order, to a
// processor (the generator or the validator) built over the session and the report;
// then the processor closes, and so does the generation. One line is in memory at a time.
template <class Processador>
Relatorio percorre(Sessao &sessao, const char *comando, const Opcoes &opcoes, LeitorDeEntrada &entrada,
                   const std::string &destino) {
    Relatorio r;
    r.comando = comando;
    r.arquivo = opcoes.entrada;
    r.codificacao = nome(entrada.codificacao());
    r.saida = opcoes.saida;
    {
        Processador processador(sessao, r);
        Progresso progresso(entrada.tamanho());
        LinhaLida linha;
        std::string_view texto;
        int numero = 0;
        while (entrada.proxima(texto)) {
            analisa_linha(texto, ++numero, entrada.codificacao(), linha);
            processador.processa(linha);
            progresso.avanca(entrada.consumidos(), static_cast<std::size_t>(numero));
        }
        r.linhas = numero;
        if (entrada.falhou())
            r.acrescenta_falha(opcoes.entrada + ": a leitura falhou depois da linha " + std::to_string(numero));
        processador.encerra();
    }
    sessao.finaliza();
    recolhe_falhas(r, sessao);
    conta_gravadas(r, destino);
    return r;
}

// The figure of a closing line; nothing when the fields are not one plain number.
std::optional<long long> numero_de(const std::string &texto);

}  // namespace escrivex::cli
