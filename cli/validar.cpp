// escrivex validar: an existing bookkeeping file replayed line by line through the
// record functions, and its closing records set against the figures that the library's
// own closing records compute over the replay.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "codificacao.hpp"
#include "estrutura.hpp"
#include "execucao.hpp"
#include "interrupcao.hpp"
#include "progresso.hpp"
#include "verifica_assinatura.hpp"

namespace escrivex::cli {

namespace fs = std::filesystem;

namespace {

std::size_t indice(int ordem) { return static_cast<std::size_t>(ordem); }

// The library's observation of a value cut to the size of its field (Windows-1252; this
// part is ASCII).
constexpr std::string_view kValorCortado = "Quantidade de caracteres maior que o permitido";

bool fechamento(std::string_view codigo) { return codigo.ends_with("990") || codigo == "9999"; }

// The field counts a line may have: today's, and the file's layout's own when it differs.
std::string aceitos(std::string_view codigo, const RegistroLeiaute *proprio) {
    std::string texto = campos_aceitos(codigo);
    if (proprio && !proprio->no_mais_recente.empty())
        texto += " (" + std::to_string(proprio->campos.size() - 1) + " no leiaute do arquivo)";
    return texto;
}

// A directory of its own for a replay nobody asked to keep, removed at the end.
class DiretorioTemporario {
public:
    DiretorioTemporario() {
        std::error_code ec;
        std::string modelo = (fs::temp_directory_path(ec) / "escrivex-validar-XXXXXX").string();
        if (mkdtemp(modelo.data())) caminho_ = modelo;
        remove_se_interrompido(caminho_);
    }
    ~DiretorioTemporario() {
        remove_se_interrompido({});
        std::error_code ec;
        if (!caminho_.empty()) fs::remove_all(caminho_, ec);
    }
    DiretorioTemporario(const DiretorioTemporario &) = delete;
    DiretorioTemporario &operator=(const DiretorioTemporario &) = delete;
    const std::string &caminho() const { return caminho_; }

private:
    std::string caminho_;
};

// One "|9900|TYPE|COUNT|" line of the file, kept until every line has been read.
struct Linha9900 {
    std::int64_t numero;
    std::vector<std::string> campos;
};

// Lines of the file that the replay did not write, by scope: the library counts only the
// lines it wrote, and these are added back to its figures.
struct NaoGravadas {
    std::map<std::string, long long> por_tipo;
    std::array<long long, 10> por_bloco{};
    long long total = 0;

    void conta(const std::string &codigo, int ordem, long long n = 1) {
        if (!codigo.empty()) por_tipo[codigo] += n;
        if (ordem >= 0) por_bloco[indice(ordem)] += n;
        total += n;
    }
};

class Reprodutor {
public:
    Reprodutor(Sessao &sessao, Relatorio &relatorio, const Opcoes &opcoes, Leitor &entrada)
        : s_(sessao), r_(relatorio), e_(entrada), estrutura_(le_abertura(entrada), opcoes.estrutura), resumos_(relatorio) {
        r_.leiaute = estrutura_.leiaute().versao();
        r_.estrutura = opcoes.estrutura;
    }

    void processa(const Linha &l);
    void encerra();

private:
    void achados_de_estrutura();
    void depois_do_fim();
    void reproduz(const Linha &l, int indice_do_tipo, int ordem);
    void reproduz_fechamento(const Linha &l, int ordem);
    void trata_9900(const Linha &l);
    void chama_9900(std::int64_t linha);
    void confere_9900();
    // `indice_do_tipo`: IdxOfReg of the line's code, when known.
    Resultado chama(const Linha &l, const Registro &r, std::span<const std::string_view> argumentos,
                    bool com_linhas, int indice_do_tipo = -1);
    void nao_passada(const Linha &l, int ordem, TipoAchado tipo, std::string motivo);
    void valores_cortados(const Linha &l, const Resultado &res);

