// mes_realista: how fast the library writes a realistic month, and at what memory cost.
//
// For each size it runs, each time in a new process, a month written through the public
// C interface (block 0 with a few thousand participants and items, block C with
// documents whose items look up their CFOP and consolidations that look up their NCM,
// then the closing records), and reports lines per second, peak memory, the system calls
// per line and the floor: the same bytes written with one write call per line and no
// other work. It counts the library's instructions per line under callgrind, compares
// the same month with an ncm.res of 100 and of 10,000 lines, and runs the command-line
// tool (validar and gerar) over the month it wrote. The month is one that the library's
// review passes: a month it wrote with a finding, a rejection or an observation makes
// the run fail, and --conferir writes months untimed to check just that.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "comum/pasta_temporaria.hpp"
#include "escrivex.h"
#include "instrumentos.hpp"
#include "medida.hpp"
#include "mes.hpp"
#include "tabelas.hpp"

namespace fs = std::filesystem;
using namespace bancada;

namespace {

// Sizes below this are refused for every line count given on the command line, because the plan
// only promises exactly the requested number of lines from a thousand on. A smaller month would
// therefore trip the line-count check and the warning in Bancada::junta.
constexpr int64_t kMinimoDeLinhas = 1000;
// The two ncm.res sizes that compara_tabelas sets against each other. The larger is also the
// default of --ncm, but compara_tabelas generates both tables anew whatever --ncm says.
constexpr int kNcmPequeno = 100, kNcmGrande = 10000;

// Printed whole by main when --help or -h appears anywhere on the command line, before any option
// is parsed. The hidden options --medida, --chamadas, --passagem and --sob-callgrind are left out
// of it on purpose of use: only this program passes them to its own child processes.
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
    "  --instrucoes N     linhas do mês cujas instruções se contam sob o callgrind do valgrind\n"
    "                     (padrão 100000; 0 dispensa a contagem)\n"
    "  --cli PROGRAMA     a ferramenta escrivex medida em validar e gerar sobre o mesmo mês\n"
    "                     (padrão: a desta compilação; \"\" dispensa a medida)\n"
    "  --muitos A,L       validar de A arquivos de L linhas com -j 1 e com -j dos núcleos\n"
    "                     (padrão 64,20000; 0 dispensa a medida)\n"
    "  --pasta DIR        pasta de trabalho (padrão: uma pasta temporária nova, removida no fim)\n"
    "  --manter           mantém as tabelas e os arquivos escritos\n"
    "  --conferir N[,N...]\n"
    "                     não mede: escreve o mês de cada N linhas uma vez e confere que o\n"
    "                     arquivo tem N linhas, sem chamada rejeitada, sem erro.txt e sem\n"
    "                     conferencia.txt (a conferência entre registros nada achou)\n"
    "  --help             mostra este texto\n";

// Filled by le_opcoes from the defaults below. The parent reads the first group; a child started
// by Bancada or conta_instrucoes reads the second group, and any one of medida, chamadas or
// sob_callgrind being above zero makes main run that single child pass.
struct Opcoes {
    // Each entry is one row of the main table, and mede_ferramenta measures the tool at each of
    // these sizes too.
    std::vector<int64_t> linhas = {10000, 100000, 1000000};
    int repeticoes = 3;
    std::string tabelas;
    // Only used when --tabelas is empty: gera_tabelas_oficiais gives ncm.res this many lines and
    // the other tables their default sizes.
    int ncm = kNcmGrande;
    // Zero skips compara_tabelas; any other value must be at least kMinimoDeLinhas.
    int64_t comparacao = 100000;
    int64_t instrucoes = 100000;
    // Defaults to the tool path the build defines. An empty string makes ferramenta_presente and
    // mede_achados skip every tool measurement.
    std::string cli = ESCRIVEX_CLI;
    // muitos_arquivos of zero, set by "--muitos 0", turns off mede_muitos; muitos_linhas is then
    // left at its default and unused.
    int64_t muitos_arquivos = 64, muitos_linhas = 20000;
    std::string pasta;
    bool mantem = false;
    // When not empty, main runs confere_meses instead of any measurement, even if a hidden child
    // option was also given.
    std::vector<int64_t> conferir;
    // Set in the new process of one measurement.
    int64_t medida = 0;
    // Number of lines for the system-call counting child; passagem picks which passes it runs, and
    // Ambas, the default, is what the first pass of chamadas_por_linha gets.
    int64_t chamadas = 0;
    Passagem passagem = Passagem::Ambas;
    // Number of lines for the child that runs under callgrind in conta_instrucoes.
    int64_t sob_callgrind = 0;
};

// Accepts only a whole non-negative decimal with nothing after it. For example, "1000" succeeds,
// while "12x" fails because ptr stops short of the end. "-5" is parsed by from_chars but then
// refused by the sign check, and an empty string fails with an error code.
bool le_numero(std::string_view texto, int64_t &valor) {
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return r.ec == std::errc() && r.ptr == texto.data() + texto.size() && valor >= 0;
}

// Splits on commas and requires every piece to pass le_numero and to be at least kMinimoDeLinhas.
// For example, "10000,100000" gives two entries. "1000," fails, because the loop runs once more
// with inicio equal to the size and parses an empty piece; an empty argument fails the same way.
bool le_lista(std::string_view texto, std::vector<int64_t> &valores) {
    valores.clear();
    for (std::size_t inicio = 0; inicio <= texto.size();) {
        // find returns npos for the last piece, so min clamps it to the end of the text. The loop
        // then stops after inicio becomes size plus one.
        const std::size_t fim = std::min(texto.find(',', inicio), texto.size());
        int64_t n = 0;
        if (!le_numero(texto.substr(inicio, fim - inicio), n) || n < kMinimoDeLinhas) return false;
        valores.push_back(n);
        inicio = fim + 1;
    }
    return !valores.empty();
}

// "A,L", or "0" for none.
bool le_muitos(std::string_view texto, Opcoes &o) {
    // The comma expression zeroes the file count and yields true in one return.
    if (texto == "0") return (o.muitos_arquivos = 0, true);
    // Both halves must be present. For example, "64,20000" gives 64 files of 20,000 lines, while
    // "64" without a comma, zero files, or fewer than kMinimoDeLinhas lines is refused.
    const std::size_t virgula = texto.find(',');
    return virgula != std::string_view::npos && le_numero(texto.substr(0, virgula), o.muitos_arquivos) &&
           o.muitos_arquivos >= 1 && le_numero(texto.substr(virgula + 1), o.muitos_linhas) &&
           o.muitos_linhas >= kMinimoDeLinhas;
}

// False, after saying why, when the command line is not understood.
bool le_opcoes(int argc, char **argv, Opcoes &o) {
    // Options are read pairwise: every name except --manter consumes the next argument as its
    // value. As a result, a value that happens to look like an option is taken as a value.
    for (int i = 1; i < argc; ++i) {
        const std::string_view nome = argv[i];
        if (nome == "--manter") {
            o.mantem = true;
            continue;
        }
        // A valueless option at the end, or an unknown flag there, is reported here, because the
        // value cannot be read.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "opção sem valor ou desconhecida: %s\n", argv[i]);
            return false;
        }
        // The pre-increment makes argv[i - 1] the option name and argv[i] its value in the message
        // below.
        const std::string_view valor = argv[++i];
        int64_t n = 0;
        bool bom = true;
        // Several branches assign inside the condition with the comma operator, so an option is
        // stored only when its range check holds. Options parsed straight into the field keep
        // whatever from_chars wrote even when the check fails, but the program then stops anyway.
        if (nome == "--linhas")
            bom = le_lista(valor, o.linhas);
        else if (nome == "--conferir")
            bom = le_lista(valor, o.conferir);
        else if (nome == "--repeticoes")
            bom = le_numero(valor, n) && n >= 1 && n <= 100 && (o.repeticoes = static_cast<int>(n), true);
        else if (nome == "--tabelas")
            o.tabelas = valor;
        else if (nome == "--ncm")
            bom = le_numero(valor, n) && n >= 1 && n <= 1000000 && (o.ncm = static_cast<int>(n), true);
        else if (nome == "--comparacao")
            bom = le_numero(valor, o.comparacao) && (o.comparacao == 0 || o.comparacao >= kMinimoDeLinhas);
        else if (nome == "--instrucoes")
            bom = le_numero(valor, o.instrucoes) && (o.instrucoes == 0 || o.instrucoes >= kMinimoDeLinhas);
        else if (nome == "--cli")
            o.cli = valor;
        else if (nome == "--muitos")
            bom = le_muitos(valor, o);
        else if (nome == "--pasta")
            o.pasta = valor;
        else if (nome == "--medida")
            bom = le_numero(valor, o.medida) && o.medida >= 1;
        else if (nome == "--chamadas")
            bom = le_numero(valor, o.chamadas) && o.chamadas >= 1;
        else if (nome == "--passagem")
            bom = (valor == "biblioteca" && (o.passagem = Passagem::Biblioteca, true)) ||
                  (valor == "hospedeiro" && (o.passagem = Passagem::Hospedeiro, true));
        else if (nome == "--sob-callgrind")
            bom = le_numero(valor, o.sob_callgrind) && o.sob_callgrind >= 1;
        else
            bom = false;
        // Any failure ends parsing at once. main then prints a hint and exits with status 2.
        if (!bom) {
            std::fprintf(stderr, "valor inválido ou opção desconhecida: %s %s\n", argv[i - 1], argv[i]);
            return false;
        }
    }
    return true;
}

