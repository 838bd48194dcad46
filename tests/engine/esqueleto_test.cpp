// The skeleton, driven by catalogue entries made here.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "apoio/apoio.hpp"
#include "engine/esqueleto.hpp"
#include "engine/geracao.hpp"
#include "engine/registro.hpp"
#include "engine/saida.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

namespace fs = std::filesystem;
using enum Tipo;

bool e_abc(std::string_view v) { return v == "abc|"; }
bool nunca(std::string_view) { return false; }
bool sem_oito(std::string_view v) { return v.find('8') == std::string_view::npos; }

constexpr Campo kCampos[] = {
    {"Texto", C, 10},
    {"Número", N, 2},
    {"Data", D, 8, 6},
};
constexpr Verificacao kVerificacoes[] = {
    falso(e_abc, 1, "-1   Texto Inválido : "),
    falso_com_numeros(sem_oito, 2, "-2   Número Inválido : "),
    quando({2, "9", true}, falso(nunca, 0, "-3   Número começa com 9")),
};
constexpr Efeito kEfeitos[] = {{.se = {1, "abc|"}, .obrigatorios = {Reg::RC170, Reg::RM211}}};
// Counted as 0400, whose position lets the order check be seen.
constexpr Registro kTeste{.codigo = "0400", .exportacao = "0400", .cabecalho = " REGISTRO TESTE", .largura = 8,
                          .campos = kCampos, .verificacoes = kVerificacoes, .efeitos = kEfeitos, .tipo = Reg::R0400};

constexpr Verificacao kUnico[] = {unico("-1   Só um"), falso(e_abc, 1, "-2   Texto Inválido : ")};
constexpr Registro kUnicoTeste{.codigo = "0100", .exportacao = "0100", .cabecalho = "REGISTRO UNICO", .largura = 5,
                               .campos = std::span(kCampos, 1), .verificacoes = kUnico, .tipo = Reg::R0100};

constexpr Registro kOrdem{.codigo = "0035", .exportacao = "0035", .cabecalho = " REGISTRO ORDEM", .largura = 5,
                          .campos = std::span(kCampos, 1), .ordem = true, .tipo = Reg::R0035};

constexpr Registro kFixo{.codigo = "C190", .exportacao = "C190", .cabecalho = "REGISTRO FIXO", .largura = 5,
                         .campos = std::span(kCampos, 2), .fixo = "55", .posicao_fixo = 1, .tipo = Reg::RC190};

using Esqueleto = ComGeracao;

TEST(EsqueletoSemGeracao, recusa_com_a_mensagem_da_guarda) {
    Caixas caixas;
    const Texto t("abc");
    const EscrivexTexto argumentos[] = {t, t, t};
    EXPECT_EQ(executa(kTeste, argumentos, 3), -1);
    EXPECT_EQ(Caixas::textos(), std::vector<std::string>{std::string(kMensagemSemGeracao)});
}

TEST_F(Esqueleto, linha_aceita_sem_observacao_nao_toca_erro_txt) {
    EXPECT_EQ(chama(kTeste, {"  ab|c!", "12", "01/07/2012"}), 0);
    EXPECT_EQ(tributal(), crlf({"|0400|abc|12|01072012|"}));
    EXPECT_FALSE(existe(saida / "erro.txt"));
    EXPECT_EQ(registro_de("0400").Quantidade, 1);
    EXPECT_EQ(registro_de("0400").Observacoes, 0);
    EXPECT_TRUE(registro_de("C170").Obrigatorio);
    EXPECT_TRUE(registro_de("M211").Obrigatorio);
}

