#include "estrutura.hpp"

#include <algorithm>
#include <utility>

#include "codificacao.hpp"
#include "comum/calendario.hpp"
#include "comum/caracteres.hpp"
#include "comum/cnpj.hpp"

namespace escrivex::cli {

namespace {

using comum::digito;

// Records that every file holds, whatever its operations; the openings and closings of the
// blocks are looked after with their blocks, 0000 and 9999 with the file's ends.
constexpr std::string_view kEmTodoArquivo[] = {"0110", "0140", "9900"};

// A value of the file quoted in a message: UTF-8, without control characters, and short.
std::string cita(std::string_view windows1252) {
    constexpr std::size_t kMaximo = 40;
    const bool longo = windows1252.size() > kMaximo;
    std::string texto = escapa_controles(windows1252_para_utf8(windows1252.substr(0, kMaximo)));
    return "\"" + texto + (longo ? "...\"" : "\"");
}

// A date DDMMYYYY as YYYYMMDD; 0 when it is none.
long data_de(std::string_view v) {
    if (v.size() != 8 || !std::all_of(v.begin(), v.end(), digito)) return 0;
    const auto n = [&](std::size_t i, std::size_t k) {
        long x = 0;
        for (std::size_t j = i; j < i + k; ++j) x = x * 10 + (v[j] - '0');
        return x;
    };
    const long dia = n(0, 2), mes = n(2, 2), ano = n(4, 4);
    return comum::data_existe(dia, mes, ano) ? ano * 10000 + mes * 100 + dia : 0;
}

// Digits with at most one decimal comma, a digit on each side of it: its form, read in
// one pass (a line of items holds dozens of numbers). `decimais` counts the digits after
// the comma that carry a value: "1,6500" has the precision of "1,65".
struct FormaDoNumero {
    bool valido = false;
    bool virgula = false;
    int decimais = 0;
};

FormaDoNumero numero_do_leiaute(std::string_view v) {
    FormaDoNumero f;
    std::size_t virgula = std::string_view::npos;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (digito(v[i])) continue;
        if (v[i] != ',' || virgula != std::string_view::npos) return f;
        virgula = i;
    }
    if (v.empty() || virgula == 0 || virgula + 1 == v.size()) return f;
    f.valido = true;
    if (virgula == std::string_view::npos) return f;
    f.virgula = true;
    std::size_t fim = v.size();
    while (fim > virgula + 1 && v[fim - 1] == '0') --fim;
    f.decimais = static_cast<int>(fim - virgula - 1);
    return f;
}

std::string campo(const RegistroLeiaute &r, std::size_t k) {
    return "campo " + std::to_string(k + 1) + " (" + r.campos[k].nome + ")";
}

std::string blocos_separados(const std::string &blocos) {
    std::string s;
    for (const char b : blocos) {
        if (!s.empty()) s.push_back(' ');
        s.push_back(b);
    }
    return s;
}

}  // namespace

const char *nome(Aspecto r) {
    switch (r) {
        case Aspecto::Completude: return "completude";
        case Aspecto::Ordem: return "ordem";
        case Aspecto::Hierarquia: return "hierarquia";
        case Aspecto::Obrigatorio: return "obrigatorio";
        case Aspecto::Forma: return "forma";
        case Aspecto::Versao: return "versao";
        case Aspecto::Depois9999: return "depois_do_9999";
        case Aspecto::Movimento: return "movimento";
        case Aspecto::Assinatura: return "assinatura";
    }
    return "";
}

Abertura le_abertura(Leitor &leitor) {
    Abertura a;
    std::string_view texto;
    Codificacao codificacao;
    while (leitor.proxima(texto, codificacao)) {
        if (!texto.starts_with("|0000|")) continue;
        const Linha l = analisa_linha(texto, static_cast<std::int64_t>(leitor.lidas()), codificacao);
        // A line that cannot be read declares nothing (the replay tells why).
        if (!l.problema.empty()) break;
        a.presente = true;
        // COD_VER is field 2, DT_INI and DT_FIN fields 6 and 7.
        if (!l.campos.empty()) a.cod_ver = l.campos[0];
        if (l.campos.size() >= 6) a.dt_ini = l.campos[4], a.dt_fin = l.campos[5];
        break;
    }
    // A failure to read is told by the reading that follows.
    if (leitor.falha().empty()) leitor.recomeca();
    return a;
}

