// The extensions for hosts that bind the exports at run time: the lists of the exports
// with their parameters, and what the last call left.
#include <algorithm>
#include <iterator>
#include <string_view>

#include "apoio/apoio.hpp"

namespace escrivex::teste {
namespace {

TEST(ListaDeExportacoes, segue_a_lista_dos_registros) {
// Each entry of the ESCRIVEX_REGISTROS macro list becomes {"code", arity}, so the exported list is
// checked against the same list in the same order: the count, then the name and arity at each
// index, then each parameter, then the first index past the parameters.
#define ESCRIVEX_NOME_E_ARIDADE(codigo, n) {#codigo, n},
    const struct {
        std::string_view nome;
        int32_t parametros;
    } lista[] = {ESCRIVEX_REGISTROS(ESCRIVEX_NOME_E_ARIDADE)};
#undef ESCRIVEX_NOME_E_ARIDADE
    // ASSERT rather than EXPECT: with a different count the loop below would index past `lista`.
    ASSERT_EQ(Escrivex_QuantidadeRegistros(), static_cast<int32_t>(std::size(lista)));
    for (int32_t i = 0; i < Escrivex_QuantidadeRegistros(); ++i) {
        const auto &esperado = lista[static_cast<std::size_t>(i)];
        EXPECT_EQ(Escrivex_NomeRegistro(i), esperado.nome);
        // A wrong arity stops this record, because the inner loop would otherwise ask for
        // parameters the record does not have.
        ASSERT_EQ(Escrivex_ParametrosRegistro(i), esperado.parametros) << esperado.nome;
        for (int32_t k = 0; k < esperado.parametros; ++k) {
            ASSERT_NE(Escrivex_NomeParametro(i, k), nullptr) << esperado.nome << " " << k;
            // No parameter may map to a layout field below 2.
            EXPECT_GE(Escrivex_CampoParametro(i, k), 2) << esperado.nome << " " << k;
        }
        // The index equal to the arity is the first one out of range, and it must answer null
        // rather than a name.
        EXPECT_EQ(Escrivex_NomeParametro(i, esperado.parametros), nullptr) << esperado.nome;
    }
}

// Linear search by exact name through the exported list; the result is -1 when the code is absent,
// which the caller turns into a failed assertion.
int32_t indice_de(std::string_view nome) {
    for (int32_t i = 0; i < Escrivex_QuantidadeRegistros(); ++i)
        if (Escrivex_NomeRegistro(i) == nome) return i;
    return -1;
}

// Where the layout runs in order, the field is k + 2 (0000 parameter 6 is field 8, C100 parameter
// 10 is field 12). C190 and M300 break that rule, so the expected field is listed for each case
// and not derived from k.
TEST(ListaDeExportacoes, descreve_cada_parametro_pelo_leiaute) {
    // Records whose parameters are not layout fields 2, 3, 4... in order are among them.
    const struct {
        std::string_view registro;
        int32_t k;
        std::string_view nome;
        int32_t campo, decimais, largura;
    } casos[] = {
        {"0000", 0, "COD_VER", 2, -1, 3},
        {"0000", 6, "NOME", 8, -1, 0},
        {"C100", 10, "VL_DOC", 12, 2, 0},
        {"C170", 25, "ALIQ_PIS", 27, 4, 0},
        {"C190", 0, "DT_REF_INI", 3, -1, 8},  // field 2, the model, is written by the record
        {"M300", 4, "PER_APUR", 7, -1, 6},    // M300 takes fields 6 and 7 the other way round
        {"M300", 5, "VL_CONT_DIFER_ANT", 6, 2, 0},
        {"0110_SEM_CAMPO05", 2, "COD_TIPO_CONT", 4, -1, 1},
    };
    for (const auto &c : casos) {
        const int32_t i = indice_de(c.registro);
        // Stops on a missing record, since -1 would otherwise be passed on as an index.
        ASSERT_GE(i, 0) << c.registro;
        EXPECT_EQ(Escrivex_NomeParametro(i, c.k), c.nome) << c.registro << " " << c.k;
        EXPECT_EQ(Escrivex_CampoParametro(i, c.k), c.campo) << c.registro << " " << c.k;
        EXPECT_EQ(Escrivex_DecimaisParametro(i, c.k), c.decimais) << c.registro << " " << c.k;
        EXPECT_EQ(Escrivex_LarguraParametro(i, c.k), c.largura) << c.registro << " " << c.k;
    }
}

// Probes both sides of the valid range [0, n), at -1 and at n. Name queries answer nullptr, and
// count or number queries answer -1.
TEST(ListaDeExportacoes, fora_dos_limites_responde_nulo_e_menos_um) {
    const int32_t n = Escrivex_QuantidadeRegistros();
    for (const int32_t i : {-1, n}) {
        EXPECT_EQ(Escrivex_NomeRegistro(i), nullptr);
        EXPECT_EQ(Escrivex_ParametrosRegistro(i), -1);
        EXPECT_EQ(Escrivex_NomeParametro(i, 0), nullptr);
        EXPECT_EQ(Escrivex_CampoParametro(i, 0), -1);
    }
    // A valid record with a parameter index out of range answers in the same way.
    EXPECT_EQ(Escrivex_NomeParametro(0, -1), nullptr);
    EXPECT_EQ(Escrivex_DecimaisParametro(0, -1), -1);
    EXPECT_EQ(Escrivex_LarguraParametro(0, 99), -1);
    // Validators keep the same bounds rule, with one past the last and -1.
    const int32_t v = Escrivex_QuantidadeValidadores();
    EXPECT_EQ(Escrivex_NomeValidador(v), nullptr);
    EXPECT_EQ(Escrivex_ParametrosValidador(-1), -1);
}

TEST(ListaDeExportacoes, validadores_com_o_numero_de_parametros) {
#define ESCRIVEX_NOME(nome) #nome,
    // The list is the ESCRIVEX_VALIDADORES names followed by "vInscEst", which must come last in
    // the exported list.
    const std::string_view lista[] = {ESCRIVEX_VALIDADORES(ESCRIVEX_NOME) "vInscEst"};
#undef ESCRIVEX_NOME
    ASSERT_EQ(Escrivex_QuantidadeValidadores(), static_cast<int32_t>(std::size(lista)));
    for (int32_t i = 0; i < Escrivex_QuantidadeValidadores(); ++i) {
        EXPECT_EQ(Escrivex_NomeValidador(i), lista[static_cast<std::size_t>(i)]);
        // "vInscEst" is expected to take 2 parameters, and every other validator takes 1.
        EXPECT_EQ(Escrivex_ParametrosValidador(i), lista[static_cast<std::size_t>(i)] == "vInscEst" ? 2 : 1);
    }
}

// Reads the last call's errors in index order through the count and index exports. It also checks
// that the index one past the last error answers null.
std::vector<std::string> erros() {
    std::vector<std::string> v;
    for (int32_t i = 0; i < Escrivex_QuantidadeErros(); ++i) v.emplace_back(Escrivex_Erro(i));
    EXPECT_EQ(Escrivex_Erro(Escrivex_QuantidadeErros()), nullptr);
    return v;
}

// Same reading for observations, without the bound check.
std::vector<std::string> observacoes() {
    std::vector<std::string> v;
    for (int32_t i = 0; i < Escrivex_QuantidadeObservacoes(); ++i) v.emplace_back(Escrivex_Observacao(i));
    return v;
}

// The pointer and the length written through the out parameter are used together, so zero bytes
// inside a line survive into the returned string.
std::string linhas() {
    int32_t tamanho = -1;
    const char *l = Escrivex_UltimasLinhas(&tamanho);
    return std::string(l, static_cast<std::size_t>(tamanho));
}

using UltimaChamada = ComGeracao;

// Each call replaces what the previous one left. "7" is rejected: the return is -1, there is one
// error and there are no lines. "00" is written as "0", cut to width 1, with an overflow
// observation and no error.
TEST_F(UltimaChamada, traz_mensagens_e_linhas_da_chamada) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Registro0001(Texto("7")), -1);
    EXPECT_EQ(Escrivex_UltimoRetorno(), -1);
    EXPECT_EQ(erros(), V{"-2   Indicador de movimento inválido : 7|"});
    EXPECT_EQ(linhas(), "");