TEST_F(Esqueleto, so_observacao_grava_a_linha_e_o_rastro) {
    const std::string longo(300, 'a');
    EXPECT_EQ(chama(kTeste, {"abc", "123", ""}), 0);
    EXPECT_EQ(tributal(), crlf({"|0400|abc|12||"}));
    EXPECT_EQ(erro(), crlf({"", " REGISTRO TESTE", "\tTexto   \tabc -> abc|", "\tNúmero  \t123 -> 12|",
                            "\tData  \t -> |", "", "\tObservação do Registro:",
                            "\t  Número  \tQuantidade de caracteres maior que o permitido - Permitido: 2; Passados: 3"}));
    EXPECT_EQ(registro_de("0400").Quantidade, 1);
    EXPECT_EQ(registro_de("0400").Observacoes, 1);
}

// The trace escapes the control characters below 0x20 and keeps 0x7F as it is.
TEST_F(Esqueleto, erro_e_observacao_rejeitam_com_rastro_completo) {
    EXPECT_EQ(chama(kTeste, {"x\r\n\x7Fy", "9876", "31/02/2012"}), -1);
    EXPECT_FALSE(existe(saida / "Tributal.txt"));
    EXPECT_EQ(erro(),
              crlf({"", " REGISTRO TESTE", "\tTexto   \tx\\x0D\\x0A\x7Fy -> x\x7Fy|", "\tNúmero  \t9876 -> 98|",
                    "\tData  \t -> |", "", "\tErro(s) do Registro:", "\t  -1   Texto Inválido : x\x7Fy|",
                    "\t  -2   Número Inválido : 98|", "\t  -3   Número começa com 9", "",
                    "\tObservação do Registro:",
                    "\t  Número  \tQuantidade de caracteres maior que o permitido - Permitido: 2; Passados: 4",
                    "\t  Data  \tData em formato não reconhecido, gravada vazia - Esperado: DD/MM/AAAA; Passado: "
                    "31/02/2012"}));
    EXPECT_EQ(registro_de("0400").Quantidade, 0);
    EXPECT_EQ(registro_de("0400").Erros, 1);
    EXPECT_EQ(registro_de("0400").Observacoes, 1);
    EXPECT_FALSE(registro_de("C170").Obrigatorio);
}

TEST_F(Esqueleto, campo_longo_e_cortado_no_tamanho) {
    constexpr Campo longo[] = {{"Longo", C, 255}};
    const Registro r{.codigo = "0450", .exportacao = "0450", .cabecalho = "R", .largura = 5, .campos = longo,
                     .tipo = Reg::R0450};
    const std::string megabyte(1 << 20, 'x');
    EXPECT_EQ(chama(r, {std::string(300, 'a')}), 0);
    EXPECT_EQ(chama(r, {megabyte}), 0);
    EXPECT_EQ(tributal(), crlf({"|0450|" + std::string(255, 'a') + "|", "|0450|" + std::string(255, 'x') + "|"}));
    EXPECT_NE(erro().find("Permitido: 255; Passados: 300\r\n"), std::string::npos);
    EXPECT_NE(erro().find("Permitido: 255; Passados: 1048576\r\n"), std::string::npos);
}

TEST_F(Esqueleto, unica_ocorrencia_conta_so_linhas_escritas) {
    EXPECT_EQ(chama(kUnicoTeste, {"x"}), -1);
    EXPECT_EQ(chama(kUnicoTeste, {"abc"}), 0);
    EXPECT_EQ(chama(kUnicoTeste, {"abc"}), -1);
    EXPECT_EQ(tributal(), crlf({"|0100|abc|"}));
    EXPECT_NE(erro().find("\t  -1   Só um\r\n"), std::string::npos);
    EXPECT_EQ(registro_de("0100").Erros, 2);
}