Estrutura::Estrutura(const Abertura &abertura, bool finas)
    : leiaute_(leiaute_da_versao(abertura.cod_ver)), todos_(leiaute_mais_recente()), finas_(finas) {
    versao_conhecida_ = leiaute_ != nullptr;
    versao_lida_ = abertura.presente;
    if (!versao_conhecida_) leiaute_ = &todos_;
    cod_ver_ = cita(abertura.cod_ver);
    const long ini = data_de(abertura.dt_ini), fim = data_de(abertura.dt_fin);
    if (ini != 0 && fim != 0 && ini <= fim) {
        ini_ = ini, fim_ = fim;
        periodo_ = abertura.dt_ini + " a " + abertura.dt_fin;
    }
    blocos_.resize(todos_.blocos().size());
    pilha_.reserve(16);
    pilha_.push_back({todos_.busca("0000")->indice});
}

std::vector<AchadoEstrutura> Estrutura::retira_achados() {
    std::vector<AchadoEstrutura> v;
    v.swap(achados_);
    return v;
}

void Estrutura::acha(std::int64_t linha, std::string_view registro, Aspecto regra, std::string mensagem) {
    if (!finas_ && regra != Aspecto::Completude) return;
    achados_.push_back({linha, std::string(registro), regra, std::move(mensagem)});
}

void Estrutura::processa(const Linha &l) {
    if (l.vazia || terminou_) return;
    // A line of no record type is the replay's to report.
    const RegistroLeiaute *r = todos_.busca(l.codigo);
    if (!r) return;
    if (!std::exchange(algum_registro_, true) && l.codigo != "0000")
        acha(l.numero, l.codigo, Aspecto::Completude, "o arquivo não começa com o registro 0000");

    const std::size_t b = todos_.blocos().find(r->bloco);
    const bool abertura = r->pai == pilha_.front().registro && l.codigo.ends_with("001");
    const bool encerramento = r->pai == pilha_.front().registro && l.codigo.ends_with("990");
    if (l.codigo == "0000") {
        registro_0000(l);
    } else if (l.codigo == "9999") {
        fim_9999(l);
    } else if (abertura) {
        entra_no_bloco(b, l, Papel::Abertura);
    } else if (encerramento) {
        if (aberto_ != static_cast<int>(b)) entra_no_bloco(b, l, Papel::Encerramento);
    } else {
        if (aberto_ != static_cast<int>(b)) entra_no_bloco(b, l, Papel::Outro);
        coloca(*r, l);
        confere_movimento(b, l);
    }
    for (const std::string_view codigo : kEmTodoArquivo)
        if (l.codigo == codigo && std::find(vistos_.begin(), vistos_.end(), codigo) == vistos_.end())
            vistos_.emplace_back(codigo);

    if (const RegistroLeiaute *rv = leiaute_->busca(l.codigo)) {
        if (l.problema.empty()) confere_campos(*rv, l);
    } else {
        acha(l.numero, l.codigo, Aspecto::Versao, "registro " + l.codigo + " não existe no leiaute " + leiaute_->versao());
    }
    if (encerramento) encerra_bloco(b, l.numero);
}

void Estrutura::registro_0000(const Linha &l) {
    if (linha_0000_ != 0) {
        acha(l.numero, l.codigo, Aspecto::Ordem,
             "registro 0000 repetido (o primeiro está na linha " + std::to_string(linha_0000_) + ")");
        return;
    }
    linha_0000_ = l.numero;
    if (!versao_conhecida_ && versao_lida_)
        acha(l.numero, l.codigo, Aspecto::Versao,
             "versão do leiaute " + cod_ver_ + " desconhecida: conferido pelo leiaute " + leiaute_->versao() +
                 ", o mais recente conhecido");
    // The file covers one month, or part of one.
    if (l.campos.size() >= 6) {
        const long ini = data_de(l.campos[4]), fim = data_de(l.campos[5]);
        if (ini != 0 && fim != 0 && fim < ini)
            acha(l.numero, l.codigo, Aspecto::Forma,
                 "período do registro 0000 invertido: DT_FIN " + cita(l.campos[5]) + " antes de DT_INI " +
                     cita(l.campos[4]));
        else if (ini != 0 && fim != 0 && ini / 100 != fim / 100)
            acha(l.numero, l.codigo, Aspecto::Forma,
                 "período do registro 0000 em mais de um mês: " + cita(l.campos[4]) + " a " + cita(l.campos[5]));
    }
}