    // A written line with an overflow: the observation, and the line as written.
    EXPECT_EQ(Registro0001(Texto("00")), 0);
    EXPECT_EQ(Escrivex_UltimoRetorno(), 0);
    EXPECT_EQ(erros(), V{});
    EXPECT_EQ(observacoes(), V{"Indicador de movimento: \tQuantidade de caracteres maior que o permitido - "
                               "Permitido: 1; Passados: 2"});
    // The engine ends each written line with CRLF.
    EXPECT_EQ(linhas(), "|0001|0|\r\n");

    // The host's own line, a zero byte included.
    Trata_SPED(Texto(std::string_view("|X|a\0b|", 7)));
    EXPECT_EQ(observacoes(), V{});
    // A line sent through Trata_SPED also gets the CRLF, and its zero byte is kept.
    EXPECT_EQ(linhas(), std::string("|X|a\0b|\r\n", 9));
    // With no length pointer the result still reads as a C string, which stops at the zero byte,
    // so only "|X|a" is seen.
    EXPECT_EQ(Escrivex_UltimasLinhas(nullptr), std::string_view("|X|a"));
}

// A start counts as a call too. Its return value and its observations about the replaced files
// take the place of those left by the rejected 0001 before it.
TEST_F(UltimaChamada, de_um_inicio_traz_seus_avisos) {
    EXPECT_EQ(Registro0001(Texto("7")), -1);
    ::Finaliza_SPED();
    // The Texto objects are kept for both start calls below.
    const Texto s(saida.caminho()), e(entrada.caminho());
    ASSERT_EQ(::Inicia_SPED(s, e), 0);
    EXPECT_EQ(Escrivex_UltimoRetorno(), 0);
    EXPECT_EQ(erros(), std::vector<std::string>{});
    EXPECT_EQ(observacoes(),
              (std::vector<std::string>{
                  "\tO arquivo de ERRO previamente existente foi substituído pelo novo arquivo gerado.",
                  "\tO arquivo de LOG previamente existente foi substituído pelo novo arquivo gerado."}));
    // A second start while a generation is open fails, and it leaves no observations of its own.
    EXPECT_EQ(::Inicia_SPED(s, e), -1);
    EXPECT_EQ(Escrivex_UltimoRetorno(), -1);
    EXPECT_EQ(observacoes(), std::vector<std::string>{});
}

