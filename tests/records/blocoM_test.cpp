// Block M, the computation of PIS/PASEP and COFINS (M100 to M810): what each record
// accepts and rejects, the lines and their layout, the COFINS twins against their
// PIS/PASEP records, the order check, the flags and the closing review of the block.
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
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

// Values that every check of their record accepts.
const Valores kM100 = {"101", "0", "10000,00", "1,6500", "", "", "165,00", "0", "0", "0", "165,00", "0", "165,00", "0"};
const Valores kM105 = {"01", "50", "10000,00", "0", "10000,00", "10000,00", "", "", "Compras para revenda"};
const Valores kM110 = {"1", "10,00", "01", "", "Ajuste de acréscimo", "15/10/2010"};
const Valores kM115 = {"10,00", "50", "606,06", "1,6500", "15102010", "Devolução", "1.1.3.01", ""};
const Valores kM200 = {"400,00", "165,00", "0", "235,00", "0", "0", "235,00", "0", "0", "0", "0", "235,00"};
const Valores kM205 = {"08", "691201", "235,00"};
const Valores kM210 = {"01", "24242,42", "24242,42", "0", "0", "24242,42", "1,6500", "", "", "400,00",
                       "0", "0", "0", "0", "400,00"};
const Valores kM211 = {"01", "1000,00", "100,00", "0", "900,00"};
const Valores kM215 = {"0", "100,00", "01", "", "Exclusão da base", "15102010", "3.1.01", "", ""};
const Valores kM230 = {"12345678000195", "1000,00", "500,00", "8,25", "0", "101"};
const Valores kM300 = {"01", "11", "01", "13", "06/2008", "14", "01/01/2010"};
const Valores kM350 = {"10000,00", "0", "10000,00", "1,00", "100,00"};
const Valores kM400 = {"06", "5000,00", "3.1.1.02", ""};
const Valores kM410 = {"401", "5000,00", "3.1.1.02", ""};
const Valores kM500 = {"101", "0", "10000,00", "7,6000", "", "", "760,00", "0", "0", "0", "760,00", "0", "760,00", "0"};
const Valores kM505 = {"01", "50", "10000,00", "0", "10000,00", "10000,00", "", "", "Compras para revenda"};
const Valores kM600 = {"1842,42", "760,00", "0", "1082,42", "0", "0", "1082,42", "0", "0", "0", "0", "1082,42"};
const Valores kM605 = {"08", "585601", "1082,42"};
const Valores kM610 = {"01", "24242,42", "24242,42", "0", "0", "24242,42", "7,6000", "", "", "1842,42",
                       "0", "0", "0", "0", "1842,42"};
const Valores kM700 = {"01", "10", "02", "12", "13", "01/2009", "01/02/2010"};
const Valores kM800 = {"06", "5000,00", "3.1.1.02", ""};

struct Amostra {
    const Registro *registro;
    const Valores *valores;
};

// Every export of the block with values it accepts; twins that share a table share it.
const Amostra kAmostras[] = {
    {&RM100, &kM100}, {&RM105, &kM105}, {&RM110, &kM110}, {&RM115, &kM115}, {&RM200, &kM200},
    {&RM205, &kM205}, {&RM210, &kM210}, {&RM211, &kM211}, {&RM215, &kM215}, {&RM220, &kM110},
    {&RM225, &kM115}, {&RM230, &kM230}, {&RM300, &kM300}, {&RM350, &kM350}, {&RM400, &kM400},
    {&RM410, &kM410}, {&RM500, &kM500}, {&RM505, &kM505}, {&RM510, &kM110}, {&RM515, &kM115},
    {&RM600, &kM600}, {&RM605, &kM605}, {&RM610, &kM610}, {&RM611, &kM211}, {&RM615, &kM215},
    {&RM620, &kM110}, {&RM625, &kM115}, {&RM630, &kM230}, {&RM700, &kM700}, {&RM800, &kM800},
    {&RM810, &kM410},
};

class BlocoM : public ComGeracao {
protected:
    // The error messages of one call; none when its line was written.
    std::vector<std::string> mensagens(const Registro &r, const Valores &valores) {
        const int32_t resultado = chama(r, valores);
        const std::vector<std::string> &m = ultima_chamada().erros;
        EXPECT_EQ(resultado, m.empty() ? 0 : -1) << r.codigo;
        return m;
    }
    std::string ultima_linha() const {
        const std::vector<std::string> l = linhas(tributal());
        return l.empty() ? std::string() : l.back();
    }
};

