// escrivex gerar: a draft in the layout's own form becomes a bookkeeping file. Every
// line goes through the record function of its code; the closing records and block 9
// are the tool's to write, from the library's own counts.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "codificacao.hpp"
#include "estrutura.hpp"
#include "execucao.hpp"
#include "progresso.hpp"

namespace escrivex::cli {

namespace {

std::size_t indice(int ordem) { return static_cast<std::size_t>(ordem); }

// Closing records and block 9 count what was written: a draft's own would only repeat
// or contradict them.
bool calculado_pela_ferramenta(std::string_view codigo) {
    return codigo.ends_with("990") || codigo.front() == '9';
}

class Gerador {
public:
    Gerador(Sessao &sessao, Relatorio &relatorio, const Opcoes &, const Leitor &)
        : s_(sessao), r_(relatorio), resumos_(relatorio) {}

    void processa(const Linha &l);
    void encerra();

private:
    void abre_ate(int ordem);
    void bloco_vazio(char bloco);
    void passa(const Linha &l, int indice_do_tipo);
    void chama_propria(const Registro &r, std::initializer_list<std::string_view> argumentos = {});
    void nao_passada(const Linha &l, int ordem, TipoAchado tipo, std::string motivo);
    void trata(const Linha &l);
    void situa(const Linha &l, int indice_do_tipo);

    // A line of the draft among the records open above it, and whether it was written.
    struct Aberto {
        const RegistroLeiaute *registro;
        std::int64_t linha;
        bool gravada;
    };

