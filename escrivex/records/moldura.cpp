// The frame of every block: the opening records X001, which carry the movement
// indicator, and the closing records X990, which count the block's lines.
#include "records/catalogo_registros.hpp"
// (the include above comes first: its extern declarations give the entries below
// external linkage)
#include "engine/esqueleto.hpp"
#include "engine/geracao.hpp"
#include "records/block9.hpp"
#include "validators/validacao.hpp"

namespace escrivex::catalogo {

using enum Tipo;
using namespace validacao;

// An opening record: one field, the indicator, checked for a single occurrence and by
// the block's validator.
#define ESCRIVEX_ABERTURA(cod, cabecalho_, tipo, rotulo, largura_, validador, mensagem, efeitos_) \
    constexpr Campo kCampos##cod[] = {{rotulo, tipo, 1}};                                      \
    constexpr Verificacao kVerificacoes##cod[] = {                                             \
        unico(ESCRIVEX_MENSAGEM_UNICO(#cod)),                                                           \
        falso(validador, 1, mensagem),                                                            \
    };                                                                                            \
    ESCRIVEX_ENTRADA(cod, .cabecalho = cabecalho_, .largura = largura_, .campos = kCampos##cod,  \
                     .verificacoes = kVerificacoes##cod, .efeitos = efeitos_);

namespace {
constexpr std::span<const Efeito> kSemEfeito{};
// "0" declares a block with data: its register record becomes mandatory.
constexpr Efeito kEfeitosA001[] = {{.se = {1, "0|"}, .obrigatorios = {Reg::RA010}}};
constexpr Efeito kEfeitosC001[] = {{.se = {1, "0|"}, .obrigatorios = {Reg::RC010}}};
}  // namespace

//                code   trace header      kind label                      width validator   -2 message                                  effect
ESCRIVEX_ABERTURA(0001, "REGISTRO 0001",  N, "Indicador de movimento:", 24, vMovimento, "-2   Indicador de movimento inválido : ", kSemEfeito)
ESCRIVEX_ABERTURA(A001, " REGISTRO A001", C, "Indicador de movimento:", 24, vIND_MOV,   "-2   Indicador de movimento inválido: ",  kEfeitosA001)
ESCRIVEX_ABERTURA(C001, " REGISTRO C001", C, "Indicador de movimento:", 24, vIND_MOV,   "-2   Indicador de movimento inválido: ",  kEfeitosC001)
ESCRIVEX_ABERTURA(D001, " REGISTRO D001", N, "Indicador de movimento:", 41, vIND_MOV,   "-2   Indicador de movimento inválido : ", kSemEfeito)
ESCRIVEX_ABERTURA(F001, " REGISTRO F001", N, "Indicador de movimento:", 23, vIND_MOV,   "-2   Indicador de movimento inválido: ",  kSemEfeito)
ESCRIVEX_ABERTURA(I001, " REGISTRO I001", N, "Indicador de movimento",  25, vIND_MOV,   "-2   Indicador de movimento inválido: ",  kSemEfeito)
ESCRIVEX_ABERTURA(M001, " REGISTRO M001", N, "Indicador de movimento",  25, vIND_MOV,   "-2   Indicador de movimento inválido: ",  kSemEfeito)
ESCRIVEX_ABERTURA(P001, " REGISTRO P001", N, "Indicador de movimento:", 23, vIND_MOV,   "-2   Indicador de movimento inválido: ",  kSemEfeito)
ESCRIVEX_ABERTURA(1001, " REGISTRO 1001", N, "Indicador de movimento:", 23, vIND_MOV,   "-2   Indicador de movimento inválido: ",  kSemEfeito)
ESCRIVEX_ABERTURA(9001, " REGISTRO 9001", N, "Indicador de movimento:", 23, vIND_MOV,   "-2   Indicador de movimento inválido: ",  kSemEfeito)

namespace {
// The closing record's count: itself and every line of its block written so far.
void conta_linhas_do_bloco(Chamada &ch) {
    const char bloco = ch.registro->codigo[0];
    long long linhas = 1;
    for (const EntradaRegistro &e : TabelaRegistros)
        if (e.Bloco.size() == 1 && e.Bloco[0] == bloco && e.Nome != "9900") linhas += e.Quantidade;
    // Block 9 also holds the lines of 9900 and the 9999 line still to come.
    if (bloco == '9') linhas += linhas_de_9900() + 1;
    ch.define_bruto(1, std::to_string(linhas));
}
}  // namespace

#define ESCRIVEX_FECHAMENTO(cod, cabecalho_, rotulo, largura_)                                 \
    constexpr Campo kCampos##cod[] = {{rotulo, N, 255}};                                       \
    constexpr Verificacao kVerificacoes##cod[] = {unico(ESCRIVEX_MENSAGEM_UNICO(#cod))};             \
    ESCRIVEX_ENTRADA(cod, .cabecalho = cabecalho_, .largura = largura_, .campos = kCampos##cod,  \
                     .verificacoes = kVerificacoes##cod, .parametros = 0, .valores = conta_linhas_do_bloco);

//                   code  trace header      label                                     width
ESCRIVEX_FECHAMENTO(0990, "REGISTRO 0990",  "Quantidade total de linhas do Bloco 0:", 39)
ESCRIVEX_FECHAMENTO(A990, "REGISTRO A990",  "Quantidade total de linhas do Bloco A:", 39)
ESCRIVEX_FECHAMENTO(C990, "REGISTRO C990",  "Quantidade total de linhas do Bloco C:", 38)
ESCRIVEX_FECHAMENTO(D990, "REGISTRO D990",  "Quantidade total de linhas do Bloco D:", 38)
ESCRIVEX_FECHAMENTO(F990, " REGISTRO F990", "Quantidade total de linhas do Bloco F:", 38)
ESCRIVEX_FECHAMENTO(I990, " REGISTRO I990", "Quantidade total de linhas do Bloco I",  37)
ESCRIVEX_FECHAMENTO(M990, " REGISTRO M990", "Quantidade total de linhas do Bloco M",  37)
ESCRIVEX_FECHAMENTO(P990, " REGISTRO P990", "Quantidade total de linhas do Bloco P:", 38)
ESCRIVEX_FECHAMENTO(1990, " REGISTRO 1990", "Quantidade total de linhas do Bloco 1:", 38)
ESCRIVEX_FECHAMENTO(9990, " REGISTRO 9990", "Quantidade total de linhas do Bloco 9:", 38)

#undef ESCRIVEX_ABERTURA
#undef ESCRIVEX_FECHAMENTO

}  // namespace escrivex::catalogo
