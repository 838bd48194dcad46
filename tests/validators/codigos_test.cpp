// The code-list validators. The lists below are typed again from the code tables,
// apart from the library's table, and every member is swept against its list.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "apoio/apoio.hpp"
#include "validators/comum.hpp"
#include "validators/validacao.hpp"

namespace escrivex::teste {
namespace {

namespace v = escrivex::validacao;
using std::string_view_literals::operator""sv;
using Validador = bool (*)(std::string_view);
using Codigos = std::vector<std::string>;

// Every code of the width of `primeiro` from `primeiro` to `ultimo`.
Codigos faixa(const std::string &primeiro, const std::string &ultimo) {
    // Every code takes the width of primeiro, with zeros added on the left; for example,
    // faixa("08", "10") gives "08", "09" and "10".
    Codigos c;
    for (int n = std::stoi(primeiro); n <= std::stoi(ultimo); ++n) {
        std::string s = std::to_string(n);
        c.push_back(std::string(primeiro.size() - s.size(), '0') + s);
    }
    return c;
}

// The left list is taken by value so that the + chains in the tables below can build on it.
Codigos operator+(Codigos a, const Codigos &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// This table has 9 + 8 + 8 + 6 + 2 = 33 codes, the count checked in cobrem_todos_os_membros.
const Codigos kCST = faixa("01", "09") + faixa("49", "56") + faixa("60", "67") + faixa("70", "75") + Codigos{"98", "99"};

// The order follows the code table, not sorting: "17" comes before "16".
const Codigos kModelos = {"01", "1B", "02", "2D", "2E", "04", "06", "07", "08", "8B", "09", "10", "11",
                          "13", "14", "15", "17", "16", "18", "19", "20", "21", "22", "23", "24", "25",
                          "26", "27", "28", "29", "30", "55", "57", "59", "60", "63", "65", "66", "67"};

const Codigos kAtividades = {
    "00000010", "00000020", "00000030", "39262000", "40150000", "41040000", "41050000", "41060000", "41070000",
    "41140000", "42021100", "42022100", "42023100", "42029100", "42030000", "42050000", "43030000", "48185000",
    "61000000", "62000000", "63010000", "63020000", "63030000", "63040000", "63050000", "63090000", "64010000",
    "64020000", "64030000", "64040000", "64050000", "64060000", "68129100", "83081000", "83082000", "94049000",
    "95066200", "96061000", "96062100", "96062200", "99999999"};

// Groups 01 to 11: GG01 up to the group's last number, then GG99.
Codigos classificacao_441() {
    // Each value is the last number of its group; for example, group 03 runs from 0301 to 0315,
    // then 0399. Together that is 76 numbers plus 11 closing "99" codes, which gives 87.
    const int ultimos[] = {5, 5, 15, 7, 2, 10, 9, 8, 6, 5, 4};
    Codigos c;
    for (int g = 1; g <= 11; ++g) {
        const std::string gg = (g < 10 ? "0" : "") + std::to_string(g);
        // The last number is padded to two digits, so 5 becomes "05" and 15 stays "15".
        c = c + faixa(gg + "01", gg + (ultimos[g - 1] < 10 ? "0" : "") + std::to_string(ultimos[g - 1]));
        c.push_back(gg + "99");
    }
    return c;
}

// Members compared as text (rules A, B, C, D and J).
struct Lista {
    std::string nome;
    Validador f;
    // All codes in a list share the width of the first one, which the sweep uses as the width to
    // test.
    Codigos aceitos;
};
// The name is turned into a string so it can be compared with the exported names, and the same
// name selects the validator function.
#define LISTA(nome, ...) Lista{#nome, v::nome, __VA_ARGS__}

const std::vector<Lista> &listas() {
    // The table is built once, on first use, and later calls return the same vector.
    static const std::vector<Lista> l = {
        // Rule A
        LISTA(vCod_Leiaute, faixa("001", "006")),
        LISTA(vInd_tipo_titulo_credito, {"00", "01", "02", "03", "99"}),
        LISTA(vCod_classific_item_4_4_2, {"00", "01", "02", "03", "04", "18", "19", "20", "21", "22", "23", "24", "25",
                                      "39", "40", "41", "59"}),
        LISTA(vCOD_DET, {"001", "002", "003", "004", "999"}),
        LISTA(vIND_ATIV_OP, faixa("01", "06")),
        LISTA(vCOD_ATIV_ECON, kAtividades),
        // Rule B
        LISTA(vTP_LIGACAO, {"1", "2", "3"}),
        LISTA(vTP_ASSINANTE, faixa("1", "6")),
        LISTA(vCOD_INC_TRIB, {"1", "2", "3"}),
        LISTA(vIND_ST, {"3", "4", "5", "6"}),
        LISTA(vLOC_EXE_SERV, {"0", "1"}),
        LISTA(vIND_PROC, {"1", "3", "9"}),
        LISTA(vIND_UTIL_BEM_IMOB, {"1", "2", "3", "9"}),
        LISTA(vIND_NR_PARC, faixa("1", "5") + Codigos{"9"}),
        LISTA(vIND_CUS_INC, {"1", "2"}),
        LISTA(vIND_PROC_CO, {"1", "2"}),
        LISTA(vTIPO_MOV, {"SI", "IM", "IA", "CI", "MC", "BA", "AT", "PE", "OT"}),
        LISTA(vCOD_DISP, faixa("00", "05")),
        LISTA(vCod_modelo_documento_fiscal_4_1_1, kModelos),
        LISTA(vCOD_GRUPO_TENSAO, faixa("01", "14")),
        LISTA(vIND_NAT_PJ, faixa("00", "05")),
        LISTA(vCOD_TAB, faixa("01", "12")),
        LISTA(vCST_PIS, kCST),
        LISTA(vCST_COFINS, kCST),
        LISTA(vIDENT_BEM_IMOB, faixa("01", "06") + Codigos{"99"}),
        LISTA(vIND_TIP_OPER, faixa("01", "05")),
        LISTA(vUNID_IMOB, faixa("01", "06")),
        LISTA(vIND_NAT_RET, faixa("01", "05") + Codigos{"99"} + faixa("51", "55") + Codigos{"59"}),
        LISTA(vCOD_AJ, faixa("01", "06")),
        LISTA(vCOD_CONT, faixa("01", "04") + Codigos{"31", "32"} + faixa("51", "54") + Codigos{"71", "72", "99"}),
        LISTA(vIND_TIP_COOP, faixa("01", "06") + Codigos{"99"}),
        LISTA(vNAT_CRED_DESC, faixa("01", "04")),
        LISTA(vIND_NAT_ACAO, faixa("01", "08") + faixa("12", "17") + Codigos{"19", "99"}),
        LISTA(vIND_NATUREZA_ACAO, faixa("01", "08") + Codigos{"99"}),
        LISTA(vORIG_CRED, {"01", "02"}),
        LISTA(vCOD_CRED, faixa("101", "109") + Codigos{"199"} + faixa("201", "208") + Codigos{"299"} +
                         faixa("301", "308") + Codigos{"399"}),
        LISTA(vCod_classific_item_4_4_1, classificacao_441()),
        // Rules C and D
        LISTA(vTIPO_ITEM, faixa("00", "10") + Codigos{"99"}),
        LISTA(vCOD_NAT_CC, faixa("01", "05") + Codigos{"09"}),
        LISTA(vTP_CHC, faixa("01", "04") + faixa("06", "14") + faixa("16", "20") + Codigos{"91", "92", "93", "99"}),
        // Rule J
        LISTA(vMovimento, {"0", "1"}),
        LISTA(vTIPO_ESCRIT, {"0", "1"}),
        LISTA(vCOD_FIN, {"0", "1"}),
        LISTA(vIND_ATIV, faixa("0", "4") + Codigos{"9"}),
        LISTA(vIND_CTA, {"A", "S"}),
    };
    return l;
}

// Members that convert a number (rules E, F, F2, G, H and I).
struct Conjunto {
    std::string nome;
    Validador f;
    char regra;  // '2' for F2
    // The numbers accepted after conversion. Rule '2' uses two-digit texts, such as 99 read from
    // "99".
    std::set<int> aceitos;
};
#define CONJUNTO(nome, regra, ...) Conjunto{#nome, v::nome, regra, __VA_ARGS__}

const std::vector<Conjunto> &conjuntos() {
    static const std::vector<Conjunto> c = {
        CONJUNTO(vInd_emitente_titulo, 'E', {0, 1}),
        CONJUNTO(vInd_tipo_referencia_base, 'E', {0, 1, 2, 3}),
        CONJUNTO(vInd_tipo_veiculo_transportador, 'E', {0, 1}),
        CONJUNTO(vInd_tipo_transporte_carga_coletada, 'E', {0, 1, 2, 3, 4, 5, 9}),
        CONJUNTO(vInd_tipo_servico_prestado, 'E', {0, 1, 2, 3, 4, 9}),
        CONJUNTO(vIND_PGTO, 'E', {0, 1, 2, 9}),
        CONJUNTO(vCOD_DOC_IMP, 'E', {0, 1}),
        CONJUNTO(vTP_PROD, 'E', {0, 1, 2}),
        CONJUNTO(vIND_ARM, 'E', {0, 1}),
        CONJUNTO(vIND_VEIC_OPER, 'E', {0, 1, 2, 3, 9}),
        CONJUNTO(vIND_FRT_RED, 'E', {0, 1, 2, 9}),
        CONJUNTO(vIND_NAV, 'E', {0, 1}),
        CONJUNTO(vIND_PROP, 'E', {0, 1, 2}),
        CONJUNTO(vIND_DOC_Informe_tipo_documento, 'E', {0, 1}),
        CONJUNTO(vInd_origem_processo, 'F', {0, 1, 2, 9}),
        CONJUNTO(vInd_natureza_frete, 'F', {0, 1, 2, 3, 4, 5, 9}),
        CONJUNTO(vInd_tipo_frete, 'F', {0, 1, 2, 3, 4, 9}),
        CONJUNTO(vIND_MOV, 'F', {0, 1}),
        CONJUNTO(vIDENT_MERC, 'F', {1, 2}),
        CONJUNTO(vIND_APUR, 'F', {0, 1}),
        CONJUNTO(vIND_TFA, 'F', {0, 1, 2, 9}),
        CONJUNTO(vIND_MOV_ST, 'F', {0, 1}),
        CONJUNTO(vIND_AJ, 'F', {0, 1}),
        CONJUNTO(vIND_DOC, 'F', {0, 1, 2, 9}),
        CONJUNTO(vIND_NAT_REC, 'F', {0, 1}),
        CONJUNTO(vIND_NAT_DED, 'F', {0, 1}),
        CONJUNTO(vIND_CRED_ORI, 'F', {0, 1}),
        CONJUNTO(vIND_DESC_CRED, 'F', {0, 1}),
        CONJUNTO(vIND_VINC_CRED, 'F', {0, 1, 2}),
        CONJUNTO(vIND_NAT_EMP, 'F', {1, 2, 3, 4}),
        CONJUNTO(vIND_REG_CUM, 'F', {1, 2, 9}),
        CONJUNTO(vIND_INC_TRIB, 'F', {1, 2}),
        CONJUNTO(vInd_condicao_declarante, 'F', {0, 1}),
        CONJUNTO(vIND_ORI_DED, '2', {1, 2, 3, 4, 99}),
        CONJUNTO(vIND_NAT_EVEN, '2', {1, 2, 3, 4, 99}),
        CONJUNTO(vInd_tipo_operacao, 'G', {0, 1}),
        CONJUNTO(vInd_emitente_documento_fiscal, 'G', {0, 1}),
        CONJUNTO(vIND_OPER, 'G', {0, 1}),
        CONJUNTO(vTIPO_MEDICAO, 'G', {0, 1}),
        CONJUNTO(vOPER, 'G', {0, 1}),
        CONJUNTO(vIND_TIPO_OPER, 'G', {0, 1, 2}),
        CONJUNTO(vCod_situacao_documento_fiscal, 'H', {0, 1, 2, 3, 4, 5, 6, 7, 8}),
        CONJUNTO(vInd_tipo_transporte, 'H', {0, 1, 2, 3, 4, 5, 9}),
        CONJUNTO(vInd_origem, 'H', {0, 1, 2, 3}),
        CONJUNTO(vCod_sit_doc_fiscal, 'H', {0, 2, 99}),
        CONJUNTO(vCOD_AJ_BC, 'H', {1, 2, 21, 41, 42}),
        CONJUNTO(vIND_APROP, 'H', {1, 2, 3}),
        CONJUNTO(vInd_tipo_receita, 'I', {0, 1}),
        CONJUNTO(vIND_REC, 'I', {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
    };
    return c;
}

// Rule N: the blank test on the first k characters only (0: the whole value).
struct SoBranco {
    std::string nome;
    Validador f;
    // The blank test looks at only this many leading characters; for example, with k = 2, " X"
    // passes while "  X" fails.
    std::size_t k;
};
const std::vector<SoBranco> kSoBranco = {
    {"vCOD_TIPO_CONT", v::vCOD_TIPO_CONT, 1}, {"vIND_APRO_CRED", v::vIND_APRO_CRED, 1},
    {"vIND_ORIG_CRED", v::vIND_ORIG_CRED, 1}, {"vNAT_BC_CRED", v::vNAT_BC_CRED, 2},
    {"vCST_IPI", v::vCST_IPI, 2},             {"vCST_ICMS", v::vCST_ICMS, 0},
};

// Merges the names and functions of all three tables. The coverage check and the blank check below
// run over this merged list.
std::vector<std::pair<std::string, Validador>> todos() {
    std::vector<std::pair<std::string, Validador>> t;
    for (const Lista &l : listas()) t.emplace_back(l.nome, l.f);
    for (const Conjunto &c : conjuntos()) t.emplace_back(c.nome, c.f);
    for (const SoBranco &s : kSoBranco) t.emplace_back(s.nome, s.f);
    return t;
}

// Every digit code of one width.
Codigos todos_de_largura(std::size_t largura) {
    // For example, width 2 gives "00" through "99" (100 codes), and width 4 gives 10000.
    std::string ultimo(largura, '9');
    return faixa(std::string(largura, '0'), ultimo);
}

TEST(ListasDeCodigos, cobrem_todos_os_membros) {
    std::set<std::string> exportados;
// Each name in the library's list of code validators is inserted as a string.
#define ESCRIVEX_NOME(nome) exportados.insert(#nome);
    ESCRIVEX_VALIDADORES_CODIGOS(ESCRIVEX_NOME)
#undef ESCRIVEX_NOME
    exportados.insert("vInd_condicao_declarante");
    std::set<std::string> testados;
    // insert returns false on a repeat, which flags a validator that is listed twice.
    for (const auto &[nome, f] : todos()) EXPECT_TRUE(testados.insert(nome).second) << nome;
    EXPECT_EQ(testados, exportados);
    EXPECT_EQ(testados.size(), 100u);
    // The counts of the code tables.
    EXPECT_EQ(kCST.size(), 33u);
    EXPECT_EQ(kModelos.size(), 39u);
    EXPECT_EQ(kAtividades.size(), 41u);
    // The 87 comes from the 76 ranged codes plus the 11 group "99" codes.
    EXPECT_EQ(classificacao_441().size(), 87u);
    // Returns the size of the named list, or 0 if no list has that name.
    const auto aceitos = [](std::string_view nome) {
        for (const Lista &l : listas())
            if (l.nome == nome) return l.aceitos.size();
        return std::size_t{0};
    };
    // 9 + 1 + 8 + 1 + 8 + 1 gives 28. Further on, vTP_CHC has 4 + 9 + 5 + 4, which gives 22.
    EXPECT_EQ(aceitos("vCOD_CRED"), 28u);
    EXPECT_EQ(aceitos("vTP_CHC"), 22u);
    EXPECT_EQ(aceitos("vCod_classific_item_4_4_2"), 17u);
}

// Each text member against its list, over every digit code of its width and every code
// of its list, with and without the closing "|".
TEST(ListasDeCodigos, cada_lista_aceita_seus_codigos_e_nada_mais) {
    for (const Lista &l : listas()) {
        const std::size_t largura = l.aceitos.front().size();
        Codigos dominio = l.aceitos;
        // Widths up to 4 are swept over every digit code of that width. Wider codes, such as the
        // 8-digit activities, get only the neighbours one below and one above each accepted code;
        // for example, "00000010" adds "00000009" and "00000011".
        if (largura <= 4) {
            dominio = dominio + todos_de_largura(largura);
        } else {
            for (const std::string &c : l.aceitos)
                for (const int d : {-1, 1}) {
                    const long long n = std::stoll(c) + d;
                    // Neighbours that fall outside 0 to 99999999 are skipped, because they would
                    // not fit in eight digits.
                    if (n < 0 || n > 99999999) continue;
                    const std::string s = std::to_string(n);
                    dominio.push_back(std::string(largura - s.size(), '0') + s);
                }
        }
        // Letters are tried only for widths 1 and 2. Width 2 adds, for example, "AA" and "1A", and
        // width 1 adds "A" twice, which does no harm.
        for (char letra = 'A'; letra <= 'Z' && largura <= 2; ++letra) {
            dominio.push_back(std::string(largura, letra));
            dominio.push_back(std::string(largura - 1, '1') + letra);
        }
        const std::set<std::string> aceitos(l.aceitos.begin(), l.aceitos.end());
        // If the set is smaller than the list, the list repeats a code.
        EXPECT_EQ(aceitos.size(), l.aceitos.size()) << l.nome;
        for (const std::string &c : dominio) {
            const bool esperado = aceitos.count(c) > 0;
            // A code must get the same answer with and without the closing "|".
            EXPECT_EQ(l.f(c + "|"), esperado) << l.nome << " " << c << "|";
            EXPECT_EQ(l.f(c), esperado) << l.nome << " " << c;
        }
    }
}

// Each number member against its set, written as its rule reads it.
TEST(ListasDeCodigos, cada_conjunto_aceita_seus_numeros_e_nada_mais) {
    for (const Conjunto &c : conjuntos()) {
        std::vector<std::pair<std::string, int>> dominio;
        // Rules E and F are tried on the single digits 0 to 9. Rule '2' is tried on the two-digit
        // texts "00" to "99" with their values. The other rules are tried on plain decimals from 0
        // to 120.
        if (c.regra == 'E' || c.regra == 'F') {
            for (int n = 0; n <= 9; ++n) dominio.emplace_back(std::to_string(n), n);
        } else if (c.regra == '2') {
            for (const std::string &s : todos_de_largura(2)) dominio.emplace_back(s, std::stoi(s));
        } else {
            for (int n = 0; n <= 120; ++n) dominio.emplace_back(std::to_string(n), n);
        }
        for (const auto &[texto, n] : dominio) {
            const bool esperado = c.aceitos.count(n) > 0;
            EXPECT_EQ(c.f(texto + "|"), esperado) << c.nome << " " << texto << "|";
            EXPECT_EQ(c.f(texto), esperado) << c.nome << " " << texto;
        }
    }
}

TEST(ListasDeCodigos, vazio_e_brancos_sao_rejeitados) {
    // Empty, blank, control and NUL values fail every member, Rule N included.
    for (const auto &[nome, f] : todos())
        for (std::string_view valor : {""sv, " "sv, "   "sv, "\t"sv, "\x01\x20"sv, std::string_view("\0\0", 2)})
            EXPECT_FALSE(f(valor)) << nome;
}

struct Caso {
    const char *nome;
    Validador f;
    std::string_view valor;
};
#define CASO(nome, valor) Caso{#nome, v::nome, valor}

void confere(std::initializer_list<Caso> casos, bool esperado) {
    // The name and value are printed with each failure, so a bad case can be found in a long list.
    for (const Caso &c : casos) EXPECT_EQ(c.f(c.valor), esperado) << c.nome << "('" << c.valor << "')";
}

TEST(RegraA, aceita) {
    confere({CASO(vCod_Leiaute, "003|"), CASO(vCod_Leiaute, "003"), CASO(vCOD_DET, "999|"), CASO(vCOD_ATIV_ECON, "99999999|"),
             CASO(vCOD_ATIV_ECON, "00000010")},
            true);
}
TEST(RegraA, rejeita) {
    // The tests here take the code at its exact width with an optional single "|". A leading
    // space, a trailing space, a doubled "|", or a shorter or longer code all fail.
    confere({CASO(vCod_Leiaute, " 003"), CASO(vCod_Leiaute, "003||"), CASO(vCod_Leiaute, "003 "), CASO(vCod_Leiaute, "3|"),
             CASO(vCod_Leiaute, "0003"), CASO(vCod_Leiaute, "|003"), CASO(vCOD_ATIV_ECON, "10|"), CASO(vCOD_DET, "1|")},
            false);
}

TEST(RegraB, aceita) {
    // These cases show that only the leading code is compared: "015" and "99XYZ" pass. Model
    // letters pass in either case ("1b"), but vTIPO_MOV refuses lowercase, as the next test shows.
    confere({CASO(vCST_PIS, "01|"), CASO(vCST_PIS, "01"), CASO(vCST_PIS, "015"), CASO(vCST_COFINS, "99XYZ"),
             CASO(vCod_modelo_documento_fiscal_4_1_1, "1b|"), CASO(vCod_modelo_documento_fiscal_4_1_1, "2e"),
             CASO(vCod_modelo_documento_fiscal_4_1_1, "8B"), CASO(vCod_modelo_documento_fiscal_4_1_1, "2d"),
             CASO(vTIPO_MOV, "SI|"), CASO(vTP_LIGACAO, "1|"), CASO(vTP_LIGACAO, "12"), CASO(vCOD_CRED, "399|"),
             CASO(vCod_classific_item_4_4_1, "0315|"), CASO(vCod_classific_item_4_4_1, "1199")},
            true);
}
TEST(RegraB, rejeita) {
    confere({CASO(vCST_PIS, "1|"), CASO(vCST_PIS, " 01"), CASO(vCST_PIS, "1"), CASO(vTIPO_MOV, "si"), CASO(vTIPO_MOV, "Si|"),
             CASO(vCod_modelo_documento_fiscal_4_1_1, "03"), CASO(vCod_modelo_documento_fiscal_4_1_1, "1c"),
             CASO(vCod_modelo_documento_fiscal_4_1_1, "b1"), CASO(vTP_LIGACAO, "|1"), CASO(vCOD_CRED, "39|"),
             CASO(vCod_classific_item_4_4_1, "0316|"), CASO(vCod_classific_item_4_4_1, "1205")},
            false);
}

TEST(RegrasCeD, aceita) {
    // These cases show that extra characters around the code can still pass ("001", "A0-1",
    // "x93x"). The next test shows that "006" and "06," fail.
    confere({CASO(vTIPO_ITEM, "01|"), CASO(vTIPO_ITEM, "001"), CASO(vTIPO_ITEM, "A0-1"), CASO(vTIPO_ITEM, "99,5"),
             CASO(vTP_CHC, "06|"), CASO(vTP_CHC, "0 6"), CASO(vTP_CHC, "x93x")},
            true);
}
TEST(RegrasCeD, rejeita) {
    confere({CASO(vTIPO_ITEM, "1|"), CASO(vTIPO_ITEM, "0,1"), CASO(vTIPO_ITEM, "ABC"), CASO(vTIPO_ITEM, "|"),
             CASO(vTP_CHC, "05|"), CASO(vTP_CHC, "6|"), CASO(vTP_CHC, "006"), CASO(vTP_CHC, "06,")},
            false);
}

TEST(RegraE, aceita) {
    // The cases show that only the first character decides: "0XYZ" reads as 0 and "19" as 1. A
    // leading sign, "$", space or "|" fails.
    confere({CASO(vIND_PGTO, "9|"), CASO(vIND_PGTO, "0XYZ"), CASO(vIND_PGTO, "2 "), CASO(vTP_PROD, "19")}, true);
}
TEST(RegraE, rejeita) {
    confere({CASO(vIND_PGTO, " 9"), CASO(vIND_PGTO, "+9"), CASO(vIND_PGTO, "$9"), CASO(vIND_PGTO, "|9"), CASO(vIND_PGTO, "3"),
             CASO(vIND_PGTO, "-1")},
            false);
}

TEST(RegraF, aceita) {
    // Here "A1", "10" and " 0|" pass vIND_MOV, and "-9" passes vIND_REG_CUM.
    confere({CASO(vIND_MOV, "A1"), CASO(vIND_MOV, "10"), CASO(vIND_MOV, " 0|"), CASO(vIND_REG_CUM, "-9"),
             CASO(vIND_INC_TRIB, "2|"), CASO(vInd_condicao_declarante, "1|")},
            true);
}
TEST(RegraF, rejeita) {
    confere({CASO(vIND_MOV, ",1"), CASO(vIND_MOV, "|"), CASO(vIND_MOV, "ABC"), CASO(vIND_MOV, "2"), CASO(vIND_INC_TRIB, "0|"),
             CASO(vInd_condicao_declarante, "2|")},
            false);
}

TEST(RegraF2, aceita) {
    // The cases show two-digit values such as "0 1" and "019" passing; ",1|" and "1|" fail.
    confere({CASO(vIND_ORI_DED, "01|"), CASO(vIND_ORI_DED, "04|"), CASO(vIND_ORI_DED, "99|"), CASO(vIND_ORI_DED, "0 1"),
             CASO(vIND_NAT_EVEN, "019")},
            true);
}
TEST(RegraF2, rejeita) {
    confere({CASO(vIND_ORI_DED, "05|"), CASO(vIND_ORI_DED, "11|"), CASO(vIND_ORI_DED, "1|"), CASO(vIND_ORI_DED, "1,|"),
             CASO(vIND_ORI_DED, ",1|"), CASO(vIND_NAT_EVEN, "00|")},
            false);
}

TEST(RegraG, aceita) {
    // Leading zeros, a sign and the "x" hex prefix are read. "4294967298" (2^32 + 2) fails instead
    // of wrapping around to 2.
    confere({CASO(vIND_OPER, "1|"), CASO(vIND_OPER, "001"), CASO(vIND_OPER, "-1|"), CASO(vIND_OPER, "x0"),
             CASO(vIND_TIPO_OPER, "0000000000000000000002|")},
            true);
}
TEST(RegraG, rejeita) {
    confere({CASO(vIND_OPER, "10"), CASO(vIND_OPER, "1,0"), CASO(vIND_OPER, ",1"), CASO(vIND_OPER, "abc|"),
             CASO(vIND_TIPO_OPER, "4294967298|"), CASO(vIND_TIPO_OPER, "99999999999999999999|")},
            false);
}

// Rule H: a value ending with "|" is read without its separator; a raw value is read whole
// (dropping the last character whatever it is would lose a digit: "99" read as 9, "8" not converted).
TEST(RegraH, aceita) {
    // The hex forms "$63", "x63" and "0x63" all read as 99, and "$2A" reads as 42, which is in the
    // vCOD_AJ_BC set.
    confere({CASO(vCod_sit_doc_fiscal, "99|"), CASO(vCod_sit_doc_fiscal, "02|"), CASO(vCod_sit_doc_fiscal, "99"),
             CASO(vCod_sit_doc_fiscal, "0"), CASO(vCod_sit_doc_fiscal, " 2|"), CASO(vCod_sit_doc_fiscal, "+2|"),
             CASO(vCod_sit_doc_fiscal, "-0|"), CASO(vCod_sit_doc_fiscal, "$63|"), CASO(vCod_sit_doc_fiscal, "x63|"),
             CASO(vCod_sit_doc_fiscal, "X63"), CASO(vCod_sit_doc_fiscal, "0x63|"), CASO(vCod_sit_doc_fiscal, "0X63"),
             CASO(vCod_situacao_documento_fiscal, "8"), CASO(vCOD_AJ_BC, "21|"), CASO(vCOD_AJ_BC, "41"),
             CASO(vCOD_AJ_BC, "$2A")},
            true);
}
TEST(RegraH, rejeita) {
    // "2147483650" is over the int32 range and fails. "2 |" fails because only a final "|" is
    // removed, which leaves "2 ".
    confere({CASO(vCod_sit_doc_fiscal, "9"), CASO(vCod_sit_doc_fiscal, "9|"), CASO(vCod_sit_doc_fiscal, "99||"),
             CASO(vCod_sit_doc_fiscal, "-2|"), CASO(vCod_sit_doc_fiscal, "2 |"), CASO(vCod_sit_doc_fiscal, "\t2|"),
             CASO(vCod_sit_doc_fiscal, "$|"), CASO(vCod_sit_doc_fiscal, "0x|"), CASO(vCod_sit_doc_fiscal, "|"),
             CASO(vCod_sit_doc_fiscal, "2147483650|"), CASO(vCod_sit_doc_fiscal, "0,2|"),
             CASO(vCod_situacao_documento_fiscal, "9|"), CASO(vCOD_AJ_BC, "3|")},
            false);
}

TEST(RegraI, aceita) {
    // Leading spaces, "+", "$" and "0x" are read. A trailing space, or a "|" followed by another,
    // fails.
    confere({CASO(vIND_REC, "9"), CASO(vIND_REC, "9|"), CASO(vIND_REC, "$9|"), CASO(vIND_REC, "+9"), CASO(vIND_REC, "  09|"),
             CASO(vInd_tipo_receita, "0x1")},
            true);
}
TEST(RegraI, rejeita) {
    confere({CASO(vIND_REC, "10|"), CASO(vIND_REC, "-1|"), CASO(vIND_REC, "9||"), CASO(vIND_REC, "9 "), CASO(vIND_REC, "$A|"),
             CASO(vInd_tipo_receita, "2")},
            false);
}

TEST(RegraJ, aceita) {
    // The first character decides, and vIND_CTA is case-sensitive: "Axyz" passes, "a" fails. "01"
    // passes vCOD_FIN.
    confere({CASO(vIND_ATIV, "9"), CASO(vIND_ATIV, "0|"), CASO(vIND_CTA, "A"), CASO(vIND_CTA, "S|"), CASO(vIND_CTA, "Axyz"),
             CASO(vMovimento, "1"), CASO(vCOD_FIN, "01")},
            true);
}
TEST(RegraJ, rejeita) {
    confere({CASO(vIND_CTA, "a"), CASO(vIND_CTA, "s|"), CASO(vIND_CTA, " A"), CASO(vIND_ATIV, "5"), CASO(vMovimento, "|1")},
            false);
}

TEST(RegraN, aceita) {
    // vNAT_BC_CRED (k = 2) passes " X" and "|". vCST_ICMS (k = 0) checks the whole value, so "  X"
    // passes.
    confere({CASO(vNAT_BC_CRED, "|"), CASO(vNAT_BC_CRED, "XYZ"), CASO(vNAT_BC_CRED, " X"), CASO(vCST_ICMS, "ABC"),
             CASO(vCST_ICMS, "  X"), CASO(vCST_IPI, "99"), CASO(vCOD_TIPO_CONT, "|"), CASO(vIND_APRO_CRED, "Z  ")},
            true);
}
TEST(RegraN, rejeita) {
    // These cases fail when the first k characters are all blank or control characters: "  X" for
    // k = 2, "\t\t1" for vCST_IPI, and "  \t" for the whole value.
    confere({CASO(vNAT_BC_CRED, "  X"), CASO(vCOD_TIPO_CONT, " X"), CASO(vIND_ORIG_CRED, "\x01" "1"), CASO(vCST_IPI, "\t\t1"),
             CASO(vCST_ICMS, "  \t")},
            false);
}

// The number conversion of the code lists.
TEST(converte_numero, aceita) {
    // The cases cover an optional sign, then "$", "x" or "0x" for hex in either case, and leading
    // spaces only. The range is int32, so "-$80000000" reads as the minimum.
    const std::pair<std::string_view, int32_t> casos[] = {
        {"0", 0}, {"42", 42}, {"+42", 42}, {"-42", -42}, {"   42", 42}, {" -42", -42}, {"00000000000000000042", 42},
        {"$1F", 31}, {"x1f", 31}, {"X1F", 31}, {"0x1F", 31}, {"0X1f", 31}, {"-$1F", -31}, {"+0x10", 16},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"$7FFFFFFF", 2147483647},
        {"-$80000000", -2147483647 - 1}, {"-0", 0}, {"$0", 0},
    };
    for (const auto &[texto, n] : casos) {
        const auto lido = v::converte_numero(texto);
        ASSERT_TRUE(lido.has_value()) << texto;
        EXPECT_EQ(*lido, n) << texto;
    }
}

TEST(converte_numero, rejeita) {
    // The cases cover trailing or inner characters, tabs, a sign after "$", doubled prefixes,
    // embedded NULs, a non-ASCII byte, and any value outside int32, such as "2147483648" or
    // "$80000000".
    for (std::string_view texto :
         {""sv, " "sv, "+"sv, "-"sv, "$"sv, "x"sv, "0x"sv, "-0x"sv, "42 "sv, "\t42"sv, "4 2"sv, "42|"sv, "1e3"sv,
          "0x1G"sv, "$-1"sv, "--1"sv, "+-1"sv, "- 1"sv, "1,0"sv, "2147483648"sv, "-2147483649"sv, "$80000000"sv,
          "$FFFFFFFF"sv, "99999999999999999999"sv, "-$80000001"sv, "0xx1"sv, "$$1"sv, std::string_view("4\0", 2),
          std::string_view("\0" "4", 2), "\xA0" "4"sv})
        EXPECT_FALSE(v::converte_numero(texto).has_value()) << texto;
}

}  // namespace
}  // namespace escrivex::teste
