#include "relatorio.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "biblioteca.hpp"
#include "codificacao.hpp"

namespace escrivex::cli {

namespace {

using Json = nlohmann::ordered_json;

// Any command other than "gerar" is reported as validar.
bool gerar(const Relatorio &r) { return r.comando == "gerar"; }

// Width of a UTF-8 text on a terminal, one column per character.
std::size_t largura(std::string_view utf8) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each character counts
    // once whatever its length: "Observações" is 13 bytes but 11 columns.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string a_direita(const std::string &texto, std::size_t colunas) {
    const std::size_t l = largura(texto);
    // A text already as wide as the column, or wider, comes back unchanged, so it pushes the row
    // right instead of being cut.
    return l >= colunas ? texto : std::string(colunas - l, ' ') + texto;
}

std::string plural(long long n, const char *singular, const char *plural_) {
    // Only exactly 1 takes the singular: 0 gives "0 linhas".
    return std::to_string(n) + " " + (n == 1 ? singular : plural_);
}

std::string prefixo(const Achado &a) {
    if (a.linha > 0 && a.registro.empty()) return "linha " + std::to_string(a.linha) + ": ";
    if (a.linha > 0) return "linha " + std::to_string(a.linha) + " [" + a.registro + "]: ";
    return "[" + a.registro + ", calculado pela ferramenta]: ";
}

// The findings of a message beyond the lines kept, and those of messages not kept at all.
void lista_nao_guardados(const Relatorio &r, std::ostream &o, std::initializer_list<TipoAchado> tipos) {
    const auto do_grupo = [&](TipoAchado t) { return std::find(tipos.begin(), tipos.end(), t) != tipos.end(); };
    // `vezes` counts every line with the message and `guardadas` only those kept in achados, so
    // the rest is reported as a count: 25 and 10 print "mais 15 linhas".
    for (const auto &[chave, m] : r.por_mensagem)
        if (do_grupo(m.tipo) && m.vezes > m.guardadas)
            o << "  [" << m.registro << "] mais " << plural(m.vezes - m.guardadas, "linha", "linhas")
              << " com a mensagem \"" << m.texto << "\" (todas com --todos)\n";
    long long outros = 0;
    // Findings whose message never got a slot, because the message table was full, are added up
    // only over this group's types.
    for (const TipoAchado t : tipos) outros += r.sem_mensagem_guardada[static_cast<std::size_t>(t)];
    if (outros > 0) o << "  mais " << plural(outros, "achado", "achados") << " de outras mensagens (todos com --todos)\n";
}

void lista_achados(const Relatorio &r, std::ostream &o, const char *titulo, std::initializer_list<TipoAchado> tipos) {
    long long n = 0;
    // The count comes from por_tipo, which includes findings that were not kept, so a section with
    // nothing kept can still show its counts.
    for (const TipoAchado t : tipos) n += r.quantos(t);
    // A group with no finding prints no heading at all.
    if (n == 0) return;
    o << "\n" << titulo << "\n";
    // Findings print in arrival order; a finding with several messages prints one line per
    // message, each with the same prefix.
    for (const Achado &a : r.achados) {
        if (std::find(tipos.begin(), tipos.end(), a.tipo) == tipos.end()) continue;
        for (const std::string &m : a.mensagens) o << "  " << prefixo(a) << m << "\n";
    }
    lista_nao_guardados(r, o, tipos);
}

// Lines of record types that the library does not write, grouped by type, under the
// reason they share.
void lista_sem_funcao(const Relatorio &r, std::ostream &o, const std::string &motivo, const char *titulo) {
    // The map is ordered, so record codes print sorted; `first` takes the total from por_mensagem
    // and `second` gathers the kept line numbers.
    std::map<std::string, std::pair<long long, std::vector<std::int64_t>>> linhas_por_tipo;  // how many, the first
    for (const auto &[chave, m] : r.por_mensagem)
        if (m.tipo == TipoAchado::SemFuncao && m.texto == motivo) linhas_por_tipo[m.registro].first = m.vezes;
    // No message with this reason, so no section.
    if (linhas_por_tipo.empty()) return;
    // A kept finding belongs to the reason when its first message is that reason, the same text
    // por_mensagem stored.
    for (const Achado &a : r.achados)
        if (a.tipo == TipoAchado::SemFuncao && !a.mensagens.empty() && a.mensagens.front() == motivo)
            linhas_por_tipo[a.registro].second.push_back(a.linha);
    o << "\n" << titulo << "\n";
    const std::size_t mostradas = r.todos ? SIZE_MAX : static_cast<std::size_t>(kPrimeirasLinhas);
    for (const auto &[codigo, par] : linhas_por_tipo) {
        const auto &[vezes, linhas] = par;
        o << "  " << codigo << ": " << plural(vezes, "linha", "linhas") << " (";
        for (std::size_t i = 0; i < linhas.size() && i < mostradas; ++i) o << (i ? ", " : "") << linhas[i];
        // The trailing "..." marks a total above what is shown: 14 lines with 10 kept print ten
        // numbers and ", ...".
        if (vezes > static_cast<long long>(std::min(linhas.size(), mostradas))) o << ", ...";
        o << ")\n";
    }
}

// Lines of a UTF-8 input that were not UTF-8, and how they were read.
void aviso_de_codificacao(const Relatorio &r, std::ostream &o) {
    // Nothing is printed when every line was valid UTF-8.
    const std::size_t n = r.linhas_windows1252.size();
    if (n == 0) return;
    o << "\nAviso: "
      << (n == 1 ? "1 linha não é UTF-8 válido e foi lida"
                 : std::to_string(n) + " linhas não são UTF-8 válido e foram lidas")
      << " como Windows-1252 (as demais, como UTF-8): ";
    // At most the first ten line numbers are listed.
    constexpr std::size_t kMostradas = 10;
    for (std::size_t i = 0; i < n && i < kMostradas; ++i) o << (i ? ", " : "") << r.linhas_windows1252[i];
    o << (n > kMostradas ? ", ...\n" : "\n");
}

// Unlike the other sections, this one is always printed, even when it has nothing to report
// ("nenhum achado").
void lista_estrutura(const Relatorio &r, std::ostream &o) {
    const long long n = r.quantos(TipoAchado::Estrutura);
    o << (gerar(r) ? "\nEstrutura do arquivo gravado (linhas dele) conferida pelo leiaute "
                   : "\nEstrutura conferida pelo leiaute ")
      << r.leiaute
      << (r.estrutura ? "" : " (--sem-estrutura: só o início, o fim e os blocos do arquivo)") << ": "
      << (n == 0 ? "nenhum achado.\n" : plural(n, "achado", "achados") + ":\n");
    for (const Achado &a : r.achados) {
        if (a.tipo != TipoAchado::Estrutura) continue;
        o << "  ";
        if (a.linha > 0) o << "linha " << a.linha << " ";
        if (!a.registro.empty()) o << "[" << a.registro << "] ";
        o << "(" << a.regra << ")";
        for (const std::string &m : a.mensagens) o << ": " << m;
        o << "\n";
    }
    lista_nao_guardados(r, o, {TipoAchado::Estrutura});
}

// What fails a run besides the review: rejections, lines not passed on, structural
// findings, closing totals that differ and failures.
bool outros_achados(const Relatorio &r) {
    // Observacao and Aviso findings never fail a run; review errors are added to this in
    // codigo_saida.
    const bool achou = r.quantos(TipoAchado::Erro) + r.quantos(TipoAchado::Formato) +
                           r.quantos(TipoAchado::SemFuncao) + r.quantos(TipoAchado::Estrutura) +
                           r.quantos(TipoAchado::Orfao) >
                       0;
    const bool difere =
        std::any_of(r.conferencias.begin(), r.conferencias.end(), [](const Conferencia &c) { return !c.confere(); });
    return achou || difere || !r.falhas.empty();
}

std::string descreve_arquivo(const Conferencia &c) {
    if (c.linha == 0) return "ausente no arquivo";
    if (c.arquivo) return "arquivo " + std::to_string(*c.arquivo);
    return "arquivo \"" + c.arquivo_texto + "\" (não é um número)";
}

void lista_conferencias(const Relatorio &r, std::ostream &o) {
    // Closing totals are compared only for validar.
    if (gerar(r)) return;
    const auto diferentes = std::count_if(r.conferencias.begin(), r.conferencias.end(),
                                          [](const Conferencia &c) { return !c.confere(); });
    o << "\nRegistros de encerramento: " << plural(static_cast<long long>(r.conferencias.size()), "total comparado", "totais comparados")
      << ", " << (diferentes == 0 ? "nenhuma diferença" : plural(diferentes, "diferença", "diferenças")) << ".\n";
    for (const Conferencia &c : r.conferencias) {
        if (c.confere()) continue;
        o << "  " << c.registro << (c.tipo.empty() ? "" : " " + c.tipo);
        if (c.linha > 0) o << " (linha " << c.linha << ")";
        o << ": ";
        // A note replaces the figures entirely.
        if (!c.nota.empty()) {
            o << c.nota << "\n";
            continue;
        }
        // File 120 against library 110 plus 5 unwritten lines prints "arquivo 120, recalculado 115
        // (biblioteca 110, mais 5 ...)".
        o << descreve_arquivo(c) << ", recalculado " << c.recalculado();
        if (c.nao_gravadas != 0)
            o << " (biblioteca " << c.biblioteca.value_or(0) << ", mais " << c.nao_gravadas
              << " do arquivo não gravadas na reprodução)";
        o << "\n";
    }
    // The explanation prints once when any total, matching or not, had lines added back.
    if (std::any_of(r.conferencias.begin(), r.conferencias.end(), [](const Conferencia &c) { return c.nao_gravadas; }))
        o << "  Os totais recalculados somam às contagens da biblioteca as linhas do arquivo que a\n"
             "  reprodução não gravou (rejeitadas, fora do formato ou de registros sem função).\n";
}

// The findings of the library's review across records, in line order, and how many of
// each severity.
void lista_conferencia_entre_registros(const Relatorio &r, std::ostream &o) {
    o << "\nConferência entre registros: ";
    // With the review off, only this note is printed.
    if (!r.conferencia_ativa) {
        o << "não feita (--sem-conferencia).\n";
        return;
    }
    // Warnings are whatever is not an error: 7 findings with 2 errors give 5 warnings.
    const long long n = static_cast<long long>(r.conferencia.size()), erros = r.erros_da_conferencia();
    if (n == 0)
        o << "nenhum achado";
    else
        o << plural(n, "achado", "achados") << " (" << plural(erros, "erro", "erros") << ", "
          << plural(n - erros, "advertência", "advertências") << ")";
    // Without 9999 the checks of the whole file did not run.
    if (!r.conferencia_concluida) o << "; o arquivo não chegou ao registro 9999, só as regras de cada linha correram";
    // The colon introduces the list only when there are findings.
    o << (n == 0 ? ".\n" : ":\n");
    for (const AchadoDaConferencia &a : r.conferencia)
        o << "  linha " << a.linha << " [" << a.registro << "] " << (a.erro ? "erro" : "advertência") << " " << a.regra
          << ": " << a.mensagem << "\n";
}

void tabela_de_blocos(const Relatorio &r, std::ostream &o) {
    // The header labels set the column widths; the second label depends on the command.
    const std::vector<std::string> cabecalho = {"Bloco", gerar(r) ? "Rascunho" : "Arquivo", "Gravadas",
                                                "Rejeitadas", "Observações", "Não passadas"};
    o << "\n";
    for (std::size_t i = 0; i < cabecalho.size(); ++i) o << (i ? "  " : "") << cabecalho[i];
    o << "\n";
    auto linha = [&](const std::string &nome, const ResumoBloco &b) {
        const long long valores[] = {b.entrada, b.gravadas, b.rejeitadas, b.observacoes, b.nao_passadas};
        // Row names are padded to the width of "Bloco"; one-letter block codes and "Total" fit
        // within it.
        o << nome << std::string(largura(cabecalho[0]) - largura(nome), ' ');
        for (std::size_t i = 0; i < std::size(valores); ++i)
            o << "  " << a_direita(std::to_string(valores[i]), largura(cabecalho[i + 1]));
        o << "\n";
    };
    // The total sums every block, including the ones hidden below.
    ResumoBloco total;
    for (std::size_t i = 0; i < r.blocos.size(); ++i) {
        const ResumoBloco &b = r.blocos[i];
        total.entrada += b.entrada;
        total.gravadas += b.gravadas;
        total.rejeitadas += b.rejeitadas;
        total.observacoes += b.observacoes;
        total.nao_passadas += b.nao_passadas;
        // A block with no input, written, rejected or unpassed lines is hidden; observations alone
        // do not show it.
        if (b.entrada + b.gravadas + b.rejeitadas + b.nao_passadas == 0) continue;
        // r.blocos is in the same order as kBlocos, so index i names the block.
        linha(std::string(1, kBlocos[i]), b);
    }
    linha("Total", total);
}

void rodape_gerar(const Relatorio &r, std::ostream &o) {
    o << "\nArquivos em " << r.saida << ":\n";
    // Files print in the order of arquivos_gravados; an unknown name prints nothing.
    for (const std::string &a : r.arquivos_gravados) {
        if (a == "Tributal.txt")
            o << "  Tributal.txt     escrituração, " << plural(r.linhas_gravadas, "linha", "linhas") << "\n";
        else if (a == "erro.txt")
            o << "  erro.txt         rejeições e observações de cada chamada\n";
        else if (a == "log.txt")
            o << "  log.txt          estatísticas por registro\n";
        else if (a == "conferencia.txt")
            o << "  conferencia.txt  achados da conferência entre registros\n";
    }
}

void rodape_validar(const Relatorio &r, std::ostream &o) {
    const bool com_conferencia =
        std::find(r.arquivos_gravados.begin(), r.arquivos_gravados.end(), "conferencia.txt") != r.arquivos_gravados.end();
    const bool gravou =
        std::find(r.arquivos_gravados.begin(), r.arquivos_gravados.end(), "Tributal.txt") != r.arquivos_gravados.end();
    // An empty `saida` means the replay went to a scratch directory.
    if (r.saida.empty())
        o << "\nA reprodução foi gravada num diretório temporário, já removido (use -s para guardá-la).\n";
    else if (!gravou || !r.falhas.empty())
        o << "\nA reprodução não pôde ser gravada inteira em " << r.saida << ": veja as falhas de gravação acima.\n";
    else
        o << "\nReprodução gravada em " << r.saida << " (Tributal.txt, erro.txt, log.txt"
          << (com_conferencia ? ", conferencia.txt" : "") << ").\n";
    // These closing lines are not exclusive: code 0 excludes the next two, but both of them can
    // print together.
    if (r.codigo_saida() == 0) o << "Nenhuma rejeição e nenhuma diferença.\n";
    if (outros_achados(r)) o << "Há rejeições, linhas não reproduzidas ou diferenças: veja acima.\n";
    if (r.erros_da_conferencia() > 0) o << "A conferência entre registros achou erros: veja acima.\n";
}

// A value of the report at a depth of `nivel` indentations of two blanks.
std::string indentado(const Json &j, int nivel) {
    // The replace handler writes invalid UTF-8 as replacement characters instead of throwing.
    std::string texto = j.dump(2, ' ', false, Json::error_handler_t::replace);
    const std::string recuo = "\n" + std::string(static_cast<std::size_t>(nivel) * 2, ' ');
    // Every newline gets the extra depth, and the search resumes after the inserted text so it is
    // not scanned again. At nivel 2, an object's keys land at 6 blanks and its closing brace at 4,
    // under the array's "\n    ".
    for (std::size_t p = texto.find('\n'); p != std::string::npos; p = texto.find('\n', p + recuo.size()))
        texto.replace(p, 1, recuo);
    return texto;
}

// Messages are UTF-8 already; a path given in another encoding is written with
// replacement characters rather than failing the report.
std::string texto_json(const std::string &t) { return Json(t).dump(-1, ' ', false, Json::error_handler_t::replace); }

Json achado_json(const Achado &a) {
    // Indexed by the enum's value, so this order must follow TipoAchado's declaration order.
    static constexpr const char *kTipos[] = {"erro",  "observacao", "formato", "sem_funcao",
                                             "aviso", "estrutura",  "orfao"};
    Json j;
    j["linha"] = a.linha;
    j["registro"] = a.registro;
    j["tipo"] = kTipos[static_cast<int>(a.tipo)];
    // "regra" appears only when set, which is mainly for Estrutura findings.
    if (!a.regra.empty()) j["regra"] = a.regra;
    j["mensagens"] = a.mensagens;
    return j;
}

Json conferencia_entre_registros_json(const AchadoDaConferencia &a) {
    Json j;
    j["regra"] = a.regra;
    j["severidade"] = a.erro ? "erro" : "advertencia";
    j["linha"] = a.linha;
    j["registro"] = a.registro;
    j["campos"] = a.campos;
    j["relacionadas"] = a.relacionadas;
    j["mensagem"] = a.mensagem;
    return j;
}

Json conferencia_json(const Conferencia &c) {
    Json j;
    j["linha"] = c.linha;
    j["registro"] = c.registro;
    j["tipo"] = c.tipo.empty() ? Json(nullptr) : Json(c.tipo);
    // This holds the number when there is one, otherwise the file's text when the line exists,
    // otherwise null for a closing record missing from the file.
    j["arquivo"] = c.arquivo ? Json(*c.arquivo) : (c.linha > 0 ? Json(c.arquivo_texto) : Json(nullptr));
    j["biblioteca"] = c.biblioteca ? Json(*c.biblioteca) : Json(nullptr);
    j["nao_gravadas"] = c.nao_gravadas;
    // The derived values are written out so that readers of the JSON need not recompute them.
    j["recalculado"] = c.recalculado();
    j["confere"] = c.confere();
    if (!c.nota.empty()) j["nota"] = c.nota;
    return j;
}

// The signatures after 9999, each with its signer and whether it verifies.
void lista_assinaturas(const Relatorio &r, std::ostream &o) {
    // A file with no signature after 9999 prints no section.
    if (r.assinaturas.empty()) return;
    o << "\nAssinaturas digitais depois do registro 9999 (certificados não conferidos contra a cadeia da ICP-Brasil):\n";
    for (const AssinaturaConferida &a : r.assinaturas) {
        // A signature that verifies shows "confere"; otherwise its problem text is shown.
        o << "  " << a.marca << " no byte " << a.posicao << ", "
          << plural(static_cast<long long>(a.tamanho), "byte", "bytes") << ": " << (a.confere ? "confere" : a.problema)
          << "\n";
        // Each detail line appears only when its text is not empty.
        if (!a.signatario.empty()) o << "    signatário: " << a.signatario << "\n";
        if (!a.momento.empty()) o << "    assinada em " << a.momento << "\n";
        if (!a.valido_de.empty()) o << "    certificado válido de " << a.valido_de << " a " << a.valido_ate << "\n";
        if (!a.resumo.empty()) o << "    resumo " << a.algoritmo << " do conteúdo: " << a.resumo << "\n";
    }
}

Json assinatura_json(const AssinaturaConferida &a) {
    // Empty texts become null in the JSON.
    const auto texto = [](const std::string &s) { return s.empty() ? Json(nullptr) : Json(s); };
    // "cadeia_conferida" is always false, in line with the text report, which says the
    // certificates are not checked against the chain.
    return {{"marca", a.marca},
            {"posicao", a.posicao},
            {"bytes", a.tamanho},
            {"confere", a.confere},
            {"problema", texto(a.problema)},
            {"signatario", texto(a.signatario)},
            {"momento", texto(a.momento)},
            {"validade", {{"de", texto(a.valido_de)}, {"ate", texto(a.valido_ate)}}},
            {"algoritmo", texto(a.algoritmo)},
            {"resumo", texto(a.resumo)},
            {"cadeia_conferida", false}};
}

}  // namespace