// Turns the optional result of nova_pasta_temporaria into a path or an exception. The exception
// reaches main's handler and gives exit status 1.
fs::path pasta_temporaria() {
    const auto pasta = escrivex::comum::nova_pasta_temporaria();
    if (!pasta) throw std::runtime_error("não foi possível criar a pasta temporária");
    return *pasta;
}

// Reading the /proc/self/exe link gives the running binary's path, so children can be started as
// new copies of this same program; this only works where /proc is mounted.
std::string este_programa() {
    std::error_code erro;
    const fs::path caminho = fs::read_symlink("/proc/self/exe", erro);
    if (erro) throw std::runtime_error("não foi possível localizar este programa");
    return caminho.string();
}

// The best of several runs: the shortest times, the highest peak.
struct Melhor {
    // Holds the first run as it came, then the running minimum of each time and the running
    // maximum of peak memory. The fields not updated here, such as linhas, stay those of the first
    // run.
    Medida m;
    bool primeira = true;
    // Sticky: one unclean run makes the whole set unclean, even when its timings are not the best.
    bool limpa = true;  // no call rejected, no message box, no erro.txt, no finding of the review

    // The clean flag is updated before the first-run branch, so the first run is judged too.
    void junta(const Medida &nova) {
        limpa = limpa && nova.rejeitadas == 0 && nova.mensagens == 0 && !nova.com_erro && !nova.com_achados;
        if (primeira) {
            m = nova;
            primeira = false;
            return;
        }
        // Each time is minimised on its own, so the best total, host time and floor time may come
        // from different runs.
        m.segundos = std::min(m.segundos, nova.segundos);
        m.segundos_hospedeiro = std::min(m.segundos_hospedeiro, nova.segundos_hospedeiro);
        m.segundos_piso = std::min(m.segundos_piso, nova.segundos_piso);
        m.pico_kib = std::max(m.pico_kib, nova.pico_kib);
    }
    // Lines per second from the best time. For example, 1,000,000 lines in 2.5 s gives 400,000
    // lines/s. A zero time would give infinity.
    double por_segundo() const { return static_cast<double>(m.linhas) / m.segundos; }
    // The same rate for the floor, the bytes written with one write per line and no other work.
    // The table's ratio divides the two rates.
    double piso_por_segundo() const { return static_cast<double>(m.linhas) / m.segundos_piso; }
};

// Runs the measurements, each in a new process, and keeps the best of each.
class Bancada {
public:
    // The members are declared in the same order as this list, and programa_ is filled by
    // este_programa, which can throw before any measurement starts.
    Bancada(const Opcoes &o, fs::path pasta) : opcoes_(o), programa_(este_programa()), pasta_(std::move(pasta)) {}

    // Each repetition is a separate child process through junta, and the result folds all of them
    // into one Melhor.
    Melhor mede(int64_t linhas, const fs::path &tabelas) {
        Melhor melhor;
        for (int r = 0; r < opcoes_.repeticoes; ++r) junta(melhor, linhas, tabelas);
        return melhor;
    }

    // Two table folders measured in turn, so that a load on the machine weighs on both.
    std::pair<Melhor, Melhor> compara(int64_t linhas, const fs::path &a, const fs::path &b) {
        // Interleaving a and b each round, instead of finishing all runs of a first, spreads any
        // change in machine load over both sides.
        std::pair<Melhor, Melhor> melhores;
        for (int r = 0; r < opcoes_.repeticoes; ++r) {
            junta(melhores.first, linhas, a);
            junta(melhores.second, linhas, b);
        }
        return melhores;
    }

