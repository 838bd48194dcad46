/*
 * Runs the benchmark month in several modes. It times a host pass, a library pass and a raw-write
 * floor, checks the library's file against the plan, counts system calls, and brackets passes for
 * callgrind. Each mode builds the codes and a Mes from the Pedido and writes into a folder named
 * by line count and pid. The folder is removed unless kept or, in some modes, unless something
 * went wrong. Results cross a process boundary as one text line from descreve, parsed back by
 * le_descricao or le_chamadas, so each writer and its reader must change together.
 */
#include "medida.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "instrumentos.hpp"
#include "mes.hpp"
#include "tabelas.hpp"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// The callgrind client requests are compiled in only when the header exists; otherwise the toggles
// in passa_sob_callgrind vanish and callgrind_disponivel answers false.
#define ESCRIVEX_COM_CALLGRIND 1
#else
#define ESCRIVEX_COM_CALLGRIND 0
#endif

namespace bancada {

namespace fs = std::filesystem;

namespace {

template <class F>
double cronometra(F &&passo) {
    // steady_clock is monotonic, so a wall-clock change during a pass cannot skew the time.
    const auto inicio = std::chrono::steady_clock::now();
    passo();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// The high-water mark of this process's resident memory, in KiB.
int64_t pico_kib() {
    // VmHWM reads like "   1234 kB"; stoll skips the blanks and stops at the unit. getrusage is
    // the fallback when the line is absent.
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.starts_with("VmHWM:")) return std::stoll(linha.substr(6));
    struct rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

std::string le_tudo(const fs::path &arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// Each line with its line end, as the file holds it.
std::vector<std::string_view> linhas_de(std::string_view conteudo) {
    std::vector<std::string_view> linhas;
    // A last line without a newline is still kept; empty content gives no lines.
    for (std::size_t inicio = 0; inicio < conteudo.size();) {
        std::size_t fim = conteudo.find('\n', inicio);
        fim = fim == std::string_view::npos ? conteudo.size() : fim + 1;
        linhas.push_back(conteudo.substr(inicio, fim - inicio));
        inicio = fim;
    }
    return linhas;
}

void escreve_tudo(int fd, std::string_view linha) {
    // write may take fewer bytes than asked, so the loop resumes from where it stopped; zero bytes
    // or an error other than EINTR throws.
    while (!linha.empty()) {
        const ssize_t n = ::write(fd, linha.data(), linha.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("falha ao escrever o arquivo do piso");
        linha.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The floor: the lines written to a new file, one write call each, the file opened once.
double piso(const std::vector<std::string_view> &linhas, const fs::path &destino) {
    return cronometra([&] {
        // The open and close sit inside the timed lambda, so the floor pays for one open besides
        // the writes.
        const int fd = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error("não foi possível criar " + destino.string());
        for (const std::string_view linha : linhas) escreve_tudo(fd, linha);
        ::close(fd);
    });
}

}  // namespace

Medida mede(const Pedido &pedido) {
    const Codigos codigos = le_codigos(pedido.tabelas);
    const Mes mes(codigos, pedido.linhas);
    const fs::path saida = pedido.pasta / ("mes-" + std::to_string(pedido.linhas) + "-" + std::to_string(::getpid()));
    fs::create_directories(saida);

    Medida m;
    // Both passes replay the same Mes with the same seed; the host pass makes no library calls, so
    // the difference between the two times is the library's cost.
    m.segundos_hospedeiro = cronometra([&] { mes.escreve(saida.string(), pedido.tabelas.string(), false); });
    Resultado r;
    m.segundos = cronometra([&] { r = mes.escreve(saida.string(), pedido.tabelas.string(), true); });
    // Read after both passes, this is the process's high-water mark, which is why
    // mede_em_processo_novo runs it in a fresh process.
    m.pico_kib = pico_kib();
    m.rejeitadas = r.rejeitadas;
    m.mensagens = r.mensagens;
    m.com_erro = fs::exists(saida / "erro.txt");
    m.com_achados = fs::exists(saida / "conferencia.txt");

    // The floor rewrites exactly the lines the library produced, so it moves the same bytes.
    const std::string conteudo = le_tudo(saida / "Tributal.txt");
    const std::vector<std::string_view> linhas = linhas_de(conteudo);
    m.linhas = static_cast<int64_t>(linhas.size());
    m.bytes = static_cast<int64_t>(conteudo.size());
    m.segundos_piso = piso(linhas, saida / "piso.txt");

    // With mantem the folder stays and nothing is reported here.
    if (pedido.mantem) return m;
    // What the library refused or found stays to be read.
    if (m.rejeitadas > 0 || m.com_erro || m.com_achados)
        std::fprintf(stderr, "%lld chamadas rejeitadas%s%s: veja %s\n", static_cast<long long>(m.rejeitadas),
                     m.com_erro ? ", erro.txt escrito" : "", m.com_achados ? ", conferencia.txt escrito" : "",
                     saida.c_str());
    else
        fs::remove_all(saida);
    return m;
}

Conferencia confere(const Pedido &pedido) {
    const Codigos codigos = le_codigos(pedido.tabelas);
    const Mes mes(codigos, pedido.linhas);
    Conferencia c;
    c.saida = pedido.pasta / ("conferido-" + std::to_string(pedido.linhas) + "-" + std::to_string(::getpid()));
    fs::create_directories(c.saida);
    const Resultado r = mes.escreve(c.saida.string(), pedido.tabelas.string(), true);
    // planejadas comes from the plan, not the file, so a mismatch with the counted lines shows the
    // plan and the library's output disagree.
    c.planejadas = mes.plano().linhas;
    c.linhas = linhas_do_arquivo(c.saida / "Tributal.txt");
    c.rejeitadas = r.rejeitadas;
    c.mensagens = r.mensagens;
    c.com_erro = fs::exists(c.saida / "erro.txt");
    c.com_achados = fs::exists(c.saida / "conferencia.txt");
    // A folder with anything wrong stays for inspection even without mantem.
    if (c.limpa() && !pedido.mantem) fs::remove_all(c.saida);
    return c;
}

int64_t linhas_do_arquivo(const fs::path &arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    int64_t n = 0;
    char bloco[65536];
    // The condition also admits the final partial block, where read fails but gcount is still
    // positive.
    while (f.read(bloco, sizeof bloco) || f.gcount() > 0)
        n += std::count(bloco, bloco + f.gcount(), '\n');
    return n;
}

namespace {

// A folder of its own for one run of the month, removed at the end unless asked to stay.
fs::path pasta_da_passagem(const Pedido &pedido, const char *nome) {
    const fs::path saida =
        pedido.pasta / (std::string(nome) + "-" + std::to_string(pedido.linhas) + "-" + std::to_string(::getpid()));
    fs::create_directories(saida);
    return saida;
}

}  // namespace

Chamadas conta_chamadas(const Pedido &pedido, Passagem passagem) {
    const Codigos codigos = le_codigos(pedido.tabelas);
    const Mes mes(codigos, pedido.linhas);
    const fs::path saida = pasta_da_passagem(pedido, "chamadas");
    ContadorDeChamadas contador;
    Chamadas c;
    c.motivo = contador.motivo();
    // Ambas runs both passes; Biblioteca skips the host pass and Hospedeiro skips the library
    // pass, leaving the skipped count at -1.
    if (passagem != Passagem::Biblioteca) {
        contador.inicia();
        mes.escreve(saida.string(), pedido.tabelas.string(), false);
        // When the counter could not be opened, para gives -1, the same as the field's default.
        c.hospedeiro = contador.para();
    }
    if (passagem != Passagem::Hospedeiro) {
        contador.inicia();
        mes.escreve(saida.string(), pedido.tabelas.string(), true);
        c.com_biblioteca = contador.para();
        c.linhas = linhas_do_arquivo(saida / "Tributal.txt");
    }
    if (!pedido.mantem) fs::remove_all(saida);
    return c;
}

bool callgrind_disponivel() { return ESCRIVEX_COM_CALLGRIND != 0; }

int64_t passa_sob_callgrind(const Pedido &pedido) {
    const Codigos codigos = le_codigos(pedido.tabelas);
    const Mes mes(codigos, pedido.linhas);
    const fs::path saida = pasta_da_passagem(pedido, "instrucoes");
#if ESCRIVEX_COM_CALLGRIND
    // Collection is on only around each pass, and each pass is dumped on its own, so the host pass
    // lands in base.1 and the library pass in base.2, the order totais_do_callgrind reads.
    CALLGRIND_TOGGLE_COLLECT;
    mes.escreve(saida.string(), pedido.tabelas.string(), false);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("hospedeiro");
    CALLGRIND_TOGGLE_COLLECT;
    mes.escreve(saida.string(), pedido.tabelas.string(), true);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT("biblioteca");
#endif
    // Counted outside the collection window, so reading the file adds nothing to either dump.
    const int64_t linhas = linhas_do_arquivo(saida / "Tributal.txt");
    if (!pedido.mantem) fs::remove_all(saida);
    return linhas;
}

std::string descreve(const Chamadas &c) {
    return "chamadas linhas=" + std::to_string(c.linhas) + " biblioteca=" + std::to_string(c.com_biblioteca) +
           " hospedeiro=" + std::to_string(c.hospedeiro) + " motivo=" + c.motivo + "\n";
}

std::optional<Chamadas> le_chamadas(std::string_view texto) {
    // The line may appear anywhere in the text, so other output before it does no harm.
    const std::size_t inicio = texto.find("chamadas ");
    if (inicio == std::string_view::npos) return std::nullopt;
    const std::string linha(texto.substr(inicio));
    Chamadas c;
    long long linhas = 0, biblioteca = 0, hospedeiro = 0;
    int lidos = 0;
    // %n records where motivo begins and is not counted among the three conversions; it stays 0 if
    // the literal "motivo=" did not match, which is treated as failure.
    if (std::sscanf(linha.c_str(), "chamadas linhas=%lld biblioteca=%lld hospedeiro=%lld motivo=%n", &linhas,
                    &biblioteca, &hospedeiro, &lidos) != 3 || lidos == 0)
        return std::nullopt;
    c.linhas = linhas, c.com_biblioteca = biblioteca, c.hospedeiro = hospedeiro;
    c.motivo = linha.substr(static_cast<std::size_t>(lidos));
    while (!c.motivo.empty() && (c.motivo.back() == '\n' || c.motivo.back() == '\r')) c.motivo.pop_back();
    return c;
}

Medida mede_em_processo_novo(const std::string &programa, const Pedido &pedido) {
    // Passes the same request as flags, so the child rebuilds an identical Pedido.
    std::vector<std::string> argumentos = {
        programa,  "--medida",           std::to_string(pedido.linhas), "--tabelas", pedido.tabelas.string(),
        "--pasta", pedido.pasta.string()};
    if (pedido.mantem) argumentos.push_back("--manter");
    const Execucao e = executa_programa(argumentos);
    const std::optional<Medida> m = le_descricao(e.saida);
    // A nonzero exit and a missing or malformed report line both make the measurement fail.
    if (e.estado != 0 || !m)
        throw std::runtime_error("a medida de " + std::to_string(pedido.linhas) + " linhas falhou");
    return *m;
}

std::string descreve(const Medida &m) {
    char texto[256];
    // %.9f keeps nanosecond resolution for the three times; the booleans travel as 0 or 1.
    std::snprintf(texto, sizeof texto,
                  "medida linhas=%lld bytes=%lld segundos=%.9f hospedeiro=%.9f piso=%.9f pico_kib=%lld "
                  "rejeitadas=%lld mensagens=%lld erro=%d achados=%d\n",
                  static_cast<long long>(m.linhas), static_cast<long long>(m.bytes), m.segundos, m.segundos_hospedeiro,
                  m.segundos_piso, static_cast<long long>(m.pico_kib), static_cast<long long>(m.rejeitadas),
                  static_cast<long long>(m.mensagens), m.com_erro ? 1 : 0, m.com_achados ? 1 : 0);
    return texto;
}

std::optional<Medida> le_descricao(std::string_view texto) {
    const std::size_t inicio = texto.find("medida ");
    if (inicio == std::string_view::npos) return std::nullopt;
    const std::string linha(texto.substr(inicio));
    Medida m;
    long long linhas = 0, bytes = 0, pico = 0, rejeitadas = 0, mensagens = 0;
    int erro = 0, achados = 0;
    // The format must match descreve field for field; all ten conversions must succeed.
    if (std::sscanf(linha.c_str(),
                    "medida linhas=%lld bytes=%lld segundos=%lf hospedeiro=%lf piso=%lf pico_kib=%lld "
                    "rejeitadas=%lld mensagens=%lld erro=%d achados=%d",
                    &linhas, &bytes, &m.segundos, &m.segundos_hospedeiro, &m.segundos_piso, &pico, &rejeitadas,
                    &mensagens, &erro, &achados) != 10)
        return std::nullopt;
    m.linhas = linhas, m.bytes = bytes, m.pico_kib = pico, m.rejeitadas = rejeitadas, m.mensagens = mensagens;
    m.com_erro = erro != 0, m.com_achados = achados != 0;
    return m;
}

}  // namespace bancada
