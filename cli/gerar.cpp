// escrivex gerar: a draft in the layout's own form becomes a bookkeeping file. Every
// line goes through the record function of its code; the closing records and block 9
// are the tool's to write, from the library's own counts.
#include <string>

#include "codificacao.hpp"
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

    Sessao &s_;
    Relatorio &r_;
    ResumosPorTipo resumos_;
    Argumentos argumentos_;  // of the line being passed on
    int aberto_ = -1;  // the block being written, by its place in kBlocos
};

void Gerador::processa(const Linha &l) {
    // A person's draft may keep blank lines between groups.
    if (l.vazia) return;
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

}  // namespace

int executa_gerar(const Opcoes &opcoes, std::ostream &saida, std::ostream &erros) {
    auto entrada = prepara_entrada(opcoes, opcoes.saida, false, erros);
    if (!entrada) return kErroDeUso;
    Sessao sessao;
    sessao.define_conferencia(opcoes.conferencia);
    if (!inicia(sessao, opcoes.saida, opcoes.tabelas, erros)) return kErroDeUso;

    Relatorio r = percorre<Gerador>(sessao, "gerar", opcoes, *entrada, opcoes.saida);
    if (opcoes.json)
        escreve_json(r, saida);
    else
        escreve_texto(r, saida);
    return r.codigo_saida();
}

}  // namespace escrivex::cli