TEST_F(Esqueleto, quebra_de_sequencia_pula_o_registro_seguinte) {
    // 0100 comes right after 0035: not examined. 0110 is two places after: it is.
    const Registro r0100{.codigo = "0100", .exportacao = "0100", .cabecalho = "R", .largura = 1,
                         .campos = std::span(kCampos, 1), .tipo = Reg::R0100};
    const Registro r0110{.codigo = "0110", .exportacao = "0110", .cabecalho = "R", .largura = 1,
                         .campos = std::span(kCampos, 1), .tipo = Reg::R0110};
    ASSERT_EQ(chama(r0100, {"a"}), 0);
    EXPECT_EQ(chama(kOrdem, {"b"}), 0);
    EXPECT_FALSE(existe(saida / "erro.txt"));
    ASSERT_EQ(chama(r0110, {"c"}), 0);
    EXPECT_EQ(chama(kOrdem, {"d"}), 0);
    EXPECT_EQ(erro(), crlf({"", " REGISTRO ORDEM", "\tTexto\td -> d|", "", "\tObservação do Registro:",
                            "\t  \tQuebra de sequência conforme Lógica de Ordenação Inter-Registros."}));
    EXPECT_TRUE(Quebra_Sequencia(IdxOfReg("0035") + 1));
    EXPECT_FALSE(Quebra_Sequencia(IdxOfReg("0110") + 1));
    EXPECT_FALSE(Quebra_Sequencia(kUltimoRegistro));
}

TEST_F(Esqueleto, texto_fixo_antes_do_campo) {
    EXPECT_EQ(chama(kFixo, {"a", "1"}), 0);
    EXPECT_EQ(tributal(), crlf({"|C190|55|a|1|"}));
    EXPECT_EQ(campo_de_leiaute(kFixo, 1), 3);
    EXPECT_EQ(campo_de_leiaute(kTeste, 1), 2);
}

TEST_F(Esqueleto, linha_que_nao_chega_ao_arquivo_e_rejeitada) {
    fs::create_directory(saida / "Tributal.txt");
    EXPECT_EQ(chama(kTeste, {"abc", "1", ""}), -1);
    const std::string falha = "Erro ao tentar escrever no arquivo " + (saida / "Tributal.txt");
    EXPECT_EQ(Caixas::textos(), std::vector<std::string>{falha});
    EXPECT_EQ(registro_de("0400").Quantidade, 0);
    EXPECT_EQ(registro_de("0400").Erros, 1);
    EXPECT_FALSE(registro_de("C170").Obrigatorio);
    EXPECT_EQ(erro(), crlf({"", " REGISTRO TESTE", "\tTexto   \tabc -> abc|", "\tNúmero  \t1 -> 1|",
                            "\tData  \t -> |", "", "\tErro(s) do Registro:", "\t  " + falha}));
}

// The open bookkeeping file is checked on the clock, not at every call: it is the one
// the generation opened, and once found gone from its folder the generation is broken.
// The host hears it once; every record call after it is refused.
class SaidaNoRelogio : public ComGeracao {
protected:
    RelogioParado relogio;
};

