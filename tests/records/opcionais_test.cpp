// Optional fields left empty: a check that asks a validator about a field which the
// current layout does not require passes when the field is empty; a non-empty value is
// checked as always, and a required field still refuses the empty value.
#include <iostream>
#include <string>
#include <vector>

#include "apoio/apoio.hpp"
#include "engine/esqueleto.hpp"
#include "engine/geracao.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

using Opcionais = ComGeracao;

bool contem(const std::vector<std::string> &lista, const std::string &item) {
    return std::find(lista.begin(), lista.end(), item) != lista.end();
}

// Whether a check reads one field of the call and nothing decides it but its validator.
bool verificacao_de_campo(const Verificacao &v) {
    return (v.regra == Regra::Falso || v.regra == Regra::FalsoComNumeros) && v.campo != 0 && v.se.campo == 0 &&
           v.e.campo == 0;
}

// Every record called with every field empty: the checks of optional fields stay quiet,
// those of required fields that refuse "|" speak. Prints the optional checks, the list
// that this rule concerns.
TEST_F(Opcionais, vazios_passam_so_nos_campos_que_o_leiaute_nao_exige) {
    int afetadas = 0;
    for (const Registro *r : catalogo::todos()) {
        if (r->executa || r->n_parametros() == 0) continue;
        const std::vector<std::string> vazios(static_cast<std::size_t>(r->n_parametros()));
        chama(*r, vazios);
        const std::vector<std::string> erros = ultima_chamada().erros;
        for (const Verificacao &v : r->verificacoes) {
            if (!verificacao_de_campo(v)) continue;
            const std::string mensagem = std::string(v.mensagem) + "|";
            const int campo = campo_de_leiaute(*r, v.campo);
            if (campo_opcional(r->tipo, campo)) {
                EXPECT_FALSE(contem(erros, mensagem)) << r->exportacao << ": " << mensagem;
                std::cout << "  Registro" << r->exportacao << " campo " << campo << ": " << v.mensagem << "\n";
                ++afetadas;
            } else if (!v.validador("|") && v.regra == Regra::Falso) {
                EXPECT_TRUE(contem(erros, mensagem)) << r->exportacao << ": " << mensagem;
            }
        }
    }
    std::cout << afetadas << " verificações de campos opcionais\n";
    EXPECT_GT(afetadas, 0);
}

// The cases that real files showed, and a required field beside them: the empty value of
// an optional field is written, a wrong value is still refused with its message.
TEST_F(Opcionais, valor_preenchido_continua_verificado) {
    const struct {
        const Registro *registro;
        int parametro;
        std::vector<std::string> valores;  // valid but for the parameter under test
        const char *invalido;
        const char *mensagem;  // followed by the invalid value's normalised text
        bool opcional;
    } casos[] = {
        {&catalogo::RC170, 18,
         {"1",    "1001", "", "1", "UN", "10,00", "0", "0",      "000", "5102", "", "10,00", "18,00",
          "1,80", "0",    "0", "0", "",   "",     "",  "0", "0", "0",    "01",   "10,00", "1,6500", "", "", "0,17",
          "01",   "10,00", "7,6000", "", "", "0,76", ""},
         "9", "-3   Indicador de período de apuração do IPI inválido: ", true},
        {&catalogo::R0100, 5,
         {"Ana", "12345678909", "1SP234567", "", "", "Rua A", "1", "", "Centro", "", "", "", ""},
         "123", "-5   Código de Endereçamento Postal Inválida: ", true},
        {&catalogo::RC100, 1,
         {"", "1", "F001", "55", "00", "1", "123", "", "03/07/2024", "05/07/2024", "10,00", "1", "0", "0", "10,00",
          "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         "7", "-3   Indicador do tipo de operação inválido: ", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.registro->exportacao);
        ASSERT_EQ(static_cast<int>(c.valores.size()), c.registro->n_parametros());
        EXPECT_EQ(chama(*c.registro, c.valores) == 0, c.opcional) << testing::PrintToString(ultima_chamada().erros);
        EXPECT_EQ(contem(ultima_chamada().erros, std::string(c.mensagem) + "|"), !c.opcional);

        std::vector<std::string> com_invalido = c.valores;
        com_invalido[static_cast<std::size_t>(c.parametro - 1)] = c.invalido;
        EXPECT_EQ(chama(*c.registro, com_invalido), -1);
        EXPECT_TRUE(contem(ultima_chamada().erros, std::string(c.mensagem) + c.invalido + "|"))
            << testing::PrintToString(ultima_chamada().erros);
    }
}

}  // namespace
}  // namespace escrivex::teste
