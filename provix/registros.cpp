// The record buttons: one per export of the library's list, each with its sample values;
// the pages that hold them and the chain of the context menu.
#include <algorithm>
#include <utility>
#include <vector>

#include "amostras.hpp"
#include "botoes.hpp"

namespace provix {
namespace {

// Calls `Funcao` with the first N texts of the arguments.
template <int N, auto Funcao>
int32_t chama(std::span<const EscrivexTexto> a) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return Funcao(a[I]...);
    }(std::make_index_sequence<static_cast<std::size_t>(N)>{});
}

#define PROVIX_BOTAO(codigo, n) BotaoRegistro{#codigo, n, &chama<n, &Registro##codigo>, {}},
const BotaoRegistro kListaDeExportacoes[] = {ESCRIVEX_REGISTROS(PROVIX_BOTAO)};
#undef PROVIX_BOTAO

const std::vector<BotaoRegistro> &todos() {
    static const std::vector<BotaoRegistro> botoes = [] {
        std::vector<BotaoRegistro> v(std::begin(kListaDeExportacoes), std::end(kListaDeExportacoes));
        // The table of samples follows the list row by row (checked where it is written).
        const auto a = amostras();
        for (std::size_t i = 0; i < v.size(); ++i) v[i].amostra = a[i].valores;
        return v;
    }();
    return botoes;
}

// The tabs of record buttons, in the window's order.
constexpr Pagina kPaginas[] = {
    {"Bloco 0", '0'}, {"Bloco 1", '1'}, {"Bloco A", 'A'}, {"Bloco C", 'C'}, {"Bloco D", 'D'},
    {"Bloco F", 'F'}, {"Bloco I", 'I'}, {"Bloco M", 'M'}, {"Bloco P", 'P'}, {"Bloco 9", '9'},
};

// From the opening record to the closing one: a minimal file, block by block, that
// `escrivex validar` passes with no rejection, finding or observation. The chain first
// asked for (issue 19) had 26 clicks and left blocks I and P out and M200 and M600 without
// their details; this one has 32, six more: I001 and I990, P001 and P990 (every file
// holds every block, opened without data when it has none), and M210 and M610 (the
// contributions of the period that M200 and M600 total, mandatory under them).
constexpr std::string_view kSequencia[] = {
    "0000", "0001", "0100", "0110_SEM_CAMPO05", "0140", "0990", "A001", "A990", "C001",
    "C010", "C990", "D001", "D990", "F001", "F990", "I001", "I990", "M001", "M100", "M200",
    "M210", "M600", "M610", "M990", "P001", "P990", "1001", "1990", "9001", "9900", "9990",
    "9999",
};

bool abre_ou_fecha_bloco(std::string_view codigo) {
    return codigo.size() == 4 && (codigo.ends_with("001") || codigo.ends_with("990"));
}

}  // namespace

const char *const kLegendaSequencia =
    "Sequencia (21, 1, 15, 2, 203, 23, 134, 158, 24, 80,  5 , 133, 124, 155, 209, 210, 213, 69, 214, 59, "
    "65, 179, 180, 181, 182)";

std::span<const BotaoRegistro> botoes_registro() { return todos(); }

const BotaoRegistro *botao_registro(std::string_view exportacao) {
    const auto &v = todos();
    const auto it = std::find_if(v.begin(), v.end(), [&](const BotaoRegistro &b) { return b.exportacao == exportacao; });
    return it == v.end() ? nullptr : &*it;
}

QString legenda(const BotaoRegistro &b) {
    if (b.exportacao == "0110_SEM_CAMPO05") return QStringLiteral("Registro 0110_Sem_Campo05");
    return QStringLiteral("Registro ") + QString::fromLatin1(b.exportacao.data(), static_cast<qsizetype>(b.exportacao.size()));
}

std::vector<std::string_view> valores(const BotaoRegistro &b) {
    std::vector<std::string_view> v;
    std::string_view resto = b.amostra;
    for (std::size_t fim; (fim = resto.find('|')) != std::string_view::npos; resto.remove_prefix(fim + 1))
        v.push_back(resto.substr(0, fim));
    return v;
}

bool em_negrito(const BotaoRegistro &b) { return b.exportacao == "0000" || b.exportacao == "9999"; }

bool sublinhado(const BotaoRegistro &b) { return abre_ou_fecha_bloco(b.exportacao); }

std::span<const Pagina> paginas() { return kPaginas; }

std::span<const std::string_view> sequencia() { return kSequencia; }

}  // namespace provix