TEST_F(BlocoM, cada_registro_escreve_valores_validos_com_os_campos_do_leiaute) {
    for (const Amostra &a : kAmostras) EXPECT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();

    const std::vector<std::string> escritas = linhas(tributal());
    ASSERT_EQ(escritas.size(), std::size(kAmostras));
    for (std::size_t i = 0; i < escritas.size(); ++i) EXPECT_EQ(escritas[i].substr(1, 4), kAmostras[i].registro->codigo);
    EXPECT_EQ(fora_do_leiaute(tributal()), std::vector<std::string>{});
    EXPECT_EQ(campos_do_leiaute("M210"), 16);
    EXPECT_EQ(campos_do_leiaute("M610"), 16);
}

TEST_F(BlocoM, rotulos_na_largura_do_registro_com_seus_caracteres) {
    // M210 and M610 store the labels of fields 4 to 6 longer than the others.
    LargurasProprias longos;
    for (std::string_view codigo : {"M210", "M610"})
        for (int k = 4; k <= 6; ++k) longos[{codigo, k}] = 103;
    EXPECT_EQ(rotulos_fora_da_largura(kAmostras, longos), std::vector<std::string>{});
    // Typographic quotes (0x93, 0x94) around the record named by M205 and M605, straight
    // quotes inside M105's and M505's labels.
    EXPECT_NE(rotulo_armazenado(RM205, 1).find("registro \x93M200\x94 (Campo 08"), std::string::npos);
    EXPECT_NE(rotulo_armazenado(RM605, 1).find("registro \x93M600\x94 (Campo 08"), std::string::npos);
    EXPECT_NE(rotulo_armazenado(RM105, 3).find("(Blocos \"A\", \"C\", \"D\" e \"F\")"), std::string::npos);
    EXPECT_NE(rotulo_armazenado(RM505, 3).find("(Blocos \"A\", \"C\", \"D\" e \"F\")"), std::string::npos);
    EXPECT_EQ(std::string(RM100.cabecalho), "REGISTRO M100");
    EXPECT_EQ(std::string(RM615.cabecalho), " REGISTRO M615");
}

// A PIS/PASEP record and its COFINS twin, each with values it accepts.
struct Gemeos {
    const Registro *pis, *cofins;
    const Valores *valores_pis, *valores_cofins;
};
const Gemeos kM100M500{&RM100, &RM500, &kM100, &kM500};
const Gemeos kM105M505{&RM105, &RM505, &kM105, &kM505};
const Gemeos kM110M510{&RM110, &RM510, &kM110, &kM110};
const Gemeos kM220M620{&RM220, &RM620, &kM110, &kM110};
const Gemeos kM210M610{&RM210, &RM610, &kM210, &kM610};
const Gemeos kM211M611{&RM211, &RM611, &kM211, &kM211};
const Gemeos kM215M615{&RM215, &RM615, &kM215, &kM215};
const Gemeos kM230M630{&RM230, &RM630, &kM230, &kM230};
const Gemeos kM300M700{&RM300, &RM700, &kM300, &kM700};
const Gemeos kM400M800{&RM400, &RM800, &kM400, &kM800};