void Relatorio::acrescenta(std::int64_t linha, std::string registro, TipoAchado tipo, std::vector<std::string> mensagens,
                           std::string regra) {
    Achado a{linha, std::move(registro), tipo, std::move(mensagens), std::move(regra)};
    ++por_tipo[static_cast<std::size_t>(tipo)];
    if (json) {
        *json << (std::exchange(algum_no_json, true) ? ",\n    " : "\n    ") << indentado(achado_json(a), 2);
        if (!todos) return;  // the report is JSON: nothing more to keep
    }
    // A message is its type, record, rule and texts; the line is not part of it.
    std::string chave = std::to_string(static_cast<int>(tipo)) + '\x1F' + a.registro + '\x1F' + a.regra;
    for (const std::string &m : a.mensagens) chave += '\x1F' + m;
    auto it = por_mensagem.find(chave);
    if (it == por_mensagem.end()) {
        // Once the table holds kMensagensGuardadas messages, a new message is only counted by type
        // in sem_mensagem_guardada; known messages still count normally.
        if (!todos && por_mensagem.size() >= kMensagensGuardadas) {
            ++sem_mensagem_guardada[static_cast<std::size_t>(tipo)];
            return;
        }
        // Only the first text is stored; lista_sem_funcao compares it with the reason.
        it = por_mensagem.emplace(std::move(chave), Mensagem{tipo, a.registro, a.mensagens.empty() ? "" : a.mensagens.front()})
                 .first;
    }
    Mensagem &m = it->second;
    ++m.vezes;
    // From the 11th line of a message on, only `vezes` grows: for 12 lines, vezes is 12 and
    // guardadas is 10.
    if (!todos && m.guardadas >= kPrimeirasLinhas) return;
    ++m.guardadas;
    achados.push_back(std::move(a));
}

