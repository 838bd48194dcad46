// File system of Windows. Paths are passed as the host wrote them, in the ANSI code page.
#include <windows.h>

#include <string>

#include "abertos.hpp"
#include "plataforma.hpp"

namespace escrivex::plataforma {
namespace {

DWORD atributos(std::string_view caminho) {
    const auto c = caminho_do_sistema(caminho);
    return c ? GetFileAttributesA(c->c_str()) : INVALID_FILE_ATTRIBUTES;
}

}  // namespace

bool diretorio_existe(std::string_view caminho) {
    const DWORD a = atributos(caminho);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool arquivo_existe(std::string_view caminho) {
    const DWORD a = atributos(caminho);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool remove_arquivo(std::string_view caminho) {
    const auto c = caminho_do_sistema(caminho);
    if (!c) return false;
    if (DeleteFileA(c->c_str())) return true;
    const DWORD erro = GetLastError();
    return erro == ERROR_FILE_NOT_FOUND || erro == ERROR_PATH_NOT_FOUND;
}

namespace {

// The output folder held by this generation: a marker file opened without sharing, which
// the system removes when it is closed, however the process ends.
HANDLE pasta_tomada = INVALID_HANDLE_VALUE;

}  // namespace

bool toma_pasta(std::string_view diretorio) {
    solta_pasta();
    const auto c = caminho_do_sistema(junta(diretorio, ".escrivex-geracao"));
    if (!c) return true;
    const HANDLE h = CreateFileA(c->c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return GetLastError() != ERROR_SHARING_VIOLATION;
    pasta_tomada = h;
    return true;
}

void solta_pasta() {
    if (pasta_tomada != INVALID_HANDLE_VALUE) CloseHandle(pasta_tomada);
    pasta_tomada = INVALID_HANDLE_VALUE;
}

namespace {

// The output files' handles. A file is opened without sharing deletion, so that while it
// is open neither the file nor its folder can be removed or renamed and the path goes on
// naming it; whether it still has a name is checked all the same (a folder shared by
// another system may ignore the sharing).
struct Win32 {
    using Alca = HANDLE;
    static inline const HANDLE kNenhuma = INVALID_HANDLE_VALUE;

    // A link or anything but a regular file found at the path is not opened.
    static HANDLE abre(const std::string &caminho) {
        const HANDLE arquivo = CreateFileA(caminho.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (arquivo == INVALID_HANDLE_VALUE) return INVALID_HANDLE_VALUE;
        const auto n = nomes(arquivo);
        if (!regular(arquivo) || !n || *n == 0) {
            CloseHandle(arquivo);
            return INVALID_HANDLE_VALUE;
        }
        return arquivo;
    }

    static void fecha(HANDLE arquivo) { CloseHandle(arquivo); }

    static std::optional<unsigned long long> nomes(HANDLE arquivo) {
        BY_HANDLE_FILE_INFORMATION info{};
        if (!GetFileInformationByHandle(arquivo, &info)) return std::nullopt;
        return info.nNumberOfLinks;
    }

    // An open regular file: not a folder, a link or a device.
    static bool regular(HANDLE arquivo) {
        BY_HANDLE_FILE_INFORMATION info{};
        return GetFileType(arquivo) == FILE_TYPE_DISK && GetFileInformationByHandle(arquivo, &info) &&
               (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    }
};

Abertos<Win32> abertos;

}  // namespace

bool acrescenta(std::string_view caminho, std::string_view bytes, std::string_view fim) {
    const HANDLE arquivo = abertos.para(caminho);
    if (arquivo == INVALID_HANDLE_VALUE) return false;
    // The line and its end in one buffer, so that they reach the file in one write; a
    // block with no end to add goes as it is.
    static std::string juntos;
    std::string_view linha = bytes;
    if (!fim.empty()) linha = juntos.assign(bytes).append(fim);
    if (linha.size() > MAXDWORD) return false;
    const DWORD total = static_cast<DWORD>(linha.size());
    OVERLAPPED no_fim{};  // both offsets all ones: at the end of the file as it stands
    no_fim.Offset = MAXDWORD;
    no_fim.OffsetHigh = MAXDWORD;
    DWORD escritos = 0;
    if (WriteFile(arquivo, linha.data(), total, &escritos, &no_fim) && escritos == total) return true;
    // A line cut short would corrupt the file: take the partial bytes back. Appending,
    // they are the last `escritos` bytes of the file.
    LARGE_INTEGER tamanho;
    if (escritos > 0 && GetFileSizeEx(arquivo, &tamanho) && tamanho.QuadPart >= escritos) {
        tamanho.QuadPart -= escritos;
        if (SetFilePointerEx(arquivo, tamanho, nullptr, FILE_BEGIN)) SetEndOfFile(arquivo);
    }
    return false;
}

bool acrescenta(std::string_view caminho, std::string_view bytes) { return acrescenta(caminho, bytes, {}); }

bool substituido(std::string_view caminho) { return abertos.substituido(caminho); }

void fecha_arquivo(std::string_view caminho) { abertos.fecha(caminho); }

void fecha_arquivos() { abertos.fecha_todos(); }

}  // namespace escrivex::plataforma
