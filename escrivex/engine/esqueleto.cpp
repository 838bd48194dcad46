// The skeleton that every record function runs: guard, normalisation, checks,
// accounting, then the line or the rejection.
#include "esqueleto.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "geracao.hpp"
#include "normalizacao.hpp"
#include "comum/controles.hpp"
#include "platform/plataforma.hpp"
#include "saida.hpp"
#include "texto.hpp"

namespace escrivex {

namespace {

// The one call in progress: calls take their turn (vez.hpp), so that there is never more
// than one, and reusing it keeps the buffers of earlier calls.
Chamada &chamada_atual() {
    static Chamada ch;
    return ch;
}

// The host's texts for the span of one call: a reference counted on entry to each and
// given back on exit (constants untouched), their characters written to `valores`.
class TextosDoHost {
public:
    TextosDoHost(const EscrivexTexto *textos, int n, std::string_view *valores)
        : textos_(textos), n_(std::clamp(n, 0, kMaxCampos)) {
        static_assert(kMaxCampos <= 64, "one bit per argument");
        for (int i = 0; i < n_; ++i) {
            bool contado = false;
            valores[i] = toma_texto(textos[i], contado);
            if (contado) contados_ |= uint64_t{1} << i;
        }
    }
    ~TextosDoHost() {
        // Constants and null texts only, as most hosts pass, leave nothing to give back.
        for (uint64_t resto = contados_; resto != 0; resto &= resto - 1)
            devolve_texto(textos_[std::countr_zero(resto)]);
    }
    TextosDoHost(const TextosDoHost &) = delete;
    TextosDoHost &operator=(const TextosDoHost &) = delete;
    int tamanho() const { return n_; }

private:
    const EscrivexTexto *textos_;
    int n_;
    uint64_t contados_ = 0;  // bit i: a reference to textos_[i] was counted
};

// A new call of `r` whose first `dados` raw values are already in place.
void prepara(Chamada &ch, const Registro &r, int dados) {
    ch.registro = &r;
    ch.indice = static_cast<int>(r.tipo);
    const int n = std::min(static_cast<int>(r.campos.size()), kMaxCampos);
    for (int k = dados + 1; k <= n; ++k) ch.brutos[static_cast<std::size_t>(k)] = {};
    // The usual call normalises every field, each setting its offsets; a call whose hooks
    // normalise fields of their own choice starts with none normalised.
    if (r.normaliza || r.executa || !r.leiaute.empty()) {
        std::fill_n(ch.inicio.begin(), n + 1, 0);
        std::fill_n(ch.fim.begin(), n + 1, 0);
    }
    // The line's opening "|CODE|".
    ch.campos.limpa();
    char *abertura = ch.campos.reserva(6);
    abertura[0] = '|';
    std::memcpy(abertura + 1, r.codigo, 4);
    abertura[5] = '|';
    ch.campos.ajusta(6);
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

inline bool vale(const Condicao &c, const Chamada &ch) {
    return c.campo == 0 || compara(c, ch.campo(c.campo)) != c.negada;
}

// A field left empty ("|") that the layout does not require passes the checks of its value.
bool vazio_dispensado(const Verificacao &v, const Chamada &ch) {
    if (v.regra != Regra::Falso && v.regra != Regra::FalsoComNumeros) return false;
    const std::string_view valor = ch.campo(v.campo);
    return valor.size() == 1 && valor[0] == '|' && ch.opcional_vazio(v.campo);
}

// Whether field k kept something its kind reads: digits or a comma, and in a CNPJ field
// also an upper-case letter, so that a CNPJ of letters alone is checked too.
bool tem_numerico_ou_cnpj(const Chamada &ch, int k) {
    const std::string_view valor = ch.campo(k);
    if (ch.registro->campos[static_cast<std::size_t>(k - 1)].tipo == Tipo::J) return valor.size() > 1;
    return tem_numerico(valor);
}

bool falhou(const Verificacao &v, const Chamada &ch) {
    if (vazio_dispensado(v, ch)) return false;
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

// A date field: FormataData, with its observation when the value does not read, then
// the numeric normaliser with size 8.
[[gnu::noinline]] std::size_t normaliza_data(Chamada &ch, int k) {
    const auto i = static_cast<std::size_t>(k);
    if (!formata_data(ch.brutos[i], ch.auxiliares[i]))
        ch.observacao(rotulo_armazenado(*ch.registro, k) +
                      "\tData em formato não reconhecido, gravada vazia - Esperado: DD/MM/AAAA; Passado: "_cp1252 +
                      comum::escapa_controles(ch.brutos[i], false));
    ch.brutos[i] = ch.auxiliares[i];
    return acrescenta_numerico(ch.brutos[i], 8, ch.campos);
}

[[gnu::noinline]] void observa_excesso(Chamada &ch, int k, int64_t tamanho, std::size_t passados) {
    ch.observacao(rotulo_armazenado(*ch.registro, k) +
                  "\tQuantidade de caracteres maior que o permitido - Permitido: " + std::to_string(tamanho) +
                  "; Passados: " + std::to_string(passados));
}

// Field k by its kind, size and label, appended to the fields already normalised.
inline void normaliza_no_fim(Chamada &ch, int k) {
    const auto i = static_cast<std::size_t>(k);
    const Campo &c = ch.registro->campos[i - 1];
    ch.inicio[i] = ch.campos.tamanho();
    int64_t tamanho = c.tamanho;
    std::size_t passados;
    if (c.tipo == Tipo::C) {
        passados = acrescenta_alfanumerico(ch.brutos[i], tamanho, ch.campos);
    } else if (c.tipo == Tipo::N) {
        passados = acrescenta_numerico(ch.brutos[i], tamanho, ch.campos);
    } else if (c.tipo == Tipo::J) {
        std::size_t escritos = 0;
        char *d = ch.campos.reserva(espaco_normalizado(ch.brutos[i], tamanho));
        passados = normaliza_cnpj(ch.brutos[i], tamanho, d, escritos);
        ch.campos.avanca(escritos + 1);
    } else {
        passados = normaliza_data(ch, k);
        tamanho = 8;
    }
    ch.fim[i] = ch.campos.tamanho();
    if (static_cast<int64_t>(passados) > tamanho) [[unlikely]]
        observa_excesso(ch, k, tamanho, passados);
}

// Every field in the layout's order, the fixed text in its place: the line itself. The
// fields of kinds C and N are written straight into the room made for them.
void normaliza_em_ordem(Chamada &ch) {
    const Registro &r = *ch.registro;
    if (!r.leiaute.empty()) {
        em_ordem_do_leiaute(r, [&](int k) { ch.normaliza_campo(k); });
        ch.campos_sao_a_linha = true;
        return;
    }
    const int n = static_cast<int>(r.campos.size());
    // The room for the longest line the entry writes: the fields are written in place.
    ch.campos.reserva(r.maior_linha != 0 ? r.maior_linha : static_cast<std::size_t>(r.conta_maior_linha()));
    // What the loop reads, held apart from the bytes it writes (which could alias them).
    const Campo *const campos = r.campos.data();
    const std::string_view *const brutos = ch.brutos.data();
    std::size_t *const inicio = ch.inicio.data();
    std::size_t *const fins = ch.fim.data();
    const int posicao_fixo = r.fixo ? r.posicao_fixo : 0;
    // Where the fields go; taken again after the general paths, which append through the
    // buffer (within the room made, so that it stays where it is).
    char *base = ch.campos.dados();
    std::size_t fim = ch.campos.tamanho();
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (k == posicao_fixo) [[unlikely]] {
            ch.campos.ajusta(fim);
            ch.campos.acrescenta(r.fixo);
            ch.campos.acrescenta("|");
            fim = ch.campos.tamanho();
            base = ch.campos.dados();
        }
        // A field of kind C or N no longer than its size (the usual field) is written in
        // place; any other takes the general path. Sizes are at least 1.
        const Tipo tipo = campos[i - 1].tipo;
        const auto tamanho = static_cast<uint32_t>(campos[i - 1].tamanho);
        const std::string_view bruto = brutos[i];
        std::size_t escritos;
        if (bruto.size() <= tamanho && tipo == Tipo::N) {
            escritos = detalhe::copia_numericos(bruto, base + fim);
        } else if (bruto.size() <= tamanho && tipo == Tipo::C) {
            escritos = copia_alfanumerico_curto(bruto, base + fim);
        } else {
            ch.campos.ajusta(fim);
            normaliza_no_fim(ch, k);
            fim = ch.campos.tamanho();
            base = ch.campos.dados();
            continue;
        }
        base[fim + escritos] = '|';
        inicio[i] = fim;
        fim += escritos + 1;
        fins[i] = fim;
    }
    ch.campos.ajusta(fim);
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

// The trace of the call: its header, then each field normalised as it came and as it
// went, built only when it is about to be written.
Lista monta_rastro(const Chamada &ch) {
    Lista rastro;
    if (!ch.registro->sem_cabecalho) rastro.emplace_back(ch.registro->cabecalho);
    em_ordem_do_leiaute(*ch.registro, [&](int k) {
        if (!ch.normalizado(k)) return;
        std::string &linha = rastro.emplace_back("\t");
        linha.append(rotulo_armazenado(*ch.registro, k)).append("\t");
        // Control characters as \xHH, so that one entry stays on one line of erro.txt.
        linha.append(comum::escapa_controles(ch.brutos[k], false)).append(" -> ").append(ch.campo(k));
    });
    return rastro;
}

int32_t aplica(Chamada &ch) {
    const Registro &r = *ch.registro;
    if (r.valores) r.valores(ch);
    if (r.normaliza)
        r.normaliza(ch);
    else
        normaliza_em_ordem(ch);
    if (r.ordem && Quebra_Sequencia(kPosicaoNoArquivo[static_cast<std::size_t>(ch.indice)] + 1)) ch.observacao(std::string(kObservacaoSequencia));
    verifica(ch);
    if (!chamada_em_curso().erros.empty()) return conclui(ch);
    // A line that did not reach the file was not written: the call is rejected.
    if (acrescenta_linha(monta_linha(ch), true, r.tipo))
        aplica_efeitos(ch);
    else
        ch.erro(mensagem_de_falha_do_sped());
    return conclui(ch);
}

}  // namespace

void Chamada::normaliza_campo(int k) {
    campos_sao_a_linha = false;
    normaliza_no_fim(*this, k);
}

bool Chamada::opcional_vazio(int k) const {
    return k > 0 && campo(k) == "|" && campo_opcional(registro->tipo, campo_de_leiaute(*registro, k));
}

void Chamada::define_bruto(int k, std::string texto) {
    auxiliares[k] = std::move(texto);
    brutos[k] = auxiliares[k];
}

void Chamada::erro(std::string mensagem) { chamada_em_curso().erros.push_back(std::move(mensagem)); }
void Chamada::observacao(std::string mensagem) { chamada_em_curso().observacoes.push_back(std::move(mensagem)); }

int32_t conclui(Chamada &ch, int32_t escritas, Rastro rastro) {
    const Diagnostico &d = chamada_em_curso();
    EntradaRegistro &e = ch.entrada();
    if (!d.observacoes.empty()) ++e.Observacoes;
    if (!d.erros.empty() || !d.observacoes.empty()) grava_mensagens(rastro == Rastro::com ? monta_rastro(ch) : Lista{});
    if (!d.erros.empty()) {
        ++e.Erros;
        return -1;
    }
    e.Quantidade += escritas;
    return 0;
}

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

int campo_de_leiaute(const Registro &r, int k) {
    if (!r.leiaute.empty()) return r.leiaute[static_cast<std::size_t>(k - 1)];
    return (r.fixo && k >= r.posicao_fixo) ? k + 2 : k + 1;
}

namespace {

// The call once its raw values are in place: the guard, then the skeleton.
int32_t executa_com(Chamada &ch, const Registro &registro, int dados) {
    inicia_diagnostico();
    // A broken generation refuses every record call; its one message was shown.
    if (!VerificaInicio() || geracao().Interrompida) {
        conclui_diagnostico(-1);
        return -1;
    }
    prepara(ch, registro, dados);
    try {
        const int32_t retorno = registro.executa ? registro.executa(ch) : aplica(ch);
        conclui_diagnostico(retorno);
        return retorno;
    } catch (...) {
        // Out of memory on a huge text: the call did not happen.
        Diagnostico &d = chamada_em_curso();
        d.erros.clear();
        d.observacoes.clear();
        conclui_diagnostico(-1);
        throw;
    }
}

}  // namespace

int32_t executa(const Registro &registro, const EscrivexTexto *argumentos, int n) {
    return protegido<int32_t>("Registro", registro.exportacao ? registro.exportacao : "", -1, [&]() -> int32_t {
        Chamada &ch = chamada_atual();
        const TextosDoHost textos(argumentos, n, &ch.brutos[1]);
        return executa_com(ch, registro, textos.tamanho());
    });
}

int32_t executa(const Registro &registro, std::span<const std::string_view> valores) {
    return protegido<int32_t>("Registro", registro.exportacao ? registro.exportacao : "", -1, [&]() -> int32_t {
        Chamada &ch = chamada_atual();
        const int n = static_cast<int>(std::min(valores.size(), static_cast<std::size_t>(kMaxCampos)));
        std::copy_n(valores.begin(), n, ch.brutos.begin() + 1);
        return executa_com(ch, registro, n);
    });
}

}  // namespace escrivex