void Estrutura::fim_9999(const Linha &l) {
    if (aberto_ >= 0) {
        const char b = todos_.blocos()[static_cast<std::size_t>(aberto_)];
        acha(l.numero, l.codigo, Aspecto::Completude,
             std::string("o bloco ") + b + " não foi encerrado: falta o registro " + b + "990");
        encerra_bloco(static_cast<std::size_t>(aberto_), 0);
    }
    faltam_blocos(l.numero, false);
    faltam_registros(l.numero);
    terminou_ = true;
}

void Estrutura::encerra(std::int64_t ultima_linha) {
    if (terminou_) return;
    if (!algum_registro_) {
        acha(ultima_linha, "", Aspecto::Completude, "o arquivo não tem nenhum registro do leiaute");
        return;
    }
    if (aberto_ >= 0) {
        const char b = todos_.blocos()[static_cast<std::size_t>(aberto_)];
        acha(ultima_linha, "", Aspecto::Completude,
             std::string("o arquivo termina sem o encerramento do bloco ") + b + " (" + b + "990)");
    }
    faltam_blocos(ultima_linha, true);
    faltam_registros(ultima_linha);
    acha(ultima_linha, "", Aspecto::Completude, "o arquivo termina sem o registro 9999");
}

// The blocks of the file's layout that it never opened, told where the file ends.
void Estrutura::faltam_blocos(std::int64_t linha, bool no_fim) {
    for (std::size_t k = 0; k < blocos_.size(); ++k) {
        const char letra = todos_.blocos()[k];
        if (blocos_[k].estado != Bloco::Estado::Ausente || leiaute_->blocos().find(letra) == std::string::npos)
            continue;
        acha(linha, "", Aspecto::Completude,
             std::string(no_fim ? "o arquivo termina sem o bloco " : "falta o bloco ") + letra + " (" + letra +
                 "001 a " + letra + "990)");
    }
}

// The records that every file of its layout holds and this one lacks, told where it ends;
// those of a block that it lacks altogether were told with the block.
void Estrutura::faltam_registros(std::int64_t linha) {
    for (const std::string_view codigo : kEmTodoArquivo) {
        const RegistroLeiaute *r = leiaute_->busca(codigo);
        if (!r || std::find(vistos_.begin(), vistos_.end(), codigo) != vistos_.end()) continue;
        const std::size_t b = todos_.blocos().find(r->bloco);
        if (b == std::string::npos || blocos_[b].estado == Bloco::Estado::Ausente) continue;
        acha(linha, "", Aspecto::Completude,
             "falta o registro " + std::string(codigo) + ", que todo arquivo deve ter");
    }
}

// A line of data in block `b`, whose opening may have declared it without data (IND_MOV
// 1): told at its first such line.
void Estrutura::confere_movimento(std::size_t b, const Linha &l) {
    Bloco &bl = blocos_[b];
    if (!bl.sem_dados || std::exchange(bl.com_dados, true)) return;
    const char letra = todos_.blocos()[b];
    acha(l.numero, l.codigo, Aspecto::Movimento,
         std::string("registro ") + l.codigo + " no bloco " + letra + ", que a sua abertura declara sem dados (" +
             letra + "001 com IND_MOV 1, linha " + std::to_string(bl.abertura) + ")");
}

