#include "leiaute.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace escrivex::cli {

namespace {

// The versions that record 0000 may declare, with the table that describes each. Two have
// no table of their own, being derived from the nearest: layout 004 changed no record of
// 003 (the practical guide's list of changes per layout names none); version 002 is 003's
// records without blocks I and P, which came with 003 (the published example of 002 has
// neither; its lines have the field counts of 003).
struct Versao {
    std::string_view cod_ver;
    std::string_view tabela;
    std::string_view sem_blocos;
};
constexpr Versao kVersoes[] = {
    {"002", "003", "IP"},
    {"003", "003", ""},
    {"004", "003", ""},
    {"005", "005", ""},
    {"006", "006", ""},
};
constexpr std::string_view kMaisRecente = "006";  // the last of kVersoes

// Date fields that the layout ties to the period of 0000: the consolidations and daily
// summaries cover days of the period; a document may be booked after the month of its
// date, never before it.
struct DataDoPeriodo {
    std::string_view codigo;
    std::string_view nome;
    Periodo periodo;
};
constexpr DataDoPeriodo kDatasDoPeriodo[] = {
    {"C180", "DT_DOC_INI", Periodo::Dentro}, {"C180", "DT_DOC_FIN", Periodo::Dentro},
    {"C190", "DT_REF_INI", Periodo::Dentro}, {"C190", "DT_REF_FIN", Periodo::Dentro},
    {"C380", "DT_DOC_INI", Periodo::Dentro}, {"C380", "DT_DOC_FIN", Periodo::Dentro},
    {"C405", "DT_DOC", Periodo::Dentro},
    {"C490", "DT_DOC_INI", Periodo::Dentro}, {"C490", "DT_DOC_FIN", Periodo::Dentro},
    {"C600", "DT_DOC", Periodo::Dentro},
    {"D200", "DT_REF", Periodo::Dentro},
    {"D300", "DT_REF", Periodo::Dentro},
    {"D350", "DT_DOC", Periodo::Dentro},
    {"D600", "DT_DOC_INI", Periodo::Dentro}, {"D600", "DT_DOC_FIN", Periodo::Dentro},
    {"P100", "DT_INI", Periodo::Dentro}, {"P100", "DT_FIN", Periodo::Dentro},
    {"A100", "DT_DOC", Periodo::AteOFim},
    {"C100", "DT_DOC", Periodo::AteOFim},
    {"C395", "DT_DOC", Periodo::AteOFim},
    {"C500", "DT_DOC", Periodo::AteOFim},
    {"D100", "DT_DOC", Periodo::AteOFim},
    {"D500", "DT_DOC", Periodo::AteOFim},
};

// Documents that the layout lets carry only their identity when they are cancelled,
// denied or of a number left unused: the situations, and the fields that stay.
struct DocumentoSemValores {
    std::string_view codigo;
    std::array<std::string_view, 4> situacoes;
    std::array<std::string_view, 9> identidade;
};
constexpr DocumentoSemValores kDocumentosSemValores[] = {
    {"A100", {"02"}, {"REG", "IND_OPER", "IND_EMIT", "COD_SIT", "SER", "SUB", "NUM_DOC", "CHV_NFSE"}},
    {"C100", {"02", "03", "04", "05"}, {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "NUM_DOC", "CHV_NFE"}},
    {"D100", {"02", "03", "04", "05"},
     {"REG", "IND_OPER", "IND_EMIT", "COD_MOD", "COD_SIT", "SER", "SUB", "NUM_DOC", "CHV_CTE"}},
};

std::uint32_t chave(std::string_view codigo) {
    std::uint32_t k = 0;
    for (std::size_t i = 0; i < 4; ++i)
        k = (k << 8) | (i < codigo.size() ? static_cast<unsigned char>(codigo[i]) : 0u);
    return k;
}

// The columns of one line of the table, split at its tabs.
std::vector<std::string_view> colunas(std::string_view linha) {
    std::vector<std::string_view> c;
    while (true) {
        const std::size_t tab = linha.find('\t');
        c.push_back(linha.substr(0, tab));
        if (tab == std::string_view::npos) return c;
        linha.remove_prefix(tab + 1);
    }
}

int numero_ou(std::string_view texto, int padrao) {
    int n = 0;
    const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    return ec == std::errc() && p == texto.data() + texto.size() ? n : padrao;
}

Periodo periodo_de(std::string_view codigo, std::string_view nome) {
    for (const DataDoPeriodo &d : kDatasDoPeriodo)
        if (d.codigo == codigo && d.nome == nome) return d.periodo;
    return Periodo::Livre;
}

const TextoLeiaute &texto_da_tabela(std::string_view tabela) {
    for (std::size_t i = 0; i < kQuantosTextosLeiaute; ++i)
        if (kTextosLeiaute[i].tabela == tabela) return kTextosLeiaute[i];
    throw std::logic_error("tabela de leiaute ausente: " + std::string(tabela));
}

// Where each field of the newest layout's record stands in a line of `r`; empty when the
// records have the same fields. Every field of an older layout keeps its name in the
// newest: none is lost on the way.
std::vector<int> no_mais_recente(const RegistroLeiaute &r, const RegistroLeiaute &recente) {
    const auto mesmo_nome = [](const CampoLeiaute &a, const CampoLeiaute &b) { return a.nome == b.nome; };
    if (std::equal(r.campos.begin(), r.campos.end(), recente.campos.begin(), recente.campos.end(), mesmo_nome))
        return {};
    std::vector<int> lugares;
    for (std::size_t k = 1; k < recente.campos.size(); ++k) {
        const auto it = std::find_if(r.campos.begin() + 1, r.campos.end(),
                                     [&](const CampoLeiaute &c) { return c.nome == recente.campos[k].nome; });
        lugares.push_back(it == r.campos.end() ? -1 : static_cast<int>(it - r.campos.begin()) - 1);
    }
    return lugares;
}

}  // namespace

