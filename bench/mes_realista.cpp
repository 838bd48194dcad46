// mes_realista: how fast the library writes a realistic month, and at what memory cost.
//
// For each size it runs, each time in a new process, a month written through the public
// C interface (block 0 with a few thousand participants and items, block C with
// documents whose items look up their CFOP and consolidations that look up their NCM,
// then the closing records), and reports lines per second, peak memory and the floor:
// the same bytes written with one write call per line and no other work. It then
// compares the same month with an ncm.res of 100 and of 10,000 lines.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "medida.hpp"
#include "tabelas.hpp"

namespace fs = std::filesystem;
using namespace bancada;

namespace {

constexpr int64_t kMinimoDeLinhas = 1000;
constexpr int kNcmPequeno = 100, kNcmGrande = 10000;

constexpr const char *kUso =
    "uso: mes_realista [opções]\n"
    "\n"
    "Escreve um mês realista pela interface C da biblioteca e mede linhas por segundo,\n"
    "pico de memória e o piso (os mesmos bytes, uma chamada write por linha).\n"
    "\n"
    "  --linhas N[,N...]  linhas do arquivo em cada medida (padrão 10000,100000,1000000;\n"
    "                     mínimo 1000)\n"
    "  --repeticoes R     execuções de cada medida, vale a melhor (padrão 3)\n"
    "  --tabelas DIR      lê cfop.res, municipio.res, ncm.res e pais.res de DIR em vez de\n"
    "                     gerá-las nos tamanhos oficiais\n"
    "  --ncm N            linhas do ncm.res gerado (padrão 10000)\n"
    "  --comparacao N     linhas do mês que compara ncm.res de 100 e de 10000 linhas\n"
    "                     (padrão 100000; 0 dispensa a comparação)\n"
    "  --pasta DIR        pasta de trabalho (padrão: uma pasta temporária nova, removida no fim)\n"
    "  --manter           mantém as tabelas e os arquivos escritos\n"
    "  --help             mostra este texto\n";

struct Opcoes {
    std::vector<int64_t> linhas = {10000, 100000, 1000000};
    int repeticoes = 3;
    std::string tabelas;
    int ncm = kNcmGrande;
    int64_t comparacao = 100000;
    std::string pasta;
    bool mantem = false;
    int64_t medida = 0;  // set in the new process of one measurement
};

bool le_numero(std::string_view texto, int64_t &valor) {
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return r.ec == std::errc() && r.ptr == texto.data() + texto.size() && valor >= 0;
}

bool le_lista(std::string_view texto, std::vector<int64_t> &valores) {
    valores.clear();
    for (std::size_t inicio = 0; inicio <= texto.size();) {
        const std::size_t fim = std::min(texto.find(',', inicio), texto.size());
        int64_t n = 0;
        if (!le_numero(texto.substr(inicio, fim - inicio), n) || n < kMinimoDeLinhas) return false;
        valores.push_back(n);
        inicio = fim + 1;
    }
    return !valores.empty();
}

// False, after saying why, when the command line is not understood.
bool le_opcoes(int argc, char **argv, Opcoes &o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view nome = argv[i];
        if (nome == "--manter") {
            o.mantem = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "opção sem valor ou desconhecida: %s\n", argv[i]);
            return false;
        }
        const std::string_view valor = argv[++i];
        int64_t n = 0;
        bool bom = true;
        if (nome == "--linhas")
            bom = le_lista(valor, o.linhas);
        else if (nome == "--repeticoes")
            bom = le_numero(valor, n) && n >= 1 && n <= 100 && (o.repeticoes = static_cast<int>(n), true);
        else if (nome == "--tabelas")
            o.tabelas = valor;
        else if (nome == "--ncm")
            bom = le_numero(valor, n) && n >= 1 && n <= 1000000 && (o.ncm = static_cast<int>(n), true);
        else if (nome == "--comparacao")
            bom = le_numero(valor, o.comparacao) && (o.comparacao == 0 || o.comparacao >= kMinimoDeLinhas);
        else if (nome == "--pasta")
            o.pasta = valor;
        else if (nome == "--medida")
            bom = le_numero(valor, o.medida) && o.medida >= 1;
        else
            bom = false;
        if (!bom) {
            std::fprintf(stderr, "valor inválido ou opção desconhecida: %s %s\n", argv[i - 1], argv[i]);
            return false;
        }
    }
    return true;
}

