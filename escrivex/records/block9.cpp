// Block 9: the per-type totals of 9900 and the closing record 9999, which reviews the
// whole generation for missing mandatory records and children without parents.
#include "records/catalogo_registros.hpp"
// (first: its extern declarations give the entries below external linkage)
#include "engine/esqueleto.hpp"
#include "engine/geracao.hpp"
#include "engine/saida.hpp"
#include "records/block9.hpp"

#include <string>
#include <vector>

namespace escrivex::catalogo {
namespace {

using enum Tipo;

// (used by 9900's own function, outside the entry that would convert it)
constexpr const char *kUnico9900 = w1252::texto<ESCRIVEX_MENSAGEM_UNICO("9900")>;
constexpr const char *kUnico9999 =
    ESCRIVEX_MENSAGEM_UNICO("9999");

// ---- 9900 -------------------------------------------------------------------------

constexpr Campo k9900[] = {
    // rótulo                                                     tipo  tamanho
    {"Registro que será totalizado no próximo campo:",             C,    4},
    {"Total de registros do tipo informado no campo anterior:",    N,    255},
};

// One line "|9900|code|count|", its fields normalised as those of a record.
std::string linha_de_total(Chamada &ch, std::string_view codigo, int64_t quantidade) {
    ch.define_bruto(1, std::string(codigo));
    ch.define_bruto(2, std::to_string(quantidade));
    ch.normaliza_campo(1);
    ch.normaliza_campo(2);
    std::string linha = "|9900|";
    linha.append(ch.campo(1)).append(ch.campo(2));
    // (a total never overflows its field: nothing of this normalisation is the call's)
    chamada_em_curso().observacoes.clear();
    return linha;
}

// Lists every type with lines, then its own line and those of 9990 and 9999. Its
// counter ends one below the lines it wrote, which the closing counts make up for.
// The lines reach the file in one write, all or none: a call that fails leaves the file
// and the counts as they were, and may be made again.
int32_t executa_9900(Chamada &ch) {
    if (ch.entrada().Quantidade > 0) {
        ch.erro(kUnico9900);
        return conclui(ch);
    }
    std::vector<std::string> linhas;
    for (const Reg r : kOrdemDoArquivo) {
        const EntradaRegistro &e = entrada_de(r);
        if (e.Quantidade > 0 && r != Reg::R9900) linhas.push_back(linha_de_total(ch, e.Nome, e.Quantidade));
    }
    // The count of 9900 lines is what this call writes: the listed types and three more.
    const auto escritas = static_cast<int64_t>(linhas.size()) + 3;
    linhas.push_back("|9900|9900|" + std::to_string(escritas) + "|");
    linhas.push_back("|9900|9990|1|");
    linhas.push_back("|9900|9999|1|");
    // A failed write is reported without a trace, as erro.txt has always had it: the
    // fields normalised last are a total's, not the call's (it takes none).
    const bool escreveu = acrescenta_linhas(linhas, Reg::R9900);
    if (!escreveu) ch.erro(mensagem_de_falha_do_sped());
    return conclui(ch, static_cast<int32_t>(escritas - 1), escreveu ? Rastro::com : Rastro::sem);
}

// ---- 9999 -------------------------------------------------------------------------

// Every line written so far, counted from the registry, and the 9999 line itself.
void total_do_arquivo(Chamada &ch) {
    int64_t linhas = 1 + linhas_de_9900();
    for (const EntradaRegistro &e : TabelaRegistros)
        if (e.Nome != "9900") linhas += e.Quantidade;
    ch.define_bruto(1, std::to_string(linhas));
}

// A mandatory type without lines, in file order but 9999; the number names the type (its
// registry index plus one).
void obrigatorios_ausentes(Chamada &ch) {
    for (const Reg r : kOrdemDoArquivo) {
        const EntradaRegistro &e = entrada_de(r);
        if (r == Reg::R9999 || !e.Obrigatorio || e.Quantidade != 0) continue;
        ch.observacao("-" + std::to_string(static_cast<int>(r) + 1) + " Registro" + e.Nome +
                      " obrigatório : O arquivo deve conter pelo menos 1 registro deste tipo"_cp1252);
    }
}

struct Par {
    Reg pai;
    Reg filho;
};

// Parent ← child: a child with lines needs at least one line of its parent. The pairs and
// their order come from the master list (column em_9999); the messages are numbered in
// that order, counting those that speak.
constexpr Par kPares[] = {
#define ESCRIVEX_PAR(pai, filho) {Reg::R##pai, Reg::R##filho},
    ESCRIVEX_PARES_9999(ESCRIVEX_PAR)
#undef ESCRIVEX_PAR
};

void filhos_sem_pai(Chamada &ch) {
    int n = 0;
    for (const Par &p : kPares) {
        const int32_t pai = entrada_de(p.pai).Quantidade;
        const int32_t filho = entrada_de(p.filho).Quantidade;
        if (pai != 0 || filho <= 0) continue;
        const std::string_view cpai = codigo_de(p.pai), cfilho = codigo_de(p.filho);
        std::string m = "-" + std::to_string(n++) + "Deve haver pelo menos 1 Registro";
        m.append(cpai).append(" para cada Registro").append(cfilho).append(" - Total de Registros").append(cpai);
        m.append(" = " + std::to_string(pai) + " - Total de Registros").append(cfilho);
        m.append(" = " + std::to_string(filho));
        ch.observacao(std::move(m));
    }
}

constexpr Campo k9999[] = {
    // rótulo (stored without padding)                   tipo  tamanho
    {"Quantidade total de linhas do arquivo digital:",    N,    255},
};

constexpr Verificacao k9999Verificacoes[] = {
    unico(kUnico9999),
    gancho(obrigatorios_ausentes),
    gancho(filhos_sem_pai),
};

}  // namespace

int64_t linhas_de_9900() {
    const int32_t q = entrada_de(Reg::R9900).Quantidade;
    return q > 0 ? q + 1 : 0;
}

ESCRIVEX_ENTRADA(9900, .largura = 57, .campos = k9900, .parametros = 0, .executa = executa_9900);

ESCRIVEX_ENTRADA(9999, .largura = 0, .campos = k9999, .verificacoes = k9999Verificacoes,
                 .parametros = 0, .valores = total_do_arquivo, .sem_cabecalho = true);

}  // namespace escrivex::catalogo
