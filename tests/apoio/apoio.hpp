// What the tests share: owned texts, a message-box recorder, a sandbox with its own
// output and input folders, the reading of written files, record calls in an open
// generation with their messages, and the pieces of erro.txt and of the registry that
// the record tests check.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comum/pasta_temporaria.hpp"
#include "comum/texto_proprio.hpp"
#include "engine/catalogo.hpp"
#include "escrivex.h"

namespace escrivex::teste {

// A text made through the library's own memory manager, released at the end of scope.
using Texto = comum::TextoProprio;

// Records every message box shown while it lives.
class Caixas {
public:
    Caixas();
    ~Caixas();
    static const std::vector<std::string> &textos();
    static void limpa();
};

// Lines joined with CR LF, the last one included.
std::string crlf(std::initializer_list<std::string_view> linhas);

// The lines of a text whose lines end with CR LF, without their ends; an unfinished
// last line is left out.
std::vector<std::string> linhas(std::string_view texto);

std::string le_arquivo(const std::string &caminho);
bool existe(const std::string &caminho);
void escreve_arquivo(const std::string &caminho, std::string_view bytes);

// Stops the library's monotonic clock while it lives, so that the checks that run on it
// (reference tables and output files, at most once per interval) come exactly when a test
// moves it on.
class RelogioParado {
public:
    RelogioParado();
    ~RelogioParado();
    RelogioParado(const RelogioParado &) = delete;
    RelogioParado &operator=(const RelogioParado &) = delete;
    void avanca(std::chrono::nanoseconds tempo);
    // Moves on by the whole interval: every check is due.
    void passa_o_intervalo();

private:
    long long agora_;
};

// A folder of its own under the system's temporary folder, removed at the end.
using Pasta = comum::PastaTemporaria;

// Small tables that hold the codes the tests use.
void escreve_tabelas_minimas(const Pasta &entrada);

// The values of one record call, one text per parameter.
using Valores = std::vector<std::string>;

// The values with some fields replaced, field k (1-based) by its text.
Valores com(Valores v, std::initializer_list<std::pair<int, std::string>> trocas);

// The registry entry of a record code.
EntradaRegistro &registro_de(std::string_view codigo);

// A label as erro.txt shows it: padded with blanks to `largura`, never cut.
std::string rotulo(std::string_view texto, std::size_t largura);

// One trace line of erro.txt: the padded label, the value received and the normalised one.
std::string rastro(std::string_view texto, std::size_t largura, std::string_view bruto,
                   std::string_view normalizado);

// The observation of a record written after a type that comes further down the file.
inline constexpr std::string_view kQuebraDeSequencia =
    "\tQuebra de sequência conforme Lógica de Ordenação Inter-Registros.";

// Stored label widths that differ from their record's: (code, field) → width.
using LargurasProprias = std::map<std::pair<std::string_view, int>, std::size_t>;

// The labels of a record whose stored width is neither the record's nor the one listed
// for them, one sentence each; empty when all agree.
std::vector<std::string> rotulos_fora_da_largura(const Registro &r, const LargurasProprias &proprias = {});

// The same over samples (each with its `registro` and a pointer to its `valores`), with
// every sample that does not give its record one value per parameter.
template <class Amostras>
std::vector<std::string> rotulos_fora_da_largura(const Amostras &amostras, const LargurasProprias &proprias = {}) {
    std::vector<std::string> fora;
    for (const auto &a : amostras) {
        if (a.registro->n_parametros() != static_cast<int>(a.valores->size()))
            fora.push_back(std::string(a.registro->codigo) + ": " + std::to_string(a.valores->size()) + " values, " +
                           std::to_string(a.registro->n_parametros()) + " parameters");
        for (std::string &f : rotulos_fora_da_largura(*a.registro, proprias)) fora.push_back(std::move(f));
    }
    return fora;
}

// The mandatory flag of every record type, to compare before and after calls.
std::vector<bool> obrigatorios();

// Expects every mandatory flag as it was in `antes`, but for the types `levantados`,
// which must be up.
void confere_obrigatorios(const std::vector<bool> &antes, std::span<const std::string_view> levantados);

// Calls the skeleton with a catalogue entry, as its export would: one text per value,
// made through the library's memory manager. The outcome is in ultima_chamada().
int32_t chama_registro(const Registro &r, std::span<const std::string_view> valores);

// Calls the skeleton with values it must reject: the error messages of the call, read
// from the call itself.
std::vector<std::string> rejeita_registro(const Registro &r, std::span<const std::string_view> valores);

// A test with an open generation over fresh folders; closed and removed at the end.
class ComGeracao : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Calls the skeleton with a catalogue entry, as its export would.
    int32_t chama(const Registro &r, std::initializer_list<std::string_view> valores) {
        return chama_registro(r, std::span(valores.begin(), valores.size()));
    }
    template <class Textos>
    int32_t chama(const Registro &r, const Textos &valores) {
        const std::vector<std::string_view> v(std::begin(valores), std::end(valores));
        return chama_registro(r, v);
    }
    // The error messages of a call that must be rejected.
    std::vector<std::string> rejeicao(const Registro &r, std::initializer_list<std::string_view> valores) {
        return rejeita_registro(r, std::span(valores.begin(), valores.size()));
    }
    template <class Textos>
    std::vector<std::string> rejeicao(const Registro &r, const Textos &valores) {
        const std::vector<std::string_view> v(std::begin(valores), std::end(valores));
        return rejeita_registro(r, v);
    }
    // A new generation over the same folders: a fresh registry.
    void reinicia();
    std::string tributal() const { return le_arquivo(saida / "Tributal.txt"); }
    std::string erro() const { return le_arquivo(saida / "erro.txt"); }
    std::string log() const { return le_arquivo(saida / "log.txt"); }

    Pasta saida, entrada;
    Caixas caixas;
};

// A generation in an environment that names no number settings: log.txt takes the
// default decimal comma.
class ComGeracaoSemLocale : public ComGeracao {
protected:
    void SetUp() override;
    void TearDown() override;
};

// One call and the mandatory flags it raises, no other.
struct CasoEfeito {
    const char *nome;  // the case's name in test listings
    const Registro *registro;
    Valores valores;
    std::vector<std::string_view> obrigatorios;
    bool rejeitado = false;
};

// Test names show the case, not its bytes.
void PrintTo(const CasoEfeito &c, std::ostream *os);
std::string nome_do_caso(const ::testing::TestParamInfo<CasoEfeito> &i);

// A suite of CasoEfeito, each run in a fresh generation.
class ComEfeitos : public ComGeracao, public ::testing::WithParamInterface<CasoEfeito> {
protected:
    // Calls the case's record, expecting it written or rejected as the case says, and
    // every mandatory flag as it was but for the case's, which must be up.
    void confere_efeitos();
};

}  // namespace escrivex::teste
