/*
 * Runs the built program as a child process and gives back its exit code, output and errors, with
 * small file helpers for the tests. executa forks; the child sends its standard output and error
 * into .stdout and .stderr inside the run's folder, moves into that folder and runs
 * ESCRIVEX_PROGRAMA with locale variables removed. The parent waits, reads both files back and
 * deletes them.
 */
#include "processo.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

extern char **environ;

namespace escrivex::teste_cli {

namespace fs = std::filesystem;

namespace {

// The environment without the variables that name number settings.
std::vector<std::string> ambiente_neutro() {
    std::vector<std::string> v;
    for (char **e = environ; *e; ++e) {
        const std::string var = *e;
        // Drops LC_ALL, LC_NUMERIC and LANG so that the child runs with no locale variable set.
        if (var.starts_with("LC_ALL=") || var.starts_with("LC_NUMERIC=") || var.starts_with("LANG=")) continue;
        v.push_back(var);
    }
    return v;
}

// The pointers point into the strings of textos, so textos must outlive them and not be resized.
// The final null ends the list, as execve requires.
std::vector<char *> ponteiros(std::vector<std::string> &textos) {
    std::vector<char *> p;
    for (std::string &t : textos) p.push_back(t.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

Execucao executa(const std::vector<std::string> &argumentos, const std::string &pasta, unsigned limite) {
    std::vector<std::string> args{ESCRIVEX_PROGRAMA};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    std::vector<std::string> amb = ambiente_neutro();
    std::vector<char *> argv = ponteiros(args), envp = ponteiros(amb);
    const std::string arquivo_saida = pasta + "/.stdout", arquivo_erros = pasta + "/.stderr";

    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        const int out = ::open(arquivo_saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(arquivo_erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Any failed setup ends the child with 127, the same code as a failed execve.
        if (out < 0 || err < 0 || ::chdir(pasta.c_str()) != 0) _exit(127);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        if (limite > 0) ::alarm(limite);  // the alarm outlives execve
        ::execve(argv[0], argv.data(), envp.data());
        // _exit leaves the child without flushing stdio buffers copied from the parent or running
        // its destructors.
        _exit(127);
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    Execucao e;
    // A signal gives 128 plus its number, e.g. SIGALRM (14) gives 142.
    e.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    e.saida = le(arquivo_saida);
    e.erros = le(arquivo_erros);
    fs::remove(arquivo_saida);
    fs::remove(arquivo_erros);
    return e;
}

std::string le(const std::string &caminho) {
    std::ifstream f(caminho, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void grava(const std::string &caminho, const std::string &bytes) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> nomes_em(const std::string &pasta) {
    std::set<std::string> nomes;
    std::error_code ec;
    // With an error code, a missing folder gives an empty set instead of throwing.
    for (const auto &e : fs::directory_iterator(pasta, ec)) nomes.insert(e.path().filename().string());
    return nomes;
}

std::string diferenca(const std::string &esperado, const std::string &obtido) {
    if (esperado == obtido) return {};
    std::istringstream a(esperado), b(obtido);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool ha = static_cast<bool>(std::getline(a, la)), hb = static_cast<bool>(std::getline(b, lb));
        // The strings differ but every line matched, e.g. "a\n" against "a".
        if (!ha && !hb) return "diferem só no fim de linha ou no fim do arquivo";
        if (!ha || !hb || la != lb)
            return "linha " + std::to_string(n) + "\n  esperada: " + (ha ? la : "(fim)") + "\n  obtida:   " +
                   (hb ? lb : "(fim)");
    }
}

bool regravar() {
    const char *v = std::getenv("ESCRIVEX_REGRAVAR");
    // Only the exact value "1" turns rewriting on.
    return v && std::string(v) == "1";
}

}  // namespace escrivex::teste_cli
