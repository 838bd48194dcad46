// Block 9: the per-type totals of 9900 and the closing record 9999, which reviews the
// whole generation for missing mandatory records and children without parents.
#include "records/catalogo_registros.hpp"
// (first: its extern declarations give the entries below external linkage)
#include "engine/esqueleto.hpp"
#include "engine/geracao.hpp"
#include "engine/saida.hpp"
#include "records/bloco9.hpp"

namespace escrivex::catalogo {
namespace {

using enum Tipo;

constexpr const char *kUnico9900 =
    "-1   Só deve haver 1(um) Registro9900 no arquivo do SPED : Função Registro9900 chamada mais de 1(uma) vez";
constexpr const char *kUnico9999 =
    "-1   Só deve haver 1(um) Registro9999 no arquivo do SPED : Função Registro9999 chamada mais de 1(uma) vez";

// ---- 9900 -------------------------------------------------------------------------

constexpr Campo k9900[] = {
    // rótulo                                                     tipo  tamanho
    {"Registro que será totalizado no próximo campo:",             C,    4},
    {"Total de registros do tipo informado no campo anterior:",    N,    255},
};

// One line "|9900|code|count|"; true when it reached the file.
bool escreve_total(Chamada &ch, std::string_view codigo, int64_t quantidade) {
    ch.define_bruto(1, std::string(codigo));
    ch.define_bruto(2, std::to_string(quantidade));
    ch.normaliza_campo(1);
    ch.normaliza_campo(2);
    ch.linha = "|9900|" + ch.campo(1) + ch.campo(2);
    const bool escrita = acrescenta_linha(ch.linha);
    esvazia_listas();
    return escrita;
}

bool escreve_fixa(std::string_view linha) {
    const bool escrita = acrescenta_linha(linha);
    esvazia_listas();
    return escrita;
}

// Lists every type with lines, then its own line and those of 9990 and 9999. Its
// counter ends one below the lines it wrote, which the closing counts make up for.
int32_t executa_9900(Chamada &ch) {
    Geracao &g = geracao();
    EntradaRegistro &propria = ch.entrada();
    if (propria.Quantidade > 0) ch.erro(kUnico9900);
    if (!g.ListaErros.empty()) {
        monta_rastro(ch);
        GravaErros(g.ListaErros);
        ++propria.Erros;
        return -1;
    }
    int64_t escritas = 0;
    bool falhou = false;
    for (const EntradaRegistro &e : TabelaRegistros) {
        if (e.Quantidade <= 0 || e.Nome == "9900") continue;
        if (escreve_total(ch, e.Nome, e.Quantidade))
            ++escritas;
        else
            falhou = true;
    }
    // The count of 9900 lines is what this call writes: the listed types and three more.
    const std::string finais[] = {"|9900|9900|" + std::to_string(escritas + 3) + "|", "|9900|9990|1|",
                                  "|9900|9999|1|"};
    for (const std::string &linha : finais) {
        if (escreve_fixa(linha))
            ++escritas;
        else
            falhou = true;
    }
    if (escritas > 0) propria.Quantidade += static_cast<int32_t>(escritas - 1);
    if (!falhou) return 0;
    ch.erro(std::string(kMensagemFalhaEscrita) + g.ArquivoSPED);
    GravaErros(g.ListaErros);
    ++propria.Erros;
    return -1;
}

// ---- 9999 -------------------------------------------------------------------------

// Every line written so far, counted from the registry, and the 9999 line itself.
void total_do_arquivo(Chamada &ch) {
    int64_t linhas = 1 + linhas_de_9900();
    for (const EntradaRegistro &e : TabelaRegistros)
        if (e.Nome != "9900") linhas += e.Quantidade;
    ch.define_bruto(1, std::to_string(linhas));
}

// A mandatory type without lines; the number names the type (its index plus one).
void obrigatorios_ausentes(Chamada &ch) {
    for (int i = 0; i < kUltimoRegistro; ++i) {
        const EntradaRegistro &e = TabelaRegistros[i];
        if (!e.Obrigatorio || e.Quantidade != 0) continue;
        ch.observacao("-" + std::to_string(i + 1) + " Registro" + e.Nome +
                      " obrigatório : O arquivo deve conter pelo menos 1 registro deste tipo");
    }
}

struct Par {
    const char *pai;
    const char *filho;
};

// Parent ← child: a child with lines needs at least one line of its parent. The order
// numbers the messages.
constexpr Par kPares[] = {
    {"0110", "0111"},
    {"0140", "0150"}, {"0140", "0190"}, {"0140", "0200"},
    {"0200", "0205"}, {"0200", "0206"}, {"0200", "0208"},
    {"0140", "0400"}, {"0140", "0450"},
    {"A010", "A100"},
    {"A100", "A110"}, {"A100", "A111"}, {"A100", "A120"}, {"A100", "A170"},
    {"C010", "C100"},
    {"C100", "C110"}, {"C100", "C111"}, {"C100", "C120"}, {"C100", "C170"}, {"C100", "C175"},
    {"C010", "C180"},
    {"C180", "C181"}, {"C180", "C185"}, {"C180", "C188"},
    {"C010", "C190"},
    {"C190", "C191"}, {"C190", "C195"}, {"C190", "C198"}, {"C190", "C199"},
    {"C010", "C380"},
    {"C380", "C381"}, {"C380", "C385"},
    {"C010", "C395"},
    {"C395", "C396"},
    {"C010", "C400"},
    {"C400", "C405"},
    {"C405", "C481"}, {"C405", "C485"},
    {"C400", "C489"},
    {"C010", "C490"},
    {"C490", "C491"}, {"C490", "C495"}, {"C490", "C499"},
    {"C010", "C500"},
    {"C500", "C501"}, {"C500", "C505"}, {"C500", "C509"},
    {"C010", "C600"},
    {"C600", "C601"}, {"C600", "C605"}, {"C600", "C609"},
    {"C010", "C860"},
    {"C860", "C870"}, {"C860", "C880"}, {"C860", "C890"},
    {"D010", "D100"},
    {"D100", "D101"}, {"D100", "D105"}, {"D100", "D111"},
    {"D010", "D200"},
    {"D200", "D201"}, {"D200", "D205"}, {"D200", "D209"},
    {"D010", "D300"},
    {"D300", "D309"},
    {"D010", "D350"},
    {"D350", "D359"},
    {"D010", "D500"},
    {"D500", "D501"}, {"D500", "D505"}, {"D500", "D509"},
    {"D010", "D600"},
    {"D600", "D601"}, {"D600", "D605"},
    {"D600", "D609"},
    {"F010", "F100"},
    {"F100", "F111"},
    {"F010", "F120"},
    {"F120", "F129"},
    {"F010", "F130"},
    {"F130", "F139"},
    {"F010", "F150"}, {"F010", "F200"},
    {"F200", "F205"}, {"F200", "F210"}, {"F200", "F211"},
    {"F010", "F600"}, {"F010", "F700"}, {"F010", "F800"},
    {"I010", "I100"},
    {"I100", "I200"},
    {"I200", "I299"}, {"I200", "I300"},
    {"I300", "I399"},
    {"M100", "M105"}, {"M100", "M110"}, {"M200", "M210"}, {"M200", "M205"},
    {"M110", "M115"},
    {"M210", "M211"}, {"M210", "M220"}, {"M210", "M230"},
    {"M220", "M225"},
    {"M400", "M410"},
    {"M500", "M505"}, {"M500", "M510"}, {"M600", "M610"}, {"M600", "M605"},
    {"M510", "M515"},
    {"M610", "M611"}, {"M610", "M620"}, {"M610", "M630"},
    {"M620", "M625"},
    {"M800", "M810"},
    {"1100", "1101"},
    {"1101", "1102"},
    {"1200", "1210"}, {"1200", "1220"},
    {"1500", "1501"},
    {"1501", "1502"},
    {"1600", "1610"}, {"1600", "1620"},
    {"1800", "1809"},
};
static_assert(std::size(kPares) == 123);

void filhos_sem_pai(Chamada &ch) {
    int n = 0;
    for (const Par &p : kPares) {
        const int32_t pai = TabelaRegistros[IdxOfReg(p.pai)].Quantidade;
        const int32_t filho = TabelaRegistros[IdxOfReg(p.filho)].Quantidade;
        if (pai != 0 || filho <= 0) continue;
        ch.observacao("-" + std::to_string(n++) + "Deve haver pelo menos 1 Registro" + p.pai + " para cada Registro" +
                      p.filho + " - Total de Registros" + p.pai + " = " + std::to_string(pai) +
                      " - Total de Registros" + p.filho + " = " + std::to_string(filho));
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
    const int32_t q = TabelaRegistros[IdxOfReg("9900")].Quantidade;
    return q > 0 ? q + 1 : 0;
}

constexpr Registro R9900{.codigo = "9900",
                         .exportacao = "9900",
                         .cabecalho = " REGISTRO 9900",
                         .largura = 57,
                         .campos = k9900,
                         .parametros = 0,
                         .executa = executa_9900};

constexpr Registro R9999{.codigo = "9999",
                         .exportacao = "9999",
                         .cabecalho = nullptr,
                         .largura = 0,
                         .campos = k9999,
                         .verificacoes = k9999Verificacoes,
                         .parametros = 0,
                         .valores = total_do_arquivo};

}  // namespace escrivex::catalogo
