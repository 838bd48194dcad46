#include "saida.hpp"

#include <cmath>

#include "conferencia/conferencia.hpp"
#include "geracao.hpp"
#include "platform/plataforma.hpp"
#include "registro.hpp"
#include "vez.hpp"

namespace escrivex {

namespace pl = plataforma;

namespace {

void linha(std::string &bloco, std::string_view texto) {
    bloco.append(texto).append(kFimDeLinha);
}

void itens(std::string &bloco, const Lista &lista) {
    for (const std::string &item : lista) {
        bloco.append("\t  ").append(item).append(kFimDeLinha);
    }
}

// erro.txt and log.txt are opened again when they were removed or replaced meanwhile, as
// an opening for every write would do.
void grava(const std::string &caminho, std::string_view bytes) {
    if (pl::acrescenta(caminho, bytes)) return;
    if (pl::substituido(caminho)) {
        pl::fecha_arquivo(caminho);
        if (pl::acrescenta(caminho, bytes)) return;
    }
    pl::mostra_mensagem(std::string(kMensagemFalhaEscrita) + caminho);
}

// The calling thread's record of its last call, made at the thread's first call. Every
// call reaches it through a pointer in the thread's static block, read directly, as the
// turn's flags are (vez.cpp): no asking the loader, no check of a thread-local's
// construction.
#if defined(__ELF__)
[[gnu::tls_model("initial-exec")]]
#endif
thread_local Diagnostico *desta = nullptr;

Diagnostico &desta_linha_de_execucao() {
    if (desta != nullptr) [[likely]]
        return *desta;
    thread_local Diagnostico d;
    desta = &d;
    return d;
}

// The record of the call in progress (the caller's thread's: one call at a time), and the
// record whose last line is still where a call built it, in the one call's buffers that
// the next call of any thread reuses.
Diagnostico *em_curso = nullptr;
const Diagnostico *dono_da_deixada = nullptr;

Diagnostico &diagnostico() { return em_curso ? *em_curso : desta_linha_de_execucao(); }

std::string inteiro(long long n) { return std::to_string(n); }

}  // namespace

const Diagnostico &ultima_chamada() { return desta_linha_de_execucao(); }

Diagnostico &chamada_em_curso() { return diagnostico(); }

void grava_mensagens(const Lista &rastro) {
    const Diagnostico &d = diagnostico();
    if (d.erros.empty() && d.observacoes.empty()) return;
    std::string bloco;
    linha(bloco, "");
    for (const std::string &r : rastro) linha(bloco, r);
    if (!d.erros.empty()) {
        linha(bloco, "");
        linha(bloco, "\tErro(s) do Registro:");
        itens(bloco, d.erros);
    }
    if (!d.observacoes.empty()) {
        linha(bloco, "");
        linha(bloco, "\tObservação do Registro:"_cp1252);
        itens(bloco, d.observacoes);
    }
    grava(geracao().ArquivoErro, bloco);
}

void Diagnostico::copia_deixada() const {
    if (!deixada.empty()) copiadas.append(deixada).append(kFimDeLinha);
    deixada = {};
    if (dono_da_deixada == this) dono_da_deixada = nullptr;
}

Diagnostico::~Diagnostico() {
    if (desta == this) desta = nullptr;
    const Vez vez("", {}, Vez::Reentrada::permitida);
    if (dono_da_deixada == this) dono_da_deixada = nullptr;
    if (em_curso == this) em_curso = nullptr;
}

const std::string &Diagnostico::linhas() const {
    copia_deixada();
    return copiadas;
}

void inicia_diagnostico() {
    Diagnostico &d = desta_linha_de_execucao();
    // Another thread's last line is about to be overwritten: it keeps a copy.
    if (dono_da_deixada != nullptr && dono_da_deixada != &d) dono_da_deixada->copia_deixada();
    dono_da_deixada = nullptr;
    em_curso = &d;
    d.retorno = 0;
    d.erros.clear();
    d.observacoes.clear();
    d.copiadas.clear();
    d.deixada = {};
}

void conclui_diagnostico(int32_t retorno) { diagnostico().retorno = retorno; }

namespace {

// The lines gathered for one write, in the tool's mode.
struct Bloco {
    std::size_t tamanho = 0;  // 0: a write per line
    std::string bytes;
    bool perdido = false;  // a block did not reach the file: the generation cannot go on
};

Bloco &bloco() {
    static Bloco b;
    return b;
}

// The bookkeeping file is the one the generation opened. Gone from its folder (removed,
// replaced, the folder removed or recreated), it cannot be completed: a new file at its
// path would start in the middle of the month. The generation is broken, which the host
// hears once; the record calls that follow are refused.
void falha_no_sped() {
    Geracao &g = geracao();
    if (pl::substituido(g.ArquivoSPED)) {
        g.Interrompida = true;
        pl::mostra_mensagem(mensagem_de_interrupcao(g.ArquivoSPED));
    } else {
        pl::mostra_mensagem(std::string(kMensagemFalhaEscrita) + g.ArquivoSPED);
    }
}

// In the tool's mode the line joins the block, which is written once it is full. Once a
// block is lost nothing more is taken, and the one message has been shown.
bool junta_ao_bloco(std::string_view texto) {
    Bloco &b = bloco();
    if (b.perdido) return false;
    b.bytes.append(texto).append(kFimDeLinha);
    return b.bytes.size() < b.tamanho || descarrega_bloco();
}

bool grava_no_sped(std::string_view texto, bool estavel) {
    const bool gravada = bloco().tamanho > 0 ? junta_ao_bloco(texto)
                                             : pl::acrescenta(geracao().ArquivoSPED, texto, kFimDeLinha);
    if (!gravada) {
        if (bloco().tamanho == 0) falha_no_sped();
        return false;
    }
    Diagnostico &d = diagnostico();
    d.copia_deixada();
    if (estavel && !texto.empty()) {
        d.deixada = texto;
        dono_da_deixada = &d;
    } else
        d.copiadas.append(texto).append(kFimDeLinha);
    return true;
}

// The review hears every line that reached the file; the one of 9999 closes it, and its
// findings, when there are any, are written to conferencia.txt.
void confere(std::string_view texto, Reg tipo) {
    conferencia::aceita(texto, tipo);
    if (tipo != Reg::R9999 || !conferencia::concluida() || conferencia::achados().empty()) return;
    const Geracao &g = geracao();
    grava(g.ArquivoConferencia, conferencia::texto_do_relatorio());
    pl::fecha_arquivo(g.ArquivoConferencia);
}

}  // namespace

bool descarrega_bloco() {
    Bloco &b = bloco();
    if (b.bytes.empty()) return !b.perdido;
    // A block cut short is taken back whole by the platform: the file keeps whole lines.
    const bool gravado = pl::acrescenta(geracao().ArquivoSPED, b.bytes);
    b.bytes.clear();
    if (gravado) return true;
    b.perdido = true;
    falha_no_sped();
    return false;
}

void define_escrita_em_blocos(std::size_t tamanho) {
    if (bloco().tamanho > 0) (void)descarrega_bloco();
    bloco().tamanho = tamanho;
    if (tamanho > 0) bloco().bytes.reserve(tamanho + 4096);
}

void encerra_blocos() {
    (void)descarrega_bloco();
    bloco().perdido = false;
}

bool acrescenta_linha(std::string_view texto, bool estavel, Reg tipo) {
    if (!grava_no_sped(texto, estavel)) return false;
    // The file's last line does not wait for the clock: a file gone in the generation's
    // last moments would otherwise pass for a finished one.
    if (tipo == Reg::R9999 && (!descarrega_bloco() || !sped_ainda_ligado())) return false;
    confere(texto, tipo);
    return true;
}

bool sped_ainda_ligado() {
    Geracao &g = geracao();
    if (g.Interrompida) return false;
    if (!pl::substituido(g.ArquivoSPED)) return true;
    g.Interrompida = true;
    pl::mostra_mensagem(mensagem_de_interrupcao(g.ArquivoSPED));
    return false;
}

bool acrescenta_linhas(std::span<const std::string> linhas, Reg tipo) {
    std::string bytes;
    for (const std::string &l : linhas) {
        if (!bytes.empty()) bytes.append(kFimDeLinha);
        bytes.append(l);
    }
    if (!grava_no_sped(bytes, false)) return false;
    for (const std::string &l : linhas) confere(l, tipo);
    return true;
}

std::string mensagem_de_falha_do_sped() {
    const Geracao &g = geracao();
    if (g.Interrompida) return mensagem_de_interrupcao(g.ArquivoSPED);
    return std::string(kMensagemFalhaEscrita) + g.ArquivoSPED;
}

std::string mensagem_de_interrupcao(std::string_view caminho) {
    return "Erro. O arquivo "_cp1252 + std::string(caminho) +
           " foi removido ou substituído durante a geração: as chamadas seguintes serão recusadas."_cp1252;
}

void Trata_SPED(std::string_view texto) {
    inicia_diagnostico();
    if (!VerificaInicio() || geracao().Interrompida) return;
    acrescenta_linha(texto);
}

std::string formata_percentual(double valor, char separador_decimal) {
    // Half away from zero on the decimal value, as the mask rounds; the small margin
    // keeps a value such as 1.005, stored a hair below, on the side it is written.
    const long long centesimos = static_cast<long long>(std::floor(std::fabs(valor) * 100.0 + 0.5 + 1e-9));
    const std::string inteiros = std::to_string(centesimos / 100);
    const char milhar = separador_decimal == ',' ? '.' : ',';
    std::string texto = valor < 0 && centesimos > 0 ? "-" : "";
    for (std::size_t i = 0; i < inteiros.size(); ++i) {
        if (i > 0 && (inteiros.size() - i) % 3 == 0) texto.push_back(milhar);
        texto.push_back(inteiros[i]);
    }
    const int resto = static_cast<int>(centesimos % 100);
    texto.push_back(separador_decimal);
    texto.push_back(static_cast<char>('0' + resto / 10));
    texto.push_back(static_cast<char>('0' + resto % 10));
    return texto;
}

void EstatisticaRegistros() {
    if (!VerificaInicio()) return;
    const char sep = pl::separador_decimal();
    const std::string regra(53, '-');
    std::string log;
    linha(log, "Estastísticas dos Registros:"_cp1252);
    linha(log, "");
    linha(log, "REGISTROS\tOK\tOBS\tERROS\t%ERRO\tTOTAL");
    linha(log, regra);
    long long quantidade = 0, observacoes = 0, erros = 0;
    for (const Reg r : kOrdemDoArquivo) {
        const EntradaRegistro &e = entrada_de(r);
        quantidade += e.Quantidade;
        observacoes += e.Observacoes;
        erros += e.Erros;
        if (e.Quantidade <= 0 && e.Erros <= 0 && e.Observacoes <= 0) continue;
        const long long total = static_cast<long long>(e.Quantidade) + e.Erros;
        const double pct = total != 0 ? e.Erros * 100.0 / static_cast<double>(total) : 0.0;
        linha(log, "Registro " + e.Nome + "\t" + inteiro(e.Quantidade) + "\t" + inteiro(e.Observacoes) +
                       "\t" + inteiro(e.Erros) + "\t" + formata_percentual(pct, sep) + "%\t" + inteiro(total));
    }
    linha(log, regra);
    const long long total = quantidade + erros;
    double pct = total != 0 ? static_cast<double>(erros) * 100.0 / static_cast<double>(total) : 0.0;
    pct = std::floor(pct * 10000.0 + 0.5) / 10000.0;
    linha(log, "Total\t\t" + inteiro(quantidade) + "\t" + inteiro(observacoes) + "\t" + inteiro(erros) + "\t" +
                   formata_percentual(pct, sep) + "%\t" + inteiro(total));
    grava(geracao().ArquivoLog, log);
}

}  // namespace escrivex
