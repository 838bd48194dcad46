// Memory that runs out inside an export: the export answers as a failure and nothing
// thrown reaches the host, a C program that could not catch it.
#include <cstdlib>
#include <new>
#include <string>
#include <thread>

#include "apoio/apoio.hpp"

namespace {
// Set on the thread that wants its allocations to fail, as with the memory exhausted.
thread_local bool sem_memoria = false;
}  // namespace

// (the replaced operators pair malloc with free, which GCC takes for a mismatch)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void *operator new(std::size_t n) {
    if (sem_memoria) throw std::bad_alloc();
    if (void *p = std::malloc(n != 0 ? n : 1)) return p;
    throw std::bad_alloc();
}
// The form that answers null instead of throwing (std::stable_sort asks memory so) must
// come from the same malloc that the replaced deletes give back to.
void *operator new(std::size_t n, const std::nothrow_t &) noexcept {
    return sem_memoria ? nullptr : std::malloc(n != 0 ? n : 1);
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace escrivex::teste {
namespace {

// The lines of the last call are copied when they are read: without memory for the
// copy, none, and the same reading succeeds once memory is back. (A new thread, whose
// record of its last call has no room yet, so that the copy must allocate.)
TEST_F(ComGeracao, ultimas_linhas_sem_memoria_nao_lancam) {
    std::thread([] {
        const std::string esperadas = "|0190|UN|Unidade de medida|\r\n";
        ASSERT_EQ(Registro0190(Texto("UN"), Texto("Unidade de medida")), 0);
        int32_t tamanho = -1;
        const char *lidas = nullptr;
        bool lancou = false;
        sem_memoria = true;
        try {
            lidas = Escrivex_UltimasLinhas(&tamanho);
        } catch (...) {
            lancou = true;
        }
        sem_memoria = false;
        EXPECT_FALSE(lancou);
        EXPECT_STREQ(lidas, "");
        EXPECT_EQ(tamanho, 0);
        lidas = Escrivex_UltimasLinhas(&tamanho);
        EXPECT_EQ(std::string(lidas, static_cast<std::size_t>(tamanho)), esperadas);
    }).join();
}

}  // namespace
}  // namespace escrivex::teste
