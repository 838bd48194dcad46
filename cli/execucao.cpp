/*
 * Helpers that both subcommands call around a run. prepara_entrada opens the input and refuses it
 * when it cannot be read, is empty, or is one of the files the generation deletes, and inicia
 * opens the session. registra and recolhe_falhas turn each record function's result, and the
 * session's write failures, into report entries. After the generation closes, conta_gravadas and
 * recolhe_conferencia fill in the report. ResumosPorTipo keeps, per registry index, a pointer into
 * the report's map of summaries.
 */
#include "execucao.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "codificacao.hpp"
#include "conferencia/conferencia.hpp"

namespace escrivex::cli {

namespace fs = std::filesystem;

namespace {

// The files a generation leaves in the output directory; conta_gravadas lists those present after
// a run.
constexpr const char *kArquivosDeSaida[] = {"Tributal.txt", "erro.txt", "log.txt", "conferencia.txt"};

// The start of a generation deletes these files: an input among them would be lost
// before a single line of it was used.
std::optional<std::string> seria_substituido(const std::string &entrada, const std::string &saida) {
    std::error_code ec;
    for (const char *nome : kArquivosDeSaida) {
        const fs::path alvo = fs::path(saida) / nome;
        // fs::equivalent compares the files themselves, so a relative or linked spelling of the
        // same file is still caught; the error_code keeps a missing file from throwing.
        if (fs::exists(alvo, ec) && fs::equivalent(entrada, alvo, ec)) return alvo.string();
    }
    return std::nullopt;
}

}  // namespace

ResumoRegistro &ResumosPorTipo::operator()(std::string_view codigo, int indice) {
    // An index given by the caller skips the look-up; otherwise IdxOfReg finds it from the code.
    const int i = indice >= 0 ? indice : IdxOfReg(codigo);
    // A code without a registry index (0 or below) goes to the map by its text on every call.
    if (i <= 0) return r_.registros[std::string(codigo)];
    ResumoRegistro *&resumo = por_indice_[static_cast<std::size_t>(i)];
    // The pointer is taken on the first call for this index; later calls reuse it with no look-up
    // by text.
    if (!resumo) resumo = &r_.registros[std::string(codigo)];
    return *resumo;
}

std::optional<Leitor> prepara_entrada(const Opcoes &opcoes, const std::string &saida, bool ate_o_9999,
                                      std::ostream &erros) {
    std::string motivo;
    auto entrada = Leitor::abre(opcoes.entrada, opcoes.codificacao, ate_o_9999, motivo);
    if (!entrada) {
        erros << "escrivex: " << motivo << "\n";
        return std::nullopt;
    }
    // Nothing to write or to check: an empty input is a mistake of the call, not a file
    // without findings.
    const bool vazia = entrada->vazia();
    // The reader's failure is told before emptiness, so an input that failed is reported by its
    // reason, not as empty.
    if (!entrada->falha().empty()) {
        erros << "escrivex: " << entrada->falha() << "\n";
        return std::nullopt;
    }
    if (vazia) {
        erros << "escrivex: " << caminho_legivel(opcoes.entrada)
              << ": arquivo vazio (nenhuma linha além de linhas em branco)\n";
        return std::nullopt;
    }
    if (const auto alvo = seria_substituido(opcoes.entrada, saida)) {
        erros << "escrivex: a entrada " << caminho_legivel(opcoes.entrada)
              << " é um dos arquivos que a geração apaga ao começar (" << caminho_legivel(*alvo)
              << "); escolha outro diretório de saída\n";
        return std::nullopt;
    }
    return entrada;
}

bool inicia(Sessao &sessao, const std::string &saida, const std::string &tabelas, std::ostream &erros) {
    if (const auto falha = sessao.inicia(saida, tabelas)) {
        erros << "escrivex: " << sessao.legivel(*falha) << "\n";
        return false;
    }
    return true;
}

namespace {

std::vector<std::string> legiveis(const std::vector<std::string> &mensagens) {
    std::vector<std::string> v;
    v.reserve(mensagens.size());
    for (const std::string &m : mensagens) v.push_back(mensagem_legivel(m));
    return v;
}

}  // namespace

void registra(Relatorio &r, Sessao &sessao, std::int64_t linha, const Registro &registro, const Resultado &res) {
    // The block is chosen by the first character of the record's code.
    ResumoBloco &b = r.blocos[static_cast<std::size_t>(ordem_do_bloco(registro.codigo[0]))];
    if (!res.gravada) {
        ++b.rejeitadas;
        std::vector<std::string> mensagens = legiveis(res.mensagens.erros);
        // erro.txt could not be written, or the library said nothing: the rejection stays.
        if (mensagens.empty()) mensagens.emplace_back("linha rejeitada sem mensagem");
        r.acrescenta(linha, registro.codigo, TipoAchado::Erro, std::move(mensagens));
    }
    // A line with observations counts once for its block, however many messages it has.
    if (!res.mensagens.observacoes.empty()) {
        ++b.observacoes;
        r.acrescenta(linha, registro.codigo, TipoAchado::Observacao, legiveis(res.mensagens.observacoes));
    }
    // Write failures are gathered after every call, not only when the run ends.
    recolhe_falhas(r, sessao);
}

void recolhe_falhas(Relatorio &r, Sessao &sessao) {
    for (const std::string &c : sessao.retira_caixas()) r.acrescenta_falha(sessao.legivel(c));
}

void conta_gravadas(Relatorio &r, const std::string &saida) {
    std::ifstream f(fs::path(saida) / "Tributal.txt", std::ios::binary);
    std::string linha;
    while (std::getline(f, linha)) {
        ++r.linhas_gravadas;
        // The block is read from the second character of each written line; a line of one byte or
        // less counts only in the total.
        const int b = linha.size() > 1 ? ordem_do_bloco(linha[1]) : -1;
        if (b >= 0) ++r.blocos[static_cast<std::size_t>(b)].gravadas;
    }
    std::error_code ec;
    for (const char *nome : kArquivosDeSaida)
        if (fs::is_regular_file(fs::path(saida) / nome, ec)) r.arquivos_gravados.emplace_back(nome);
}

void recolhe_conferencia(Relatorio &r) {
    // The library's texts are in Windows-1252; they are converted to UTF-8 and their control
    // characters are escaped.
    const auto legivel = [](std::string_view t) { return escapa_controles(windows1252_para_utf8(t)); };
    r.conferencia_concluida = conferencia::concluida();
    for (const conferencia::Achado &a : conferencia::achados())
        r.conferencia.push_back({legivel(a.regra), a.severidade == conferencia::Severidade::Erro, a.linha,
                                 legivel(a.registro), legivel(a.campos), legivel(a.relacionadas), legivel(a.mensagem)});
    // Until the file is closed they come in the order the rules fired.
    std::stable_sort(r.conferencia.begin(), r.conferencia.end(),
                     [](const AchadoDaConferencia &a, const AchadoDaConferencia &b) { return a.linha < b.linha; });
}

void recusa_longa(Linha &l, std::uint64_t bytes) {
    l.problema = "linha longa demais: " + std::to_string(bytes) + " bytes, mais que os " +
                 std::to_string(Leitor::kLinhaMaxima) + " de qualquer registro";
    // The fields of the cut line are dropped, so the problem alone describes it.
    l.campos.clear();
}

std::optional<long long> numero_de(const std::string &texto) {
    long long n = 0;
    const char *fim = texto.data() + texto.size();
    const auto [p, ec] = std::from_chars(texto.data(), fim, n);
    // For example, "12" gives 12, while "", "12a", " 12" and "-3" give nothing; a figure beyond
    // long long fails in from_chars and also gives nothing.
    if (texto.empty() || ec != std::errc() || p != fim || n < 0) return std::nullopt;
    return n;
}

}  // namespace escrivex::cli