    // System calls per accepted line: counted by the process itself, or else by running
    // it under strace, once with the library and once without.
    struct PorLinha {
        double valor = -1;
        std::string como;
    };
    // Uses one child to count calls in-process first. Only when that child reports a count as
    // negative, or reports no lines, does it fall back to two strace runs. For example, 1,050,000
    // calls with the library, 50,000 for the host alone and 1,000,000 lines give 1.000 per line.
    PorLinha chamadas_por_linha(int64_t linhas, const fs::path &tabelas) {
        const Pedido pedido{linhas, tabelas, pasta_, opcoes_.mantem};
        const Execucao e = executa_programa(argumentos_de_chamadas(pedido, "", {}));
        const std::optional<Chamadas> c = le_chamadas(e.saida);
        // A failed child or an unreadable report throws rather than producing a value, which ends
        // the whole run through main.
        if (e.estado != 0 || !c) throw std::runtime_error("a contagem de chamadas de " + std::to_string(linhas) + " linhas falhou");
        PorLinha r;
        // The host's own calls are subtracted, so the value covers only what the library adds per
        // line.
        if (c->com_biblioteca >= 0 && c->hospedeiro >= 0 && c->linhas > 0) {
            r.valor = static_cast<double>(c->com_biblioteca - c->hospedeiro) / static_cast<double>(c->linhas);
            r.como = "perf_event_open(raw_syscalls:sys_enter) no próprio processo";
            return r;
        }
        // Without strace the result keeps valor at -1, which the table prints as "-" and
        // imprime_metas reports through como instead of a verdict.
        const std::optional<std::string> strace = programa_no_path("strace");
        if (!strace) {
            r.como = "não medidas: " + c->motivo + "; e sem strace no PATH";
            return r;
        }
        int64_t totais[2] = {0, 0};
        int64_t linhas_escritas = 0;
        const char *passagens[2] = {"biblioteca", "hospedeiro"};
        // The library pass and then the host pass, each written to its own strace summary file
        // named after the size and the pass.
        for (int i = 0; i < 2; ++i) {
            const std::string arquivo = (pasta_ / ("strace-" + std::to_string(linhas) + "-" + passagens[i])).string();
            // The strace command and its options go first in `antes`, so argumentos_de_chamadas
            // appends this program and its arguments after "--".
            const Execucao t = executa_programa(argumentos_de_chamadas(pedido, passagens[i], {*strace, "-f", "-c", "-o", arquivo, "--"}));
            const std::optional<int64_t> total = total_do_strace(arquivo);
            const std::optional<Chamadas> ct = le_chamadas(t.saida);
            if (t.estado != 0 || !total || !ct) {
                r.como = "não medidas: " + c->motivo + "; e strace falhou";
                return r;
            }
            totais[i] = *total;
            // The lines are taken from the library pass, since the host pass writes no file
            // through the library.
            if (i == 0) linhas_escritas = ct->linhas;
        }
        if (linhas_escritas > 0) r.valor = static_cast<double>(totais[0] - totais[1]) / static_cast<double>(linhas_escritas);
        r.como = "strace -f -c, com e sem a biblioteca (" + c->motivo + ")";
        return r;
    }

    // False as soon as any measured run was unclean; executa turns that into exit status 1 and
    // keeps the work folder.
    bool limpa() const { return limpa_; }

private:
    // Builds the command line of a --chamadas child after whatever prefix `antes` holds. It always
    // points the child at this Bancada's work folder and passes --passagem only when `passagem` is
    // not empty.
    std::vector<std::string> argumentos_de_chamadas(const Pedido &pedido, const std::string &passagem,
                                                    std::vector<std::string> antes) const {
        std::vector<std::string> a = std::move(antes);
        for (const std::string &x : {programa_, std::string("--chamadas"), std::to_string(pedido.linhas),
                                     std::string("--tabelas"), pedido.tabelas.string(), std::string("--pasta"),
                                     pasta_.string()})
            a.push_back(x);
        if (!passagem.empty()) {
            a.push_back("--passagem");
            a.push_back(passagem);
        }
        return a;
    }

    // Runs one measurement child and folds its result into `melhor`. A line count different from
    // the one requested is only a warning here, while an unclean result also clears limpa_.
    void junta(Melhor &melhor, int64_t linhas, const fs::path &tabelas) {
        // The Pedido gives the child the size, the tables, the work folder and whether to keep its
        // files.
        const Medida m = mede_em_processo_novo(programa_, {linhas, tabelas, pasta_, opcoes_.mantem});
        if (m.linhas != linhas)
            std::fprintf(stderr, "aviso: pedidas %lld linhas, escritas %lld\n", static_cast<long long>(linhas),
                         static_cast<long long>(m.linhas));
        melhor.junta(m);
        limpa_ = limpa_ && melhor.limpa;
    }

    // A reference: the Opcoes passed in must outlive this Bancada, as they do in executa.
    const Opcoes &opcoes_;
    const std::string programa_;
    const fs::path pasta_;
    bool limpa_ = true;

public:
    const std::string &programa() const { return programa_; }
    const fs::path &pasta() const { return pasta_; }
};

void cabecalho_da_tabela() {
    // "razão" takes one column more: its "ã" is two bytes.
    std::printf("%10s %10s %9s %11s %14s %7s %9s %11s %15s\n", "N", "linhas", "segundos", "linhas/s", "piso linhas/s",
                "razão", "pico MiB", "hospedeiro", "chamadas/linha");
}

// Prints one row: rates, the library-to-floor ratio, the peak in MiB, and the host's share of the
// time as a percentage. For example, 0.5 s of host work in a 2.0 s run prints 25%. Ten digits and
// the percent sign fill the header's eleven columns; a negative calls value prints "-".
void linha_da_tabela(int64_t n, const Melhor &b, double chamadas) {
    std::printf("%10lld %10lld %9.3f %11.0f %14.0f %6.2f %9.1f %10.0f%%", static_cast<long long>(n),
                static_cast<long long>(b.m.linhas), b.m.segundos, b.por_segundo(), b.piso_por_segundo(),
                b.por_segundo() / b.piso_por_segundo(), static_cast<double>(b.m.pico_kib) / 1024.0,
                100.0 * b.m.segundos_hospedeiro / b.m.segundos);
    if (chamadas >= 0)
        std::printf(" %15.3f\n", chamadas);
    else
        std::printf(" %15s\n", "-");
}

// The word each target line ends with, chosen from whether its condition held.
const char *veredito(bool atingida) { return atingida ? "atingida" : "NÃO atingida"; }