// ---- The review's findings ----------------------------------------------------------

struct AchadoLido {
    // Owned copies of one finding's exports. The text fields are built from the returned pointers,
    // so they stay readable after the engine's lists change.
    std::string regra;
    int32_t severidade;
    int64_t linha;
    std::string registro, campos, relacionadas, mensagem;
};

// Reads every finding in index order into owned values.
std::vector<AchadoLido> achados() {
    std::vector<AchadoLido> v;
    for (int32_t i = 0; i < Escrivex_QuantidadeAchados(); ++i)
        v.push_back({Escrivex_AchadoRegra(i), Escrivex_AchadoSeveridade(i), Escrivex_AchadoLinha(i),
                     Escrivex_AchadoRegistro(i), Escrivex_AchadoCampos(i), Escrivex_AchadoRelacionadas(i),
                     Escrivex_AchadoMensagem(i)});
    return v;
}

// The finding of `regra`; fails the test when there is none.
AchadoLido achado_de(const std::vector<AchadoLido> &lista, std::string_view regra) {
    // Returns the first finding whose rule matches.
    for (const AchadoLido &a : lista)
        if (a.regra == regra) return a;
    ADD_FAILURE() << "nenhum achado " << regra;
    // An empty value, so the caller's field checks fail one by one instead of stopping the test.
    return {};
}