// A line of block `b` while that block is not the one open: its opening, or a line that
// finds the block closed or never opened. Each fault is told once; then the block counts
// as open, so that its other lines are read as usual.
void Estrutura::entra_no_bloco(std::size_t b, const Linha &l, Papel papel) {
    const char letra = todos_.blocos()[b];
    const std::string bloco = std::string("bloco ") + letra;
    Bloco &bl = blocos_[b];
    const auto onde = [](const char *o, std::int64_t linha) {
        return linha > 0 ? std::string(" (") + o + " está na linha " + std::to_string(linha) + ")" : std::string();
    };
    if (aberto_ == static_cast<int>(b)) {
        acha(l.numero, l.codigo, Aspecto::Ordem, bloco + " aberto de novo" + onde("a abertura anterior", bl.abertura));
    } else {
        if (aberto_ >= 0) {
            const char outro = todos_.blocos()[static_cast<std::size_t>(aberto_)];
            acha(l.numero, l.codigo, Aspecto::Completude,
                 std::string("o bloco ") + outro + " não foi encerrado: falta o registro " + outro + "990");
            encerra_bloco(static_cast<std::size_t>(aberto_), 0);
        }
        if (bl.estado != Bloco::Estado::Ausente) {
            if (papel == Papel::Abertura)
                acha(l.numero, l.codigo, Aspecto::Ordem, bloco + " aberto de novo" + onde("a abertura anterior", bl.abertura));
            else if (papel == Papel::Encerramento)
                acha(l.numero, l.codigo, Aspecto::Ordem,
                     bloco + " encerrado de novo" + onde("o encerramento anterior", bl.encerramento));
            else
                acha(l.numero, l.codigo, Aspecto::Ordem,
                     "linha do " + bloco + " depois do encerramento do bloco" + onde("o encerramento", bl.encerramento));
        } else {
            if (static_cast<int>(b) < ultimo_bloco_)
                acha(l.numero, l.codigo, Aspecto::Ordem,
                     bloco + " fora da ordem dos blocos (" + blocos_separados(leiaute_->blocos()) +
                         "): vem depois do bloco " + todos_.blocos()[static_cast<std::size_t>(ultimo_bloco_)]);
            if (papel != Papel::Abertura)
                acha(l.numero, l.codigo, Aspecto::Completude,
                     "linha do " + bloco + " sem a abertura do bloco (" + letra + "001)");
            ultimo_bloco_ = std::max(ultimo_bloco_, static_cast<int>(b));
        }
    }
    bl.estado = Bloco::Estado::Aberto;
    if (papel == Papel::Abertura) {
        bl.abertura = l.numero;
        // IND_MOV is the first field of every opening.
        const RegistroLeiaute *r = todos_.busca(l.codigo);
        bl.sem_dados = r && r->campos.size() > 1 && r->campos[1].nome == "IND_MOV" && !l.campos.empty() &&
                       l.campos[0] == "1";
        bl.com_dados = false;
    }
    aberto_ = static_cast<int>(b);
    pilha_.resize(1);
    pilha_.push_back({todos_.busca(std::string{letra} + "001")->indice});
}

void Estrutura::encerra_bloco(std::size_t b, std::int64_t linha) {
    blocos_[b].estado = Bloco::Estado::Encerrado;
    blocos_[b].encerramento = linha;
    aberto_ = -1;
    pilha_.resize(1);
}

// A record under the nearest open record of its parent type, after its siblings of the
// types before it in the layout.
void Estrutura::coloca(const RegistroLeiaute &r, const Linha &l) {
    const auto aberto = [&](int registro) {
        for (std::size_t i = pilha_.size(); i-- > 0;)
            if (pilha_[i].registro == registro) return static_cast<int>(i);
        return -1;
    };
    const RegistroLeiaute &pai = todos_.registros()[static_cast<std::size_t>(r.pai)];
    const int d = aberto(r.pai);
    if (d >= 0) {
        Quadro &q = pilha_[static_cast<std::size_t>(d)];
        if (q.ultimo_filho > r.indice) {
            const bool abertura = pai.pai == pilha_.front().registro;
            acha(l.numero, l.codigo, Aspecto::Ordem,
                 "registro " + r.codigo + " fora da ordem do leiaute: vem depois de " +
                     todos_.registros()[static_cast<std::size_t>(q.ultimo_filho)].codigo + " (linha " +
                     std::to_string(q.linha_do_ultimo) + ")" +
                     (abertura ? std::string(" no bloco ") + r.bloco : " sob o mesmo " + pai.codigo));
        }
        q.ultimo_filho = r.indice;
        q.linha_do_ultimo = l.numero;
    } else {
        acha(l.numero, l.codigo, Aspecto::Hierarquia,
             "registro " + r.codigo + " não está sob um registro " + pai.codigo + ", o seu registro pai");
    }
    // A record without its parent closes only what its level closes: it goes above the
    // records of higher levels, so that its own children find it and theirs find them.
    if (d >= 0)
        pilha_.resize(static_cast<std::size_t>(d) + 1);
    else
        while (todos_.registros()[static_cast<std::size_t>(pilha_.back().registro)].nivel >= r.nivel) pilha_.pop_back();
    pilha_.push_back({r.indice});
}

