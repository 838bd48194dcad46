// A host killed at any moment (kill -9): every line whose call had answered is in the
// file, in order, and nothing follows them but lines that were written just before the
// end, the last of which may be cut.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "apoio/apoio.hpp"
#include "falhas/processo.hpp"

namespace escrivex::teste {
namespace {

// The line of call i: lengths vary, so that the writes do too.
std::string linha_da_chamada(uint32_t i, std::string &codigo, std::string &texto) {
    codigo = std::to_string(i % 1000000);
    texto = std::string(i * 37 % 250, 'x') + std::to_string(i);
    return "|0450|" + codigo + "|" + texto + "|";
}

TEST(Queda, linhas_confirmadas_sobrevivem_ao_kill_9) {
    Pasta entrada;
    escreve_tabelas_minimas(entrada);
    std::mt19937 aleatorio(20240731);
    std::uniform_int_distribution<int> espera_us(500, 30000);
    for (int rodada = 0; rodada < 30; ++rodada) {
        SCOPED_TRACE("rodada " + std::to_string(rodada));
        const Pasta saida;
        int leitura = -1;
        const pid_t filho = inicia_filho(
            [&](int confirmacoes) {
                Escrivex_DefineCaixaMensagem([](const char *) {});
                if (::Inicia_SPED(Texto(saida.caminho()), Texto(entrada.caminho())) != 0) return;
                std::string codigo, texto;
                for (uint32_t i = 0; i < 1000000; ++i) {
                    linha_da_chamada(i, codigo, texto);
                    if (Registro0450(Texto(codigo), Texto(texto)) != 0) return;
                    // The call answered: its line is acknowledged.
                    if (::write(confirmacoes, &i, sizeof i) != sizeof i) return;
                }
            },
            leitura);
        std::this_thread::sleep_for(std::chrono::microseconds(espera_us(aleatorio)));
        ::kill(filho, SIGKILL);
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        const std::string lidas = le_tudo(leitura);
        ::close(leitura);
        const std::size_t confirmadas = lidas.size() / sizeof(uint32_t);

        const std::string arquivo = le_arquivo(saida / "Tributal.txt");
        std::string codigo, texto;
        std::size_t pos = 0;
        uint32_t i = 0;
        for (;; ++i) {
            const std::string esperada = linha_da_chamada(i, codigo, texto) + "\r\n";
            if (arquivo.compare(pos, esperada.size(), esperada) != 0) {
                // The rest is the line being written when the process died, cut or not at all.
                const std::string resto = arquivo.substr(pos);
                EXPECT_EQ(esperada.compare(0, resto.size(), resto), 0) << "bytes estranhos no fim: " << resto;
                break;
            }
            pos += esperada.size();
        }
        EXPECT_GE(i, confirmadas) << "linhas confirmadas que faltam no arquivo";
        EXPECT_LE(i, confirmadas + 1);
    }
}

}  // namespace
}  // namespace escrivex::teste
