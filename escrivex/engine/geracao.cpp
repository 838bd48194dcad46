#include "geracao.hpp"

#include "conferencia/conferencia.hpp"
#include "platform/plataforma.hpp"
#include "registro.hpp"
#include "saida.hpp"

namespace escrivex {

namespace pl = plataforma;

Geracao &geracao() {
    static Geracao g;
    return g;
}

bool VerificaInicio() {
    if (geracao().Iniciado) return true;
    pl::mostra_mensagem(kMensagemSemGeracao);
    return false;
}

namespace {

void monta_caminhos(std::string_view saida, std::string_view entrada) {
    Geracao &g = geracao();
    g.ArquivoSPED = pl::junta(saida, "Tributal.txt");
    g.ArquivoErro = pl::junta(saida, "erro.txt");
    g.ArquivoLog = pl::junta(saida, "log.txt");
    g.ArquivoConferencia = pl::junta(saida, "conferencia.txt");
    g.ArquivoCFOP = pl::junta(entrada, "cfop.res");
    g.ArquivoMunicipio = pl::junta(entrada, "municipio.res");
    g.ArquivoNCM = pl::junta(entrada, "ncm.res");
    g.ArquivoPais = pl::junta(entrada, "pais.res");
}

// The first failed check of the directories and tables, as its message; empty when all pass.
std::string primeira_falha(std::string_view saida, std::string_view entrada) {
    const Geracao &g = geracao();
    const std::string dir_saida = pl::junta(saida, "");
    if (saida.empty() || !pl::diretorio_existe(dir_saida))
        return "Erro. Diretório de saída informado inexistente. "_cp1252 + dir_saida;
    const std::string dir_entrada = pl::junta(entrada, "");
    if (entrada.empty() || !pl::diretorio_existe(dir_entrada))
        return "Erro. Diretório de entrada informado inexistente. "_cp1252 + dir_entrada;
    const std::pair<const std::string *, const char *> tabelas[] = {
        {&g.ArquivoCFOP, "Erro. O arquivo de entrada CFOP.RES não foi encontrado em "_cp1252},
        {&g.ArquivoMunicipio, "Erro. O arquivo de entrada MUNICIPIO.RES não foi encontrado em "_cp1252},
        {&g.ArquivoNCM, "Erro. O arquivo de entrada NCM.RES não foi encontrado em "_cp1252},
        {&g.ArquivoPais, "Erro. O arquivo de entrada PAIS.RES não foi encontrado em "_cp1252},
    };
    for (const auto &[caminho, mensagem] : tabelas)
        if (!pl::arquivo_existe(*caminho)) return mensagem + *caminho;
    return {};
}

// Removes the files of an earlier run, with a notice for each one that existed.
// False, after its message box, when one of them stays.
bool remove_anteriores() {
    Geracao &g = geracao();
    const std::pair<const std::string *, const char *> anteriores[] = {
        {&g.ArquivoSPED, "\tO arquivo de SPED previamente existente foi substituído pelo novo arquivo gerado."_cp1252},
        {&g.ArquivoErro, "\tO arquivo de ERRO previamente existente foi substituído pelo novo arquivo gerado."_cp1252},
        {&g.ArquivoLog, "\tO arquivo de LOG previamente existente foi substituído pelo novo arquivo gerado."_cp1252},
    };
    for (const auto &[caminho, aviso] : anteriores) {
        if (!pl::arquivo_existe(*caminho)) continue;
        if (!pl::remove_arquivo(*caminho)) {
            pl::mostra_mensagem(std::string(kMensagemFalhaEscrita) + *caminho);
            return false;
        }
        chamada_em_curso().observacoes.emplace_back(aviso);
    }
    // The review's findings belong to the run that wrote them: an earlier run's go
    // quietly, so that a host that never reads them sees the start as before.
    if (!pl::remove_arquivo(g.ArquivoConferencia)) {
        pl::mostra_mensagem(std::string(kMensagemFalhaEscrita) + g.ArquivoConferencia);
        return false;
    }
    return true;
}

int inicia(std::string_view saida, std::string_view entrada) {
    Geracao &g = geracao();
    if (g.Iniciado) return -1;
    g.Interrompida = false;
    pl::fecha_arquivos();
    monta_caminhos(saida, entrada);
    // A start that fails leaves no generation open: nothing may be appended to the
    // files of an earlier run, and the host may try again at once.
    if (const std::string falha = primeira_falha(saida, entrada); !falha.empty()) {
        pl::mostra_mensagem(falha);
        return -1;
    }
    const std::string dir_saida = pl::junta(saida, "");
    if (!pl::toma_pasta(dir_saida)) {
        pl::mostra_mensagem("Erro. Outra geração está em andamento no diretório de saída "_cp1252 + dir_saida);
        return -1;
    }
    if (!remove_anteriores()) {
        pl::solta_pasta();
        // The notices of the files removed before the failure were not written.
        chamada_em_curso().observacoes.clear();
        return -1;
    }
    g.Iniciado = true;
    ++g.inicios;
    conferencia::inicia();
    grava_mensagens();
    ConstroiTabelaRegistros();
    return 0;
}

}  // namespace

int Inicia_SPED(std::string_view saida, std::string_view entrada) {
    // The start is a call of its own: what is read of the last call afterwards is its
    // notices, not what the closing records of an earlier generation left.
    inicia_diagnostico();
    const int retorno = inicia(saida, entrada);
    conclui_diagnostico(retorno);
    return retorno;
}

void Finaliza_SPED() {
    Geracao &g = geracao();
    if (g.Iniciado) {
        encerra_blocos();
        (void)sped_ainda_ligado();  // the loss of the file is heard at the latest here
        EstatisticaRegistros();
    }
    pl::fecha_arquivos();
    pl::solta_pasta();
    g.Iniciado = false;
    g.Interrompida = false;
}

}  // namespace escrivex
