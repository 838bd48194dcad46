// The tool's side of the library: the catalogue seen by record code, and one generation
// driven through the record skeleton (the fields as views, without the texts of the C
// interface), with the messages of every call taken from the library's record of its
// last call rather than read back from erro.txt.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/catalogo.hpp"

namespace escrivex::cli {

// ---- The catalogue ------------------------------------------------------------------

// The blocks in file order.
inline constexpr std::string_view kBlocos = "0ACDFIMP19";

// Position of a block letter in kBlocos; -1 when it is none.
int ordem_do_bloco(char bloco);

// The catalogue entries that write lines of `codigo` (two for 0110).
std::span<const Registro *const> entradas_de(std::string_view codigo);
// The same by the type's index in the registry (IdxOfReg), without a look-up by text.
std::span<const Registro *const> entradas_de(int indice);

// True when the code names a record type of the layout.
bool no_leiaute(std::string_view codigo);

// Fields that a line of this entry carries after its code.
int campos_da_linha(const Registro &r);

// The entry whose lines carry `n` fields; nothing when none does.
const Registro *entrada_para(std::string_view codigo, std::size_t n);
const Registro *entrada_para(int indice, std::size_t n);

// "28" or "4 ou 3": the field counts that the entries of a code accept.
std::string campos_aceitos(std::string_view codigo);

// The arguments of a record call from the fields of its line, each parameter taking the
// layout field that the catalogue maps to it. Nothing, with the reason, when a fixed
// field of the line holds another text than the one the record writes.
std::optional<std::vector<std::string>> argumentos_de(const Registro &r, const std::vector<std::string> &campos,
                                                      std::string &problema);
// The same as views of the fields, into `argumentos`; false, with the reason, as above.
bool argumentos_de(const Registro &r, std::span<const std::string_view> campos,
                   std::vector<std::string_view> &argumentos, std::string &problema);

// The opening (X001) and closing (X990) entries of a block.
const Registro &abertura_do_bloco(char bloco);
const Registro &fechamento_do_bloco(char bloco);
const Registro &entrada_unica(std::string_view codigo);

// ---- A call's messages --------------------------------------------------------------

// The messages that one call wrote to erro.txt, as the library keeps them (Windows-1252).
struct Mensagens {
    std::vector<std::string> erros;
    std::vector<std::string> observacoes;
};

// ---- A generation -------------------------------------------------------------------

struct Resultado {
    bool gravada = false;
    Mensagens mensagens;
    std::vector<std::string> linhas;  // lines it added to the bookkeeping file, when asked
};

class Sessao {
public:
    Sessao();
    ~Sessao();
    Sessao(const Sessao &) = delete;
    Sessao &operator=(const Sessao &) = delete;

    // Opens the generation; the library's messages (Windows-1252) when it could not.
    std::optional<std::string> inicia(const std::string &saida, const std::string &tabelas);
    // One call of a record function; `com_linhas` keeps the lines it wrote.
    Resultado chama(const Registro &r, std::span<const std::string_view> argumentos, bool com_linhas = false);
    // Closes the generation: log.txt is written.
    void finaliza();
    // Whether the generations started from now on are reviewed across records.
    void define_conferencia(bool ativa);
    // The line of the input that the next line written stands for, those after it
    // counting on from there: the review's findings are anchored on the input's lines.
    void numera(long long linha);
    // Message boxes shown since the last look (Windows-1252): failures to write.
    std::vector<std::string> retira_caixas();

    // A message of the library for the terminal (UTF-8). The directories inside it are
    // the bytes this program was given, not Windows-1252: they pass unchanged.
    std::string legivel(std::string_view mensagem) const;

private:
    std::string saida_, tabelas_;
    bool aberta_ = false;
};

}  // namespace escrivex::cli
