// validar ended by a signal while it replays: its scratch folder does not stay behind in
// the temporary folder, and the process ends by the signal it was sent. Over several
// files, the runs of the files hear it too.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "processo.hpp"

namespace escrivex::teste_cli {
namespace {

namespace fs = std::filesystem;

// The sample month with one of its lines repeated until the replay takes a while.
std::string mes_longo() {
    std::istringstream mes(le(ESCRIVEX_DIR_CASOS "/gerar_exemplo/esperado/Tributal.txt"));
    std::string texto, linha;
    bool repetida = false;
    while (std::getline(mes, linha)) {
        texto += linha + "\n";
        if (repetida || !linha.starts_with("|C170|")) continue;
        for (int i = 0; i < 300000; ++i) texto += linha + "\n";
        repetida = true;
    }
    return texto;
}

// The scratch folder of the run in `tmp`, once the replay has written to it.
bool reproducao_em_andamento(const fs::path &tmp) {
    std::error_code ec;
    for (const fs::directory_entry &d : fs::directory_iterator(tmp, ec))
        if (fs::file_size(d.path() / "Tributal.txt", ec) > 0 && !ec) return true;
    return false;
}

bool vazia_em_pouco_tempo(const fs::path &pasta) {
    // The runs of the files, ended by the signal passed on, clean up after their parent.
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::is_empty(pasta) && std::chrono::steady_clock::now() < prazo)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::is_empty(pasta);
}

TEST(Interrupcao, ValidarInterrompidoRemoveAReproducaoETerminaPeloSinal) {
    const PastaTemporaria pasta;
    const fs::path raiz = pasta.caminho(), tmp = raiz / "tmp";
    fs::create_directory(tmp);
    const std::string entrada = (raiz / "mes.txt").string();
    grava(entrada, mes_longo());
    const std::vector<std::string> um = {entrada}, dois = {entrada, entrada, "-j", "2"};
    for (const auto &arquivos : {um, dois}) {
        for (const int sinal : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(std::string(strsignal(sinal)) + (arquivos.size() > 1 ? ", dois arquivos" : ""));
            std::vector<std::string> args = {ESCRIVEX_PROGRAMA, "validar", "-t", ESCRIVEX_DIR_EXEMPLOS "/tables"};
            args.insert(args.end(), arquivos.begin(), arquivos.end());
            std::vector<char *> argv;
            for (std::string &a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::setenv("TMPDIR", tmp.c_str(), 1);
                if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(127);
                ::execv(argv[0], argv.data());
                _exit(127);
            }
            const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!reproducao_em_andamento(tmp) && std::chrono::steady_clock::now() < prazo)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            EXPECT_TRUE(reproducao_em_andamento(tmp)) << "a reprodução não começou ou já terminou";
            ::kill(pid, sinal);
            int estado = 0;
            ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
            EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == sinal) << "estado " << estado;
            EXPECT_TRUE(vazia_em_pouco_tempo(tmp));
        }
    }
}

}  // namespace
}  // namespace escrivex::teste_cli
