// Identity and reading of the reference table files on Windows.
#include <windows.h>

#include <string>

#include "plataforma.hpp"

namespace escrivex::plataforma {
namespace {

// File times count 100 ns from 1601; identities hold nanoseconds from 1970.
constexpr long long kDe1601a1970 = 116444736000000000LL;

long long nanos(LARGE_INTEGER tempo) { return (tempo.QuadPart - kDe1601a1970) * 100; }

long long nanos(FILETIME tempo) {
    LARGE_INTEGER t;
    t.LowPart = tempo.dwLowDateTime;
    t.HighPart = static_cast<LONG>(tempo.dwHighDateTime);
    return nanos(t);
}

// The identity of the regular file open as `arquivo`: its volume, its index on the
// volume, its size, its last write and its change time.
std::optional<IdentidadeArquivo> identidade_de(HANDLE arquivo) {
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basico{};
    if (!GetFileInformationByHandle(arquivo, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        !GetFileInformationByHandleEx(arquivo, FileBasicInfo, &basico, sizeof basico))
        return std::nullopt;
    IdentidadeArquivo id;
    id.dispositivo = info.dwVolumeSerialNumber;
    id.inode = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    id.tamanho = static_cast<long long>((static_cast<ULONGLONG>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    id.modificacao_ns = nanos(basico.LastWriteTime);
    id.alteracao_ns = nanos(basico.ChangeTime);
    return id;
}

HANDLE abre(const std::string &caminho, DWORD acesso) {
    return CreateFileA(caminho.c_str(), acesso, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The file system may set a file's times a little after its writes, and some keep them
// to two seconds: a file is taken as settled when its last change is two seconds older
// than the moment its reading began.
constexpr long long kAssentamentoNs = 2000000000LL;

}  // namespace

std::optional<IdentidadeArquivo> identidade_arquivo(const std::string &caminho) {
    if (!nomeia_algo(caminho)) return std::nullopt;
    const HANDLE arquivo = abre(caminho, FILE_READ_ATTRIBUTES);
    if (arquivo == INVALID_HANDLE_VALUE) return std::nullopt;
    const auto id = identidade_de(arquivo);
    CloseHandle(arquivo);
    return id;
}

std::optional<ArquivoLido> le_arquivo(const std::string &caminho) {
    if (!nomeia_algo(caminho)) return std::nullopt;
    FILETIME agora{};
    GetSystemTimeAsFileTime(&agora);
    const long long inicio = nanos(agora);
    const HANDLE arquivo = abre(caminho, GENERIC_READ);
    if (arquivo == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<ArquivoLido> lido;
    if (const auto id = identidade_de(arquivo)) {
        lido.emplace();
        lido->identidade = *id;
        lido->assentado = id->alteracao_ns + kAssentamentoNs <= inicio;
        std::string &conteudo = lido->conteudo;
        conteudo.resize(id->tamanho > 0 ? static_cast<std::size_t>(id->tamanho) : 0);
        std::size_t lidos = 0;
        for (;;) {
            if (lidos == conteudo.size()) conteudo.resize(conteudo.size() + 4096);
            const std::size_t resta = conteudo.size() - lidos;
            DWORD n = 0;
            if (!ReadFile(arquivo, conteudo.data() + lidos, resta > MAXDWORD ? MAXDWORD : static_cast<DWORD>(resta),
                          &n, nullptr)) {
                lido.reset();
                break;
            }
            if (n == 0) break;
            lidos += n;
        }
        if (lido) conteudo.resize(lidos);
    }
    CloseHandle(arquivo);
    return lido;
}

}  // namespace escrivex::plataforma
