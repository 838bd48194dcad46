// The bookkeeping file under a file-size limit (a full disk behaves alike): a call whose
// lines do not fit fails whole, says so and leaves the file as it was; lifting the limit
// and making the same call again ends in the very file that no limit gives.
#include <sys/resource.h>

#include <csignal>
#include <sstream>

#include "apoio/apoio.hpp"
#include "apoio/mes.hpp"
#include "apoio/totais.hpp"
#include "engine/registro.hpp"
#include "engine/saida.hpp"
#include "falhas/processo.hpp"

namespace escrivex::teste {
namespace {

const std::string kTabelas = ESCRIVEX_DIR_EXEMPLOS "/tables";

bool limita(rlim_t bytes) {
    const rlimit limite{bytes, RLIM_INFINITY};
    return ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
}

struct Referencia {
    std::vector<int32_t> respostas;
    std::string tributal;
};

// The month written with no limit.
Referencia sem_limite(const std::vector<ChamadaDoMes> &mes) {
    Pasta saida;
    Caixas caixas;
    Referencia r;
    if (::Inicia_SPED(Texto(saida.caminho()), Texto(kTabelas)) != 0) return r;
    for (const ChamadaDoMes &c : mes) r.respostas.push_back(faz(c));
    ::Finaliza_SPED();
    r.tributal = le_arquivo(saida / "Tributal.txt");
    return r;
}

// The month under a limit of `bytes` per file, in this (child) process; what went wrong.
std::string com_limite(const std::vector<ChamadaDoMes> &mes, const Referencia &ref, const std::string &pasta,
                       rlim_t bytes) {
    std::ostringstream problemas;
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    if (!limita(bytes)) return "setrlimit";
    Caixas caixas;
    const std::string tributal_txt = pasta + "/Tributal.txt";
    const std::string falha = "Erro ao tentar escrever no arquivo " + tributal_txt;
    if (::Inicia_SPED(Texto(pasta), Texto(kTabelas)) != 0) return "Inicia_SPED";
    bool limitado = true;
    for (std::size_t i = 0; i < mes.size(); ++i) {
        Caixas::limpa();
        const int32_t resposta = faz(mes[i]);
        if (resposta == ref.respostas[i]) continue;
        const std::string onde = "chamada " + std::to_string(i) + " (" + mes[i].registro->codigo + "): ";
        if (!limitado || resposta != -1) {
            problemas << onde << "respondeu " << resposta << "\n";
            continue;
        }
        const auto &caixas_vistas = Caixas::textos();
        if (std::find(caixas_vistas.begin(), caixas_vistas.end(), falha) == caixas_vistas.end())
            problemas << onde << "falhou sem a mensagem de escrita\n";
        const std::string parcial = le_arquivo(tributal_txt);
        if (ref.tributal.compare(0, parcial.size(), parcial) != 0 || (!parcial.empty() && !parcial.ends_with("\r\n")))
            problemas << onde << "deixou " << parcial.size() << " bytes que não são linhas inteiras do mês\n";
        // Space is freed: the same call again.
        limitado = false;
        if (!limita(RLIM_INFINITY)) return "setrlimit";
        if (faz(mes[i]) != ref.respostas[i]) problemas << onde << "falhou de novo sem limite\n";
    }
    ::Finaliza_SPED();
    const std::string final = le_arquivo(tributal_txt);
    if (final != ref.tributal) problemas << "o arquivo final difere do escrito sem limite\n";
    for (const std::string &d : confere_totais(final)) problemas << d << "\n";
    return problemas.str();
}

// Limits at every line end of the file, one byte short of it and in the middle of the
// line: every call meets the limit at each place its lines can be cut.
std::vector<rlim_t> limites_ao_longo_de(const std::string &arquivo) {
    std::vector<rlim_t> limites{0};
    for (std::size_t inicio = 0, fim; (fim = arquivo.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        for (const std::size_t l : {(inicio + fim) / 2, fim + 1, fim + 2}) limites.push_back(l);
    return limites;
}

TEST(LimiteDeTamanho, varredura_do_mes_de_exemplo) {
    const std::vector<ChamadaDoMes> mes = mes_de_exemplo();
    const Referencia ref = sem_limite(mes);
    ASSERT_EQ(ref.respostas.size(), mes.size());
    ASSERT_TRUE(confere_totais(ref.tributal).empty());
    for (const rlim_t limite : limites_ao_longo_de(ref.tributal)) {
        const Pasta saida;
        EXPECT_EQ(em_processo_filho([&] { return com_limite(mes, ref, saida.caminho(), limite); }), "")
            << "limite de " << limite << " bytes";
    }
}

// The same month with its lines gathered into blocks, as the command-line tool writes:
// the block that meets the limit is lost whole and breaks the generation. The call that
// filled it fails with the message of the write, heard once; every call after it is
// refused; the file keeps the whole lines of the blocks before, and no closing record
// that would count lines it lacks.
std::string em_blocos_com_limite(const std::vector<ChamadaDoMes> &mes, const Referencia &ref,
                                 const std::string &pasta, rlim_t bytes) {
    std::ostringstream problemas;
    std::signal(SIGXFSZ, SIG_IGN);
    if (!limita(bytes)) return "setrlimit";
    Caixas caixas;
    const std::string tributal_txt = pasta + "/Tributal.txt";
    const std::string falha = "Erro ao tentar escrever no arquivo " + tributal_txt;
    define_escrita_em_blocos(300);
    if (::Inicia_SPED(Texto(pasta), Texto(kTabelas)) != 0) return "Inicia_SPED";
    std::size_t perdida = mes.size();  // the call whose block was lost
    for (std::size_t i = 0; i < mes.size(); ++i) {
        const int32_t resposta = faz(mes[i]);
        const std::string onde = "chamada " + std::to_string(i) + " (" + mes[i].registro->codigo + "): ";
        if (perdida < i && resposta != -1) problemas << onde << "aceita depois do bloco perdido\n";
        if (perdida < i || resposta == ref.respostas[i]) continue;
        if (resposta != -1) problemas << onde << "respondeu " << resposta << "\n";
        perdida = i;
    }
    ::Finaliza_SPED();
    define_escrita_em_blocos(0);
    const std::string final = le_arquivo(tributal_txt);
    const auto &vistas = Caixas::textos();
    const auto falhas = std::count(vistas.begin(), vistas.end(), falha);
    if (perdida == mes.size()) {
        if (final != ref.tributal) problemas << "o arquivo difere do escrito sem limite\n";
        if (falhas != 0) problemas << "mensagem de escrita sem bloco perdido\n";
        return problemas.str();
    }
    if (falhas != 1) problemas << "a mensagem de escrita veio " << falhas << " vezes\n";
    if (ref.tributal.compare(0, final.size(), final) != 0 || (!final.empty() && !final.ends_with("\r\n")))
        problemas << "deixou " << final.size() << " bytes que não são linhas inteiras do mês\n";
    if (final.size() >= ref.tributal.size() || final.size() > bytes) problemas << "o bloco perdido está no arquivo\n";
    return problemas.str();
}

TEST(LimiteDeTamanho, varredura_do_mes_em_blocos) {
    const std::vector<ChamadaDoMes> mes = mes_de_exemplo();
    const Referencia ref = sem_limite(mes);
    ASSERT_EQ(ref.respostas.size(), mes.size());
    for (const rlim_t limite : limites_ao_longo_de(ref.tributal)) {
        const Pasta saida;
        EXPECT_EQ(em_processo_filho([&] { return em_blocos_com_limite(mes, ref, saida.caminho(), limite); }), "")
            << "limite de " << limite << " bytes";
    }
}

// 9900 writes all its lines or none: a retry after the failure neither repeats lines nor
// is refused as a second 9900, and the closing totals agree with the file.
TEST(LimiteDeTamanho, registro_9900_escreve_todas_as_linhas_ou_nenhuma) {
    const Pasta saida;
    const std::string resultado = em_processo_filho([&]() -> std::string {
        std::signal(SIGXFSZ, SIG_IGN);
        Caixas caixas;
        if (::Inicia_SPED(Texto(saida.caminho()), Texto(kTabelas)) != 0) return "Inicia_SPED";
        const Texto zero("0");
        Registro0001(zero);
        Registro0990();
        RegistroC001(zero);
        RegistroC990();
        Registro9001(zero);
        const std::string antes = le_arquivo(saida / "Tributal.txt");
        // Room for the first two of its eight lines.
        if (!limita(antes.size() + 30)) return "setrlimit";
        std::ostringstream problemas;
        if (Registro9900() != -1) problemas << "9900 escreveu além do limite\n";
        if (le_arquivo(saida / "Tributal.txt") != antes) problemas << "9900 deixou parte das linhas\n";
        const EntradaRegistro &e9900 = TabelaRegistros[IdxOfReg("9900")];
        if (e9900.Quantidade != 0 || e9900.Erros != 1) problemas << "9900 contou linhas que não escreveu\n";
        if (!limita(RLIM_INFINITY)) return "setrlimit";
        if (Registro9900() != 0) problemas << "9900 recusado depois de liberado o espaço\n";
        Registro9990();
        Registro9999();
        ::Finaliza_SPED();
        const std::string arquivo = le_arquivo(saida / "Tributal.txt");
        for (const std::string &d : confere_totais(arquivo)) problemas << d << "\n";
        if (arquivo.find("|9900|9900|8|") == std::string::npos) problemas << "sem a linha de 9900 com 8\n";
        return problemas.str();
    });
    EXPECT_EQ(resultado, "");
}

}  // namespace
}  // namespace escrivex::teste