TEST_F(SaidaNoRelogio, arquivo_de_saida_que_some_interrompe_a_geracao) {
    const std::string tributal_txt = saida / "Tributal.txt";
    const std::pair<const char *, std::function<void()>> casos[] = {
        {"removido", [&] { fs::remove(tributal_txt); }},
        {"substituido por outro", [&] {
             escreve_arquivo(saida / "outro.txt", "|0000|outro|\r\n");
             fs::rename(saida / "outro.txt", tributal_txt);
         }},
        {"trocado por uma pasta", [&] {
             fs::remove(tributal_txt);
             fs::create_directory(tributal_txt);
         }},
        {"pasta removida e criada de novo", [&] {
             fs::remove_all(saida.caminho());
             fs::create_directory(saida.caminho());
         }},
    };
    for (const auto &[caso, muda] : casos) {
        SCOPED_TRACE(caso);
        ::Finaliza_SPED();
        fs::remove_all(saida.caminho());
        fs::create_directory(saida.caminho());
        ASSERT_EQ(::Inicia_SPED(Texto(saida.caminho()), Texto(entrada.caminho())), 0);
        Caixas::limpa();
        ASSERT_EQ(chama(kTeste, {"abc", "1", ""}), 0);
        muda();
        const std::string depois = fs::is_regular_file(tributal_txt) ? tributal() : "";
        // Within the interval the line goes to the file still open, which is gone.
        EXPECT_EQ(chama(kTeste, {"abc", "2", ""}), 0);
        EXPECT_EQ(fs::is_regular_file(tributal_txt) ? tributal() : "", depois);
        EXPECT_TRUE(Caixas::textos().empty());
        relogio.passa_o_intervalo();
        EXPECT_EQ(chama(kTeste, {"abc", "3", ""}), -1);
        ASSERT_EQ(Caixas::textos().size(), 1u);
        EXPECT_EQ(Caixas::textos()[0], mensagem_de_interrupcao(tributal_txt));
        EXPECT_EQ(registro_de("0400").Quantidade, 2);
        EXPECT_EQ(registro_de("0400").Erros, 1);
        EXPECT_NE(erro().find("\t  " + mensagem_de_interrupcao(tributal_txt) + "\r\n"), std::string::npos);
        // Refused from now on, without another message, nothing written or counted.
        relogio.passa_o_intervalo();
        EXPECT_EQ(chama(kTeste, {"abc", "4", ""}), -1);
        EXPECT_EQ(executa(catalogo::R9900, nullptr, 0), -1);
        ::Trata_SPED(Texto("|HOST|"));
        EXPECT_EQ(Caixas::textos().size(), 1u);
        EXPECT_EQ(registro_de("0400").Erros, 1);
        EXPECT_EQ(registro_de("9900").Erros, 0);
        EXPECT_EQ(fs::is_regular_file(tributal_txt) ? tributal() : "", depois);
    }
    // A new generation starts afresh.
    ::Finaliza_SPED();
    Caixas::limpa();
    ASSERT_EQ(::Inicia_SPED(Texto(saida.caminho()), Texto(entrada.caminho())), 0);
    EXPECT_EQ(chama(kTeste, {"abc", "5", ""}), 0);
    EXPECT_EQ(tributal(), crlf({"|0400|abc|5||"}));
}

// Within the clock's interval a loss is not seen by the record calls; the closing record
// and the end of the generation ask the system at once, so that a file gone in the last
// moments (or in a generation shorter than the interval) is never taken for finished.
TEST_F(SaidaNoRelogio, arquivo_que_some_no_fim_e_percebido_pelo_9999_e_pelo_fim) {
    const std::string tributal_txt = saida / "Tributal.txt";
    for (const bool com_9999 : {true, false}) {
        SCOPED_TRACE(com_9999 ? "9999" : "Finaliza_SPED");
        ::Finaliza_SPED();
        fs::remove_all(saida.caminho());
        fs::create_directory(saida.caminho());
        ASSERT_EQ(::Inicia_SPED(Texto(saida.caminho()), Texto(entrada.caminho())), 0);
        Caixas::limpa();
        ASSERT_EQ(chama(kTeste, {"abc", "1", ""}), 0);
        fs::remove(tributal_txt);
        EXPECT_EQ(chama(kTeste, {"abc", "2", ""}), 0);  // within the interval
        if (com_9999) {
            EXPECT_EQ(executa(catalogo::R9999, nullptr, 0), -1);
            EXPECT_EQ(registro_de("9999").Quantidade, 0);
            EXPECT_EQ(registro_de("9999").Erros, 1);
        }
        ::Finaliza_SPED();
        EXPECT_EQ(Caixas::textos(), std::vector<std::string>{mensagem_de_interrupcao(tributal_txt)});
    }
}