Leiaute::Leiaute(std::string versao, std::string_view tsv, std::string_view sem_blocos, const Leiaute *mais_recente)
    : versao_(std::move(versao)) {
    bool cabecalho = true;
    while (!tsv.empty()) {
        const std::size_t fim = tsv.find('\n');
        std::string_view linha = tsv.substr(0, fim);
        tsv.remove_prefix(fim == std::string_view::npos ? tsv.size() : fim + 1);
        if (linha.ends_with('\r')) linha.remove_suffix(1);
        if (std::exchange(cabecalho, false) || linha.empty()) continue;
        // code, field_no, name, type, size, decimals, exact, required
        const std::vector<std::string_view> c = colunas(linha);
        if (c.size() < 8 || c[0].size() != 4) throw std::logic_error("linha de leiaute malformada: " + std::string(linha));
        if (sem_blocos.find(c[0][0]) != std::string_view::npos) continue;
        if (registros_.empty() || registros_.back().codigo != c[0]) {
            RegistroLeiaute r;
            r.codigo = std::string(c[0]);
            r.bloco = c[0][0];
            r.indice = static_cast<int>(registros_.size());
            registros_.push_back(std::move(r));
            if (blocos_.find(c[0][0]) == std::string::npos) blocos_.push_back(c[0][0]);
        }
        CampoLeiaute campo;
        campo.nome = std::string(c[2]);
        campo.numerico = c[3] == "N";
        campo.cnpj = campo.nome.find("CNPJ") != std::string::npos;
        campo.tamanho = numero_ou(c[4], 0);
        campo.decimais = numero_ou(c[5], -1);
        campo.exato = c[6] == "*";
        campo.obrigatorio = c[7].empty() ? ' ' : c[7][0];
        campo.data = campo.nome.starts_with("DT_") && campo.tamanho == 8;
        if (campo.data) campo.periodo = periodo_de(c[0], campo.nome);
        registros_.back().campos.push_back(std::move(campo));
    }
    for (const DocumentoSemValores &d : kDocumentosSemValores) {
        const auto r = std::find_if(registros_.begin(), registros_.end(),
                                    [&](const RegistroLeiaute &x) { return x.codigo == d.codigo; });
        if (r == registros_.end()) continue;
        for (std::size_t k = 0; k < r->campos.size(); ++k) {
            CampoLeiaute &c = r->campos[k];
            if (c.nome == "COD_SIT") r->situacao = k;
            c.identidade = std::find(d.identidade.begin(), d.identidade.end(), c.nome) != d.identidade.end();
        }
        for (const std::string_view s : d.situacoes)
            if (!s.empty()) r->situacoes_sem_valores.emplace_back(s);
    }
    for (const RegistroLeiaute &r : registros_) por_codigo_.emplace_back(chave(r.codigo), r.indice);
    std::sort(por_codigo_.begin(), por_codigo_.end());
    // Parents come before their children in the layout's order.
    for (RegistroLeiaute &r : registros_) {
        if (r.codigo == "0000") continue;
        const RegistroLeiaute *pai = busca(pai_de(r.codigo));
        if (!pai || pai->indice >= r.indice) throw std::logic_error("registro fora da hierarquia: " + r.codigo);
        r.pai = pai->indice;
        r.nivel = pai->nivel + 1;
    }
    if (!mais_recente) return;
    for (RegistroLeiaute &r : registros_)
        if (const RegistroLeiaute *novo = mais_recente->busca(r.codigo)) r.no_mais_recente = no_mais_recente(r, *novo);
}

const RegistroLeiaute *Leiaute::busca(std::string_view codigo) const {
    if (codigo.size() != 4) return nullptr;
    const std::uint32_t k = chave(codigo);
    const auto it = std::lower_bound(por_codigo_.begin(), por_codigo_.end(), std::pair<std::uint32_t, int>(k, 0));
    return it != por_codigo_.end() && it->first == k ? &registros_[static_cast<std::size_t>(it->second)] : nullptr;
}

namespace {

struct Leiautes {
    std::vector<std::unique_ptr<Leiaute>> por_versao;  // in the order of kVersoes
    Leiautes() {
        const Versao &ultima = kVersoes[std::size(kVersoes) - 1];
        auto recente = std::make_unique<Leiaute>(std::string(ultima.cod_ver), texto_da_tabela(ultima.tabela).tsv);
        for (const Versao &v : kVersoes)
            por_versao.push_back(&v == &ultima ? std::move(recente)
                                               : std::make_unique<Leiaute>(std::string(v.cod_ver),
                                                                           texto_da_tabela(v.tabela).tsv,
                                                                           v.sem_blocos, recente.get()));
    }
};

const Leiautes &leiautes() {
    static const Leiautes todos;
    return todos;
}

}  // namespace

const Leiaute *leiaute_da_versao(std::string_view cod_ver) {
    for (const auto &l : leiautes().por_versao)
        if (l->versao() == cod_ver) return l.get();
    return nullptr;
}

const Leiaute &leiaute_mais_recente() { return *leiaute_da_versao(kMaisRecente); }

}  // namespace escrivex::cli