using AchadosDaConferencia = ComGeracao;

// An account changed after the period, through the exports themselves: the finding is
// there from its line on, complete at 9999, and stays after the close until the next start.
TEST_F(AchadosDaConferencia, lidos_pelas_exportacoes_ate_o_proximo_inicio) {
    // The period is July 2024 (01072024 to 31072024), so the 0500 change date 01082024 falls after
    // it.
    ASSERT_EQ(::Registro0000(Texto("006"), Texto("0"), Texto(""), Texto(""), Texto("01072024"), Texto("31072024"),
                             Texto("Empresa Exemplo Ltda"), Texto("11222333000181"), Texto("DF"), Texto("5300108"),
                             Texto(""), Texto("00"), Texto("0")),
              0);
    ASSERT_EQ(::Registro0001(Texto("0")), 0);
    ASSERT_EQ(::Registro0500(Texto("01082024"), Texto("01"), Texto("A"), Texto("5"), Texto("1.1.01"),
                             Texto("Receitas"), Texto(""), Texto("")),
              0);
    EXPECT_EQ(achado_de(achados(), "DAT-0500-DT_ALT").linha, 3);
    ASSERT_EQ(::Registro0990(), 0);
    ASSERT_EQ(::Registro9999(), 0);

    const std::vector<AchadoLido> no_fim = achados();
    const AchadoLido a = achado_de(no_fim, "DAT-0500-DT_ALT");
    EXPECT_EQ(a.severidade, 0);
    EXPECT_EQ(a.linha, 3);
    EXPECT_EQ(a.registro, "0500");
    EXPECT_EQ(a.campos, "DT_ALT=\"01082024\"");
    EXPECT_EQ(a.relacionadas, "");
    EXPECT_NE(a.mensagem.find("\xAB" "DT_ALT\xBB"), std::string::npos) << a.mensagem;  // «DT_ALT» in Windows-1252
    // The findings are read back ordered by line.
    EXPECT_TRUE(std::is_sorted(no_fim.begin(), no_fim.end(),
                               [](const AchadoLido &x, const AchadoLido &y) { return x.linha < y.linha; }));
    // The same finding is written to conferencia.txt, with its rule between tabs.
    EXPECT_NE(le_arquivo(saida / "conferencia.txt").find("\tDAT-0500-DT_ALT\t"), std::string::npos);

    ::Finaliza_SPED();
    // Closing keeps the findings readable with the same count.
    EXPECT_EQ(achados().size(), no_fim.size());
    const int32_t n = Escrivex_QuantidadeAchados();
    // The finding exports follow the same bounds rule as the lists: nullptr for text and -1 for
    // numbers at -1 and at n.
    for (const int32_t i : {-1, n}) {
        EXPECT_EQ(Escrivex_AchadoRegra(i), nullptr);
        EXPECT_EQ(Escrivex_AchadoSeveridade(i), -1);
        EXPECT_EQ(Escrivex_AchadoLinha(i), -1);
        EXPECT_EQ(Escrivex_AchadoRegistro(i), nullptr);
        EXPECT_EQ(Escrivex_AchadoCampos(i), nullptr);
        EXPECT_EQ(Escrivex_AchadoRelacionadas(i), nullptr);
        EXPECT_EQ(Escrivex_AchadoMensagem(i), nullptr);
    }

    // The next generation starts with none, and the last one's file is gone.
    reinicia();
    // A new start clears the findings and removes the previous conferencia.txt.
    EXPECT_EQ(Escrivex_QuantidadeAchados(), 0);
    EXPECT_FALSE(existe(saida / "conferencia.txt"));
}

}  // namespace
}  // namespace escrivex::teste