// Counts the codes each of the four tables yields, by reading the .res files through
// codigos_da_tabela. Lines that give no code therefore do not count.
void descreve_tabelas(const fs::path &pasta, bool geradas) {
    std::printf("Tabelas %s:", geradas ? "geradas" : "lidas de");
    if (!geradas) std::printf(" %s;", pasta.c_str());
    for (const char *nome : {"cfop", "municipio", "ncm", "pais"})
        std::printf(" %s %zu", nome, codigos_da_tabela(pasta / (std::string(nome) + ".res")).size());
    std::printf(" linhas\n");
}

// A folder with the tables of `base` and an ncm.res of `linhas` lines.
fs::path tabelas_com_ncm(const fs::path &base, const fs::path &pasta, int linhas) {
    // The folder name carries the line count, so the small and the large tables of compara_tabelas
    // sit side by side in the same work folder.
    const fs::path destino = pasta / ("tabelas-ncm-" + std::to_string(linhas));
    // create_directories succeeds if the folder already exists, and overwrite_existing lets a
    // second run into the same --pasta replace the copied tables.
    fs::create_directories(destino);
    for (const char *nome : {"cfop.res", "municipio.res", "pais.res"})
        fs::copy_file(base / nome, destino / nome, fs::copy_options::overwrite_existing);
    // Only ncm.res is generated anew; the other three tables are exactly those of `base`.
    gera_ncm(destino, linhas);
    return destino;
}

// The work folder: the one given, or a new temporary one, removed at the end unless its
// files are to be kept or read.
class PastaDeTrabalho {
public:
    // propria_ is declared before caminho_, so it is already set when caminho_ decides whether to
    // create a temporary folder or to use the path given.
    explicit PastaDeTrabalho(const Opcoes &o)
        : propria_(o.pasta.empty()), caminho_(propria_ ? pasta_temporaria() : fs::path(o.pasta)), mantida_(o.mantem) {
        // A folder given by --pasta is created if it does not exist.
        fs::create_directories(caminho_);
    }
    // Runs at the end of executa and confere_meses, including during the unwinding of an exception
    // on its way to main's handler.
    ~PastaDeTrabalho() {
        // A run that failed leaves its files to be read.
        if (std::uncaught_exceptions() > 0) mantida_ = true;
        // A kept folder is announced on standard error instead of being removed.
        if (mantida_) {
            std::fprintf(stderr, "Arquivos em %s\n", caminho_.c_str());
            return;
        }
        // A folder named with --pasta is never removed, only the temporary one this object made
        // itself.
        if (propria_) escrivex::comum::remove_pasta(caminho_);
    }
    // Copying is forbidden, since two copies would each try to remove the same folder.
    PastaDeTrabalho(const PastaDeTrabalho &) = delete;
    PastaDeTrabalho &operator=(const PastaDeTrabalho &) = delete;

    // Called when a run ends unclean, so its files stay for erro.txt and conferencia.txt to be
    // read.
    void mantem() { mantida_ = true; }
    const fs::path &caminho() const { return caminho_; }

private:
    const bool propria_;
    const fs::path caminho_;
    bool mantida_;
};

// Writes the generated tables into the "tabelas" subfolder of the work folder. All sizes are the
// defaults of TamanhosTabelas except ncm.
fs::path gera_tabelas_oficiais(const fs::path &pasta, int linhas_ncm) {
    const fs::path tabelas = pasta / "tabelas";
    fs::create_directories(tabelas);
    TamanhosTabelas tamanhos;
    tamanhos.ncm = linhas_ncm;
    gera_tabelas(tabelas, tamanhos);
    return tabelas;
}

// tamanhos and chamadas run in parallel, one entry per size in the order given, and imprime_metas
// relies on that pairing.
struct Medidas {
    std::vector<std::pair<int64_t, Melhor>> tamanhos;
    std::vector<double> chamadas;  // per accepted line, at each size; -1 when not counted
    // Holds how the last size's calls were counted; the notes after the table print only that one.
    std::string como_chamadas;
};

// For each size, the timed runs come first and the separate system-call count after, so counting
// never runs under the stopwatch. stdout is flushed after each row, so rows appear while later
// sizes run.
Medidas mede_tamanhos(Bancada &bancada, const std::vector<int64_t> &tamanhos, const fs::path &tabelas) {
    cabecalho_da_tabela();
    Medidas medidas;
    for (const int64_t n : tamanhos) {
        medidas.tamanhos.emplace_back(n, bancada.mede(n, tabelas));
        const Bancada::PorLinha chamadas = bancada.chamadas_por_linha(n, tabelas);
        medidas.chamadas.push_back(chamadas.valor);
        medidas.como_chamadas = chamadas.como;
        linha_da_tabela(n, medidas.tamanhos.back().second, chamadas.valor);
        std::fflush(stdout);
    }
    std::printf("\n(hospedeiro: parte do tempo que o próprio programa gasta montando os valores)\n");
    std::printf("(chamadas/linha: chamadas ao sistema por linha aceita, as do próprio programa descontadas;\n"
                " contadas por %s, numa passagem à parte, sem cronômetro)\n",
                medidas.como_chamadas.c_str());
    return medidas;
}

// The throughput and memory targets, read at the largest and smallest sizes measured.
void imprime_metas(const Medidas &todas) {
    // Targets are judged at the largest size for throughput and calls, and as the growth from the
    // smallest to the largest size for memory, whatever order the sizes were given in.
    const auto &medidas = todas.tamanhos;
    const auto pelo_tamanho = [](const auto &a, const auto &b) { return a.first < b.first; };
    const auto maior_it = std::max_element(medidas.begin(), medidas.end(), pelo_tamanho);
    const auto &[n_maior, maior] = *maior_it;
    const auto &[n_menor, menor] = *std::min_element(medidas.begin(), medidas.end(), pelo_tamanho);
    // The distance of the iterator into tamanhos indexes the matching entry of chamadas, which is
    // filled in the same order.
    const double chamadas = todas.chamadas[static_cast<std::size_t>(maior_it - medidas.begin())];
    if (chamadas >= 0)
        std::printf("  chamadas ao sistema por linha aceita em N=%lld: %.3f (meta: até 1.05): %s\n",
                    static_cast<long long>(n_maior), chamadas, veredito(chamadas <= 1.05));
    else
        std::printf("  chamadas ao sistema por linha aceita: %s\n", todas.como_chamadas.c_str());
    // The library's rate over the floor's rate at the largest size. For example, 600,000 against
    // 1,000,000 lines/s gives 0.60, which just meets the target.
    const double razao = maior.por_segundo() / maior.piso_por_segundo();
    std::printf("  razão ao piso em N=%lld: %.2f (meta: ao menos 0.60): %s\n", static_cast<long long>(n_maior), razao,
                veredito(razao >= 0.6));
    // With a single size there is no growth to measure, so only the first two targets are printed.
    if (n_maior == n_menor) return;
    // The growth is relative to the smallest month's peak. For example, 40,000 KiB growing to
    // 43,000 KiB gives +7.5%, which is within the 10% target.
    const double aumento =
        100.0 * static_cast<double>(maior.m.pico_kib - menor.m.pico_kib) / static_cast<double>(menor.m.pico_kib);
    std::printf("  pico de memória em N=%lld contra N=%lld: %+.1f%% (meta: até 10%%): %s\n",
                static_cast<long long>(n_maior), static_cast<long long>(n_menor), aumento, veredito(aumento <= 10.0));
}

