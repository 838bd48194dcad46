// What a run found, and its two forms: text for people, JSON for other programs.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "assinatura.hpp"

namespace escrivex::cli {

enum class TipoAchado {
    Erro,         // the record function rejected the line
    Observacao,   // the record function observed something; the line was written
    Formato,      // the tool could not pass the line on (form, field count, encoding, order)
    SemFuncao,    // a record type that the library does not write (yet), or none of the layout
    Aviso,        // the tool left out a line on purpose
    Estrutura,    // the file's structure is not the layout's (order, hierarchy, fields); for
                  // gerar, of the file written, and its line is one of that file
    Orfao,        // gerar: a line written after its parent's line was not, under another parent
};
inline constexpr std::size_t kTiposDeAchado = 7;

// Lines kept of each message for the text report (all of them with --todos), and the
// messages told apart: beyond these, findings are only counted.
inline constexpr long long kPrimeirasLinhas = 10;
inline constexpr std::size_t kMensagensGuardadas = 10000;

// The reasons of SemFuncao findings.
inline constexpr const char *kSemFuncao = "registro sem função na biblioteca (ainda)";
inline constexpr const char *kForaDoLeiaute = "registro inexistente no leiaute";

// One finding, with the line of the input it belongs to (0: a record the tool called
// on its own, such as a closing record).
struct Achado {
    std::int64_t linha = 0;
    std::string registro;
    TipoAchado tipo = TipoAchado::Erro;
    std::vector<std::string> mensagens;  // UTF-8
    std::string regra;                   // for Estrutura: the rule broken ("ordem", "hierarquia", ...)
};

// A closing figure of the file set against the one the library recomputes.
struct Conferencia {
    std::int64_t linha = 0;               // line of the file; 0 when it has none
    std::string registro;                 // "C990", "9900", "9990", "9999"
    std::string tipo;                     // for 9900: the record type totalled
    std::optional<long long> arquivo;     // the file's figure, when it is a number
    std::string arquivo_texto;            // the file's text when it is not
    std::optional<long long> biblioteca;  // the library's figure; for 9900, nothing when it lists no such type
    long long nao_gravadas = 0;           // lines of the file in its scope that the replay did not write
    std::string nota;                     // a reason beyond the figures (UTF-8)

    // The library counts only the lines it wrote; the lines of the file that it did not
    // write are added back, so that the figure describes the file.
    long long recalculado() const { return biblioteca.value_or(0) + nao_gravadas; }
    bool confere() const { return nota.empty() && arquivo && *arquivo == recalculado(); }
};

// A finding of the library's review across records (texts in UTF-8). Its line is one of
// the input for validar, one of the file written for gerar.
struct AchadoDaConferencia {
    std::string regra;  // "DAT-M300-DT_RECEB"
    bool erro = true;   // the file would be refused; false: a warning
    long long linha = 0;
    std::string registro;
    std::string campos;
    std::string relacionadas;  // other lines involved, by number
    std::string mensagem;
};

struct ResumoBloco {
    long long entrada = 0;       // lines of the input in the block
    long long gravadas = 0;      // lines of the block in the bookkeeping file written
    long long rejeitadas = 0;    // calls the library rejected
    long long observacoes = 0;   // calls with observations
    long long nao_passadas = 0;  // lines of the input that the tool did not pass on
};

struct ResumoRegistro {
    long long entrada = 0;     // lines of the input
    long long passadas = 0;    // calls of its record function for those lines
    long long gravadas = 0;    // ... that wrote their line
    long long rejeitadas = 0;  // ... that were rejected
};

// The findings of one message (its type, record and texts): how many lines have it.
struct Mensagem {
    TipoAchado tipo = TipoAchado::Erro;
    std::string registro;
    std::string texto;  // the first of its texts
    long long vezes = 0;
    long long guardadas = 0;  // lines of it kept in Relatorio::achados
};

struct Relatorio {
    std::string comando;       // "gerar" or "validar"
    std::string arquivo;       // the input, as given
    std::string codificacao;   // of the input
    std::vector<std::int64_t> linhas_windows1252;  // lines not valid UTF-8 in a UTF-8 input, read as Windows-1252
    std::string saida;         // the output directory kept; empty for a scratch one
    long long linhas = 0;      // lines of the input
    long long linhas_gravadas = 0;  // lines of the bookkeeping file written
    // The findings kept: the first lines of each message, every one with `todos`. With a
    // JSON output open, every finding goes there as it comes.
    std::vector<Achado> achados;
    bool todos = false;
    std::array<long long, kTiposDeAchado> por_tipo{};  // every finding, by TipoAchado
    std::map<std::string, Mensagem> por_mensagem;       // by type, record, rule and texts
    std::array<long long, kTiposDeAchado> sem_mensagem_guardada{};  // beyond kMensagensGuardadas
    std::vector<Conferencia> conferencias;
    // The review across records: whether it ran (not with --sem-conferencia), whether it
    // reached the line of 9999, where the checks of the whole file run, and its findings.
    bool conferencia_ativa = true;
    bool conferencia_concluida = false;
    std::vector<AchadoDaConferencia> conferencia;
    std::array<ResumoBloco, 10> blocos{};  // in the order of kBlocos
    std::map<std::string, ResumoRegistro> registros;
    std::string blocos_vazios;        // blocks that the tool wrote empty
    // Failures to write, as the library reported them (UTF-8), each with how many times.
    std::vector<std::pair<std::string, long long>> falhas;
    std::vector<std::string> arquivos_gravados;  // files of the output directory kept
    // The layout version of the structural checks (of the file written, for gerar), whether
    // the finer ones ran, and the digital signatures after 9999 (validar).
    std::string leiaute;
    bool estrutura = false;
    std::vector<AssinaturaConferida> assinaturas;
    // The JSON output that the findings go to as they come (abre_json); null when none.
    std::ostream *json = nullptr;
    bool algum_no_json = false;

    void acrescenta(std::int64_t linha, std::string registro, TipoAchado tipo, std::vector<std::string> mensagens,
                    std::string regra = {});
    long long quantos(TipoAchado tipo) const { return por_tipo[static_cast<std::size_t>(tipo)]; }
    // From here on every finding is written to `o` as JSON when it comes (escreve_json
    // closes the report): the findings of a large file take no memory.
    void abre_json(std::ostream &o);
    void acrescenta_falha(std::string mensagem);
    // The review's findings of severity erro.
    long long erros_da_conferencia() const;
    // 0: nothing rejected, no difference, no error of the review; 1: findings.
    int codigo_saida() const;
};

// A message of erro.txt for a person: UTF-8, its padding and tabs folded into ": ".
std::string mensagem_legivel(std::string_view windows1252);

void escreve_texto(const Relatorio &r, std::ostream &saida);
void escreve_json(const Relatorio &r, std::ostream &saida);

}  // namespace escrivex::cli
