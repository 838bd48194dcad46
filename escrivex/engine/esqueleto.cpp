// The skeleton that every record function runs: guard, normalisation, checks,
// accounting, then the line or the rejection.
#include "esqueleto.hpp"

#include <algorithm>

#include "geracao.hpp"
#include "normalizacao.hpp"
#include "saida.hpp"
#include "texto.hpp"

namespace escrivex {

namespace {

// The one call in progress: the library is called from one thread, one call at a time,
// and reusing it keeps the buffers of earlier calls.
Chamada &chamada_atual() {
    static Chamada ch;
    return ch;
}

// The host's texts for the span of one call: a reference counted on entry to each and
// given back on exit (constants untouched), their characters written to `valores`.
class Argumentos {
public:
    Argumentos(const EscrivexTexto *textos, int n, std::string_view *valores)
        : textos_(textos), n_(std::clamp(n, 0, kMaxCampos)) {
        for (int i = 0; i < n_; ++i) valores[i] = toma_texto(textos[i]);
    }
    ~Argumentos() {
        for (int i = 0; i < n_; ++i) devolve_texto(textos_[i]);
    }
    Argumentos(const Argumentos &) = delete;
    Argumentos &operator=(const Argumentos &) = delete;
    int tamanho() const { return n_; }

private:
    const EscrivexTexto *textos_;
    int n_;
};

// A new call of `r` whose first `dados` raw values are already in place.
void prepara(Chamada &ch, const Registro &r, int dados) {
    ch.registro = &r;
    ch.indice = static_cast<int>(r.tipo);
    const int n = std::min(static_cast<int>(r.campos.size()), kMaxCampos);
    for (int k = dados + 1; k <= n; ++k) ch.brutos[static_cast<std::size_t>(k)] = {};
    for (int k = 0; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        ch.normalizado[i] = false;
        ch.inicio[i] = ch.fim[i] = 0;
    }
    ch.campos.limpa();
    ch.campos.acrescenta("|");
    ch.campos.acrescenta(r.codigo);
    ch.campos.acrescenta("|");
    ch.campos_sao_a_linha = false;
    ch.linha.clear();
}

// A normalised numeric field holds digits and commas only: it is above zero when one
// of its digits is.
bool acima_de_zero(std::string_view v) {
    return std::any_of(v.begin(), v.end(), [](char c) { return c >= '1' && c <= '9'; });
}

bool compara(const Condicao &c, std::string_view v) {
    if (c.positivo) return acima_de_zero(v);
    return c.prefixo ? v.starts_with(c.valor) : v == c.valor;
}

bool vale(const Condicao &c, const Chamada &ch) {
    if (c.campo == 0) return true;
    return compara(c, ch.campo(c.campo)) != c.negada;
}

bool falhou(const Verificacao &v, const Chamada &ch) {
    if ((v.regra == Regra::Falso || v.regra == Regra::FalsoComNumeros) && ch.opcional_vazio(v.campo)) return false;
    switch (v.regra) {
        case Regra::Falso:
            return !v.validador(ch.campo(v.campo));
        case Regra::FalsoComNumeros:
            return !v.validador(ch.campo(v.campo)) && tem_numerico(ch.campo(v.campo));
        case Regra::Unico:
            return ch.entrada().Quantidade > 0;
        case Regra::Gancho:
            return false;
    }
    return false;
}

void verifica(Chamada &ch) {
    for (const Verificacao &v : ch.registro->verificacoes) {
        if (!vale(v.se, ch) || !vale(v.e, ch)) continue;
        if (v.regra == Regra::Gancho) {
            v.gancho(ch);
            continue;
        }
        if (!falhou(v, ch)) continue;
        std::string mensagem = v.mensagem;
        if (v.campo != 0) mensagem += ch.campo(v.campo);
        if (v.destino == Destino::Erros)
            ch.erro(std::move(mensagem));
        else
            ch.observacao(std::move(mensagem));
    }
}

void aplica_efeitos(const Chamada &ch) {
    for (const Efeito &e : ch.registro->efeitos) {
        if (!vale(e.se, ch) || !vale(e.e, ch)) continue;
        for (const Reg r : e.obrigatorios)
            if (r != Reg::Nenhum) entrada_de(r).Obrigatorio = true;
    }
}

// Every field in the layout's order, the fixed text in its place: the line itself.
void normaliza_em_ordem(Chamada &ch) {
    const Registro &r = *ch.registro;
    em_ordem_do_leiaute(r, [&](int k) {
        if (r.fixo && k == r.posicao_fixo) {
            ch.campos.acrescenta(r.fixo);
            ch.campos.acrescenta("|");
        }
        ch.normaliza_campo(k);
    });
    ch.campos_sao_a_linha = true;
}

// The line of fields that a hook normalised in an order of its own.
void monta_linha_padrao(Chamada &ch) {
    const Registro &r = *ch.registro;
    ch.linha.append("|").append(r.codigo).append("|");
    em_ordem_do_leiaute(r, [&](int k) {
        if (r.fixo && k == r.posicao_fixo) ch.linha.append(r.fixo).append("|");
        ch.linha.append(ch.campo(k));
    });
}

// The line of the call, wherever it was built.
std::string_view monta_linha(Chamada &ch) {
    const Registro &r = *ch.registro;
    if (r.monta_linha) {
        r.monta_linha(ch);
        return ch.linha;
    }
    if (ch.campos_sao_a_linha) return ch.campos.vista();
    monta_linha_padrao(ch);
    return ch.linha;
}

// A rejected call: trace and messages to erro.txt, one more in Erros.
int32_t rejeita(Chamada &ch) {
    Geracao &g = geracao();
    monta_rastro(ch);
    GravaErros(g.ListaErros);
    ++ch.entrada().Erros;
    return -1;
}

int32_t aplica(Chamada &ch) {
    const Registro &r = *ch.registro;
    Geracao &g = geracao();
    if (r.valores) r.valores(ch);
    if (r.normaliza)
        r.normaliza(ch);
    else
        normaliza_em_ordem(ch);
    if (r.ordem && Quebra_Sequencia(ch.indice + 1)) ch.observacao(std::string(kObservacaoSequencia));
    verifica(ch);
    if (!g.ListaObservacoes.empty()) ++ch.entrada().Observacoes;
    if (!g.ListaErros.empty()) return rejeita(ch);

    // A line that did not reach the file was not written: the call is rejected.
    if (!acrescenta_linha(monta_linha(ch))) {
        ch.erro(std::string(kMensagemFalhaEscrita) + g.ArquivoSPED);
        return rejeita(ch);
    }
    aplica_efeitos(ch);
    if (!g.ListaObservacoes.empty()) {
        monta_rastro(ch);
        Lista nenhum;
        GravaErros(nenhum);
    }
    esvazia_listas();
    ++ch.entrada().Quantidade;
    return 0;
}

}  // namespace

void Chamada::normaliza_campo(int k) {
    campos_sao_a_linha = false;
    const auto i = static_cast<std::size_t>(k);
    const Campo &c = registro->campos[i - 1];
    std::string_view bruto = brutos[i];
    int64_t tamanho = c.tamanho;
    if (c.tipo == Tipo::D) {
        if (!formata_data(bruto, auxiliares[i]))
            observacao(rotulo_armazenado(*registro, k) +
                       "\tData em formato não reconhecido, gravada vazia - Esperado: DD/MM/AAAA; Passado: " +
                       escapa_controles(bruto));
        brutos[i] = bruto = auxiliares[i];
        tamanho = 8;
    }
    inicio[i] = campos.tamanho();
    const std::size_t passados = c.tipo == Tipo::C ? acrescenta_alfanumerico(bruto, tamanho, campos)
                                                   : acrescenta_numerico(bruto, tamanho, campos);
    fim[i] = campos.tamanho();
    normalizado[i] = true;
    if (static_cast<int64_t>(passados) > tamanho)
        observacao(rotulo_armazenado(*registro, k) +
                   "\tQuantidade de caracteres maior que o permitido - Permitido: " + std::to_string(tamanho) +
                   "; Passados: " + std::to_string(passados));
}

bool Chamada::opcional_vazio(int k) const {
    return k > 0 && campo(k) == "|" && campo_opcional(registro->tipo, campo_de_leiaute(*registro, k));
}

void Chamada::define_bruto(int k, std::string texto) {
    auxiliares[k] = std::move(texto);
    brutos[k] = auxiliares[k];
}

void Chamada::erro(std::string mensagem) { geracao().ListaErros.push_back(std::move(mensagem)); }
void Chamada::observacao(std::string mensagem) { geracao().ListaObservacoes.push_back(std::move(mensagem)); }

std::string rotulo_armazenado(const Registro &r, int k) {
    const Campo &c = r.campos[static_cast<std::size_t>(k - 1)];
    std::string rotulo = c.rotulo;
    const std::size_t largura = static_cast<std::size_t>(c.largura > 0 ? c.largura : r.largura);
    if (rotulo.size() < largura) rotulo.resize(largura, ' ');
    return rotulo;
}

bool Quebra_Sequencia(int k) {
    for (int i = std::max(k + 1, 0); i <= kUltimoRegistro; ++i)
        if (TabelaRegistros[i].Quantidade != 0) return true;
    return false;
}

std::string escapa_controles(std::string_view texto) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string saida;
    saida.reserve(texto.size());
    for (const char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20) {
            saida.push_back(c);
            continue;
        }
        saida.append("\\x");
        saida.push_back(hex[u >> 4]);
        saida.push_back(hex[u & 0xF]);
    }
    return saida;
}

