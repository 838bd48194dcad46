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

void prepara(Chamada &ch, const Registro &r) {
    ch.registro = &r;
    ch.indice = static_cast<int>(r.tipo);
    const std::size_t n = std::min(r.campos.size(), static_cast<std::size_t>(kMaxCampos)) + 1;
    std::fill_n(ch.brutos.begin(), n, std::string_view{});
    std::fill_n(ch.normalizado.begin(), n, false);
    for (std::size_t k = 0; k < n; ++k) ch.valores[k].clear();
    ch.linha.clear();
}

// The host's texts for the span of one call (see Argumento), only as many as given.
class Argumentos {
public:
    Argumentos(const EscrivexTexto *textos, int n) : n_(std::clamp(n, 0, kMaxCampos)) {
        for (int i = 0; i < n_; ++i) guardas_[i].toma(textos[i]);
    }
    std::string_view operator[](int i) const { return guardas_[i].valor(); }
    int tamanho() const { return n_; }

private:
    int n_;
    Argumento guardas_[kMaxCampos];
};

// A normalised numeric field holds digits and commas only: it is above zero when one
// of its digits is.
bool acima_de_zero(std::string_view v) {
    return std::any_of(v.begin(), v.end(), [](char c) { return c >= '1' && c <= '9'; });
}

bool compara(const Condicao &c, const std::string &v) {
    if (c.positivo) return acima_de_zero(v);
    return c.prefixo ? std::string_view(v).starts_with(c.valor) : v == c.valor;
}

bool vale(const Condicao &c, const Chamada &ch) {
    if (c.campo == 0) return true;
    return compara(c, ch.campo(c.campo)) != c.negada;
}

// Whether field k kept something its kind reads: digits or a comma, and in a CNPJ field
// also an upper-case letter, so that a CNPJ of letters alone is checked too.
bool tem_numerico_ou_cnpj(const Chamada &ch, int k) {
    const std::string &valor = ch.campo(k);
    if (ch.registro->campos[static_cast<std::size_t>(k - 1)].tipo == Tipo::J) return valor.size() > 1;
    return tem_numerico(valor);
}

bool falhou(const Verificacao &v, const Chamada &ch) {
    if ((v.regra == Regra::Falso || v.regra == Regra::FalsoComNumeros) && ch.opcional_vazio(v.campo)) return false;
    switch (v.regra) {
        case Regra::Falso:
            return !v.validador(ch.campo(v.campo));
        case Regra::FalsoComNumeros:
            return !v.validador(ch.campo(v.campo)) && tem_numerico_ou_cnpj(ch, v.campo);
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

void monta_linha_padrao(Chamada &ch) {
    const Registro &r = *ch.registro;
    ch.linha.append("|").append(r.codigo).append("|");
    em_ordem_do_leiaute(r, [&](int k) {
        if (r.fixo && k == r.posicao_fixo) ch.linha.append(r.fixo).append("|");
        ch.linha.append(ch.campo(k));
    });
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
    if (r.normaliza) {
        r.normaliza(ch);
    } else {
        em_ordem_do_leiaute(r, [&](int k) { ch.normaliza_campo(k); });
    }
    if (r.ordem && Quebra_Sequencia(kPosicaoNoArquivo[static_cast<std::size_t>(ch.indice)] + 1)) ch.observacao(std::string(kObservacaoSequencia));
    verifica(ch);
    if (!g.ListaObservacoes.empty()) ++ch.entrada().Observacoes;
    if (!g.ListaErros.empty()) return rejeita(ch);

    if (r.monta_linha)
        r.monta_linha(ch);
    else
        monta_linha_padrao(ch);
    // A line that did not reach the file was not written: the call is rejected.
    if (!acrescenta_linha(ch.linha)) {
        ch.erro(mensagem_de_falha_do_sped());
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
    const Campo &c = registro->campos[static_cast<std::size_t>(k - 1)];
    std::string_view bruto = brutos[k];
    std::size_t passados = 0;
    int64_t tamanho = c.tamanho;
    switch (c.tipo) {
        case Tipo::C:
            passados = formata_alfanumerico(bruto, tamanho, valores[k]);
            break;
        case Tipo::N:
            passados = formata_numerico(bruto, tamanho, valores[k]);
            break;
        case Tipo::J:
            passados = formata_cnpj(bruto, tamanho, valores[k]);
            break;
        case Tipo::D:
            if (!formata_data(bruto, auxiliares[k]))
                observacao(rotulo_armazenado(*registro, k) +
                           "\tData em formato não reconhecido, gravada vazia - Esperado: DD/MM/AAAA; Passado: "_cp1252 +
                           escapa_controles(bruto));
            brutos[k] = bruto = auxiliares[k];
            tamanho = 8;
            passados = formata_numerico(bruto, tamanho, valores[k]);
            break;
    }
    normalizado[k] = true;
    if (static_cast<int64_t>(passados) > tamanho)
        observacao(rotulo_armazenado(*registro, k) +
                   "\tQuantidade de caracteres maior que o permitido - Permitido: " + std::to_string(tamanho) +
                   "; Passados: " + std::to_string(passados));
}

bool Chamada::opcional_vazio(int k) const {
    return k > 0 && valores[k] == "|" && campo_opcional(registro->tipo, campo_de_leiaute(*registro, k));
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
    for (int p = std::max(k + 1, 1); p <= kUltimoRegistro; ++p)
        if (entrada_de(kOrdemDoArquivo[static_cast<std::size_t>(p - 1)]).Quantidade != 0) return true;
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
    if (!ch.registro->sem_cabecalho) rastro.emplace_back(ch.registro->cabecalho);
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
    return protegido<int32_t>("Registro", registro.exportacao ? registro.exportacao : "", -1, [&]() -> int32_t {
        const Argumentos textos(argumentos, n);
        inicia_diagnostico();
        // A broken generation refuses every record call; its one message was shown.
        if (!VerificaInicio() || geracao().Interrompida) {
            conclui_diagnostico(-1);
            return -1;
        }
        Chamada &ch = chamada_atual();
        prepara(ch, registro);
        for (int i = 0; i < textos.tamanho(); ++i) ch.brutos[static_cast<std::size_t>(i + 1)] = textos[i];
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
