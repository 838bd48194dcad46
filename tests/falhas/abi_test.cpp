// Misuse of the C interface: every record export called outside a generation, and inside
// one with null texts, one text shared by every parameter, a text of negative length or
// with a count at its limit. No call may crash, write half a line or keep a reference;
// a line written has the layout's fields.
#include <cstring>

#include "apoio/apoio.hpp"
#include "apoio/exportacoes.hpp"
#include "apoio/leiaute.hpp"
#include "engine/geracao.hpp"
#include "engine/registro.hpp"

namespace escrivex::teste {
namespace {

// A text laid out by hand, as a host's own memory manager would.
struct Bloco {
    int32_t referencias, tamanho;
    char caracteres[16];
};

int32_t referencias(const Bloco &b) { return b.referencias; }

TEST(Abi, exportacoes_sem_geracao_recusam_sem_efeito) {
    Caixas caixas;
    const EscrivexTexto nulos[kMaxParametros] = {};
    for (const Exportacao &e : kExportacoes) {
        Caixas::limpa();
        EXPECT_EQ(e.chama(nulos), -1) << e.nome;
        EXPECT_EQ(Caixas::textos(), std::vector<std::string>{std::string(kMensagemSemGeracao)}) << e.nome;
    }
    EXPECT_FALSE(vCOD_CFOP(nullptr));
    ::Finaliza_SPED();
    ::Finaliza_SPED();
    EXPECT_EQ(Caixas::textos().size(), 2u);  // the table lookup's guard, then nothing
}

TEST_F(ComGeracao, exportacoes_com_textos_estranhos) {
    Bloco constante{-1, 1, "0"}, negativo{1, -7, "12345"}, no_limite{INT32_MAX, 2, "01"};
    const std::pair<const char *, EscrivexTexto> compartilhados[] = {
        {"nulo", nullptr},
        {"constante", constante.caracteres},
        {"tamanho negativo", negativo.caracteres},
        {"contagem no limite", no_limite.caracteres},
    };
    for (const auto &[nome, texto] : compartilhados) {
        for (const Exportacao &e : kExportacoes) {
            SCOPED_TRACE(std::string(e.nome) + " com " + nome);
            EscrivexTexto argumentos[kMaxParametros];
            std::fill(std::begin(argumentos), std::end(argumentos), texto);
            const std::size_t antes = tributal().size();
            const int32_t resposta = e.chama(argumentos);
            ASSERT_TRUE(resposta == 0 || resposta == -1);
            const std::string &linhas = ultima_chamada().linhas();
            EXPECT_EQ(tributal().size(), antes + linhas.size());
            EXPECT_EQ(resposta == 0, !linhas.empty());
            for (std::size_t i = 0, fim; (fim = linhas.find("\r\n", i)) != std::string::npos; i = fim + 2) {
                const std::string linha = linhas.substr(i, fim - i);
                // Registro0110_SEM_CAMPO05 writes 0110 without its last field, as its name says.
                const int sem = std::string_view(e.nome).ends_with("_SEM_CAMPO05") ? 1 : 0;
                EXPECT_EQ(campos_da_linha(linha), campos_do_leiaute(linha.substr(1, 4)).value_or(-1) - sem) << linha;
            }
        }
    }
    EXPECT_EQ(referencias(constante), -1);
    EXPECT_EQ(referencias(negativo), 1);
    EXPECT_EQ(referencias(no_limite), INT32_MAX);
    EXPECT_TRUE(Caixas::textos().empty());
}

}  // namespace
}  // namespace escrivex::teste
