/*
 * Runs validar on many files at once, each in a child process of this same executable whose
 * standard output and errors go to files in a temporary folder. executa_muitos expands the entries
 * into files and keeps up to the task limit of children running. It reaps them with waitpid and
 * turns each child's JSON report, or its error text, into a ResultadoDoArquivo through conclui and
 * resume. Rows are written in the order of the files as soon as every earlier file is done. The
 * exit code is the highest of the files' codes.
 */
#include "muitos.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <thread>

#include "codificacao.hpp"
#include "execucao.hpp"
#include "interrupcao.hpp"

// Passed to posix_spawn so that each child inherits this process's environment.
extern char **environ;

namespace escrivex::cli {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// What the run of one file told.
struct ResultadoDoArquivo {
    std::string arquivo;
    // A file whose child could not be started keeps this code, and conclui sets it again for every
    // child it reads.
    int codigo = kErroDeUso;
    long long linhas = 0;
    long long erros = 0;         // findings that fail the file, the review's errors among them
    long long advertencias = 0;  // observations, notices and the review's warnings
    long long diferencas = 0;    // closing totals that differ from the file's lines
    std::string motivo;          // why the file was not checked
    std::string documento;       // its JSON report, on one line
};

// The folder of the children's reports, removed at the end and on an interruption.
class PastaDosRelatorios {
public:
    // mkdtemp replaces the XXXXXX in place; when it fails caminho_ stays empty, which
    // executa_muitos checks before starting any child.
    PastaDosRelatorios() {
        std::error_code ec;
        std::string modelo = (fs::temp_directory_path(ec) / "escrivex-muitos-XXXXXX").string();
        if (::mkdtemp(modelo.data())) caminho_ = modelo;
        // The path is handed to remove_se_interrompido even when it is empty.
        remove_se_interrompido(caminho_);
    }
    // The registration is cleared with an empty path before the folder is removed; removal errors
    // are ignored.
    ~PastaDosRelatorios() {
        remove_se_interrompido({});
        std::error_code ec;
        if (!caminho_.empty()) fs::remove_all(caminho_, ec);
    }
    // Not copyable, so only one object removes the folder.
    PastaDosRelatorios(const PastaDosRelatorios &) = delete;
    PastaDosRelatorios &operator=(const PastaDosRelatorios &) = delete;
    const std::string &caminho() const { return caminho_; }

private:
    std::string caminho_;
};

// Report names are built from the file's index, not its name, so each is unique and holds no path
// separator.
std::string saida_do(const std::string &pasta, std::size_t i) { return pasta + "/" + std::to_string(i) + ".json"; }
std::string erros_do(const std::string &pasta, std::size_t i) { return pasta + "/" + std::to_string(i) + ".txt"; }

// validar of one file in a child process of this program, its output and errors to files.
pid_t inicia_filho(const OpcoesMuitos &o, const std::string &arquivo, const std::string &saida,
                   const std::string &erros) {
    // A name that starts with a dash is a file, not an option.
    const std::string nome = arquivo.starts_with('-') ? "./" + arquivo : arquivo;
    // "--json" comes after the passed options, so the child writes the JSON report that conclui
    // parses.
    std::vector<std::string> args{"escrivex", "validar", nome};
    args.insert(args.end(), o.argumentos.begin(), o.argumentos.end());
    args.emplace_back("--json");
    std::vector<char *> argv;
    // The pointers reach into the strings of args, which live until this function returns.
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // The report and the error text open truncated, with mode 0600.
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // An interruption between the start of the child and its record would not reach it:
    // the signals wait meanwhile, and the child starts with the mask this process had.
    sigset_t interrupcoes, antes;
    sigemptyset(&interrupcoes);
    sigaddset(&interrupcoes, SIGINT);
    sigaddset(&interrupcoes, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &interrupcoes, &antes);
    posix_spawnattr_t atributos;
    posix_spawnattr_init(&atributos);
    // The child gets the mask from before the block, so it does not start with SIGINT and SIGTERM
    // blocked.
    posix_spawnattr_setsigmask(&atributos, &antes);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    // /proc/self/exe starts this same executable again, a Linux path.
    const int falha = ::posix_spawn(&pid, "/proc/self/exe", &acoes, &atributos, argv.data(), environ);
    if (falha == 0) repassa_interrupcao(pid);
    ::pthread_sigmask(SIG_SETMASK, &antes, nullptr);
    posix_spawnattr_destroy(&atributos);
    posix_spawn_file_actions_destroy(&acoes);
    // posix_spawn returns its error instead of setting errno; errno is set here so the caller can
    // pass it to strerror.
    errno = falha;
    return falha == 0 ? pid : -1;
}

// A file that cannot be opened yields an empty string.
std::string le_texto(const std::string &caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

long long conta(const Json &lista, const auto &criterio) {
    return std::count_if(lista.begin(), lista.end(), criterio);
}

// The figures of the summary row, from the file's JSON report; the severities are those
// of the exit code: what fails a file is an error, the rest a warning.
void resume(ResultadoDoArquivo &r, const Json &j) {
    r.linhas = j.value("linhas", 0LL);
    const Json &achados = j.at("achados");
    // Only these four finding types count as errors; for example, 5 findings with 2 of type
    // "formato" give 2 errors and 3 warnings.
    r.erros = conta(achados, [](const Json &a) {
        const std::string tipo = a.value("tipo", "");
        return tipo == "erro" || tipo == "formato" || tipo == "sem_funcao" || tipo == "estrutura";
    });
    r.advertencias = static_cast<long long>(achados.size()) - r.erros;
    const Json &resumo = j.at("resumo_conferencia");
    // The review's own errors and every entry of "falhas" add to the errors.
    r.erros += resumo.value("erros", 0LL) + static_cast<long long>(j.at("falhas").size());
    r.advertencias += resumo.value("advertencias", 0LL);
    // A closing total without "confere" counts as matching.
    r.diferencas = conta(j.at("encerramento"), [](const Json &c) { return !c.value("confere", true); });
}

// The end of a child: its code, and its report or the reason it gave.
void conclui(ResultadoDoArquivo &r, int estado, const std::string &saida, const std::string &erros) {
    // A child killed by a signal gives a usage-error code and the signal's name; its report is not
    // read.
    if (WIFSIGNALED(estado)) {
        r.codigo = kErroDeUso;
        r.motivo = std::string("terminou pelo sinal ") + ::strsignal(WTERMSIG(estado));
        return;
    }
    // Any other status that is not a normal exit also counts as a usage error.
    const int codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : kErroDeUso;
    r.codigo = kErroDeUso;
    // Only the two normal exit codes are taken to come with a report.
    if (codigo == kSemAchados || codigo == kComAchados) {
        // Parsing without exceptions returns a discarded value on malformed JSON, which falls
        // through to the error text.
        const Json j = Json::parse(le_texto(saida), nullptr, false);
        if (!j.is_discarded() && j.is_object() && j.contains("achados")) {
            resume(r, j);
            r.codigo = codigo;
            // Kept on one line; invalid UTF-8 is replaced instead of throwing.
            r.documento = j.dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
    }
    // Trailing newlines are dropped and the prefixes are removed in order, so "escrivex: a.txt:
    // arquivo inexistente" becomes "arquivo inexistente".
    std::string texto = le_texto(erros);
    while (!texto.empty() && texto.back() == '\n') texto.pop_back();
    // "escrivex: <file>: reason": the row names the file already.
    for (const std::string &prefixo : {std::string("escrivex: "), r.arquivo + ": "})
        if (texto.starts_with(prefixo)) texto.erase(0, prefixo.size());
    r.motivo = texto.empty() ? "terminou sem relatório (código " + std::to_string(codigo) + ")" : texto;
}

// ---- The report -------------------------------------------------------------------------

std::string alinha(const std::string &texto, std::size_t largura) {
    // Pads on the left; a longer text is not cut.
    return texto.size() >= largura ? texto : std::string(largura - texto.size(), ' ') + texto;
}

constexpr const char *kCabecalho = "     LINHAS    ERROS  ADVERTÊNCIAS  DIFERENÇAS  SAÍDA  ARQUIVO\n";

std::string linha_da_tabela(const std::string &linhas, const std::string &erros, const std::string &advertencias,
                            const std::string &diferencas, int codigo, const std::string &nome) {
    // Widths 11, 9, 14, 12 and 7 follow the header's columns.
    return alinha(linhas, 11) + alinha(erros, 9) + alinha(advertencias, 14) + alinha(diferencas, 12) +
           alinha(std::to_string(codigo), 7) + "  " + nome + "\n";
}

void escreve_linha(const ResultadoDoArquivo &r, const OpcoesMuitos &o, std::ostream &saida) {
    // JSON mode writes the child's report as it came, or a small object with the reason and the
    // code.
    if (o.json) {
        if (!r.documento.empty()) {
            saida << r.documento << "\n";
            return;
        }
        const Json j = {{"comando", "validar"}, {"arquivo", r.arquivo}, {"erro", r.motivo}, {"codigo_saida", r.codigo}};
        saida << j.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
        return;
    }
    const std::string nome = escapa_controles(r.arquivo);
    if (!r.motivo.empty()) {
        // A file that was not checked shows dashes for its figures and its reason after the name.
        saida << linha_da_tabela("-", "-", "-", "-", r.codigo, nome + ": " + escapa_controles(r.motivo));
        return;
    }
    saida << linha_da_tabela(std::to_string(r.linhas), std::to_string(r.erros), std::to_string(r.advertencias),
                             std::to_string(r.diferencas), r.codigo, nome);
}

// Files that were not checked add zeros; conferidos counts only those without a reason.
void escreve_total(const std::vector<ResultadoDoArquivo> &resultados, int codigo, std::ostream &saida) {
    long long linhas = 0, erros = 0, advertencias = 0, diferencas = 0, conferidos = 0;
    for (const ResultadoDoArquivo &r : resultados) {
        linhas += r.linhas;
        erros += r.erros;
        advertencias += r.advertencias;
        diferencas += r.diferencas;
        if (r.motivo.empty()) ++conferidos;
    }
    saida << linha_da_tabela(std::to_string(linhas), std::to_string(erros), std::to_string(advertencias),
                             std::to_string(diferencas), codigo,
                             "Total: " + std::to_string(resultados.size()) + " arquivos, " +
                                 std::to_string(conferidos) + " conferidos");
}

unsigned tarefas_de(const OpcoesMuitos &o, std::size_t arquivos) {
    // hardware_concurrency may return 0, hence at least 1.
    const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
    const unsigned pedidas = o.tarefas > 0 ? o.tarefas : nucleos;
    // Never more tasks than files: 0 asked, 8 cores and 3 files give 3.
    return static_cast<unsigned>(std::min<std::size_t>(pedidas, arquivos));
}

}  // namespace

// Anything that is not a folder is passed on unchanged, even a missing path.
std::vector<std::string> arquivos_das_entradas(const std::vector<std::string> &entradas, std::ostream &erros) {
    std::vector<std::string> arquivos;
    for (const std::string &entrada : entradas) {
        std::error_code ec;
        if (!fs::is_directory(entrada, ec)) {
            arquivos.push_back(entrada);  // its own run says what is wrong with it
            continue;
        }
        std::vector<std::string> da_pasta;
        // Not recursive: only regular files directly in the folder are taken.
        for (const fs::directory_entry &e : fs::directory_iterator(entrada, ec))
            if (e.is_regular_file(ec)) da_pasta.push_back(e.path().string());
        // A folder that cannot be read makes the whole call return nothing.
        if (ec) {
            erros << "escrivex: " << entrada << ": o diretório não pôde ser lido (" << ec.message() << ")\n";
            return {};
        }
        // The files of each folder are sorted by name; the entries keep their given order.
        std::sort(da_pasta.begin(), da_pasta.end());
        arquivos.insert(arquivos.end(), da_pasta.begin(), da_pasta.end());
    }
    // The list can be empty only when every entry is a folder, so each entry is named.
    if (arquivos.empty())
        for (const std::string &entrada : entradas) erros << "escrivex: " << entrada << ": diretório sem arquivos a conferir\n";
    return arquivos;
}

int executa_muitos(const OpcoesMuitos &o, std::ostream &saida, std::ostream &erros) {
    const std::vector<std::string> arquivos = arquivos_das_entradas(o.entradas, erros);
    if (arquivos.empty()) return kErroDeUso;
    // The folder lives until return, also when waitpid throws, and is then removed.
    const PastaDosRelatorios pasta;
    if (pasta.caminho().empty()) {
        erros << "escrivex: não foi possível criar um diretório temporário para os relatórios\n";
        return kErroDeUso;
    }
    const unsigned tarefas = tarefas_de(o, arquivos.size());
    // resultados and prontos are indexed by file; em_andamento maps each running child to its
    // index; proximo is the next file to start and impresso the next row to write.
    std::vector<ResultadoDoArquivo> resultados(arquivos.size());
    std::vector<bool> prontos(arquivos.size(), false);
    std::map<pid_t, std::size_t> em_andamento;
    std::size_t proximo = 0, impresso = 0;
    if (!o.json) saida << "Arquivos a conferir: " << arquivos.size() << ", " << tarefas << " de cada vez.\n\n" << kCabecalho;
    int pior = kSemAchados;
    while (impresso < arquivos.size()) {
        while (proximo < arquivos.size() && em_andamento.size() < tarefas) {
            ResultadoDoArquivo &r = resultados[proximo];
            r.arquivo = arquivos[proximo];
            const pid_t pid = inicia_filho(o, r.arquivo, saida_do(pasta.caminho(), proximo), erros_do(pasta.caminho(), proximo));
            // A file that could not be started is done at once, with its reason and the
            // usage-error code.
            if (pid > 0) {
                em_andamento.emplace(pid, proximo);
            } else {
                r.motivo = std::string("o processo não pôde ser iniciado (") + std::strerror(errno) + ")";
                prontos[proximo] = true;
            }
            ++proximo;
        }
        if (!em_andamento.empty()) {
            int estado = 0;
            // Reaps any child; a pid that is not in the map is ignored below.
            const pid_t pid = ::waitpid(-1, &estado, 0);
            if (pid < 0) {
                // An interrupted wait just starts the round again.
                if (errno == EINTR) continue;
                throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
            }
            const auto it = em_andamento.find(pid);
            if (it == em_andamento.end()) continue;
            esquece_filho(pid);
            const std::size_t i = it->second;
            em_andamento.erase(it);
            const std::string relatorio = saida_do(pasta.caminho(), i), mensagens = erros_do(pasta.caminho(), i);
            conclui(resultados[i], estado, relatorio, mensagens);
            std::error_code ec;
            // The report files are removed as soon as they are read, so the folder holds only
            // running files.
            fs::remove(relatorio, ec);
            fs::remove(mensagens, ec);
            prontos[i] = true;
        }
        // Rows in the order of the files, each as soon as those before it are done.
        for (; impresso < arquivos.size() && prontos[impresso]; ++impresso) {
            escreve_linha(resultados[impresso], o, saida);
            pior = std::max(pior, resultados[impresso].codigo);
            // Freeing the report once written keeps in memory only the reports waiting for earlier
            // rows.
            std::string().swap(resultados[impresso].documento);
        }
        // Flushed each round so that rows appear as the files finish.
        saida.flush();
    }
    if (!o.json) escreve_total(resultados, pior, saida);
    // pior starts at kSemAchados and keeps the highest code of any file.
    return pior;
}

}  // namespace escrivex::cli