void monta_rastro(const Chamada &ch) {
    Lista &rastro = geracao().ListaRastro;
    rastro.clear();
    if (ch.registro->cabecalho) rastro.emplace_back(ch.registro->cabecalho);
    em_ordem_do_leiaute(*ch.registro, [&](int k) {
        if (!ch.normalizado[k]) return;
        std::string &linha = rastro.emplace_back("\t");
        linha.append(rotulo_armazenado(*ch.registro, k)).append("\t");
        linha.append(escapa_controles(ch.brutos[k])).append(" -> ").append(ch.campo(k));
    });
}

int campo_de_leiaute(const Registro &r, int k) {
    if (!r.leiaute.empty()) return r.leiaute[static_cast<std::size_t>(k - 1)];
    return (r.fixo && k >= r.posicao_fixo) ? k + 2 : k + 1;
}

int32_t executa(const Registro &registro, const EscrivexTexto *argumentos, int n) {
    return protegido<int32_t>(-1, [&]() -> int32_t {
        Chamada &ch = chamada_atual();
        const Argumentos textos(argumentos, n, &ch.brutos[1]);
        inicia_diagnostico();
        if (!VerificaInicio()) {
            conclui_diagnostico(-1);
            return -1;
        }
        prepara(ch, registro, textos.tamanho());
        try {
            const int32_t retorno = registro.executa ? registro.executa(ch) : aplica(ch);
            conclui_diagnostico(retorno);
            return retorno;
        } catch (...) {
            // Out of memory on a huge text: the call did not happen.
            esvazia_listas();
            conclui_diagnostico(-1);
            throw;
        }
    });
}

}  // namespace escrivex