// The same month with an ncm.res of 100 and of 10,000 lines.
void compara_tabelas(Bancada &bancada, int64_t linhas, const fs::path &tabelas, const fs::path &pasta) {
    // Both folders are built from the same base tables, so ncm.res is the only file that differs
    // between the two measurements.
    const fs::path pequena = tabelas_com_ncm(tabelas, pasta, kNcmPequeno);
    const fs::path grande = tabelas_com_ncm(tabelas, pasta, kNcmGrande);
    const auto [p, g] = bancada.compara(linhas, pequena, grande);
    // The loss is relative to the small table. For example, 500,000 against 460,000 lines/s gives
    // +8.0%. The absolute value means a large table that runs faster by 10% or more also misses
    // the target.
    const double diferenca = 100.0 * (p.por_segundo() - g.por_segundo()) / p.por_segundo();
    std::printf(
        "  custo por linha, ncm.res de %d contra %d linhas em N=%lld: %.0f contra %.0f linhas/s, "
        "%+.1f%% (meta: menos de 10%%): %s\n",
        kNcmPequeno, kNcmGrande, static_cast<long long>(linhas), p.por_segundo(), g.por_segundo(), diferenca,
        veredito(std::abs(diferenca) < 10.0));
}

// The library's instructions per line: the month under callgrind, the host's pass
// subtracted from the pass with the library.
void conta_instrucoes(const Opcoes &o, const Bancada &bancada, const fs::path &tabelas) {
    // A size of zero means the count was not asked for. Without valgrind on the PATH, or without
    // callgrind support built in, the count is only reported as skipped.
    if (o.instrucoes == 0) return;
    const std::optional<std::string> valgrind = programa_no_path("valgrind");
    if (!valgrind || !callgrind_disponivel()) {
        std::printf("  instruções da biblioteca por linha: não contadas (%s)\n",
                    valgrind ? "compilado sem valgrind/callgrind.h" : "sem valgrind no PATH");
        return;
    }
    // The process id in the file name keeps this run's output apart from that of any other run
    // sharing the work folder.
    const std::string base = (bancada.pasta() / ("callgrind-" + std::to_string(::getpid()))).string();
    // --collect-atstart=no makes callgrind count nothing until the child switches collection on
    // itself. This way only the host pass and the library pass are counted, and start-up work is
    // not.
    const Execucao e = executa_programa({*valgrind, "--tool=callgrind", "--collect-atstart=no",
                                         "--callgrind-out-file=" + base, bancada.programa(), "--sob-callgrind",
                                         std::to_string(o.instrucoes), "--tabelas", tabelas.string(), "--pasta",
                                         bancada.pasta().string()},
                                        true, true);
    // totais_do_callgrind yields a total for each counted part. The code below takes index 0 as
    // the host pass and index 1 as the pass with the library.
    const std::vector<int64_t> totais = totais_do_callgrind(base);
    int64_t linhas = 0;
    // The child prints "instrucoes linhas=N", see executa_medida; skipping the seven characters of
    // "linhas=" leaves the number for stoll.
    if (const std::size_t p = e.saida.find("linhas="); p != std::string::npos) linhas = std::stoll(e.saida.substr(p + 7));
    // Removes the base file and its parts .1 and .2 whether or not the count worked, and ignores
    // any error, so a missing part is not a failure.
    for (int parte = 0; parte <= 2; ++parte) {
        std::error_code erro;
        fs::remove(parte == 0 ? base : base + "." + std::to_string(parte), erro);
    }
    if (e.estado != 0 || totais.size() < 2 || linhas <= 0) {
        std::printf("  instruções da biblioteca por linha: a contagem sob o callgrind falhou\n");
        return;
    }
    // For example, 900,000,000 instructions with the library and 500,000,000 without, over 100,000
    // lines, give 4,000 per line, within the target.
    const double por_linha = static_cast<double>(totais[1] - totais[0]) / static_cast<double>(linhas);
    std::printf("  instruções da biblioteca por linha em N=%lld: %.0f (meta: até 4500): %s\n",
                static_cast<long long>(linhas), por_linha, veredito(por_linha <= 4500));
    std::printf("    (callgrind: %lld instruções com a biblioteca, %lld do próprio programa sem ela)\n",
                static_cast<long long>(totais[1]), static_cast<long long>(totais[0]));
}

// The command-line tool over the month the library wrote: `escrivex validar` of the
// file, and `escrivex gerar` of its draft (the same lines without the closing records and
// block 9, which the tool writes itself). Each run a process of its own, its peak memory
// its own; the best of the repetitions counts.
struct MedidaDaFerramenta {
    // Set after the runs from the file the command read, not from the command's output.
    int64_t linhas = 0;
    double segundos = 0;
    int64_t pico_kib = 0;
    // Sticky over the repetitions: a single nonzero exit status marks the measurement.
    bool falhou = false;
    double por_segundo() const { return static_cast<double>(linhas) / segundos; }
};

// The best of `repeticoes` runs of a command; `saida`, when given, is made before each.
MedidaDaFerramenta melhor_de(const std::vector<std::string> &comando, int repeticoes, const fs::path &saida = {}) {
    // Time is the minimum over the runs and peak memory the maximum. With zero repetitions it
    // returns zeros, and por_segundo then divides by zero.
    MedidaDaFerramenta m;
    for (int r = 0; r < repeticoes; ++r) {
        // The output folder is recreated before every run, so each repetition of gerar finds it in
        // place.
        if (!saida.empty()) fs::create_directories(saida);
        const Execucao e = executa_programa(comando, false);
        m.falhou = m.falhou || e.estado != 0;
        // The first run sets the time, since the zero in a fresh MedidaDaFerramenta would
        // otherwise always win the minimum.
        m.segundos = r == 0 ? e.segundos : std::min(m.segundos, e.segundos);
        m.pico_kib = std::max(m.pico_kib, e.pico_kib);
    }
    return m;
}

