// Block P (P010 to P210): the lines its records write, the messages that reject them,
// the order of the file that every one of them observes, its date fields and the flag
// that P100 raises.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "apoio/apoio.hpp"
#include "apoio/leiaute.hpp"
#include "engine/esqueleto.hpp"
#include "engine/geracao.hpp"
#include "engine/registro.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

using namespace catalogo;

constexpr std::size_t kLargura = 158;

// Field k (1-based) of a written line "|P100|a|b|...|".
std::string campo_da_linha(std::string_view linha, int k) {
    std::size_t inicio = 0;
    for (int i = 0; i <= k; ++i) inicio = linha.find('|', inicio) + 1;
    return std::string(linha.substr(inicio, linha.find('|', inicio) - inicio));
}

using BlocoP = ComGeracao;

struct Chamado {
    const Registro *registro;
    Valores valores;
    std::string_view linha;
};

// The block in file order, every call valid and free of observations.
const std::vector<Chamado> kBloco = {
    {&RP010, {"12.345.678/0001-95"}, "|P010|12345678000195|"},
    {&RP100,
     {"01/07/2012", "31/07/2012", "1.000,00", "42030000", "600,00", "0", "600,00", "2,0000", "12,00", "3.1.05", ""},
     "|P100|01072012|31072012|1000,00|42030000|600,00|0|600,00|2,0000|12,00|3.1.05||"},
    {&RP110, {"06", "001", "100,00", "DETALHE"}, "|P110|06|001|100,00|DETALHE|"},
    {&RP199, {"0001234-56.2012", "1"}, "|P199|0001234-56.2012|1|"},
    {&RP199, {"0009876-54.2012", "3"}, "|P199|0009876-54.2012|3|"},
    {&RP200, {"072012", "12,00", "2,00", "0", "10,00", "298501"}, "|P200|072012|12,00|2,00|0|10,00|298501|"},
    {&RP210, {"0", "2,00", "01", "", "AJUSTE", "15/07/2012"}, "|P210|0|2,00|01||AJUSTE|15072012|"},
};

TEST_F(BlocoP, escreve_o_bloco_em_ordem_sem_diagnostico) {
    std::vector<std::string> esperadas;
    for (const Chamado &c : kBloco) {
        EXPECT_EQ(chama(*c.registro, c.valores), 0) << c.registro->codigo;
        esperadas.emplace_back(c.linha);
    }
    EXPECT_EQ(linhas(tributal()), esperadas);
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
    EXPECT_EQ(fora_do_leiaute(tributal()), std::vector<std::string>{});
}

TEST_F(BlocoP, rotulos_guardados_com_158_caracteres) {
    for (const Chamado &c : kBloco)
        for (int k = 1; k <= c.registro->n_parametros(); ++k)
            EXPECT_EQ(rotulo_armazenado(*c.registro, k).size(), kLargura) << c.registro->codigo << " field " << k;
}

TEST_F(BlocoP, rejeita_com_as_mensagens_em_ordem) {
    const struct {
        const Registro *registro;
        Valores valores;
        std::vector<std::string> mensagens;
    } casos[] = {
        {&RP010, {"12345678000194"}, {"-2   CNPJ Inválido :: 12345678000194|"}},
        {&RP199, {"0001234-56.2012", "2"}, {"-2   Indicador da origem do processo Inválido :: 2|"}},
        {&RP210,
         {"2", "2,00", "07", "", "", ""},
         {"-2   Indicador do tipo de ajuste Inválido ::2|", "-3   Código do ajuste Inválido ::07|"}},
        {&RP210, {"A", "2,00", "01", "", "", ""}, {"-2   Indicador do tipo de ajuste Inválido ::A|"}},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(rejeicao(*c.registro, c.valores), c.mensagens) << c.registro->codigo;
        EXPECT_EQ(registro_de(c.registro->codigo).Quantidade, 0) << c.registro->codigo;
    }
    EXPECT_EQ(tributal(), "");
}

// A rejected adjustment: the trace in the layout's order, the messages with no blank
// before the values, and the overflow of its code.
TEST_F(BlocoP, P210_rejeitado_registra_rastro_erros_e_observacao) {
    EXPECT_EQ(chama(RP210, {"2", "2,00", "071", "", "AJUSTE", "15/07/2012"}), -1);
    const std::string codigo = "Código do ajuste, conforme a Tabela indicada no item 4.3.8.";
    constexpr std::size_t L = kLargura;
    EXPECT_EQ(erro(),
              crlf({"", " REGISTRO P210", rastro("Indicador do tipo de ajuste:", L, "2", "2|"),
                    rastro("Valor do ajuste", L, "2,00", "2,00|"), rastro(codigo, L, "071", "07|"),
                    rastro("Número do processo, documento ou ato concessório ao qual o ajuste está vinculado, se "
                           "houver.",
                           L, "", "|"),
                    rastro("Descrição resumida do ajuste.", L, "AJUSTE", "AJUSTE|"),
                    rastro("Data de referência do ajuste (ddmmaaaa)", L, "15072012", "15072012|"), "",
                    "\tErro(s) do Registro:", "\t  -2   Indicador do tipo de ajuste Inválido ::2|",
                    "\t  -3   Código do ajuste Inválido ::07|", "", "\tObservação do Registro:",
                    "\t  " + rotulo(codigo, L) + "\tQuantidade de caracteres maior que o permitido - Permitido: 2; "
                                              "Passados: 3"}));
    const EntradaRegistro &p210 = registro_de("P210");
    EXPECT_EQ(p210.Erros, 1);
    EXPECT_EQ(p210.Observacoes, 1);
    EXPECT_EQ(p210.Quantidade, 0);
}