fs::path pasta_temporaria() {
    std::string modelo = (fs::temp_directory_path() / "escrivex-medida-XXXXXX").string();
    if (!::mkdtemp(modelo.data())) throw std::runtime_error("não foi possível criar a pasta temporária");
    return modelo;
}

std::string este_programa() {
    std::error_code erro;
    const fs::path caminho = fs::read_symlink("/proc/self/exe", erro);
    if (erro) throw std::runtime_error("não foi possível localizar este programa");
    return caminho.string();
}

// The best of several runs: the shortest times, the highest peak.
struct Melhor {
    Medida m;
    bool primeira = true;
    bool limpa = true;  // no call rejected, no message box

    void junta(const Medida &nova) {
        limpa = limpa && nova.rejeitadas == 0 && nova.mensagens == 0;
        if (primeira) {
            m = nova;
            primeira = false;
            return;
        }
        m.segundos = std::min(m.segundos, nova.segundos);
        m.segundos_hospedeiro = std::min(m.segundos_hospedeiro, nova.segundos_hospedeiro);
        m.segundos_piso = std::min(m.segundos_piso, nova.segundos_piso);
        m.pico_kib = std::max(m.pico_kib, nova.pico_kib);
    }
    double por_segundo() const { return static_cast<double>(m.linhas) / m.segundos; }
    double piso_por_segundo() const { return static_cast<double>(m.linhas) / m.segundos_piso; }
};

// Runs the measurements, each in a new process, and keeps the best of each.
class Bancada {
public:
    Bancada(const Opcoes &o, fs::path pasta) : opcoes_(o), programa_(este_programa()), pasta_(std::move(pasta)) {}

    Melhor mede(int64_t linhas, const fs::path &tabelas) {
        Melhor melhor;
        for (int r = 0; r < opcoes_.repeticoes; ++r) junta(melhor, linhas, tabelas);
        return melhor;
    }

    // Two table folders measured in turn, so that a load on the machine weighs on both.
    std::pair<Melhor, Melhor> compara(int64_t linhas, const fs::path &a, const fs::path &b) {
        std::pair<Melhor, Melhor> melhores;
        for (int r = 0; r < opcoes_.repeticoes; ++r) {
            junta(melhores.first, linhas, a);
            junta(melhores.second, linhas, b);
        }
        return melhores;
    }

    bool limpa() const { return limpa_; }

private:
    void junta(Melhor &melhor, int64_t linhas, const fs::path &tabelas) {
        const Medida m = mede_em_processo_novo(programa_, {linhas, tabelas, pasta_, opcoes_.mantem});
        if (m.linhas != linhas)
            std::fprintf(stderr, "aviso: pedidas %lld linhas, escritas %lld\n", static_cast<long long>(linhas),
                         static_cast<long long>(m.linhas));
        melhor.junta(m);
        limpa_ = limpa_ && melhor.limpa;
    }

    const Opcoes &opcoes_;
    const std::string programa_;
    const fs::path pasta_;
    bool limpa_ = true;
};

void cabecalho_da_tabela() {
    // "razão" takes one column more: its "ã" is two bytes.
    std::printf("%10s %10s %9s %11s %14s %7s %9s %11s\n", "N", "linhas", "segundos", "linhas/s", "piso linhas/s",
                "razão", "pico MiB", "hospedeiro");
}

