// A reference table changed between two record calls, in every way a file can change:
// rewritten in place, renamed over, removed, replaced by a folder or by a FIFO that nobody
// writes to. No call hangs or fails; the answers follow the table (a change is seen
// within a short while, by the clock the tables are checked on).
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "apoio/apoio.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

namespace fs = std::filesystem;

// An item of a consolidation whose CFOP, 5102, is looked up in cfop.res.
int32_t item_com_cfop_5102() {
    const std::vector<std::string_view> c181 = {"01", "5102", "2.160,00", "0", "2.160,00", "1,6500", "", "", "35,64",
                                                "3.1.1.01"};
    return chama_registro(catalogo::RC181, c181);
}

TEST_F(ComGeracao, tabela_mudada_entre_chamadas) {
    const std::string cfop = entrada / "cfop.res", outro = entrada / "outro.res";
    const std::string com_5102 = crlf({"CFOP", "5102 Venda"}), sem_5102 = crlf({"CFOP", "6102 Venda"});
    const std::pair<const char *, std::function<bool()>> mudancas[] = {  // the change, then whether 5102 is found
        {"reescrita no lugar", [&] { escreve_arquivo(cfop, sem_5102); return false; }},
        {"renomeada por cima", [&] {
             escreve_arquivo(outro, com_5102);
             fs::rename(outro, cfop);
             return true;
         }},
        {"removida", [&] { fs::remove(cfop); return false; }},
        {"recriada", [&] { escreve_arquivo(cfop, com_5102); return true; }},
        {"trocada por uma pasta", [&] {
             fs::remove(cfop);
             fs::create_directory(cfop);
             return false;
         }},
        {"trocada por um FIFO", [&] {
             fs::remove(cfop);
             return mkfifo(cfop.c_str(), 0600) != 0;
         }},
        {"de volta", [&] {
             fs::remove(cfop);
             escreve_arquivo(cfop, com_5102);
             return true;
         }},
    };
    const Texto codigo("5102|");
    ASSERT_TRUE(vCOD_CFOP(codigo));
    for (const auto &[mudanca, muda] : mudancas) {
        SCOPED_TRACE(mudanca);
        const bool acha = muda();
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (vCOD_CFOP(codigo) != acha && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(vCOD_CFOP(codigo), acha);
        EXPECT_EQ(item_com_cfop_5102(), acha ? 0 : -1);
    }
    EXPECT_TRUE(Caixas::textos().empty());
}

}  // namespace
}  // namespace escrivex::teste