// This leaves the "achados" array open, and from here on acrescenta writes into it.
void Relatorio::abre_json(std::ostream &o) {
    json = &o;
    // An empty saida is written as null.
    o << "{\n  \"comando\": " << Json(comando).dump() << ",\n  \"arquivo\": " << texto_json(arquivo)
      << ",\n  \"saida\": " << (saida.empty() ? "null" : texto_json(saida)) << ",\n  \"achados\": [";
}

// A file that cannot be written fails at every call: one entry per message, counted.
void Relatorio::acrescenta_falha(std::string mensagem) {
    // A repeated failure text increments the count of its existing entry instead of adding a new
    // one.
    for (auto &[texto, vezes] : falhas)
        if (texto == mensagem) {
            ++vezes;
            return;
        }
    falhas.emplace_back(std::move(mensagem), 1);
}

long long Relatorio::erros_da_conferencia() const {
    return std::count_if(conferencia.begin(), conferencia.end(), [](const AchadoDaConferencia &a) { return a.erro; });
}

int Relatorio::codigo_saida() const {
    // Observations and review warnings alone leave the code at 0.
    return outros_achados(*this) || erros_da_conferencia() > 0 ? 1 : 0;
}

std::string mensagem_legivel(std::string_view windows1252) {
    const std::string texto = windows1252_para_utf8(windows1252);
    std::string saida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\t') {
            // Leading blanks are dropped while nothing has been written yet.
            if (!(saida.empty() && texto[i] == ' ')) saida.push_back(texto[i]);
            continue;
        }
        // A label padded with blanks and closed by a tab reads as "label: text".
        while (!saida.empty() && saida.back() == ' ') saida.pop_back();
        while (i + 1 < texto.size() && (texto[i + 1] == ' ' || texto[i + 1] == '\t')) ++i;
        if (!saida.empty()) saida += saida.back() == ':' ? " " : ": ";
    }
    // The folded text passes through escapa_controles before it is returned.
    return escapa_controles(saida);
}