void linha_da_tabela(int64_t n, const Melhor &b) {
    std::printf("%10lld %10lld %9.3f %11.0f %14.0f %6.2f %9.1f %10.0f%%\n", static_cast<long long>(n),
                static_cast<long long>(b.m.linhas), b.m.segundos, b.por_segundo(), b.piso_por_segundo(),
                b.por_segundo() / b.piso_por_segundo(), static_cast<double>(b.m.pico_kib) / 1024.0,
                100.0 * b.m.segundos_hospedeiro / b.m.segundos);
}

const char *veredito(bool atingida) { return atingida ? "atingida" : "NÃO atingida"; }

void descreve_tabelas(const fs::path &pasta, bool geradas) {
    std::printf("Tabelas %s:", geradas ? "geradas" : "lidas de");
    if (!geradas) std::printf(" %s;", pasta.c_str());
    for (const char *nome : {"cfop", "municipio", "ncm", "pais"})
        std::printf(" %s %zu", nome, codigos_da_tabela(pasta / (std::string(nome) + ".res")).size());
    std::printf(" linhas\n");
}

// A folder with the tables of `base` and an ncm.res of `linhas` lines.
fs::path tabelas_com_ncm(const fs::path &base, const fs::path &pasta, int linhas) {
    const fs::path destino = pasta / ("tabelas-ncm-" + std::to_string(linhas));
    fs::create_directories(destino);
    for (const char *nome : {"cfop.res", "municipio.res", "pais.res"})
        fs::copy_file(base / nome, destino / nome, fs::copy_options::overwrite_existing);
    gera_ncm(destino, linhas);
    return destino;
}

// The work folder: the one given, or a new temporary one, removed at the end unless its
// files are to be kept or read.
class PastaDeTrabalho {
public:
    explicit PastaDeTrabalho(const Opcoes &o)
        : propria_(o.pasta.empty()), caminho_(propria_ ? pasta_temporaria() : fs::path(o.pasta)), mantida_(o.mantem) {
        fs::create_directories(caminho_);
    }
    ~PastaDeTrabalho() {
        // A run that failed leaves its files to be read.
        if (std::uncaught_exceptions() > 0) mantida_ = true;
        if (mantida_) {
            std::fprintf(stderr, "Arquivos em %s\n", caminho_.c_str());
            return;
        }
        std::error_code erro;
        if (propria_) fs::remove_all(caminho_, erro);
    }
    PastaDeTrabalho(const PastaDeTrabalho &) = delete;
    PastaDeTrabalho &operator=(const PastaDeTrabalho &) = delete;

    void mantem() { mantida_ = true; }
    const fs::path &caminho() const { return caminho_; }

private:
    const bool propria_;
    const fs::path caminho_;
    bool mantida_;
};

fs::path gera_tabelas_oficiais(const fs::path &pasta, int linhas_ncm) {
    const fs::path tabelas = pasta / "tabelas";
    fs::create_directories(tabelas);
    TamanhosTabelas tamanhos;
    tamanhos.ncm = linhas_ncm;
    gera_tabelas(tabelas, tamanhos);
    return tabelas;
}

using Medidas = std::vector<std::pair<int64_t, Melhor>>;

Medidas mede_tamanhos(Bancada &bancada, const std::vector<int64_t> &tamanhos, const fs::path &tabelas) {
    cabecalho_da_tabela();
    Medidas medidas;
    for (const int64_t n : tamanhos) {
        medidas.emplace_back(n, bancada.mede(n, tabelas));
        linha_da_tabela(n, medidas.back().second);
        std::fflush(stdout);
    }
    std::printf("\n(hospedeiro: parte do tempo que o próprio programa gasta montando os valores)\n");
    return medidas;
}

