// Opening and closing a generation, and the registry it builds.
#include <filesystem>
#include <map>

#include "apoio/apoio.hpp"
#include "engine/geracao.hpp"
#include "engine/registro.hpp"

namespace escrivex::teste {
namespace {

namespace fs = std::filesystem;

// Fixture: fresh output and input folders with the minimal tables, a capture of message boxes, and
// a Finaliza_SPED on teardown so that no generation stays open into the next test.
class Inicio : public ::testing::Test {
protected:
    void SetUp() override { escreve_tabelas_minimas(entrada); }
    void TearDown() override { ::Finaliza_SPED(); }
    // The Texto objects live until Inicia_SPED returns.
    int32_t inicia(std::string_view s, std::string_view e) {
        const Texto ts(s), te(e);
        return ::Inicia_SPED(ts, te);
    }
    int32_t inicia() { return inicia(saida.caminho(), entrada.caminho()); }

    Pasta saida, entrada;
    Caixas caixas;
};

// Only one generation can be open at a time. The second start answers -1, the first stays open,
// and no message box is shown.
TEST_F(Inicio, abre_uma_geracao_por_vez) {
    ASSERT_EQ(inicia(), 0);
    EXPECT_EQ(inicia(), -1);
    EXPECT_TRUE(geracao().Iniciado);
    EXPECT_TRUE(Caixas::textos().empty());
}

TEST_F(Inicio, falha_nas_pastas_e_tabelas_mostra_a_mensagem_e_nao_abre) {
    const std::string inexistente = saida / "nao-existe";
    // Without municipio.res the last case fails on the tables, once both folders are valid.
    fs::remove(entrada / "municipio.res");
    // A plain file where a folder is expected counts as a missing folder.
    escreve_arquivo(saida / "arquivo", "x");
    struct Caso {
        std::string saida, entrada, mensagem;
    } casos[] = {
        {inexistente, entrada.caminho(), "Erro. Diretório de saída informado inexistente. " + inexistente + "/"},
        {saida / "arquivo", entrada.caminho(),
         "Erro. Diretório de saída informado inexistente. " + (saida / "arquivo") + "/"},
        {"", entrada.caminho(), "Erro. Diretório de saída informado inexistente. /"},
        {saida.caminho(), inexistente, "Erro. Diretório de entrada informado inexistente. " + inexistente + "/"},
        {saida.caminho(), std::string("x\0y", 3), std::string("Erro. Diretório de entrada informado inexistente. x")},
        {saida.caminho(), entrada.caminho(),
         "Erro. O arquivo de entrada MUNICIPIO.RES não foi encontrado em " + (entrada / "municipio.res")},
    };
    for (const Caso &c : casos) {
        // Cleared for each case, so that each failing start is seen to show exactly one box.
        Caixas::limpa();
        EXPECT_EQ(inicia(c.saida, c.entrada), -1) << c.mensagem;
        ASSERT_EQ(Caixas::textos().size(), 1u);
        // The message box shows text up to its first zero byte.
        EXPECT_EQ(Caixas::textos()[0], c.mensagem.substr(0, c.mensagem.find('\0')));
        EXPECT_FALSE(geracao().Iniciado);
    }
    // Nothing stays open: record calls are refused and a start may be tried again at once.
    Caixas::limpa();
    ::Trata_SPED(Texto("|X|"));
    EXPECT_EQ(Caixas::textos(), std::vector<std::string>{std::string(kMensagemSemGeracao)});
    // The removed table is restored so the next start can succeed straight away.
    escreve_tabelas_minimas(entrada);
    EXPECT_EQ(inicia(), 0);
    // A start alone does not create Tributal.txt.
    EXPECT_FALSE(existe(saida / "Tributal.txt"));
}

// Null paths behave as empty ones, and the message still ends in "/".
TEST_F(Inicio, textos_nulos_sao_pastas_vazias) {
    EXPECT_EQ(::Inicia_SPED(nullptr, nullptr), -1);
    EXPECT_EQ(Caixas::textos().at(0), "Erro. Diretório de saída informado inexistente. /");
}

TEST_F(Inicio, sem_arquivos_anteriores_nao_cria_erro_txt) {
    ASSERT_EQ(inicia(), 0);
    EXPECT_FALSE(existe(saida / "erro.txt"));
    EXPECT_FALSE(existe(saida / "Tributal.txt"));
}

// On the second start, the previous Tributal.txt and log.txt are removed, and erro.txt is
// rewritten with one observation for each file that was replaced.
TEST_F(Inicio, substitui_os_arquivos_anteriores_com_avisos) {
    ASSERT_EQ(inicia(), 0);
    ::Trata_SPED(Texto("|0000|"));
    ::Finaliza_SPED();
    escreve_arquivo(saida / "erro.txt", "antigo");
    ASSERT_EQ(inicia(), 0);
    EXPECT_FALSE(existe(saida / "Tributal.txt"));
    EXPECT_FALSE(existe(saida / "log.txt"));
    EXPECT_EQ(le_arquivo(saida / "erro.txt"),
              crlf({"", "", "\tObservação do Registro:",
                    "\t  \tO arquivo de SPED previamente existente foi substituído pelo novo arquivo gerado.",
                    "\t  \tO arquivo de ERRO previamente existente foi substituído pelo novo arquivo gerado.",
                    "\t  \tO arquivo de LOG previamente existente foi substituído pelo novo arquivo gerado."}));
}

// IdxOfReg matches the code exactly and is case-sensitive. It returns 0, the empty entry, for
// anything else, including prefixes, longer codes and an embedded zero byte.
TEST(Registro, IdxOfReg_acha_so_o_codigo_exato) {
    ConstroiTabelaRegistros();
    const std::pair<std::string_view, int> casos[] = {
        {"0000", 1}, {"0990", 21}, {"A001", 22}, {"C100", 32}, {"C990", 73}, {"M210", 138},
        {"9999", 198}, {"C800", 199}, {"C830", 202}, {"I199", 203},  // added later, after 9999
        {"c100", 0}, {"C10", 0}, {"C1000", 0}, {"", 0}, {std::string_view("C100\0", 5), 0},
    };
    for (const auto &[codigo, indice] : casos) EXPECT_EQ(IdxOfReg(codigo), indice) << codigo;
}

// The four occurrence counts add up to 27 + 31 + 8 + 137 = 203, the index of I199, so every entry
// from 1 through kUltimoRegistro is counted once.
TEST(Registro, tabela_inicial) {
    ConstroiTabelaRegistros();
    std::vector<std::string> obrigatorios;
    std::map<std::string, int> ocorrencias;
    for (int i = 1; i <= kUltimoRegistro; ++i) {
        const EntradaRegistro &e = TabelaRegistros[i];
        // The block is the first character of the code, and all counters start at zero.
        EXPECT_EQ(e.Bloco, e.Nome.substr(0, 1));
        EXPECT_EQ(e.Quantidade + e.Erros + e.Observacoes, 0);
        if (e.Obrigatorio) obrigatorios.push_back(e.Nome);
        ++ocorrencias[e.Ocorrencia];
    }
    EXPECT_EQ(TabelaRegistros[0].Nome, "");
    EXPECT_FALSE(TabelaRegistros[0].Obrigatorio);
    EXPECT_EQ(obrigatorios, (std::vector<std::string>{
                                "0000", "0001", "0110", "0140", "0990", "A001", "A990", "C001", "C990", "D001",
                                "D990", "F001", "F990", "I001", "I990", "M001", "M200", "M210", "M600", "M610",
                                "M990", "P001", "P990", "1001", "1990", "9001", "9990", "9999"}));
    EXPECT_EQ(ocorrencias, (std::map<std::string, int>{{"1", 27}, {"V", 31}, {"1:1", 8}, {"1:N", 137}}));
    EXPECT_EQ(TabelaRegistros[IdxOfReg("0100")].Ocorrencia, "V");
    EXPECT_EQ(TabelaRegistros[IdxOfReg("M211")].Ocorrencia, "1:1");
    EXPECT_EQ(TabelaRegistros[IdxOfReg("0900")].Ocorrencia, "1");
}

// Closing with no open generation shows no box and changes nothing.
TEST(Geracao, finaliza_sem_geracao_nao_faz_nada) {
    Caixas caixas;
    ::Finaliza_SPED();
    EXPECT_TRUE(Caixas::textos().empty());
    EXPECT_EQ(Info_Versao(), 121);
}

}  // namespace
}  // namespace escrivex::teste
