// What the tests share: owned texts, a message-box recorder, a sandbox with its own
// output and input folders, and the reading of written files.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/catalogo.hpp"
#include "escrivex.h"

namespace escrivex::teste {

// A text made through the library's own memory manager, released at the end of scope.
class Texto {
public:
    explicit Texto(std::string_view bytes);
    ~Texto();
    Texto(const Texto &) = delete;
    Texto &operator=(const Texto &) = delete;
    operator EscrivexTexto() const { return t_; }

private:
    EscrivexTexto t_;
};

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
class Pasta {
public:
    Pasta();
    ~Pasta();
    const std::string &caminho() const { return caminho_; }
    std::string operator/(std::string_view nome) const { return caminho_ + "/" + std::string(nome); }

private:
    std::string caminho_;
};

// Small tables that hold the codes the tests use.
void escreve_tabelas_minimas(const Pasta &entrada);

// Calls the skeleton with a catalogue entry, as its export would: one text per value,
// made through the library's memory manager. The outcome is in ultima_chamada().
int32_t chama_registro(const Registro &r, std::span<const std::string_view> valores);

// A test with an open generation over fresh folders; closed and removed at the end.
class ComGeracao : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Calls the skeleton with a catalogue entry, as its export would.
    int32_t chama(const Registro &r, std::initializer_list<std::string_view> valores) {
        return chama_registro(r, std::span(valores.begin(), valores.size()));
    }
    template <class Valores>
    int32_t chama(const Registro &r, const Valores &valores) {
        const std::vector<std::string_view> v(std::begin(valores), std::end(valores));
        return chama_registro(r, v);
    }
    std::string tributal() const { return le_arquivo(saida / "Tributal.txt"); }
    std::string erro() const { return le_arquivo(saida / "erro.txt"); }
    std::string log() const { return le_arquivo(saida / "log.txt"); }

    Pasta saida, entrada;
    Caixas caixas;
};

}  // namespace escrivex::teste