// Copies the month line by line, dropping each block's closing record and all of block 9, which
// leaves the draft that gerar completes on its own.
fs::path rascunho_de(const fs::path &arquivo, const fs::path &destino) {
    std::ifstream entrada(arquivo, std::ios::binary);
    std::ofstream saida(destino, std::ios::binary | std::ios::trunc);
    for (std::string linha; std::getline(entrada, linha);) {
        // Characters 1 to 4 are the record code after the leading '|'. For example, "|C990|..."
        // gives "C990" and is dropped, "|9900|" starts with '9' and is dropped, and "|0000|" is
        // kept.
        const std::string_view codigo = std::string_view(linha).substr(1, 4);
        if (codigo.ends_with("990") || codigo.starts_with("9")) continue;
        // getline removes only the '\n', so a '\r' before it stays in the line, and each line is
        // written back with the same ending it had.
        saida << linha << '\n';
    }
    // Only the output stream is checked; an input file that cannot be opened simply yields an
    // empty draft.
    if (!saida) throw std::runtime_error("não foi possível escrever " + destino.string());
    return destino;
}

// An empty --cli is a silent skip. A path that is given but not executable is announced once per
// caller that uses this check.
bool ferramenta_presente(const Opcoes &o) {
    if (o.cli.empty()) return false;
    if (::access(o.cli.c_str(), X_OK) == 0) return true;
    std::printf("\nFerramenta de linha de comando: %s não encontrada; medida dispensada\n", o.cli.c_str());
    return false;
}

// The tool is set against the floor of the library's month of the same size: validar
// at least as fast, gerar at 0.9 of it.
constexpr double kMetaValidar = 1.0, kMetaGerar = 0.9;

// Writes each size's month in-process, makes its draft, then times validar on the month and gerar
// on the draft. Afterwards it judges the largest size against the library's floor rate at that
// size, and its peak against a base size.
void mede_ferramenta(const Opcoes &o, const Bancada &bancada, const fs::path &tabelas, const Medidas &biblioteca) {
    if (!ferramenta_presente(o)) return;
    std::printf("\nFerramenta de linha de comando (%s), sobre o mês que a biblioteca escreveu\n", o.cli.c_str());
    std::printf("%10s %9s %9s %11s %9s\n", "N", "comando", "segundos", "linhas/s", "pico MiB");
    // Read once outside the loop because Mes keeps a reference to it for each month written below.
    Codigos codigos = le_codigos(tabelas);
    std::vector<std::pair<int64_t, std::array<MedidaDaFerramenta, 2>>> medidas;
    for (const int64_t n : o.linhas) {
        const fs::path pasta = bancada.pasta() / ("ferramenta-" + std::to_string(n));
        fs::create_directories(pasta / "mes");
        Escrivex_DefineCaixaMensagem(nullptr);
        // The month is written through the library into pasta/mes. What escreve returns is not
        // looked at here; the tool then reads the Tributal.txt that this writes.
        Mes(codigos, n).escreve((pasta / "mes").string(), tabelas.string(), true);
        const fs::path arquivo = pasta / "mes" / "Tributal.txt";
        const fs::path rascunho = rascunho_de(arquivo, pasta / "rascunho.txt");
        const std::vector<std::string> comandos[2] = {
            {o.cli, "validar", arquivo.string(), "-t", tabelas.string()},
            {o.cli, "gerar", rascunho.string(), "-s", (pasta / "gerado").string(), "-t", tabelas.string()}};
        std::array<MedidaDaFerramenta, 2> melhores{};
        for (int c = 0; c < 2; ++c) {
            MedidaDaFerramenta &m = melhores[static_cast<std::size_t>(c)];
            // Only gerar gets an output folder recreated before each run.
            m = melhor_de(comandos[c], o.repeticoes, c == 1 ? pasta / "gerado" : fs::path());
            // gerar's rate counts the lines of the draft it read, which is fewer than the month's
            // lines.
            m.linhas = linhas_do_arquivo(c == 0 ? arquivo : rascunho);
            std::printf("%10lld %9s %9.3f %11.0f %9.1f%s\n", static_cast<long long>(n), c == 0 ? "validar" : "gerar",
                        m.segundos, m.por_segundo(), static_cast<double>(m.pico_kib) / 1024.0,
                        m.falhou ? "  (saída diferente de 0: achados ou erro)" : "");
            std::fflush(stdout);
        }
        medidas.emplace_back(n, melhores);
        // Each size's month, draft and generated output are removed before the next size, unless
        // --manter was given.
        if (!o.mantem) fs::remove_all(pasta);
    }
    std::printf("\nMetas da ferramenta\n");
    // (a pair, not a structured binding: clang 14 cannot capture those in a lambda)
    const auto &maior_medida = *std::max_element(medidas.begin(), medidas.end(),
                                                 [](const auto &a, const auto &b) { return a.first < b.first; });
    // The largest size measured; its results are the ones judged against the targets below.
    const auto n_maior = maior_medida.first;
    const auto &maior = maior_medida.second;
    // Memory is set against the smallest month of 100,000 lines or more, else the smallest.
    auto base = std::min_element(medidas.begin(), medidas.end(), [](const auto &a, const auto &b) {
        // Any size of 100,000 or more sorts before every smaller size, and within each group the
        // smaller size comes first. With 10000, 100000 and 1000000 the base is 100000; with sizes
        // all below 100,000 it is the smallest.
        return (a.first >= 100000) != (b.first >= 100000) ? a.first >= 100000 : a.first < b.first;
    });
    // Both lists come from o.linhas, so the floor for the largest size is normally found; the
    // check below guards against its absence.
    const auto piso = std::find_if(biblioteca.tamanhos.begin(), biblioteca.tamanhos.end(),
                                   [&](const auto &t) { return t.first == n_maior; });
    for (int c = 0; c < 2; ++c) {
        const char *nome = c == 0 ? "validar" : "gerar";
        const MedidaDaFerramenta &m = maior[static_cast<std::size_t>(c)];
        const double meta = c == 0 ? kMetaValidar : kMetaGerar;
        if (piso != biblioteca.tamanhos.end()) {
            // The tool's rate over the floor of the library's month. For example, validar at
            // 1,200,000 lines/s against a floor of 1,000,000 gives 1.20, which meets 1.0; a
            // nonzero exit status fails the target whatever the rate.
            const double razao = m.por_segundo() / piso->second.piso_por_segundo();
            std::printf("  %s em N=%lld: %.0f linhas/s, %.2f do piso de %.0f (meta: ao menos %.1f): %s\n", nome,
                        static_cast<long long>(n_maior), m.por_segundo(), razao, piso->second.piso_por_segundo(),
                        meta, veredito(razao >= meta && !m.falhou));
        }
        // When the base and the largest size are the same month, there is no growth to report.
        if (base->first == n_maior) continue;
        const MedidaDaFerramenta &b = base->second[static_cast<std::size_t>(c)];
        const double aumento = 100.0 * static_cast<double>(m.pico_kib - b.pico_kib) / static_cast<double>(b.pico_kib);
        std::printf("  %s, pico de memória em N=%lld contra N=%lld: %+.1f%% (meta: até 10%%): %s\n", nome,
                    static_cast<long long>(n_maior), static_cast<long long>(base->first), aumento,
                    veredito(aumento <= 10.0));
    }
}

