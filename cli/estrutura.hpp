// The structure of a bookkeeping file as the layout of its version wants it, checked line
// by line beside the replay: what no record function sees. The file must be complete (0000
// first, 9999 last, every block opened and closed); with the finer checks on, its blocks and
// records follow the layout's order and hierarchy, its required fields are filled, and its
// values have the layout's form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "leiaute.hpp"
#include "leitura.hpp"

namespace escrivex::cli {

// The aspect of the structure that a finding concerns (its "regra" in the reports).
enum class Aspecto {
    Completude,   // 0000 first, 9999 last, every block opened and closed, the records every file has
    Ordem,        // blocks and records in the layout's order
    Hierarquia,   // a child under a record of its parent type
    Obrigatorio,  // a required field left empty
    Forma,        // numbers, decimals, fixed sizes, dates
    Versao,       // the layout version and the records it has
    Depois9999,   // bytes after 9999 that are no signature
    Movimento,    // data in a block whose opening declares it has none
    Assinatura,   // a digital signature after 9999 that cannot be read or does not verify
};

// The name of an aspect in the JSON report ("completude", "ordem", ...).
const char *nome(Aspecto r);

struct AchadoEstrutura {
    std::int64_t linha = 0;
    std::string registro;  // the code of the line; empty for what the file lacks at its end
    Aspecto regra = Aspecto::Completude;
    std::string mensagem;  // UTF-8
};

// What record 0000 declares, read before the checks begin: its version chooses the
// layout, its period bounds the dates. Fields as the file has them (Windows-1252).
struct Abertura {
    bool presente = false;  // a first line of 0000 that could be read
    std::string cod_ver, dt_ini, dt_fin;
};

// The first line of record 0000 among the lines of the input, read from its start (as a
// rule, its first line); the reader starts over afterwards.
Abertura le_abertura(Leitor &leitor);

class Estrutura {
public:
    // `finas`: order, hierarchy, required fields, form of values and version; the
    // completeness of the file is checked either way.
    Estrutura(const Abertura &abertura, bool finas);

    void processa(const Linha &l);
    // The end of the lines: what the file lacks is told at its last line.
    void encerra(std::int64_t ultima_linha);

    // The layout the checks use, and its version as the file declared it.
    const Leiaute &leiaute() const { return *leiaute_; }
    // The findings since the last call.
    std::vector<AchadoEstrutura> retira_achados();

private:
    struct Quadro {
        int registro;           // index in the newest layout
        int ultimo_filho = -1;  // the last child type under it, for the order
        std::int64_t linha_do_ultimo = 0;
    };
    struct Bloco {
        enum class Estado { Ausente, Aberto, Encerrado } estado = Estado::Ausente;
        std::int64_t abertura = 0, encerramento = 0;  // lines; 0 when the file has none
        bool sem_dados = false;  // its opening says IND_MOV 1
        bool com_dados = false;  // a line of data was told in it anyway
    };
    enum class Papel { Abertura, Encerramento, Outro };

    void acha(std::int64_t linha, std::string_view registro, Aspecto regra, std::string mensagem);
    void registro_0000(const Linha &l);
    void fim_9999(const Linha &l);
    void entra_no_bloco(std::size_t b, const Linha &l, Papel papel);
    void encerra_bloco(std::size_t b, std::int64_t linha);
    void faltam_blocos(std::int64_t linha, bool no_fim);
    void faltam_registros(std::int64_t linha);
    void confere_movimento(std::size_t b, const Linha &l);
    void coloca(const RegistroLeiaute &r, const Linha &l);
    void confere_campos(const RegistroLeiaute &r, const Linha &l);
    void confere_valor(const RegistroLeiaute &r, std::size_t k, const std::string &valor, bool sem_valores,
                       const Linha &l);

    const Leiaute *leiaute_;             // of the file's version, or the newest
    const Leiaute &todos_;               // the newest: order and hierarchy of every type
    bool finas_;
    bool versao_conhecida_;
    bool versao_lida_;                   // the first 0000 could be read
    std::string cod_ver_;                // UTF-8, for messages
    long ini_ = 0, fim_ = 0;             // the period of 0000 as YYYYMMDD; 0 when unknown
    std::string periodo_;                // "01072024 a 31072024", for messages

    bool algum_registro_ = false;        // a line of the layout was seen
    std::int64_t linha_0000_ = 0;
    bool terminou_ = false;              // 9999 was seen
    std::vector<Bloco> blocos_;          // in the order of todos_.blocos()
    int aberto_ = -1;                    // the block open, by its place in todos_.blocos()
    int ultimo_bloco_ = -1;              // the furthest block opened
    std::vector<Quadro> pilha_;          // the records open, 0000 at the bottom
    std::vector<std::string> vistos_;    // the records that every file has, as they were seen
    std::vector<AchadoEstrutura> achados_;
};

}  // namespace escrivex::cli