void escreve_texto(const Relatorio &r, std::ostream &o) {
    // The header names the input and gives its encoding and line count.
    o << (gerar(r) ? "Rascunho " : "Arquivo ") << r.arquivo << " (" << r.codificacao << ", "
      << plural(r.linhas, "linha", "linhas") << ")\n";
    aviso_de_codificacao(r, o);
    lista_estrutura(r, o);
    lista_achados(r, o, gerar(r) ? "Linhas não gravadas:" : "Linhas rejeitadas ou fora do formato:",
                  {TipoAchado::Erro, TipoAchado::Formato});
    lista_achados(r, o, "Linhas gravadas sob outro registro pai (o seu não foi gravado):", {TipoAchado::Orfao});
    lista_sem_funcao(r, o, kSemFuncao, "Registros que a biblioteca ainda não escreve (linhas não passadas):");
    lista_sem_funcao(r, o, kForaDoLeiaute, "Registros inexistentes no leiaute (linhas não passadas):");
    // Observations are listed only for validar; for gerar they appear only in the block table.
    if (!gerar(r)) lista_achados(r, o, "Observações:", {TipoAchado::Observacao});
    lista_achados(r, o, "Avisos:", {TipoAchado::Aviso});
    // Blocks the tool wrote empty are listed by their letters.
    if (!r.blocos_vazios.empty()) {
        o << "\nBlocos ausentes no rascunho, gravados vazios (abertura com indicador 1 e encerramento):";
        for (const char b : r.blocos_vazios) o << " " << b;
        o << "\n";
    }
    lista_conferencias(r, o);
    lista_conferencia_entre_registros(r, o);
    // Signatures after 9999 are read only for validar.
    if (!gerar(r)) lista_assinaturas(r, o);
    if (!r.falhas.empty()) {
        o << "\nFalhas de gravação:\n";
        for (const auto &[texto, vezes] : r.falhas)
            o << "  " << texto << (vezes > 1 ? " (" + std::to_string(vezes) + " vezes)" : "") << "\n";
    }
    tabela_de_blocos(r, o);
    // The footer depends on the command.
    if (gerar(r))
        rodape_gerar(r, o);
    else
        rodape_validar(r, o);
}