void Estrutura::confere_campos(const RegistroLeiaute &r, const Linha &l) {
    // Field k of the layout (0 being the code) is l.campos[k - 1]; a line with another
    // field count is the replay's to report.
    const std::size_t n = std::min(r.campos.size() - 1, l.campos.size());
    bool sem_valores = false;
    if (r.situacao > 0 && r.situacao <= n) {
        const std::string &situacao = l.campos[r.situacao - 1];
        sem_valores = std::find(r.situacoes_sem_valores.begin(), r.situacoes_sem_valores.end(), situacao) !=
                      r.situacoes_sem_valores.end();
    }
    for (std::size_t k = 1; k <= n; ++k) confere_valor(r, k, l.campos[k - 1], sem_valores, l);
}

void Estrutura::confere_valor(const RegistroLeiaute &r, std::size_t k, const std::string &v, bool sem_valores,
                              const Linha &l) {
    const CampoLeiaute &c = r.campos[k];
    if (v.empty()) {
        if (c.obrigatorio == 'S' && (!sem_valores || c.identidade))
            acha(l.numero, l.codigo, Aspecto::Obrigatorio, campo(r, k) + " obrigatório e vazio");
        return;
    }
    if (c.numerico && !(c.cnpj && comum::forma_de_cnpj_alfanumerico(v))) {
        const FormaDoNumero numero = numero_do_leiaute(v);
        if (!numero.valido)
            return acha(l.numero, l.codigo, Aspecto::Forma,
                        campo(r, k) + " não é um número do leiaute (algarismos e no máximo uma vírgula decimal, " +
                            "sem separador de milhar): " + cita(v));
        if (c.decimais < 0 && numero.virgula)
            return acha(l.numero, l.codigo, Aspecto::Forma,
                        campo(r, k) + " com casas decimais, que o leiaute não prevê: " + cita(v));
        if (numero.decimais > std::max(c.decimais, 0))
            return acha(l.numero, l.codigo, Aspecto::Forma,
                        campo(r, k) + " com " + std::to_string(numero.decimais) + " casas decimais, mais que as " +
                            std::to_string(c.decimais) + " do leiaute: " + cita(v));
    }
    if (c.exato && c.tamanho > 0 && v.size() != static_cast<std::size_t>(c.tamanho))
        return acha(l.numero, l.codigo, Aspecto::Forma,
                    campo(r, k) + " com " + std::to_string(v.size()) + " caracteres; o leiaute pede exatamente " +
                        std::to_string(c.tamanho) + ": " + cita(v));
    if (!c.data) return;
    const long d = data_de(v);
    if (d == 0)
        return acha(l.numero, l.codigo, Aspecto::Forma, campo(r, k) + " não é uma data válida (DDMMAAAA): " + cita(v));
    if (fim_ == 0) return;
    if (c.periodo == Periodo::Dentro && (d < ini_ || d > fim_))
        acha(l.numero, l.codigo, Aspecto::Forma,
             campo(r, k) + " fora do período do arquivo (" + periodo_ + "): " + cita(v));
    else if (c.periodo == Periodo::AteOFim && d > fim_)
        acha(l.numero, l.codigo, Aspecto::Forma,
             campo(r, k) + " depois do fim do período do arquivo (" + periodo_ + "): " + cita(v));
}

}  // namespace escrivex::cli
