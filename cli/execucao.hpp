// What both subcommands share: their options, the reading of the input, the start of
// the generation and the count of what was written.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "biblioteca.hpp"
#include "progresso.hpp"
#include "leitura.hpp"
#include "relatorio.hpp"

namespace escrivex::cli {

struct Opcoes {
    std::string entrada;   // the draft or the bookkeeping file
    std::string saida;     // output directory; empty: a scratch one (validar only)
    std::string tabelas;   // directory of cfop.res, municipio.res, ncm.res, pais.res
    EscolhaCodificacao codificacao = EscolhaCodificacao::Automatica;
    bool json = false;
    bool estrutura = true;  // validar: the finer structural checks (off with --sem-estrutura)
    bool conferencia = true;  // the library's review across records (off with --sem-conferencia)
    bool todos = false;  // every line of each message in the text report (--todos)
};

// Exit codes.
inline constexpr int kSemAchados = 0;
inline constexpr int kComAchados = 1;
inline constexpr int kErroDeUso = 2;

int executa_gerar(const Opcoes &opcoes, std::ostream &saida, std::ostream &erros);
int executa_validar(const Opcoes &opcoes, std::ostream &saida, std::ostream &erros);

// Opens the input (to be read up to the line of 9999 with `ate_o_9999`); nothing, after
// saying why on `erros`, when it cannot be read, is empty, or would be replaced by the
// output directory.
std::optional<Leitor> prepara_entrada(const Opcoes &opcoes, const std::string &saida, bool ate_o_9999,
                                      std::ostream &erros);

// Opens the generation; false, after saying why on `erros`, when the library refused.
bool inicia(Sessao &sessao, const std::string &saida, const std::string &tabelas, std::ostream &erros);

// What one call of a record function tells the report: its rejection, its observations
// and the failures to write that it met. `linha` is 0 for the tool's own calls.
void registra(Relatorio &r, Sessao &sessao, std::int64_t linha, const Registro &registro, const Resultado &res);

// The failures to write met since the last look.
void recolhe_falhas(Relatorio &r, Sessao &sessao);

// The lines of the bookkeeping file per block, and the files the run left in `saida`.
void conta_gravadas(Relatorio &r, const std::string &saida);

// The findings of the library's review of the generation just closed.
void recolhe_conferencia(Relatorio &r);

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

// The fields of a line as views, and the arguments that a record function takes from
// them, kept from line to line.
struct Argumentos {
    std::vector<std::string_view> campos;
    std::vector<std::string_view> valores;

    // argumentos_de over the fields of `l`; false, with the reason, as it.
    bool de(const Registro &r, const Linha &l, std::string &problema) {
        campos.assign(l.campos.begin(), l.campos.end());
        return de(r, problema);
    }
    // The same over `campos` as they stand.
    bool de(const Registro &r, std::string &problema) { return argumentos_de(r, campos, valores, problema); }

    // The fields of `l`, a line of a record of an older layout, in the newest layout's
    // shape (RegistroLeiaute::no_mais_recente): the fields it added are empty.
    void no_mais_recente(const std::vector<int> &lugares, const Linha &l) {
        campos.clear();
        for (const int k : lugares)
            campos.push_back(k < 0 ? std::string_view() : std::string_view(l.campos[static_cast<std::size_t>(k)]));
    }
};

// A line longer than any record, which came cut: refused whole.
void recusa_longa(Linha &l, std::uint64_t bytes);

// The encoding of an input read partly as UTF-8 and partly as Windows-1252.
inline constexpr std::string_view kUtf8EWindows1252 = "UTF-8 e Windows-1252";

// The report of a run over the input, whose lines go one by one, in order, to a
// processor (the generator or the validator) built over the session and the report;
// then the processor closes, and so does the generation. An input that could no longer
// be read midway is a failure of the run, and the processor does not close: a file
// written from part of a draft must not look finished. With `json`, the findings are
// written there as they come (escreve_json finishes the report).
template <class Processador>
Relatorio percorre(Sessao &sessao, const char *comando, const Opcoes &opcoes, Leitor &leitor,
                   const std::string &destino, std::ostream *json = nullptr) {
    Relatorio r;
    r.comando = comando;
    r.arquivo = caminho_legivel(opcoes.entrada);
    r.saida = caminho_legivel(opcoes.saida);
    r.conferencia_ativa = opcoes.conferencia;
    r.todos = opcoes.todos;
    if (json) r.abre_json(*json);
    {
        Processador processador(sessao, r, opcoes, leitor);
        Progresso progresso(leitor.tamanho());
        Linha linha;  // one for every line, its buffers reused
        std::string_view texto;
        Codificacao codificacao;
        while (leitor.proxima(texto, codificacao)) {
            analisa_linha(texto, static_cast<std::int64_t>(leitor.lidas()), codificacao, linha);
            if (leitor.longa() > 0) recusa_longa(linha, leitor.longa());
            processador.processa(linha);
            progresso.avanca(leitor.consumidos(), leitor.lidas());
        }
        if (leitor.falha().empty())
            processador.encerra();
        else
            r.acrescenta_falha(leitor.falha());
    }
    r.linhas = static_cast<long long>(leitor.lidas());
    r.linhas_windows1252 = leitor.lidas_como_windows1252();
    // A UTF-8 input with lines that had to be read as Windows-1252 is both.
    r.codificacao = leitor.codificacao() == Codificacao::Utf8 && !r.linhas_windows1252.empty()
                        ? std::string(kUtf8EWindows1252)
                        : std::string(nome(leitor.codificacao()));
    sessao.finaliza();
    recolhe_falhas(r, sessao);
    if (r.conferencia_ativa) recolhe_conferencia(r);
    conta_gravadas(r, destino);
    return r;
}

// The figure of a closing line; nothing when the fields are not one plain number.
std::optional<long long> numero_de(const std::string &texto);

}  // namespace escrivex::cli