// The first and last days of P100 and the reference date of P210 are written DDMMYYYY;
// a value that does not read as a date is written empty, with an observation, instead
// of passing its digits off as a date.
TEST_F(BlocoP, datas_escritas_ddmmaaaa) {
    const struct {
        std::string_view dado, escrito;
        bool observado;
    } casos[] = {
        {"01/01/2011", "01012011", false},
        {"1/2/2011", "01022011", false},
        {"01012011", "01012011", false},
        {"", "", false},
        {"2011-01-15", "", true},
        {"31/02/2011", "", true},
    };
    // Whether the last call observed an unreadable date.
    const auto data_observada = [] {
        return std::ranges::any_of(ultima_chamada().observacoes, [](const std::string &o) {
            return o.find("Data em formato não reconhecido") != std::string::npos;
        });
    };
    for (const auto &c : casos) {
        ASSERT_EQ(chama(RP100, {c.dado, c.dado, "", "", "", "", "", "", "", "", ""}), 0) << c.dado;
        EXPECT_EQ(data_observada(), c.observado) << c.dado;
        ASSERT_EQ(chama(RP210, {"1", "2,00", "01", "", "", c.dado}), 0) << c.dado;
        EXPECT_EQ(data_observada(), c.observado) << c.dado;
        const std::vector<std::string> l = linhas(tributal());
        EXPECT_EQ(campo_da_linha(l[l.size() - 2], 1), c.escrito) << c.dado;
        EXPECT_EQ(campo_da_linha(l[l.size() - 2], 2), c.escrito) << c.dado;
        EXPECT_EQ(campo_da_linha(l.back(), 6), c.escrito) << c.dado;
    }
}

// Every record checks the order of the file, from the second entry after its own: the
// entry right after it is not examined.
TEST_F(BlocoP, observa_quebra_de_sequencia_a_partir_da_segunda_entrada_seguinte) {
    const struct {
        const Chamado *anterior;
        const Chamado *chamado;
        bool observado;
    } casos[] = {
        {&kBloco[2], &kBloco[1], false},  // P110 then P100
        {&kBloco[3], &kBloco[1], true},   // P199 then P100
        {&kBloco[5], &kBloco[1], true},   // P200 then P100
        {&kBloco[1], &kBloco[0], false},  // P100 then P010
        {&kBloco[2], &kBloco[0], true},   // P110 then P010
        {&kBloco[5], &kBloco[3], false},  // P200 then P199
        {&kBloco[6], &kBloco[3], true},   // P210 then P199
        {&kBloco[6], &kBloco[5], false},  // P210 then P200
    };
    for (const auto &c : casos) {
        reinicia();
        const Registro &r = *c.chamado->registro;
        ASSERT_EQ(chama(*c.anterior->registro, c.anterior->valores), 0);
        EXPECT_EQ(chama(r, c.chamado->valores), 0) << c.anterior->registro->codigo << " then " << r.codigo;
        EXPECT_EQ(registro_de(r.codigo).Observacoes, c.observado ? 1 : 0)
            << c.anterior->registro->codigo << " then " << r.codigo;
        if (c.observado) {
            EXPECT_EQ(ultima_chamada().observacoes, std::vector<std::string>{std::string(kQuebraDeSequencia)});
        }
    }
}

// P100 has no check that can reject it, and every line of it calls for P200; no other
// record of the block raises a flag.
TEST_F(BlocoP, P100_sempre_escrito_exige_o_P200) {
    for (const Chamado &c : kBloco) {
        if (c.registro == &RP100) continue;
        ASSERT_EQ(chama(*c.registro, c.valores), 0);
    }
    EXPECT_FALSE(registro_de("P200").Obrigatorio);
    for (const EntradaRegistro &e : TabelaRegistros) {
        if (e.Bloco != "P") continue;
        EXPECT_EQ(e.Obrigatorio, e.Nome == "P001" || e.Nome == "P990") << e.Nome;
    }

    EXPECT_EQ(chama(RP100, {"x", "", "abc", "|!", "-1.5", "", "", "", "", "", "texto"}), 0);
    EXPECT_EQ(linhas(tributal()).back(), "|P100|||||15||||||texto|");
    EXPECT_TRUE(registro_de("P200").Obrigatorio);
}

}  // namespace
}  // namespace escrivex::teste