void escreve_json(const Relatorio &r, std::ostream &o) {
    // A report whose findings were not written as they came writes them now.
    if (!r.json) {
        Relatorio copia = r;
        copia.json = nullptr;
        copia.abre_json(o);
        for (const Achado &a : r.achados)
            o << (std::exchange(copia.algum_no_json, true) ? ",\n    " : "\n    ") << indentado(achado_json(a), 2);
        // The copy now has json set, so the recursive call takes the closing path below.
        return escreve_json(copia, o);
    }
    // A bare "]" right after "[" gives "[]" when no finding was written.
    o << (r.algum_no_json ? "\n  ]" : "]");
    // ordered_json keeps keys in insertion order, so they come out in the order set below.
    Json j;
    j["codificacao"] = r.codificacao;
    j["linhas_windows1252"] = r.linhas_windows1252;
    j["linhas"] = r.linhas;
    j["linhas_gravadas"] = r.linhas_gravadas;
    j["leiaute"] = r.leiaute;
    j["estrutura"] = r.estrutura;
    // The "assinaturas" key exists only for validar.
    if (!gerar(r)) {
        j["assinaturas"] = Json::array();
        for (const AssinaturaConferida &a : r.assinaturas) j["assinaturas"].push_back(assinatura_json(a));
    }
    j["encerramento"] = Json::array();
    for (const Conferencia &c : r.conferencias) j["encerramento"].push_back(conferencia_json(c));
    j["conferencia"] = Json::array();
    for (const AchadoDaConferencia &a : r.conferencia) j["conferencia"].push_back(conferencia_entre_registros_json(a));
    const long long erros = r.erros_da_conferencia();
    j["resumo_conferencia"] = {{"ativa", r.conferencia_ativa},
                               {"concluida", r.conferencia_concluida},
                               {"erros", erros},
                               {"advertencias", static_cast<long long>(r.conferencia.size()) - erros}};
    j["blocos"] = Json::object();
    for (std::size_t i = 0; i < r.blocos.size(); ++i) {
        const ResumoBloco &b = r.blocos[i];
        // All ten blocks are written, even empty ones, unlike the text table.
        j["blocos"][std::string(1, kBlocos[i])] = {{"entrada", b.entrada},         {"gravadas", b.gravadas},
                                                   {"rejeitadas", b.rejeitadas},   {"observacoes", b.observacoes},
                                                   {"nao_passadas", b.nao_passadas}};
    }
    j["registros"] = Json::object();
    for (const auto &[codigo, g] : r.registros)
        j["registros"][codigo] = {{"entrada", g.entrada},
                                  {"passadas", g.passadas},
                                  {"gravadas", g.gravadas},
                                  {"rejeitadas", g.rejeitadas}};
    j["blocos_vazios"] = r.blocos_vazios;
    j["falhas"] = Json::array();
    for (const auto &[texto, vezes] : r.falhas) j["falhas"].push_back({{"mensagem", texto}, {"vezes", vezes}});
    j["codigo_saida"] = r.codigo_saida();
    // Each key continues, by hand, the top-level object that abre_json opened, at depth 1.
    for (const auto &[chave, valor] : j.items()) o << ",\n  " << texto_json(chave) << ": " << indentado(valor, 1);
    o << "\n}\n";
}

}  // namespace escrivex::cli