// One change run against both twins: the messages of the PIS/PASEP record and, where
// they differ, those of the COFINS one (empty: the line is written).
TEST_F(BlocoM, gemeos_rejeitam_com_suas_mensagens) {
    using Lista = std::vector<std::string>;
    const struct {
        const Gemeos *par;
        std::initializer_list<std::pair<int, std::string>> trocas;
        Lista pis;
        std::optional<Lista> cofins;  // none: the same as the PIS/PASEP record's
    } casos[] = {
        {&kM100M500, {{1, "110"}}, {"-1   Código de Tipo de Crédito apurado no período inválido: 110|"}, {}},
        {&kM100M500, {{2, "2"}, {12, "2"}},
         {"-2   Indicador de Crédito inválido: 2|",
          "-3   Indicador de opção de utilização do crédito disponível no período inválida: 2|"},
         Lista{"-2   Indicador de Crédito Oriundo inválido: 2|",
               "-3   Indicador de utilização do crédito disponível no período inválido: 2|"}},
        {&kM105M505, {{2, "10"}},
         {"-2   Código da Situação Tributária referente ao crédito de PIS/Pasep inválido: 10|"},
         Lista{"-2   Código da Situação Tributária referente ao crédito de COFINS inválido: 10|"}},
        // The reference date is typed as eight digits; a slashed date loses its slashes.
        {&kM110M510, {{6, "31/02/2010"}}, {"-3   Data Inicial Inválida (DDMMAAAA) : 31022010|"},
         Lista{"-3   Data Inválida (DDMMAAAA) :: 31022010|"}},
        {&kM110M510, {{1, "2"}, {3, "07"}, {6, "15/10/2010"}},
         {"-1   Indicador do tipo de ajuste inválido: 2|", "-2   Código do ajuste inválido: 07|"}, {}},
        {&kM220M620, {{6, "32/10/2010"}}, {"-3   Data Inicial Inválida (DDMMAAAA) : 32102010|"},
         Lista{"-3   Data Inválida (DDMMAAAA) :: 32102010|"}},
        // The code is text in M210, cut to its two characters, and a number in M610.
        {&kM210M610, {{1, "0-1"}}, {"-1   Código da contribuição social apurada no período inválido: 0-|"}, Lista{}},
        {&kM210M610, {{1, "05"}}, {"-1   Código da contribuição social apurada no período inválido: 05|"}, {}},
        {&kM211M611, {{1, "07"}}, {"-1   Indicador do Tipo de Sociedade Cooperativa inválido: 07|"}, {}},
        {&kM215M615, {{8, "12345678000194"}}, {"-1   CNPJ Inválido : 12345678000194|"}, {}},
        {&kM215M615, {{1, "2"}, {3, "03"}},
         {"-2  Indicador de tipo de atividade Inválido :: 2|", "-3   Indicador de movimento Inválido :: 03|"}, {}},
        {&kM215M615, {{3, "21"}, {8, "12.345.678/0001-95"}}, {}, {}},
        {&kM230M630, {{1, "12345678000194"}, {6, "110"}},
         {"-1   CNPJ inválido: 12345678000194|",
          "-2   Código de Tipo de Crédito diferido no período inválido: 110|"}, {}},
        {&kM300M700, {{1, "05"}, {3, "05"}, {7, "31/02/2010"}},
         {"-1   Código da contribuição social diferida em períodos anteriores inválido: 05|",
          "-2   Natureza do Crédito Diferido inválido: 05|"}, {}},
        {&kM400M800, {{1, "10"}}, {"-1   Código de Situação Tributária inválido: 10|"}, {}},
    };
    for (const auto &c : casos) {
        const Gemeos &g = *c.par;
        EXPECT_EQ(mensagens(*g.pis, com(*g.valores_pis, c.trocas)), c.pis) << g.pis->codigo;
        EXPECT_EQ(mensagens(*g.cofins, com(*g.valores_cofins, c.trocas)), c.cofins.value_or(c.pis)) << g.cofins->codigo;
    }
}