// The throughput and memory targets, read at the largest and smallest sizes measured.
void imprime_metas(const Medidas &medidas) {
    const auto pelo_tamanho = [](const auto &a, const auto &b) { return a.first < b.first; };
    const auto &[n_maior, maior] = *std::max_element(medidas.begin(), medidas.end(), pelo_tamanho);
    const auto &[n_menor, menor] = *std::min_element(medidas.begin(), medidas.end(), pelo_tamanho);
    const double razao = maior.por_segundo() / maior.piso_por_segundo();
    std::printf("  razão ao piso em N=%lld: %.2f (meta: ao menos 0.50): %s\n", static_cast<long long>(n_maior), razao,
                veredito(razao >= 0.5));
    if (n_maior == n_menor) return;
    const double aumento =
        100.0 * static_cast<double>(maior.m.pico_kib - menor.m.pico_kib) / static_cast<double>(menor.m.pico_kib);
    std::printf("  pico de memória em N=%lld contra N=%lld: %+.1f%% (meta: até 10%%): %s\n",
                static_cast<long long>(n_maior), static_cast<long long>(n_menor), aumento, veredito(aumento <= 10.0));
}

// The same month with an ncm.res of 100 and of 10,000 lines.
void compara_tabelas(Bancada &bancada, int64_t linhas, const fs::path &tabelas, const fs::path &pasta) {
    const fs::path pequena = tabelas_com_ncm(tabelas, pasta, kNcmPequeno);
    const fs::path grande = tabelas_com_ncm(tabelas, pasta, kNcmGrande);
    const auto [p, g] = bancada.compara(linhas, pequena, grande);
    const double diferenca = 100.0 * (p.por_segundo() - g.por_segundo()) / p.por_segundo();
    std::printf(
        "  custo por linha, ncm.res de %d contra %d linhas em N=%lld: %.0f contra %.0f linhas/s, "
        "%+.1f%% (meta: menos de 10%%): %s\n",
        kNcmPequeno, kNcmGrande, static_cast<long long>(linhas), p.por_segundo(), g.por_segundo(), diferenca,
        veredito(std::abs(diferenca) < 10.0));
}

int executa(const Opcoes &o) {
    // Tables that will not do stop the run before any work.
    if (!o.tabelas.empty()) le_codigos(o.tabelas);
    PastaDeTrabalho pasta(o);
    const fs::path tabelas = o.tabelas.empty() ? gera_tabelas_oficiais(pasta.caminho(), o.ncm) : fs::path(o.tabelas);
    Bancada bancada(o, pasta.caminho());

    std::printf(
        "Escrivex: mês realista pela interface C; %d execuç%s por medida, cada uma num processo novo, "
        "vale a melhor\n",
        o.repeticoes, o.repeticoes == 1 ? "ão" : "ões");
    descreve_tabelas(tabelas, o.tabelas.empty());
    std::printf("\n");
    const Medidas medidas = mede_tamanhos(bancada, o.linhas, tabelas);
    std::printf("\nMetas\n");
    imprime_metas(medidas);
    if (o.comparacao > 0) compara_tabelas(bancada, o.comparacao, tabelas, pasta.caminho());
    std::fflush(stdout);
    if (bancada.limpa()) return 0;
    pasta.mantem();
    std::fprintf(stderr, "\nA biblioteca rejeitou chamadas ou mostrou mensagens: veja erro.txt e a saída de erros.\n");
    return 1;
}

// The new process of one measurement: one line on standard output for its parent.
int executa_medida(const Opcoes &o) {
    const Pedido pedido{o.medida, o.tabelas, o.pasta, o.mantem};
    const std::string linha = descreve(mede(pedido));
    std::fputs(linha.c_str(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::fputs(kUso, stdout);
            return 0;
        }
    Opcoes o;
    if (!le_opcoes(argc, argv, o)) {
        std::fputs("mes_realista --help mostra as opções\n", stderr);
        return 2;
    }
    try {
        return o.medida > 0 ? executa_medida(o) : executa(o);
    } catch (const std::exception &e) {
        std::fflush(stdout);
        std::fprintf(stderr, "mes_realista: %s\n", e.what());
        return 1;
    }
}
