// One call at a time: a call made from the message function while another is in
// progress is refused, and calls from several threads take turns.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "apoio/apoio.hpp"
#include "apoio/totais.hpp"
#include "engine/geracao.hpp"
#include "engine/registro.hpp"
#include "engine/saida.hpp"
#include "engine/vez.hpp"

namespace escrivex::teste {
namespace {

namespace fs = std::filesystem;

// Every counter of the registry, to tell whether a call counted anything.
std::vector<int32_t> contadores() {
    std::vector<int32_t> v;
    for (const EntradaRegistro &e : TabelaRegistros) v.insert(v.end(), {e.Quantidade, e.Erros, e.Observacoes});
    return v;
}

// A message function that records the message and, the first time, calls the library
// back, as a window that keeps its buttons live while a box is shown does.
std::vector<std::string> mensagens;
std::function<void()> ao_mostrar;
void ESCRIVEX_CALL caixa_que_chama_de_volta(const char *texto) {
    mensagens.emplace_back(texto);
    if (auto f = std::exchange(ao_mostrar, nullptr)) f();
}

class Reentrada : public ComGeracao {
protected:
    void SetUp() override {
        ComGeracao::SetUp();
        mensagens.clear();
        Escrivex_DefineCaixaMensagem(caixa_que_chama_de_volta);
    }
    void TearDown() override {
        ao_mostrar = nullptr;
        Escrivex_DefineCaixaMensagem(nullptr);
        ComGeracao::TearDown();
    }
};

// The calls a host may make from its message function: each refused with its one
// message, with nothing written or counted, while the call that showed the message is in
// the middle of its work.
struct Chamada {
    const char *nome;
    std::function<int32_t()> faz;  // -1 or 0 for the validators' false or true
};

std::vector<Chamada> chamadas_de_volta(const Texto &valor, const Pasta &saida, const Pasta &entrada) {
    return {
        {"Registro0001", [&] { return Registro0001(valor); }},
        {"Registro9900", [] { return Registro9900(); }},
        {"Registro9999", [] { return Registro9999(); }},
        {"vCNPJ", [&] { return vCNPJ(valor) ? 0 : -1; }},
        {"vCOD_CFOP", [&] { return vCOD_CFOP(valor) ? 0 : -1; }},
        {"vInscEst", [&] { return vInscEst(valor, valor) ? 0 : -1; }},
        {"Inicia_SPED", [&] { return ::Inicia_SPED(Texto(saida.caminho()), Texto(entrada.caminho())); }},
        {"Trata_SPED",
         [&] {
             ::Trata_SPED(valor);
             return -1;
         }},
        {"Finaliza_SPED",
         [] {
             ::Finaliza_SPED();
             return -1;
         }},
        // The refusal answered, so that a host may keep the generation open on its side.
        {"Escrivex_Finaliza", [] { return Escrivex_Finaliza(); }},
    };
}

TEST_F(Reentrada, chamada_de_dentro_da_caixa_e_recusada_sem_tocar_a_chamada_em_curso) {
    const Texto zero("0"), codigo("5102|");
    RelogioParado relogio;
    ASSERT_EQ(Registro0001(zero), 0);
    mensagens.clear();
    // 9900 is half way through its work when the file fails under it (found gone by the
    // check on the clock): its box comes up.
    fs::remove(saida / "Tributal.txt");
    fs::create_directory(saida / "Tributal.txt");
    relogio.passa_o_intervalo();
    const std::string antes = le_arquivo(saida / "erro.txt");
    const std::vector<int32_t> contadores_antes = contadores();
    std::vector<int32_t> respostas;
    const std::vector<Chamada> chamadas = chamadas_de_volta(codigo, saida, entrada);
    ao_mostrar = [&] {
        const std::vector<int32_t> durante = contadores();
        for (const Chamada &c : chamadas) respostas.push_back(c.faz());
        EXPECT_EQ(contadores(), durante);  // nothing counted by the refused calls
    };
    EXPECT_EQ(Registro9900(), -1);

    ASSERT_EQ(mensagens.size(), 1 + chamadas.size());
    EXPECT_EQ(mensagens[0], mensagem_de_interrupcao(saida / "Tributal.txt"));
    for (std::size_t i = 0; i < chamadas.size(); ++i) {
        EXPECT_EQ(respostas[i], -1) << chamadas[i].nome;
        EXPECT_EQ(mensagens[i + 1], mensagem_de_reentrada(chamadas[i].nome));
    }
    // The call in progress ended as it would have alone: one rejection of 9900.
    std::vector<int32_t> esperados = contadores_antes;
    esperados[3 * IdxOfReg("9900") + 1] += 1;
    EXPECT_EQ(contadores(), esperados);
    EXPECT_TRUE(geracao().Iniciado);
    EXPECT_NE(le_arquivo(saida / "erro.txt"), antes);
}

TEST_F(Reentrada, fora_de_uma_geracao_tambem) {
    ::Finaliza_SPED();
    const Texto um("1");
    int32_t resposta = 0;
    ao_mostrar = [&] { resposta = Registro0001(um); };
    EXPECT_EQ(Registro0001(um), -1);
    EXPECT_EQ(resposta, -1);
    EXPECT_EQ(mensagens, (std::vector<std::string>{std::string(kMensagemSemGeracao), mensagem_de_reentrada("Registro0001")}));
}

// A host that answers every box with another call: the refusal's own box is not answered
// with a second message, which would never end.
std::vector<bool> respostas_de_vCNPJ;
void ESCRIVEX_CALL caixa_que_sempre_chama(const char *texto) {
    mensagens.emplace_back(texto);
    respostas_de_vCNPJ.push_back(vCNPJ(nullptr));  // true for the empty text when served
}

TEST_F(Reentrada, recusa_respondida_com_outra_chamada_acaba) {
    ::Finaliza_SPED();
    Escrivex_DefineCaixaMensagem(caixa_que_sempre_chama);
    EXPECT_EQ(Registro0001(Texto("1")), -1);
    EXPECT_EQ(mensagens, (std::vector<std::string>{std::string(kMensagemSemGeracao), mensagem_de_reentrada("vCNPJ")}));
    EXPECT_EQ(respostas_de_vCNPJ, (std::vector<bool>{false, false}));
}

// The texts and the message function may be handled from the message function.
TEST_F(Reentrada, textos_e_caixa_podem_ser_tratados_de_dentro_da_caixa) {
    ::Finaliza_SPED();
    ao_mostrar = [] {
        const EscrivexTexto t = Escrivex_NovoTexto("abc", 3);
        EXPECT_NE(t, nullptr);
        Escrivex_LiberaTexto(t);
        Escrivex_DefineCaixaMensagem(caixa_que_chama_de_volta);
        EXPECT_EQ(Info_Versao(), 121);
        // What the last call left is read too: the call in progress, not yet complete.
        EXPECT_EQ(Escrivex_UltimoRetorno(), 0);
        int32_t tamanho = -1;
        EXPECT_STREQ(Escrivex_UltimasLinhas(&tamanho), "");
        EXPECT_EQ(tamanho, 0);
    };
    EXPECT_EQ(Registro0001(Texto("1")), -1);
    EXPECT_EQ(mensagens, std::vector<std::string>{std::string(kMensagemSemGeracao)});
}

// Several threads write one generation: every call is served whole, one after another.
// Each writes accepted lines of its own, rejected calls (erro.txt) and asks validators,
// sharing one text with the others and releasing texts of its own meanwhile.
TEST_F(ComGeracao, varias_linhas_de_execucao_se_revezam) {
    constexpr int kLinhas = 4, kVoltas = 300;
    const Texto compartilhado("texto de todos");
    const Texto invalido("7"), cfop("5102|");
    std::vector<std::thread> linhas;
    for (int l = 0; l < kLinhas; ++l) {
        linhas.emplace_back([&, l] {
            for (int i = 0; i < kVoltas; ++i) {
                const Texto codigo(std::to_string(l * 1000 + i));
                EXPECT_EQ(Registro0450(codigo, compartilhado), 0);
                EXPECT_EQ(Registro0001(invalido), -1);
                EXPECT_TRUE(vCOD_CFOP(cfop));
                EXPECT_FALSE(vCNPJ(invalido));
                Escrivex_LiberaTexto(Escrivex_NovoTexto("x", 1));
            }
        });
    }
    for (std::thread &t : linhas) t.join();

    const std::string arquivo = tributal();
    std::vector<std::string> esperadas, lidas;
    for (int l = 0; l < kLinhas; ++l)
        for (int i = 0; i < kVoltas; ++i) esperadas.push_back("|0450|" + std::to_string(l * 1000 + i) + "|texto de todos|");
    for (std::size_t i = 0; i < arquivo.size();) {
        const std::size_t fim = arquivo.find("\r\n", i);
        ASSERT_NE(fim, std::string::npos);
        lidas.push_back(arquivo.substr(i, fim - i));
        i = fim + 2;
    }
    std::sort(esperadas.begin(), esperadas.end());
    std::sort(lidas.begin(), lidas.end());
    EXPECT_EQ(lidas, esperadas);
    EXPECT_EQ(TabelaRegistros[IdxOfReg("0450")].Quantidade, kLinhas * kVoltas);
    EXPECT_EQ(TabelaRegistros[IdxOfReg("0001")].Erros, kLinhas * kVoltas);
    // Every rejection wrote its whole block: its trace, its error.
    const std::string erros = erro();
    std::size_t blocos = 0;
    for (std::size_t p = 0; (p = erros.find("\tErro(s) do Registro:\r\n\t  -2", p)) != std::string::npos; ++p) ++blocos;
    EXPECT_EQ(blocos, static_cast<std::size_t>(kLinhas * kVoltas));
    int32_t referencias;
    std::memcpy(&referencias, static_cast<const char *>(compartilhado) - 8, 4);
    EXPECT_EQ(referencias, 1);
}

}  // namespace
}  // namespace escrivex::teste