// The fields as the lines write them: parameter order, layout order, kinds.
TEST_F(BlocoM, linhas_na_ordem_e_no_tipo_de_cada_campo) {
    const struct {
        const Registro *registro;
        Valores valores;
        const char *linha;
    } casos[] = {
        // Parameter 6 (the value) is written before parameter 5 (the period).
        {&RM300, kM300, "|M300|01|11|01|13|14|062008|01012010|"},
        // The twin takes them in the layout's order.
        {&RM700, kM700, "|M700|01|10|02|12|13|012009|01022010|"},
        // A value of M105 and of M505 loses its thousands separator.
        {&RM105, com(kM105, {{4, "1.234,56"}}), "|M105|01|50|10000,00|1234,56|10000,00|10000,00|||Compras para revenda|"},
        {&RM505, com(kM505, {{4, "1.234,56"}}), "|M505|01|50|10000,00|1234,56|10000,00|10000,00|||Compras para revenda|"},
        // Dates typed with slashes are kept as digits, not read as dates.
        {&RM110, kM110, "|M110|1|10,00|01||Ajuste de acréscimo|15102010|"},
        {&RM115, com(kM115, {{5, "15/10/2010"}}), "|M115|10,00|50|606,06|1,6500|15102010|Devolução|1.1.3.01||"},
        {&RM610, com(kM610, {{1, "0-1"}}),
         "|M610|01|24242,42|24242,42|0|0|24242,42|7,6000|||1842,42|0|0|0|0|1842,42|"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(chama(*c.registro, c.valores), 0) << c.registro->codigo;
        EXPECT_EQ(ultima_linha(), c.linha);
    }
}

// M300's trace follows the line: the value's label and value before the period's.
TEST_F(BlocoM, M300_rejeitado_mostra_os_campos_na_ordem_da_linha) {
    EXPECT_EQ(chama(RM300, com(kM300, {{1, "05"}})), -1);
    const std::string pad(93, ' ');
    auto rotulo = [&](std::string r) { return r + pad.substr(r.size()); };
    EXPECT_EQ(erro(),
              crlf({"", "REGISTRO M300",
                    "\t" + rotulo("Código da contribuição social diferida em períodos anteriores, conforme a Tabela 4.3.5.") +
                        "\t05 -> 05|",
                    "\t" + rotulo("Valor da Contribuição Apurada, diferida em períodos anteriores.") + "\t11 -> 11|",
                    "\t" + rotulo("Natureza do Crédito Diferido, vinculado a receita tributada no mercado interno, a descontar:") +
                        "\t01 -> 01|",
                    "\t" + rotulo("Valor do Crédito a Descontar vinculado à contribuição diferida") + "\t13 -> 13|",
                    "\t" + rotulo("Valor da Contribuição a Recolher, diferida em períodos anteriores (Campo 03 - Campo 05)") +
                        "\t14 -> 14|",
                    "\t" + rotulo("Período de apuração da contribuição social e dos créditos diferidos (MMAAAA)") +
                        "\t06/2008 -> 062008|",
                    "\t" + rotulo("Data de recebimento da receita, objeto de diferimento") + "\t01012010 -> 01012010|", "",
                    "\tErro(s) do Registro:",
                    "\t  -1   Código da contribuição social diferida em períodos anteriores inválido: 05|"}));
}

// Every record counts the calls with observations, the consolidations and
// cooperative exclusions of both contributions included.
TEST_F(BlocoM, observacoes_contadas_em_todo_registro) {
    const std::string longo(300, '1');
    const struct {
        const Registro *registro;
        Valores valores;
    } casos[] = {
        {&RM200, com(kM200, {{1, longo}})}, {&RM600, com(kM600, {{1, longo}})},
        {&RM210, com(kM210, {{2, longo}})}, {&RM610, com(kM610, {{2, longo}})},
        {&RM211, com(kM211, {{1, "0101"}})}, {&RM611, com(kM211, {{1, "0101"}})},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(chama(*c.registro, c.valores), 0) << c.registro->codigo;
        const EntradaRegistro &e = registro_de(c.registro->codigo);
        EXPECT_EQ(std::make_pair(e.Quantidade, e.Observacoes), std::make_pair(1, 1)) << c.registro->codigo;
    }
    EXPECT_NE(erro().find("Permitido: 255; Passados: 300"), std::string::npos);
}

TEST_F(BlocoM, consolidacoes_e_folha_sem_limite_de_linhas) {
    for (const Amostra &a : {Amostra{&RM200, &kM200}, Amostra{&RM350, &kM350}, Amostra{&RM600, &kM600}}) {
        EXPECT_EQ(chama(*a.registro, *a.valores), 0);
        EXPECT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;
        EXPECT_EQ(registro_de(a.registro->codigo).Quantidade, 2);
    }
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();
}

// The order check: a line of the type right after the record's own entry does not
// count; one of the type after that does, and the line is still written.
struct CasoOrdem {
    const Registro *registro;
    const Valores *valores;
    Amostra seguinte, depois;
};

void PrintTo(const CasoOrdem &c, std::ostream *os) { *os << c.registro->codigo; }

class OrdemBlocoM : public BlocoM, public ::testing::WithParamInterface<CasoOrdem> {};

TEST_P(OrdemBlocoM, quebra_de_sequencia_so_a_partir_do_segundo_tipo_seguinte) {
    const CasoOrdem &c = GetParam();
    ASSERT_EQ(chama(*c.seguinte.registro, *c.seguinte.valores), 0);
    EXPECT_EQ(chama(*c.registro, *c.valores), 0);
    EXPECT_EQ(registro_de(c.registro->codigo).Observacoes, 0);
    EXPECT_FALSE(existe(saida / "erro.txt")) << erro();

    ASSERT_EQ(chama(*c.depois.registro, *c.depois.valores), 0);
    EXPECT_EQ(chama(*c.registro, *c.valores), 0);
    const EntradaRegistro &e = registro_de(c.registro->codigo);
    EXPECT_EQ(std::make_pair(e.Quantidade, e.Observacoes), std::make_pair(2, 1));
    EXPECT_TRUE(erro().starts_with(crlf({"", std::string(" REGISTRO ") + c.registro->codigo})));
    EXPECT_TRUE(erro().ends_with(crlf(
        {"", "\tObservação do Registro:", "\t  \tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."})));
}

INSTANTIATE_TEST_SUITE_P(
    BlocoM, OrdemBlocoM,
    ::testing::Values(CasoOrdem{&RM115, &kM115, {&RM200, &kM200}, {&RM205, &kM205}},
                      CasoOrdem{&RM205, &kM205, {&RM210, &kM210}, {&RM211, &kM211}},
                      CasoOrdem{&RM215, &kM215, {&RM220, &kM110}, {&RM225, &kM115}},
                      CasoOrdem{&RM225, &kM115, {&RM230, &kM230}, {&RM300, &kM300}},
                      CasoOrdem{&RM515, &kM115, {&RM600, &kM600}, {&RM605, &kM605}},
                      CasoOrdem{&RM605, &kM605, {&RM610, &kM610}, {&RM611, &kM211}},
                      CasoOrdem{&RM615, &kM215, {&RM620, &kM110}, {&RM625, &kM115}},
                      CasoOrdem{&RM625, &kM115, {&RM630, &kM230}, {&RM700, &kM700}}),
    [](const ::testing::TestParamInfo<CasoOrdem> &i) { return std::string(i.param.registro->codigo); });

TEST_F(BlocoM, receitas_sem_contribuicao_exigem_so_o_seu_detalhe) {
    const struct {
        const Registro *registro;
        Valores valores;
        std::vector<std::string_view> obrigatorios;  // the flags the call raises, no other
    } casos[] = {
        {&RM400, com(kM400, {{1, "10"}}), {}},
        {&RM800, com(kM800, {{1, "10"}}), {}},
        {&RM800, kM800, {"M810"}},
        {&RM400, kM400, {"M410", "M810"}},
    };
    for (const auto &c : casos) {
        chama(*c.registro, c.valores);
        for (std::string_view codigo : {"M410", "M810"}) {
            const bool esperado = std::find(c.obrigatorios.begin(), c.obrigatorios.end(), codigo) != c.obrigatorios.end();
            EXPECT_EQ(registro_de(codigo).Obrigatorio, esperado) << c.registro->codigo << " " << codigo;
        }
    }
}

// The closing review: M210 and M610 under their consolidations are no orphans, and the
// four mandatory types of the block are satisfied; an orphan of the block is still seen.
TEST_F(BlocoM, fechamento_aceita_as_contribuicoes_sob_suas_consolidacoes) {
    for (const Amostra &a : {Amostra{&RM200, &kM200}, Amostra{&RM210, &kM210}, Amostra{&RM600, &kM600},
                             Amostra{&RM610, &kM610}, Amostra{&RM115, &kM115}})
        ASSERT_EQ(chama(*a.registro, *a.valores), 0) << a.registro->codigo;
    EXPECT_EQ(chama(R9999, {}), 0);
    const std::string texto = erro();
    for (std::string_view codigo : {"M200", "M210", "M600", "M610"})
        EXPECT_EQ(texto.find("Registro" + std::string(codigo) + " "), std::string::npos) << codigo;
    EXPECT_NE(texto.find("Deve haver pelo menos 1 RegistroM110 para cada RegistroM115 - Total de RegistrosM110 = 0"),
              std::string::npos)
        << texto;
}

}  // namespace
}  // namespace escrivex::teste