TEST_F(SaidaNoRelogio, pasta_de_saida_removida_e_percebida_na_verificacao_seguinte) {
    ASSERT_EQ(chama(kTeste, {"abc", "1", ""}), 0);
    fs::remove_all(saida.caminho());
    relogio.passa_o_intervalo();
    EXPECT_EQ(chama(kTeste, {"abc", "1", ""}), -1);
    // Once for the bookkeeping file; erro.txt, which the rejection goes to, cannot be written either.
    EXPECT_EQ(Caixas::textos(), (std::vector<std::string>{mensagem_de_interrupcao(saida / "Tributal.txt"),
                                                          "Erro ao tentar escrever no arquivo " + (saida / "erro.txt")}));
    EXPECT_EQ(registro_de("0400").Quantidade, 1);
    EXPECT_EQ(registro_de("0400").Erros, 1);
    EXPECT_EQ(chama(kTeste, {"abc", "1", ""}), -1);
    EXPECT_EQ(Caixas::textos().size(), 2u);
    fs::create_directory(saida.caminho());
}

// erro.txt removed meanwhile is made again at its path once the check finds it gone.
TEST_F(SaidaNoRelogio, erro_removido_e_criado_de_novo_na_verificacao) {
    ASSERT_EQ(chama(kTeste, {"xyz", "1", ""}), -1);
    fs::remove(saida / "erro.txt");
    ASSERT_EQ(chama(kTeste, {"xyz", "2", ""}), -1);
    EXPECT_FALSE(existe(saida / "erro.txt"));
    relogio.passa_o_intervalo();
    ASSERT_EQ(chama(kTeste, {"xyz", "3", ""}), -1);
    EXPECT_NE(erro().find("xyz -> xyz|"), std::string::npos);
    EXPECT_EQ(erro().find("\t2 -> 2|"), std::string::npos);
    EXPECT_NE(erro().find("\t3 -> 3|"), std::string::npos);
    EXPECT_TRUE(Caixas::textos().empty());
}

TEST_F(SaidaNoRelogio, arquivo_renomeado_continua_recebendo_as_linhas) {
    ASSERT_EQ(chama(kTeste, {"abc", "1", ""}), 0);
    fs::rename(saida / "Tributal.txt", saida / "anterior.txt");
    relogio.passa_o_intervalo();
    EXPECT_EQ(chama(kTeste, {"abc", "2", ""}), 0);
    EXPECT_EQ(le_arquivo(saida / "anterior.txt"), crlf({"|0400|abc|1||", "|0400|abc|2||"}));
    EXPECT_FALSE(existe(saida / "Tributal.txt"));
    EXPECT_TRUE(Caixas::textos().empty());
}

// What stands at the path before the first line is not opened unless it is a regular
// file: a symbolic link planted after the start is not followed, a FIFO not waited for.
TEST_F(Esqueleto, caminho_de_saida_que_nao_e_arquivo_comum_nao_e_aberto) {
    const std::string tributal_txt = saida / "Tributal.txt", alvo = saida / "alvo.txt";
    const std::pair<const char *, std::function<void()>> casos[] = {
        {"link simbolico", [&] { fs::create_symlink(alvo, tributal_txt); }},
        {"link simbolico sem destino", [&] {
             fs::remove(alvo);
             fs::create_symlink(alvo, tributal_txt);
         }},
        {"FIFO", [&] { ASSERT_EQ(mkfifo(tributal_txt.c_str(), 0600), 0); }},
    };
    for (const auto &[caso, planta] : casos) {
        SCOPED_TRACE(caso);
        escreve_arquivo(alvo, "alheio\r\n");
        fs::remove(tributal_txt);
        planta();
        Caixas::limpa();
        EXPECT_EQ(chama(kTeste, {"abc", "1", ""}), -1);
        EXPECT_EQ(Caixas::textos(), std::vector<std::string>{"Erro ao tentar escrever no arquivo " + tributal_txt});
        if (fs::exists(alvo)) {
            EXPECT_EQ(le_arquivo(alvo), "alheio\r\n");
        }
        EXPECT_FALSE(geracao().Interrompida);
    }
    // Once a regular file can be made there, the lines go to it.
    fs::remove(tributal_txt);
    EXPECT_EQ(chama(kTeste, {"abc", "2", ""}), 0);
    EXPECT_EQ(tributal(), crlf({"|0400|abc|2||"}));
}