// A file of `n` lines that the library rejects (a participant whose CNPJ is wrong), after
// its 0000: the report of its findings, in text and in JSON.
fs::path arquivo_de_rejeicoes(const fs::path &destino, int64_t n) {
    // Every line is written with a CR LF ending. There is one 0000 and one 0001, then n 0150
    // lines, so the file holds n plus two lines and no closing records.
    std::ofstream saida(destino, std::ios::binary | std::ios::trunc);
    saida << "|0000|006|0|||01072024|31072024|Empresa|90807060000103|SP|3550308||00|2|\r\n|0001|0|\r\n";
    for (int64_t i = 0; i < n; ++i) saida << "|0150|P" << i << "|Participante|1058|12345678000100|||||||||\r\n";
    if (!saida) throw std::runtime_error("não foi possível escrever " + destino.string());
    return destino;
}

// The peak memory of validar over a file whose every line is rejected: it must not grow
// with the number of findings (the report keeps each message's count and first lines,
// and the JSON goes out as it comes).
void mede_achados(const Opcoes &o, const Bancada &bancada, const fs::path &tabelas) {
    // Checks the tool directly instead of through ferramenta_presente, so a missing tool is not
    // announced twice.
    if (o.cli.empty() || ::access(o.cli.c_str(), X_OK) != 0) return;
    std::printf("\nFerramenta sobre arquivos de linhas rejeitadas (validar)\n");
    std::printf("%10s %9s %9s %9s\n", "rejeitadas", "relatório", "segundos", "pico MiB");
    // Ten times the findings between the two files, so a report that kept every finding would show
    // a peak growing far beyond the 10% target.
    constexpr int64_t kTamanhos[] = {30000, 300000};
    int64_t picos[2][2] = {};
    for (std::size_t t = 0; t < std::size(kTamanhos); ++t) {
        const fs::path pasta = bancada.pasta() / ("achados-" + std::to_string(kTamanhos[t]));
        fs::create_directories(pasta);
        const fs::path arquivo = arquivo_de_rejeicoes(pasta / "Tributal.txt", kTamanhos[t]);
        for (int json = 0; json < 2; ++json) {
            std::vector<std::string> comando = {o.cli, "validar", arquivo.string(), "-t", tabelas.string()};
            if (json) comando.push_back("--json");
            // The exit status is not looked at, since validar is expected to find something on
            // every 0150 line.
            const Execucao e = executa_programa(comando, false);
            picos[t][json] = e.pico_kib;
            std::printf("%10lld %9s %9.3f %9.1f\n", static_cast<long long>(kTamanhos[t]), json ? "json" : "texto",
                        e.segundos, static_cast<double>(e.pico_kib) / 1024.0);
        }
        if (!o.mantem) fs::remove_all(pasta);
    }
    for (int json = 0; json < 2; ++json) {
        // Compares the larger file with the smaller one in the same format. For example, 20,000
        // KiB growing to 21,000 KiB gives +5.0%.
        const double aumento = 100.0 * static_cast<double>(picos[1][json] - picos[0][json]) / static_cast<double>(picos[0][json]);
        std::printf("  %s, pico de memória com 300000 achados contra 30000: %+.1f%% (meta: até 10%%): %s\n",
                    json ? "--json" : "texto", aumento, veredito(aumento <= 10.0));
    }
}

// Many files at once: the same month of L lines under A names (links to one file),
// checked by validar with -j 1 and with -j of the machine's cores; files per second, and
// the peak memory of the run (its largest process, a worker) against validar of one file
// alone. The best of the repetitions counts.
void mede_muitos(const Opcoes &o, const Bancada &bancada, const fs::path &tabelas) {
    // Skipped when "--muitos 0" was given or the tool is missing.
    if (o.muitos_arquivos == 0 || !ferramenta_presente(o)) return;
    // hardware_concurrency may report 0 when the count is unknown, so at least one job is used.
    const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
    std::printf("\nMuitos arquivos: %lld de %lld linhas, validar com -j 1 e com -j %u (os núcleos)\n",
                static_cast<long long>(o.muitos_arquivos), static_cast<long long>(o.muitos_linhas), nucleos);
    const fs::path pasta = bancada.pasta() / "muitos";
    fs::create_directories(pasta / "mes");
    fs::create_directories(pasta / "arquivos");
    Escrivex_DefineCaixaMensagem(nullptr);
    // One month is written through the library, and every name below links to that same file, so
    // all A files have identical contents.
    Mes(le_codigos(tabelas), o.muitos_linhas).escreve((pasta / "mes").string(), tabelas.string(), true);
    const fs::path arquivo = pasta / "mes" / "Tributal.txt";
    // Hard links leave a single copy of the data on disk, however many names there are.
    for (int64_t i = 0; i < o.muitos_arquivos; ++i)
        fs::create_hard_link(arquivo, pasta / "arquivos" / ("empresa-" + std::to_string(i) + ".txt"));
    // validar of the one file alone gives both the time per file and the memory base for the
    // parallel run.
    const MedidaDaFerramenta um = melhor_de({o.cli, "validar", arquivo.string(), "-t", tabelas.string()}, o.repeticoes);
    const auto muitos = [&](unsigned tarefas) {
        return melhor_de({o.cli, "validar", (pasta / "arquivos").string(), "-t", tabelas.string(), "-j",
                       std::to_string(tarefas)},
                         o.repeticoes);
    };
    // -j 1 and -j of the cores each check the whole folder, so both handle all A files.
    const MedidaDaFerramenta sequencial = muitos(1), paralelo = muitos(nucleos);
    const double arquivos = static_cast<double>(o.muitos_arquivos);
    std::printf("%14s %9s %12s %9s\n", "", "segundos", "arquivos/s", "pico MiB");
    const std::pair<std::string, const MedidaDaFerramenta *> linhas[] = {
        {"um arquivo", &um}, {"-j 1", &sequencial}, {"-j " + std::to_string(nucleos), &paralelo}};
    for (const auto &[nome, m] : linhas)
        std::printf("%14s %9.3f %12.2f %9.1f%s\n", nome.c_str(), m->segundos, (m == &um ? 1.0 : arquivos) / m->segundos,
                    static_cast<double>(m->pico_kib) / 1024.0, m->falhou ? "  (saída diferente de 0: achados ou erro)" : "");
    // The speed-up as a ratio of times. For example, 10 s with -j 1 and 5.5 s in parallel gives
    // 1.82 times.
    const double ganho = sequencial.segundos / paralelo.segundos;
    // The peak of the parallel run, which is its largest process, set against validar of a single
    // file.
    const double memoria = 100.0 * static_cast<double>(paralelo.pico_kib - um.pico_kib) / static_cast<double>(um.pico_kib);
    std::printf("\nMetas de muitos arquivos\n");
    // On one core there is no speed-up to judge. The memory target is printed either way.
    if (nucleos >= 2)
        std::printf("  arquivos por segundo com -j %u contra -j 1: %.2f vezes (meta com 2 núcleos: ao menos 1.7): %s\n",
                    nucleos, ganho, veredito(ganho >= 1.7 && !paralelo.falhou && !sequencial.falhou));
    else
        std::printf("  arquivos por segundo: um só núcleo, sem paralelismo a medir\n");
    std::printf("  pico de memória por processo com -j %u contra um arquivo sozinho: %+.1f%% (meta: até 10%%): %s\n",
                nucleos, memoria, veredito(memoria <= 10.0));
    if (!o.mantem) fs::remove_all(pasta);
}

