// File system of Windows. Paths are passed as the host wrote them, in the ANSI code page.
#include <windows.h>

#include <string>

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

// An output file kept open between calls, so that a line costs one write. It is opened
// without sharing deletion, so that while it is open neither the file nor its folder can
// be removed or renamed and the path goes on naming it. The path is never opened again
// while the file is open. Whether it still has a name (a folder shared by another system
// may ignore the sharing) is checked on the clock (see Prazo), as on POSIX systems; once
// found gone it takes no more bytes, see substituido.
struct Aberto {
    std::string caminho;
    HANDLE arquivo = INVALID_HANDLE_VALUE;
    Prazo verificacao;

    void fecha() {
        if (arquivo != INVALID_HANDLE_VALUE) CloseHandle(arquivo);
        arquivo = INVALID_HANDLE_VALUE;
        caminho.clear();
    }
};

// The files of a generation: bookkeeping file, erro.txt, log.txt, conferencia.txt.
Aberto abertos[4];

Aberto *aberto(std::string_view caminho) {
    for (Aberto &a : abertos)
        if (a.arquivo != INVALID_HANDLE_VALUE && a.caminho == caminho) return &a;
    return nullptr;
}

Aberto &aberto_para(std::string_view caminho) {
    if (Aberto *a = aberto(caminho)) return *a;
    Aberto *livre = &abertos[0];
    for (Aberto &a : abertos)
        if (a.arquivo == INVALID_HANDLE_VALUE) livre = &a;
    livre->fecha();
    return *livre;
}

// Gone from the file system: no name links to it any more.
bool desligado(HANDLE arquivo) {
    BY_HANDLE_FILE_INFORMATION info{};
    return !GetFileInformationByHandle(arquivo, &info) || info.nNumberOfLinks == 0;
}

// An open regular file: not a folder, a link or a device.
bool regular(HANDLE arquivo) {
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(arquivo) == FILE_TYPE_DISK && GetFileInformationByHandle(arquivo, &info) &&
           (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// The handle of the file for the path: the one already open, or the file at the path,
// created when missing (a link or anything but a regular file found there is not
// opened); INVALID_HANDLE_VALUE when there is none, or when the check on the clock finds
// the open file gone (and then at every call, until it is closed).
HANDLE descritor(Aberto &a, std::string_view caminho) {
    if (a.arquivo != INVALID_HANDLE_VALUE) {
        if (a.verificacao.devido() && desligado(a.arquivo)) {
            a.verificacao.antecipa();
            return INVALID_HANDLE_VALUE;
        }
        return a.arquivo;
    }
    const auto c = caminho_do_sistema(caminho);
    if (!c) return INVALID_HANDLE_VALUE;
    const HANDLE arquivo = CreateFileA(c->c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (arquivo == INVALID_HANDLE_VALUE) return INVALID_HANDLE_VALUE;
    if (!regular(arquivo) || desligado(arquivo)) {
        CloseHandle(arquivo);
        return INVALID_HANDLE_VALUE;
    }
    a.arquivo = arquivo;
    a.caminho = *c;
    a.verificacao = Prazo{};
    (void)a.verificacao.devido();  // the file just opened is the file at its path
    return arquivo;
}

}  // namespace

bool acrescenta(std::string_view caminho, std::string_view bytes, std::string_view fim) {
    Aberto &a = aberto_para(caminho);
    const HANDLE arquivo = descritor(a, caminho);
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

bool substituido(std::string_view caminho) {
    const Aberto *a = aberto(caminho);
    BY_HANDLE_FILE_INFORMATION info{};
    return a && GetFileInformationByHandle(a->arquivo, &info) && info.nNumberOfLinks == 0;
}

void fecha_arquivo(std::string_view caminho) {
    if (Aberto *a = aberto(caminho)) a->fecha();
}

void fecha_arquivos() {
    for (Aberto &a : abertos) a.fecha();
}

}  // namespace escrivex::plataforma