    Sessao &s_;
    Relatorio &r_;
    ResumosPorTipo resumos_;
    Argumentos argumentos_;  // of the line being passed on
    int aberto_ = -1;  // the block being written, by its place in kBlocos
    bool gravada_ = false;  // the line just handled was written
    std::vector<Aberto> pilha_;  // the draft's lines open above the next one
    std::vector<std::int64_t> ultima_gravada_ = std::vector<std::int64_t>(kUltimoRegistro + 1);  // by type: its last line written
};

void Gerador::processa(const Linha &l) {
    // A person's draft may keep blank lines between groups.
    if (l.vazia) return;
    gravada_ = false;
    trata(l);
    const int indice_do_tipo = l.codigo.empty() ? 0 : IdxOfReg(l.codigo);
    if (indice_do_tipo != 0 && !calculado_pela_ferramenta(l.codigo)) situa(l, indice_do_tipo);
}

// A line written after its parent's line was not lands under the parent line written
// before that one, or under none: the file no longer says what the draft meant, and the
// line is named.
void Gerador::situa(const Linha &l, int indice_do_tipo) {
    const RegistroLeiaute *r = leiaute_mais_recente().busca(l.codigo);
    if (!r) return;
    while (!pilha_.empty() && pilha_.back().registro->nivel >= r->nivel) pilha_.pop_back();
    const RegistroLeiaute &pai = leiaute_mais_recente().registros()[static_cast<std::size_t>(std::max(r->pai, 0))];
    // Without a 0000 written the file has no start at all, which its structure tells.
    if (gravada_ && r->pai > 0 && !pilha_.empty() && pilha_.back().registro == &pai && !pilha_.back().gravada) {
        const std::int64_t anterior = ultima_gravada_[static_cast<std::size_t>(IdxOfReg(pai.codigo))];
        r_.acrescenta(l.numero, l.codigo, TipoAchado::Orfao,
                      {(anterior > 0 ? "gravada sob o registro " + pai.codigo + " da linha " + std::to_string(anterior)
                                     : "gravada sem registro " + pai.codigo + " acima dela") +
                       ": o seu registro pai, na linha " + std::to_string(pilha_.back().linha) + ", não foi gravado"});
    }
    pilha_.push_back({r, l.numero, gravada_});
    if (gravada_) ultima_gravada_[static_cast<std::size_t>(indice_do_tipo)] = l.numero;
}

void Gerador::trata(const Linha &l) {
    const int indice_do_tipo = l.codigo.empty() ? 0 : IdxOfReg(l.codigo);
    const int ordem = indice_do_tipo != 0 ? ordem_do_bloco(l.codigo.front()) : aberto_;
    if (ordem >= 0) ++r_.blocos[indice(ordem)].entrada;
    if (!l.codigo.empty()) ++resumos_(l.codigo, indice_do_tipo).entrada;
    if (!l.problema.empty()) return nao_passada(l, ordem, TipoAchado::Formato, l.problema);
    if (indice_do_tipo == 0) return nao_passada(l, ordem, TipoAchado::SemFuncao, kForaDoLeiaute);
    if (calculado_pela_ferramenta(l.codigo))
        return nao_passada(l, ordem, TipoAchado::Aviso,
                           "registro calculado pela ferramenta; a linha do rascunho não foi usada");
    if (ordem < aberto_)
        return nao_passada(l, ordem, TipoAchado::Formato,
                           std::string("linha do bloco ") + l.codigo.front() + " depois do bloco " +
                               kBlocos[indice(aberto_)] + ": os blocos seguem a ordem 0 A C D F I M P 1 9");
    abre_ate(ordem);
    passa(l, indice_do_tipo);
}

void Gerador::passa(const Linha &l, int indice_do_tipo) {
    const int ordem = ordem_do_bloco(l.codigo.front());
    if (entradas_de(indice_do_tipo).empty()) return nao_passada(l, ordem, TipoAchado::SemFuncao, kSemFuncao);
    const Registro *r = entrada_para(indice_do_tipo, l.campos.size());
    if (!r)
        return nao_passada(l, ordem, TipoAchado::Formato,
                           "a linha tem " + std::to_string(l.campos.size()) + " campos depois do código; o registro " +
                               l.codigo + " tem " + campos_aceitos(l.codigo));
    std::string problema;
    if (!argumentos_.de(*r, l, problema)) return nao_passada(l, ordem, TipoAchado::Formato, problema);
    ResumoRegistro &g = resumos_(l.codigo, indice_do_tipo);
    ++g.passadas;
    const Resultado res = s_.chama(*r, argumentos_.valores);
    gravada_ = res.gravada;
    ++(res.gravada ? g.gravadas : g.rejeitadas);
    registra(r_, s_, l.numero, *r, res);
}

void Gerador::nao_passada(const Linha &l, int ordem, TipoAchado tipo, std::string motivo) {
    if (ordem >= 0) ++r_.blocos[indice(ordem)].nao_passadas;
    r_.acrescenta(l.numero, l.codigo, tipo, {std::move(motivo)});
}

// Closes the block being written and writes the blocks that the draft skipped, so that
// the file holds every block of the layout.
void Gerador::abre_ate(int ordem) {
    if (ordem <= aberto_) return;
    if (aberto_ >= 0) chama_propria(fechamento_do_bloco(kBlocos[indice(aberto_)]));
    for (int b = aberto_ + 1; b < ordem; ++b) bloco_vazio(kBlocos[indice(b)]);
    aberto_ = ordem;
}

void Gerador::bloco_vazio(char bloco) {
    chama_propria(abertura_do_bloco(bloco), {"1"});
    chama_propria(fechamento_do_bloco(bloco));
    r_.blocos_vazios.push_back(bloco);
}

void Gerador::chama_propria(const Registro &r, std::initializer_list<std::string_view> argumentos) {
    registra(r_, s_, 0, r, s_.chama(r, std::span<const std::string_view>(argumentos.begin(), argumentos.size())));
}

// Every block up to 1 closed, then block 9: its opening, the totals per type, its
// closing and the closing of the file.
void Gerador::encerra() {
    abre_ate(ordem_do_bloco('9'));
    chama_propria(abertura_do_bloco('9'), {"0"});
    chama_propria(entrada_unica("9900"));
    chama_propria(fechamento_do_bloco('9'));
    chama_propria(entrada_unica("9999"));
}

// The file written checked as validar checks one: a draft without 0000, or children left
// under another parent, make a file that the structure tells apart. Its findings name
// the lines of the file written.
void confere_estrutura_gravada(Relatorio &r, const Opcoes &opcoes) {
    r.estrutura = true;
    std::string motivo;
    auto gravado = Leitor::abre((std::filesystem::path(opcoes.saida) / "Tributal.txt").string(),
                                EscolhaCodificacao::Windows1252, true, motivo);
    if (!gravado) return r.acrescenta_falha("a estrutura do arquivo gravado não foi conferida: " + motivo);
    Estrutura estrutura(le_abertura(*gravado), true);
    r.leiaute = estrutura.leiaute().versao();
    Linha linha;
    std::string_view texto;
    Codificacao codificacao;
    while (gravado->proxima(texto, codificacao)) {
        analisa_linha(texto, static_cast<std::int64_t>(gravado->lidas()), codificacao, linha);
        estrutura.processa(linha);
    }
    estrutura.encerra(static_cast<std::int64_t>(gravado->lidas()));
    for (AchadoEstrutura &a : estrutura.retira_achados())
        r.acrescenta(a.linha, std::move(a.registro), TipoAchado::Estrutura, {std::move(a.mensagem)}, nome(a.regra));
}

}  // namespace

int executa_gerar(const Opcoes &opcoes, std::ostream &saida, std::ostream &erros) {
    auto entrada = prepara_entrada(opcoes, opcoes.saida, false, erros);
    if (!entrada) return kErroDeUso;
    // The folder asked for is made, as an output file's would be; a failure is the
    // library's to tell when it opens the generation there.
    std::error_code ec;
    std::filesystem::create_directories(opcoes.saida, ec);
    Sessao sessao;
    sessao.define_conferencia(opcoes.conferencia);
    if (!inicia(sessao, opcoes.saida, opcoes.tabelas, erros)) return kErroDeUso;

    Relatorio r = percorre<Gerador>(sessao, "gerar", opcoes, *entrada, opcoes.saida, opcoes.json ? &saida : nullptr);
    confere_estrutura_gravada(r, opcoes);
    if (opcoes.json)
        escreve_json(r, saida);
    else
        escreve_texto(r, saida);
    return r.codigo_saida();
}

}  // namespace escrivex::cli