// Checks the given tables, then creates the work folder and any generated tables. It then runs, in
// order: the sizes, the targets, the ncm comparison, the callgrind count, the tool, the findings
// files and the many-files run. Only the library's measurements decide the exit status.
int executa(const Opcoes &o) {
    // Tables that will not do stop the run before any work.
    if (!o.tabelas.empty()) le_codigos(o.tabelas);
    // Created before any table generation or measurement, so an exception from here on still
    // leaves the folder kept, through its destructor.
    PastaDeTrabalho pasta(o);
    const fs::path tabelas = o.tabelas.empty() ? gera_tabelas_oficiais(pasta.caminho(), o.ncm) : fs::path(o.tabelas);
    // Takes the folder's path by copy and the options by reference; both outlive it within this
    // function.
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
    conta_instrucoes(o, bancada, tabelas);
    std::fflush(stdout);
    mede_ferramenta(o, bancada, tabelas, medidas);
    std::fflush(stdout);
    mede_achados(o, bancada, tabelas);
    std::fflush(stdout);
    mede_muitos(o, bancada, tabelas);
    std::fflush(stdout);
    // The tool measurements print their own verdicts but never change this status.
    if (bancada.limpa()) return 0;
    // An unclean run keeps the work folder even without --manter, so its erro.txt and
    // conferencia.txt can be read.
    pasta.mantem();
    std::fprintf(stderr,
                 "\nA biblioteca rejeitou chamadas, mostrou mensagens ou achou algo no mês: veja erro.txt, "
                 "conferencia.txt e a saída de erros.\n");
    return 1;
}

// --conferir: each month written once, untimed; it fails unless the library refused,
// observed and found nothing and the file has the planned lines.
int confere_meses(const Opcoes &o) {
    // The same prelude as executa: bad tables stop the run before any folder is made.
    if (!o.tabelas.empty()) le_codigos(o.tabelas);
    PastaDeTrabalho pasta(o);
    const fs::path tabelas = o.tabelas.empty() ? gera_tabelas_oficiais(pasta.caminho(), o.ncm) : fs::path(o.tabelas);
    bool limpos = true;
    for (const int64_t n : o.conferir) {
        // Each size is written once, with no timing; the Conferencia reports the lines written,
        // the rejected calls, the messages and whether erro.txt or conferencia.txt appeared.
        const Conferencia c = confere({n, tabelas, pasta.caminho(), o.mantem});
        std::printf("%10lld linhas: %lld escritas, %lld chamadas rejeitadas, %lld mensagens, erro.txt %s, "
                    "conferencia.txt %s: %s\n",
                    static_cast<long long>(n), static_cast<long long>(c.linhas), static_cast<long long>(c.rejeitadas),
                    static_cast<long long>(c.mensagens), c.com_erro ? "escrito" : "ausente",
                    c.com_achados ? "escrito" : "ausente", c.limpa() ? "limpo" : "NÃO limpo");
        // The folder of an unclean month is printed so it can be found.
        if (!c.limpa()) std::printf("           arquivos em %s\n", c.saida.c_str());
        // Every size is still checked after the first unclean one, so all sizes get their line in
        // the output.
        limpos = limpos && c.limpa();
    }
    if (limpos) return 0;
    // As in executa, a failure keeps the folder so the months that failed can be read.
    pasta.mantem();
    return 1;
}

// The new process of one measurement: one line on standard output for its parent.
int executa_medida(const Opcoes &o) {
    // Exactly one line goes to standard output; the parent reads it through le_chamadas, its
    // Medida reader, or the "linhas=" search in conta_instrucoes.
    std::string linha;
    // A size for --medida wins over --chamadas, which wins over --sob-callgrind, so each child
    // runs a single pass.
    if (o.medida > 0) {
        linha = descreve(mede({o.medida, o.tabelas, o.pasta, o.mantem}));
    } else if (o.chamadas > 0) {
        linha = descreve(conta_chamadas({o.chamadas, o.tabelas, o.pasta, o.mantem}, o.passagem));
    } else {
        // This line must keep the "linhas=" text that conta_instrucoes searches for, followed by
        // the number.
        linha = "instrucoes linhas=" + std::to_string(passa_sob_callgrind({o.sob_callgrind, o.tabelas, o.pasta, o.mantem})) + "\n";
    }
    std::fputs(linha.c_str(), stdout);
    return 0;
}

}  // namespace

// Exit status 0 means a clean run or help; 2 means a command line that was not understood; 1 means
// an unclean month or an exception caught below.
int main(int argc, char **argv) {
    // --help or -h is honoured anywhere on the command line, even in the place of another option's
    // value.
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
        // --conferir takes precedence over both the measurements and the hidden child options.
        if (!o.conferir.empty()) return confere_meses(o);
        // Any of the three hidden sizes marks this process as a measurement child started by a
        // parent copy of this program.
        return o.medida > 0 || o.chamadas > 0 || o.sob_callgrind > 0 ? executa_medida(o) : executa(o);
    } catch (const std::exception &e) {
        // Flushes what the table printed so far, so it appears before the error message on
        // standard error.
        std::fflush(stdout);
        std::fprintf(stderr, "mes_realista: %s\n", e.what());
        return 1;
    }
}