    Sessao &s_;
    Relatorio &r_;
    const Leitor &e_;
    Estrutura estrutura_;
    ResumosPorTipo resumos_;
    Argumentos argumentos_;  // of the line being replayed
    NaoGravadas nao_gravadas_;
    int bloco_atual_ = -1;  // the block of the last line with a code, for lines without one
    bool chamou_9900_ = false;
    std::map<std::string, long long> totais_9900_;  // what the library's 9900 wrote, by type
    std::vector<Linha9900> linhas_9900_;
};

void Reprodutor::processa(const Linha &l) {
    estrutura_.processa(l);
    achados_de_estrutura();
    const int indice_do_tipo = l.codigo.empty() ? 0 : IdxOfReg(l.codigo);
    const bool do_leiaute = indice_do_tipo != 0;
    const int ordem = do_leiaute ? ordem_do_bloco(l.codigo.front()) : bloco_atual_;
    if (do_leiaute) bloco_atual_ = ordem;
    if (ordem >= 0) ++r_.blocos[indice(ordem)].entrada;
    if (!l.codigo.empty()) ++resumos_(l.codigo, indice_do_tipo).entrada;
    if (!l.problema.empty()) return nao_passada(l, ordem, TipoAchado::Formato, l.problema);
    if (!do_leiaute) return nao_passada(l, ordem, TipoAchado::SemFuncao, kForaDoLeiaute);
    if (l.codigo == "9900") return trata_9900(l);
    if (entradas_de(indice_do_tipo).empty()) return nao_passada(l, ordem, TipoAchado::SemFuncao, kSemFuncao);
    if (fechamento(l.codigo)) return reproduz_fechamento(l, ordem);
    reproduz(l, indice_do_tipo, ordem);
}

void Reprodutor::nao_passada(const Linha &l, int ordem, TipoAchado tipo, std::string motivo) {
    if (ordem >= 0) ++r_.blocos[indice(ordem)].nao_passadas;
    nao_gravadas_.conta(l.codigo, ordem);
    r_.acrescenta(l.numero, l.codigo, tipo, {std::move(motivo)});
}

void Reprodutor::reproduz(const Linha &l, int indice_do_tipo, int ordem) {
    // A line of an older layout, in its own shape, goes to the record function in today's
    // shape, field by field by name.
    const RegistroLeiaute *proprio = estrutura_.leiaute().busca(l.codigo);
    if (proprio && !proprio->no_mais_recente.empty() && l.campos.size() + 1 == proprio->campos.size())
        argumentos_.no_mais_recente(proprio->no_mais_recente, l);
    else
        argumentos_.campos.assign(l.campos.begin(), l.campos.end());
    const Registro *r = entrada_para(indice_do_tipo, argumentos_.campos.size());
    if (!r)
        return nao_passada(l, ordem, TipoAchado::Formato,
                           "a linha tem " + std::to_string(l.campos.size()) + " campos depois do código; o registro " +
                               l.codigo + " tem " + aceitos(l.codigo, proprio));
    std::string problema;
    if (!argumentos_.de(*r, problema)) return nao_passada(l, ordem, TipoAchado::Formato, problema);
    if (!chama(l, *r, argumentos_.valores, false, indice_do_tipo).gravada) nao_gravadas_.conta(l.codigo, ordem);
}

// A closing record of the file: the library writes its own at the same place, and the
// two figures are set side by side.
void Reprodutor::reproduz_fechamento(const Linha &l, int ordem) {
    const Registro &r = entrada_unica(l.codigo);
    const Resultado res = chama(l, r, std::span<const std::string_view>{}, true);
    if (!res.gravada) return nao_gravadas_.conta(l.codigo, ordem);
    Conferencia c;
    c.linha = l.numero;
    c.registro = l.codigo;
    std::string texto;
    for (std::size_t i = 0; i < l.campos.size(); ++i) texto += (i ? "|" : "") + l.campos[i];
    c.arquivo = l.campos.size() == 1 ? numero_de(texto) : std::nullopt;
    if (!c.arquivo) c.arquivo_texto = escapa_controles(windows1252_para_utf8(texto));
    // The library's line: "|C990|12|".
    if (!res.linhas.empty()) {
        const Linha escrita = analisa_linha(res.linhas.front(), 0, Codificacao::Windows1252);
        if (escrita.campos.size() == 1) c.biblioteca = numero_de(escrita.campos.front());
    }
    c.nao_gravadas = l.codigo == "9999" ? nao_gravadas_.total : nao_gravadas_.por_bloco[indice(ordem)];
    r_.conferencias.push_back(std::move(c));
}

// The library's 9900 writes every total at once: it runs at the first 9900 line of the
// file, and each line of the file is set against its figures at the end.
void Reprodutor::trata_9900(const Linha &l) {
    if (!chamou_9900_) chama_9900(l.numero);
    nao_gravadas_.conta("9900", ordem_do_bloco('9'));
    linhas_9900_.push_back({l.numero, l.campos});
}

void Reprodutor::chama_9900(std::int64_t linha) {
    chamou_9900_ = true;
    const Registro &r = entrada_unica("9900");
    ResumoRegistro &g = r_.registros["9900"];
    ++g.passadas;
    // The library's 9900 lines take the numbers from the file's first one on.
    s_.numera(linha);
    const Resultado res = s_.chama(r, std::span<const std::string_view>{}, true);
    registra(r_, s_, linha, r, res);
    for (const std::string &escrita : res.linhas) {
        const Linha e = analisa_linha(escrita, 0, Codificacao::Windows1252);
        if (e.campos.size() != 2) continue;
        if (const auto n = numero_de(e.campos[1])) totais_9900_[e.campos[0]] = *n;
    }
    const auto escritas = static_cast<long long>(res.linhas.size());
    g.gravadas += escritas;
    nao_gravadas_.conta("9900", ordem_do_bloco('9'), -escritas);
}

void Reprodutor::confere_9900() {
    std::map<std::string, std::int64_t> vistos;  // type -> line of the file that totals it
    for (const Linha9900 &l : linhas_9900_) {
        Conferencia c;
        c.linha = l.numero;
        c.registro = "9900";
        if (l.campos.size() != 2) {
            c.nota = "a linha tem " + std::to_string(l.campos.size()) + " campos depois do código; o registro 9900 tem 2";
            r_.conferencias.push_back(std::move(c));
            continue;
        }
        c.tipo = escapa_controles(windows1252_para_utf8(l.campos[0]));
        c.arquivo = numero_de(l.campos[1]);
        if (!c.arquivo) c.arquivo_texto = escapa_controles(windows1252_para_utf8(l.campos[1]));
        if (const auto it = totais_9900_.find(l.campos[0]); it != totais_9900_.end()) c.biblioteca = it->second;
        c.nao_gravadas = nao_gravadas_.por_tipo[l.campos[0]];
        if (const auto [it, novo] = vistos.emplace(l.campos[0], l.numero); !novo)
            c.nota = "tipo já totalizado na linha " + std::to_string(it->second);
        r_.conferencias.push_back(std::move(c));
    }
    // Types with lines that the file's 9900 lines do not total.
    std::map<std::string, Conferencia> ausentes;
    auto ausente = [&](const std::string &tipo) {
        if (vistos.contains(tipo) || ausentes.contains(tipo)) return;
        Conferencia c;
        c.registro = "9900";
        c.tipo = escapa_controles(windows1252_para_utf8(tipo));
        if (const auto it = totais_9900_.find(tipo); it != totais_9900_.end()) c.biblioteca = it->second;
        c.nao_gravadas = nao_gravadas_.por_tipo[tipo];
        if (c.recalculado() != 0) ausentes.emplace(tipo, std::move(c));
    };
    for (const auto &[tipo, n] : totais_9900_) ausente(tipo);
    for (const auto &[tipo, n] : nao_gravadas_.por_tipo)
        if (n > 0) ausente(tipo);
    for (auto &[tipo, c] : ausentes) r_.conferencias.push_back(std::move(c));
}

Resultado Reprodutor::chama(const Linha &l, const Registro &r, std::span<const std::string_view> argumentos,
                           bool com_linhas, int indice_do_tipo) {
    ResumoRegistro &g = resumos_(l.codigo, indice_do_tipo);
    ++g.passadas;
    // A rejected line is not written: the review counts the file's lines, not the replay's.
    s_.numera(l.numero);
    Resultado res = s_.chama(r, argumentos, com_linhas);
    ++(res.gravada ? g.gravadas : g.rejeitadas);
    registra(r_, s_, l.numero, r, res);
    valores_cortados(l, res);
    return res;
}

// A value longer than the record writes is written cut: the file replayed is then not the
// file checked, which is a finding of the file, not a remark.
void Reprodutor::valores_cortados(const Linha &l, const Resultado &res) {
    for (const std::string &o : res.mensagens.observacoes)
        if (o.find(kValorCortado) != std::string::npos)
            r_.acrescenta(l.numero, l.codigo, TipoAchado::Formato,
                          {"valor mais longo que o permitido, gravado cortado na reprodução: " + mensagem_legivel(o)});
}

void Reprodutor::achados_de_estrutura() {
    for (AchadoEstrutura &a : estrutura_.retira_achados())
        r_.acrescenta(a.linha, std::move(a.registro), TipoAchado::Estrutura, {std::move(a.mensagem)}, nome(a.regra));
}

// The file ends with 9999: the signatures appended after it are verified, not replayed.
void Reprodutor::depois_do_fim() {
    const auto depois = static_cast<std::int64_t>(e_.lidas()) + 1;
    const std::uint64_t estranhos = e_.depois_do_fim().estranhos();
    if (estranhos > 0)
        r_.acrescenta(depois, "", TipoAchado::Estrutura,
                      {std::to_string(estranhos) + " bytes depois do registro 9999 que não são uma assinatura digital"},
                      nome(Aspecto::Depois9999));
    r_.assinaturas = confere_assinaturas(e_);
    for (const AssinaturaConferida &a : r_.assinaturas)
        if (!a.confere)
            r_.acrescenta(depois, "", TipoAchado::Estrutura,
                          {a.marca + " no byte " + std::to_string(a.posicao) + ": " + a.problema},
                          nome(Aspecto::Assinatura));
}

void Reprodutor::encerra() {
    estrutura_.encerra(static_cast<std::int64_t>(e_.lidas()));
    achados_de_estrutura();
    depois_do_fim();
    if (!linhas_9900_.empty()) confere_9900();
    // In the order of the file; the types that it does not total at all come last.
    std::stable_sort(r_.conferencias.begin(), r_.conferencias.end(), [](const Conferencia &a, const Conferencia &b) {
        const auto ordem = [](std::int64_t linha) { return linha == 0 ? INT64_MAX : linha; };
        return ordem(a.linha) < ordem(b.linha);
    });
}

}  // namespace

int executa_validar(const Opcoes &opcoes, std::ostream &saida, std::ostream &erros) {
    std::optional<DiretorioTemporario> temporario;
    if (opcoes.saida.empty()) temporario.emplace();
    const std::string destino = temporario ? temporario->caminho() : opcoes.saida;
    if (temporario && destino.empty()) {
        erros << "escrivex: não foi possível criar um diretório temporário para a reprodução; indique um com -s\n";
        return kErroDeUso;
    }
    auto entrada = prepara_entrada(opcoes, destino, true, erros);
    if (!entrada) return kErroDeUso;
    Sessao sessao;
    sessao.define_conferencia(opcoes.conferencia);
    if (!inicia(sessao, destino, opcoes.tabelas, erros)) return kErroDeUso;

    Relatorio r = percorre<Reprodutor>(sessao, "validar", opcoes, *entrada, destino, opcoes.json ? &saida : nullptr);
    if (temporario) r.arquivos_gravados.clear();
    if (opcoes.json)
        escreve_json(r, saida);
    else
        escreve_texto(r, saida);
    return r.codigo_saida();
}

}  // namespace escrivex::cli