// A text laid out as a constant (reference count -1), as most hosts pass them.
class Constante {
public:
    explicit Constante(std::string_view v) : bloco_(8 + v.size() + 1, '\0') {
        const int32_t cabecalho[2] = {-1, static_cast<int32_t>(v.size())};
        std::memcpy(bloco_.data(), cabecalho, 8);
        std::memcpy(bloco_.data() + 8, v.data(), v.size());
    }
    operator EscrivexTexto() const { return bloco_.data() + 8; }

private:
    std::string bloco_;
};

// The normalisers as plainly as they can be written: C loses its leading blanks and
// controls, then the controls, "!" and "|"; N keeps digits and commas; both are cut to
// their size.
std::string normalizado(std::string_view bruto, Tipo tipo, std::size_t tamanho) {
    std::string kept;
    bool inicio = true;
    for (const char c : bruto) {
        const auto u = static_cast<unsigned char>(c);
        if (tipo == C && inicio && u <= 0x20) continue;
        inicio = false;
        if (tipo == C ? (u >= 0x20 && c != '!' && c != '|') : ((c >= '0' && c <= '9') || c == ','))
            kept.push_back(c);
    }
    return kept.substr(0, tamanho) + "|";
}

// Random values of every length up to two words and beyond, over the bytes that matter,
// in fields of both kinds and of sizes they fit or overflow, passed as counted texts and
// as constants: each line is the plain normalisation of its values.
TEST_F(Esqueleto, normalizacao_equivale_a_filtragem_simples) {
    constexpr Campo campos[] = {{"A", C, 255}, {"B", N, 255}, {"C", C, 5}, {"D", N, 9}, {"E", C, 12}, {"F", N, 1}};
    const Registro r{.codigo = "0450", .exportacao = "0450", .cabecalho = "R", .largura = 1, .campos = campos,
                     .tipo = Reg::R0450};
    const std::string alfabeto = std::string("0123456789,,,  aZ!|\t\x01\x7F\x80\xE7.-") + '\0';
    std::mt19937 aleatorio(20260320);
    for (int rodada = 0; rodada < 400; ++rodada) {
        std::vector<std::string> valores;
        std::string esperada = "|0450|";
        for (const Campo &c : campos) {
            std::string v(std::uniform_int_distribution<std::size_t>(0, 20)(aleatorio), ' ');
            for (char &x : v) x = alfabeto[std::uniform_int_distribution<std::size_t>(0, alfabeto.size() - 1)(aleatorio)];
            esperada += normalizado(v, c.tipo, static_cast<std::size_t>(c.tamanho));
            valores.push_back(v);
        }
        const std::string antes = tributal();
        if (rodada % 2 == 0) {
            ASSERT_EQ(chama(r, valores), 0);
        } else {
            std::vector<Constante> constantes(valores.begin(), valores.end());
            const std::vector<EscrivexTexto> argumentos(constantes.begin(), constantes.end());
            ASSERT_EQ(executa(r, argumentos.data(), static_cast<int>(argumentos.size())), 0);
        }
        ASSERT_EQ(tributal(), antes + crlf({esperada})) << testing::PrintToString(valores);
    }
}

TEST_F(Esqueleto, contagem_de_referencias_dos_argumentos) {
    // A text with count 1 goes back to 1; a constant is never written to.
    const Texto comum("abc");
    ESCRIVEX_TEXTO_CONSTANTE(constante, "12");
    const EscrivexTexto argumentos[] = {comum, constante, nullptr};
    EXPECT_EQ(executa(kTeste, argumentos, 3), 0);
    int32_t referencias;
    std::memcpy(&referencias, static_cast<const char *>(comum) - 8, 4);
    EXPECT_EQ(referencias, 1);
    EXPECT_EQ(tributal(), crlf({"|0400|abc|12||"}));
}

}  // namespace
}  // namespace escrivex::teste
