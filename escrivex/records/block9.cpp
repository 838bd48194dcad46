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
    esvazia_listas();
    return linha;
}

// Lists every type with lines, then its own line and those of 9990 and 9999. Its
// counter ends one below the lines it wrote, which the closing counts make up for.
// The lines reach the file in one write, all or none: a call that fails leaves the file
// and the counts as they were, and may be made again.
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
    if (!acrescenta_linhas(linhas, Reg::R9900)) {
        ch.erro(mensagem_de_falha_do_sped());
        GravaErros(g.ListaErros);
        ++propria.Erros;
        return -1;
    }
    propria.Quantidade += static_cast<int32_t>(escritas - 1);
    return 0;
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

// Parent ← child: a child with lines needs at least one line of its parent. The messages
// are numbered in the order of those that speak.
constexpr Par kPares[] = {
    {Reg::R0110, Reg::R0111},
    {Reg::R0140, Reg::R0150}, {Reg::R0140, Reg::R0190}, {Reg::R0140, Reg::R0200},
    {Reg::R0200, Reg::R0205}, {Reg::R0200, Reg::R0206}, {Reg::R0200, Reg::R0208},
    {Reg::R0140, Reg::R0400}, {Reg::R0140, Reg::R0450},
    {Reg::RA010, Reg::RA100},
    {Reg::RA100, Reg::RA110}, {Reg::RA100, Reg::RA111}, {Reg::RA100, Reg::RA120}, {Reg::RA100, Reg::RA170},
    {Reg::RC010, Reg::RC100},
    {Reg::RC100, Reg::RC110}, {Reg::RC100, Reg::RC111}, {Reg::RC100, Reg::RC120}, {Reg::RC100, Reg::RC170}, {Reg::RC100, Reg::RC175},
    {Reg::RC010, Reg::RC180},
    {Reg::RC180, Reg::RC181}, {Reg::RC180, Reg::RC185}, {Reg::RC180, Reg::RC188},
    {Reg::RC010, Reg::RC190},
    {Reg::RC190, Reg::RC191}, {Reg::RC190, Reg::RC195}, {Reg::RC190, Reg::RC198}, {Reg::RC190, Reg::RC199},
    {Reg::RC010, Reg::RC380},
    {Reg::RC380, Reg::RC381}, {Reg::RC380, Reg::RC385},
    {Reg::RC010, Reg::RC395},
    {Reg::RC395, Reg::RC396},
    {Reg::RC010, Reg::RC400},
    {Reg::RC400, Reg::RC405},
    {Reg::RC405, Reg::RC481}, {Reg::RC405, Reg::RC485},
    {Reg::RC400, Reg::RC489},
    {Reg::RC010, Reg::RC490},
    {Reg::RC490, Reg::RC491}, {Reg::RC490, Reg::RC495}, {Reg::RC490, Reg::RC499},
    {Reg::RC010, Reg::RC500},
    {Reg::RC500, Reg::RC501}, {Reg::RC500, Reg::RC505}, {Reg::RC500, Reg::RC509},
    {Reg::RC010, Reg::RC600},
    {Reg::RC600, Reg::RC601}, {Reg::RC600, Reg::RC605}, {Reg::RC600, Reg::RC609},
    {Reg::RC010, Reg::RC800},
    {Reg::RC800, Reg::RC810}, {Reg::RC800, Reg::RC820}, {Reg::RC800, Reg::RC830},
    {Reg::RC010, Reg::RC860},
    {Reg::RC860, Reg::RC870}, {Reg::RC860, Reg::RC880}, {Reg::RC860, Reg::RC890},
    {Reg::RD010, Reg::RD100},
    {Reg::RD100, Reg::RD101}, {Reg::RD100, Reg::RD105}, {Reg::RD100, Reg::RD111},
    {Reg::RD010, Reg::RD200},
    {Reg::RD200, Reg::RD201}, {Reg::RD200, Reg::RD205}, {Reg::RD200, Reg::RD209},
    {Reg::RD010, Reg::RD300},
    {Reg::RD300, Reg::RD309},
    {Reg::RD010, Reg::RD350},
    {Reg::RD350, Reg::RD359},
    {Reg::RD010, Reg::RD500},
    {Reg::RD500, Reg::RD501}, {Reg::RD500, Reg::RD505}, {Reg::RD500, Reg::RD509},
    {Reg::RD010, Reg::RD600},
    {Reg::RD600, Reg::RD601}, {Reg::RD600, Reg::RD605},
    {Reg::RD600, Reg::RD609},
    {Reg::RF010, Reg::RF100},
    {Reg::RF100, Reg::RF111},
    {Reg::RF010, Reg::RF120},
    {Reg::RF120, Reg::RF129},
    {Reg::RF010, Reg::RF130},
    {Reg::RF130, Reg::RF139},
    {Reg::RF010, Reg::RF150}, {Reg::RF010, Reg::RF200},
    {Reg::RF200, Reg::RF205}, {Reg::RF200, Reg::RF210}, {Reg::RF200, Reg::RF211},
    {Reg::RF010, Reg::RF600}, {Reg::RF010, Reg::RF700}, {Reg::RF010, Reg::RF800},
    {Reg::RI010, Reg::RI100},
    {Reg::RI100, Reg::RI199},
    {Reg::RI100, Reg::RI200},
    {Reg::RI200, Reg::RI299}, {Reg::RI200, Reg::RI300},
    {Reg::RI300, Reg::RI399},
    {Reg::RM100, Reg::RM105}, {Reg::RM100, Reg::RM110}, {Reg::RM200, Reg::RM210}, {Reg::RM200, Reg::RM205},
    {Reg::RM110, Reg::RM115},
    {Reg::RM210, Reg::RM211}, {Reg::RM210, Reg::RM220}, {Reg::RM210, Reg::RM230},
    {Reg::RM220, Reg::RM225},
    {Reg::RM400, Reg::RM410},
    {Reg::RM500, Reg::RM505}, {Reg::RM500, Reg::RM510}, {Reg::RM600, Reg::RM610}, {Reg::RM600, Reg::RM605},
    {Reg::RM510, Reg::RM515},
    {Reg::RM610, Reg::RM611}, {Reg::RM610, Reg::RM620}, {Reg::RM610, Reg::RM630},
    {Reg::RM620, Reg::RM625},
    {Reg::RM800, Reg::RM810},
    {Reg::R1100, Reg::R1101},
    {Reg::R1101, Reg::R1102},
    {Reg::R1200, Reg::R1210}, {Reg::R1200, Reg::R1220},
    {Reg::R1500, Reg::R1501},
    {Reg::R1501, Reg::R1502},
    {Reg::R1600, Reg::R1610}, {Reg::R1600, Reg::R1620},
    {Reg::R1800, Reg::R1809},
};
static_assert(std::size(kPares) == 128);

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
