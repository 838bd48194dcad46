#include "biblioteca.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "codificacao.hpp"
#include "comum/texto_proprio.hpp"
#include "conferencia/conferencia.hpp"
#include "engine/geracao.hpp"
#include "engine/registro.hpp"
#include "engine/saida.hpp"
#include "escrivex.h"
#include "records/catalogo_registros.hpp"

namespace escrivex::cli {

namespace fs = std::filesystem;

// ---- The catalogue ------------------------------------------------------------------

namespace {

// The catalogue's entries of each record type, by its index in the registry.
using PorIndice = std::array<std::vector<const Registro *>, kUltimoRegistro + 1>;
const PorIndice &por_indice() {
    static const PorIndice tabela = [] {
        PorIndice t;
        for (const Registro *r : catalogo::todos()) t[static_cast<std::size_t>(IdxOfReg(r->codigo))].push_back(r);
        return t;
    }();
    return tabela;
}

}  // namespace

int ordem_do_bloco(char bloco) {
    const std::size_t i = kBlocos.find(bloco);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

std::span<const Registro *const> entradas_de(std::string_view codigo) { return entradas_de(IdxOfReg(codigo)); }

std::span<const Registro *const> entradas_de(int indice) {
    return indice > 0 && indice <= kUltimoRegistro ? por_indice()[static_cast<std::size_t>(indice)]
                                                   : std::span<const Registro *const>{};
}

bool no_leiaute(std::string_view codigo) { return !codigo.empty() && IdxOfReg(codigo) != 0; }

int campos_da_linha(const Registro &r) { return r.n_parametros() + (r.fixo ? 1 : 0); }

const Registro *entrada_para(std::string_view codigo, std::size_t n) { return entrada_para(IdxOfReg(codigo), n); }

const Registro *entrada_para(int indice, std::size_t n) {
    for (const Registro *r : entradas_de(indice))
        if (static_cast<std::size_t>(campos_da_linha(*r)) == n) return r;
    return nullptr;
}

std::string campos_aceitos(std::string_view codigo) {
    std::string texto;
    for (const Registro *r : entradas_de(codigo)) {
        if (!texto.empty()) texto += " ou ";
        texto += std::to_string(campos_da_linha(*r));
    }
    return texto;
}

bool argumentos_de(const Registro &r, std::span<const std::string_view> campos,
                   std::vector<std::string_view> &argumentos, std::string &problema) {
    // Layout field f (1 being the code) is campos[f - 2].
    if (r.fixo) {
        const std::string_view fixo = campos[static_cast<std::size_t>(r.posicao_fixo) - 1];
        if (!fixo.empty() && fixo != r.fixo) {
            problema = "o campo " + std::to_string(r.posicao_fixo + 1) + " do registro " + r.codigo +
                       " é sempre \"" + r.fixo + "\"";
            return false;
        }
    }
    // The usual record takes its fields in the layout's order, one parameter each.
    if (!r.fixo && r.leiaute.empty() && campos.size() == static_cast<std::size_t>(r.n_parametros())) {
        argumentos.assign(campos.begin(), campos.end());
        return true;
    }
    argumentos.clear();
    for (int k = 1; k <= r.n_parametros(); ++k)
        argumentos.push_back(campos[static_cast<std::size_t>(campo_de_leiaute(r, k) - 2)]);
    return true;
}

std::optional<std::vector<std::string>> argumentos_de(const Registro &r, const std::vector<std::string> &campos,
                                                      std::string &problema) {
    const std::vector<std::string_view> vistas(campos.begin(), campos.end());
    std::vector<std::string_view> argumentos;
    if (!argumentos_de(r, vistas, argumentos, problema)) return std::nullopt;
    return std::vector<std::string>(argumentos.begin(), argumentos.end());
}

const Registro &entrada_unica(std::string_view codigo) {
    const auto entradas = entradas_de(codigo);
    if (entradas.size() != 1) throw std::logic_error("entrada do catálogo ausente: " + std::string(codigo));
    return *entradas.front();
}

const Registro &abertura_do_bloco(char bloco) { return entrada_unica(std::string{bloco} + "001"); }
const Registro &fechamento_do_bloco(char bloco) { return entrada_unica(std::string{bloco} + "990"); }

// ---- A generation -------------------------------------------------------------------

namespace {

std::vector<std::string> &caixas() {
    static std::vector<std::string> v;
    return v;
}

// The library waits for its message box to return: collect the text and go on.
void ESCRIVEX_CALL recolhe_caixa(const char *texto) { caixas().emplace_back(texto ? texto : ""); }

// A text owned by the call that made it, released through the library's own manager.
using Texto = comum::TextoProprio;

std::vector<std::string> separa_linhas_crlf(std::string_view texto) {
    std::vector<std::string> linhas;
    while (!texto.empty()) {
        const std::size_t fim = texto.find("\r\n");
        linhas.emplace_back(texto.substr(0, fim));
        if (fim == std::string_view::npos) break;
        texto.remove_prefix(fim + 2);
    }
    return linhas;
}

}  // namespace

// The tool's output is read once the run is over (or never, by validar): its lines go to
// the file in blocks rather than with a write each.
Sessao::Sessao() {
    Escrivex_DefineCaixaMensagem(recolhe_caixa);
    define_escrita_em_blocos(kTamanhoDoBloco);
}

Sessao::~Sessao() {
    if (aberta_) Finaliza_SPED();
    Escrivex_DefineCaixaMensagem(nullptr);
    define_escrita_em_blocos(0);
    conferencia::define_ativa(true);
}

std::optional<std::string> Sessao::inicia(const std::string &saida, const std::string &tabelas) {
    caixas().clear();
    saida_ = saida;
    tabelas_ = tabelas;
    const Texto s(saida), t(tabelas);
    if (Inicia_SPED(s.get(), t.get()) != 0) {
        std::string motivo;
        for (const std::string &c : caixas()) motivo += (motivo.empty() ? "" : "; ") + c;
        caixas().clear();
        if (motivo.empty()) motivo = "Inicia_SPED recusou a gera\xE7\xE3o";
        return motivo;
    }
    aberta_ = true;
    return std::nullopt;
}

Resultado Sessao::chama(const Registro &r, std::span<const std::string_view> argumentos, bool com_linhas) {
    // The fields go to the skeleton as they stand in the line read: the tool links the
    // engine itself and needs no texts of the C interface.
    Resultado res;
    res.gravada = executa(r, argumentos) == 0;
    // The call's outcome as the library keeps it, not read back from erro.txt.
    const Diagnostico &d = ultima_chamada();
    res.mensagens.erros = d.erros;
    res.mensagens.observacoes = d.observacoes;
    if (com_linhas) res.linhas = separa_linhas_crlf(d.linhas());
    return res;
}

void Sessao::finaliza() {
    if (!aberta_) return;
    Finaliza_SPED();
    aberta_ = false;
}

void Sessao::define_conferencia(bool ativa) { conferencia::define_ativa(ativa); }

void Sessao::numera(long long linha) { conferencia::numera_proxima(linha); }

std::string Sessao::legivel(std::string_view mensagem) const {
    std::string texto;
    while (!mensagem.empty()) {
        // The earliest directory in what is left, the longer one when both start there.
        std::size_t pos = std::string_view::npos, tamanho = 0;
        for (const std::string *d : {&saida_, &tabelas_}) {
            const std::size_t p = d->empty() ? std::string_view::npos : mensagem.find(*d);
            if (p < pos || (p == pos && p != std::string_view::npos && d->size() > tamanho)) pos = p, tamanho = d->size();
        }
        texto += windows1252_para_utf8(mensagem.substr(0, pos));
        if (pos == std::string_view::npos) break;
        texto += caminho_legivel(mensagem.substr(pos, tamanho));
        mensagem.remove_prefix(pos + tamanho);
    }
    return escapa_controles(texto);
}

std::vector<std::string> Sessao::retira_caixas() {
    std::vector<std::string> v;
    v.swap(caixas());
    return v;
}

}  // namespace escrivex::cli
