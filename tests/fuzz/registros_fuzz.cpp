// Fuzz target: the record exports inside a generation. An input is a draft: one call a
// line, "|C100|a|b|...|", its code naming the export (the one with as many parameters as
// the line has fields, else any) and its fields the texts. A field may begin with a byte
// that lays its text out otherwise: \x01 null, \x02 a constant, \x03 a count at its
// limit, \x04 a negative length, \x05 handed over with its last reference, \x06 the
// previous field's text itself; blocks laid out by the host stand at any alignment. A line
// "#" closes the generation and opens another.
// Every call answers 0 or -1; an accepted call leaves in the file exactly its lines, each
// well formed with the layout's field count; a rejected one leaves none; every count is
// given back.
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apoio/exportacoes.hpp"
#include "apoio/leiaute.hpp"
#include "engine/geracao.hpp"

namespace {

namespace fs = std::filesystem;
using escrivex::teste::Exportacao;
using escrivex::teste::kExportacoes;
using escrivex::teste::kMaxParametros;

[[noreturn]] void falha(const std::string &o_que) {
    std::fprintf(stderr, "falha: %s\n", o_que.c_str());
    std::abort();
}

std::string saida, entrada;

long long tamanho_do_arquivo() {
    struct stat info {};
    return ::stat((saida + "/Tributal.txt").c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : 0;
}

void inicia_geracao() {
    const EscrivexTexto s = Escrivex_NovoTexto(saida.data(), static_cast<int32_t>(saida.size()));
    const EscrivexTexto e = Escrivex_NovoTexto(entrada.data(), static_cast<int32_t>(entrada.size()));
    if (Inicia_SPED(s, e) != 0) falha("Inicia_SPED");
    Escrivex_LiberaTexto(s);
    Escrivex_LiberaTexto(e);
}

// A text of the host's own: its block, what its count must be after a call (when the
// library must give it back), and whether it is still the host's to release.
struct Texto {
    EscrivexTexto texto = nullptr;
    std::unique_ptr<char[]> memoria;  // a block laid out by hand
    bool da_biblioteca = false;       // made by Escrivex_NovoTexto, released by the host
    bool conferir = false;
    int32_t referencias = 0;
};

int32_t referencias_de(EscrivexTexto t) {
    int32_t r;
    std::memcpy(&r, t - 8, 4);
    return r;
}

// A block laid out by hand at `deslocamento` bytes past an aligned address.
void forja(Texto &t, int32_t referencias, int32_t tamanho, const std::string &bytes, std::size_t deslocamento) {
    t.memoria = std::make_unique<char[]>(8 + bytes.size() + 1 + 8);
    char *bloco = t.memoria.get() + deslocamento;
    std::memcpy(bloco, &referencias, 4);
    std::memcpy(bloco + 4, &tamanho, 4);
    std::memcpy(bloco + 8, bytes.data(), bytes.size());
    bloco[8 + bytes.size()] = '\0';
    t.texto = bloco + 8;
    t.conferir = true;
    t.referencias = referencias;
}

void confere_linhas(const Exportacao &e, const std::string &linhas) {
    const std::string codigo = std::string(e.nome + 8, 4);
    for (std::size_t i = 0, fim; i < linhas.size(); i = fim + 2) {
        fim = linhas.find("\r\n", i);
        if (fim == std::string::npos) falha(std::string(e.nome) + ": linha sem fim");
        const std::string linha = linhas.substr(i, fim - i);
        if (linha.size() < 6 || linha.front() != '|' || linha.back() != '|' || linha[5] != '|')
            falha(std::string(e.nome) + ": linha malformada " + linha);
        if (linha.find_first_of("\r\n") != std::string::npos) falha(std::string(e.nome) + ": quebra dentro da linha");
        const std::string proprio = linha.substr(1, 4);
        if (proprio != codigo && !(codigo == "9900" && proprio == "9900"))
            falha(std::string(e.nome) + ": linha de outro registro " + linha);
        const auto campos = escrivex::teste::campos_do_leiaute(proprio);
        // Registro0110_SEM_CAMPO05 writes 0110 without its last field, as its name says.
        const int sem = std::string_view(e.nome).ends_with("_SEM_CAMPO05") ? 1 : 0;
        if (!campos || escrivex::teste::campos_da_linha(linha) != *campos - sem)
            falha(std::string(e.nome) + ": campos fora do leiaute " + linha);
    }
}

void ESCRIVEX_CALL sem_caixa(const char *) {}

// The export of a line's code, with as many parameters as fields when there is one.
const Exportacao *exportacao_de(std::string_view codigo, std::size_t campos) {
    const Exportacao *achada = nullptr;
    for (const Exportacao &e : kExportacoes) {
        if (std::string_view(e.nome + 8, std::strlen(e.nome) - 8).substr(0, 4) != codigo) continue;
        if (static_cast<std::size_t>(e.parametros) == campos) return &e;
        if (!achada) achada = &e;
    }
    return achada;
}

void chama(const Exportacao &e, const std::vector<std::string_view> &campos) {
    std::vector<Texto> textos(static_cast<std::size_t>(e.parametros));
    EscrivexTexto argumentos[kMaxParametros] = {};
    for (std::size_t i = 0; i < textos.size(); ++i) {
        Texto &t = textos[i];
        std::string_view campo = i < campos.size() ? campos[i] : std::string_view();
        const char forma = campo.empty() || campo[0] > 0x06 ? 0 : campo[0];
        if (forma) campo.remove_prefix(1);
        const std::string bytes(campo);
        const std::size_t deslocamento = bytes.size() % 8;
        switch (forma) {
            case 1:  // null
                break;
            case 2:  // a constant
                forja(t, -1, static_cast<int32_t>(bytes.size()), bytes, deslocamento);
                break;
            case 3:  // a count at its limit
                forja(t, INT32_MAX, static_cast<int32_t>(bytes.size()), bytes, deslocamento);
                break;
            case 4:  // a negative length: the empty text
                forja(t, 1, -1 - static_cast<int32_t>(bytes.size()), bytes, deslocamento);
                break;
            case 5:  // handed over: the library releases it, and nobody else sees it
                argumentos[i] = Escrivex_NovoTexto(bytes.data(), static_cast<int32_t>(bytes.size()));
                if (argumentos[i]) std::memset(const_cast<char *>(argumentos[i]) - 8, 0, 4);
                continue;
            case 6:  // the previous field's text
                if (i > 0 && textos[i - 1].texto) argumentos[i] = argumentos[i - 1];
                continue;
            default:  // a text of the library's memory manager
                t.texto = Escrivex_NovoTexto(bytes.data(), static_cast<int32_t>(bytes.size()));
                t.da_biblioteca = t.conferir = t.texto != nullptr;
                t.referencias = 1;
                break;
        }
        argumentos[i] = t.texto;
    }
    const long long antes = tamanho_do_arquivo();
    const int32_t resposta = e.chama(argumentos);
    const std::string &linhas = escrivex::ultima_chamada().linhas();
    if (resposta != 0 && resposta != -1) falha(std::string(e.nome) + ": resposta " + std::to_string(resposta));
    if ((resposta == 0) != !linhas.empty()) falha(std::string(e.nome) + ": resposta sem as suas linhas");
    if (tamanho_do_arquivo() != antes + static_cast<long long>(linhas.size()))
        falha(std::string(e.nome) + ": o arquivo não cresceu o tamanho das linhas");
    confere_linhas(e, linhas);
    for (const Texto &t : textos) {
        if (t.conferir && referencias_de(t.texto) != t.referencias)
            falha(std::string(e.nome) + ": contagem de referências alterada");
        if (t.da_biblioteca) Escrivex_LiberaTexto(t.texto);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    const fs::path raiz = fs::temp_directory_path() / ("escrivex-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(raiz / "saida");
    fs::create_directories(raiz / "entrada");
    for (const char *tabela : {"cfop.res", "municipio.res", "ncm.res", "pais.res"})
        fs::copy_file(fs::path(ESCRIVEX_DIR_EXEMPLOS) / "tables" / tabela, raiz / "entrada" / tabela,
                      fs::copy_options::overwrite_existing);
    saida = (raiz / "saida").string();
    entrada = (raiz / "entrada").string();
    Escrivex_DefineCaixaMensagem(sem_caixa);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(fs::path(saida).parent_path(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
    const std::string_view rascunho(reinterpret_cast<const char *>(dados), tamanho);
    Finaliza_SPED();
    inicia_geracao();
    int chamadas = 0;
    for (std::size_t i = 0; i < rascunho.size() && chamadas < 200;) {
        std::size_t fim = rascunho.find('\n', i);
        if (fim == std::string_view::npos) fim = rascunho.size();
        std::string_view linha = rascunho.substr(i, fim - i);
        i = fim + 1;
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        if (linha == "#") {
            Finaliza_SPED();
            inicia_geracao();
            continue;
        }
        if (linha.size() < 5 || linha[0] != '|') continue;
        std::vector<std::string_view> campos;
        for (std::size_t j = 1, k; j <= linha.size(); j = k + 1) {
            k = linha.find('|', j);
            if (k == std::string_view::npos) k = linha.size();
            campos.push_back(linha.substr(j, k - j));
        }
        if (!campos.empty() && campos.back().empty() && linha.back() == '|') campos.pop_back();
        const std::string_view codigo = campos.front();
        campos.erase(campos.begin());
        if (const Exportacao *e = exportacao_de(codigo, campos.size())) {
            chama(*e, campos);
            ++chamadas;
        }
    }
    return 0;
}
