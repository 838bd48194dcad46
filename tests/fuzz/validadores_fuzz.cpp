// Fuzz target: every validator export against an independent reading of its rule. An
// input names a validator, how its text is laid out (the library's own, null, a constant
// at any alignment) and the value's bytes; the export must answer what the rule says.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "escrivex.h"

namespace {

namespace fs = std::filesystem;
using Texto = std::string_view;

// Writes the reason to stderr and aborts, so the fuzzer records the input as a crash with that
// message beside it.
[[noreturn]] void falha(const std::string &o_que) {
    std::fprintf(stderr, "falha: %s\n", o_que.c_str());
    std::abort();
}

// ---- The pieces the rules are made of -------------------------------------------------

bool branco(char c) { return static_cast<unsigned char>(c) <= 0x20; }
// True for the empty text too, so every rule in le_membro that starts with !em_branco rejects an
// empty value.
bool em_branco(Texto t) { return std::all_of(t.begin(), t.end(), branco); }
// Never reads past the end: a text shorter than n comes back whole, so inicio("5", 2) is "5".
Texto inicio(Texto t, std::size_t n) { return t.substr(0, std::min(n, t.size())); }
// Drops a single closing "|" only; "12||" becomes "12|".
Texto sem_barra_final(Texto t) { return !t.empty() && t.back() == '|' ? t.substr(0, t.size() - 1) : t; }

// Digits and commas only.
std::string numericos(Texto t) {
    std::string r;
    for (char c : t)
        if ((c >= '0' && c <= '9') || c == ',') r += c;
    return r;
}

// Without the controls 0x00 to 0x1F, "!" and "|".
std::string sem_controles(Texto t) {
    std::string r;
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 0x20 && c != '!' && c != '|') r += c;
    return r;
}

// Trims every byte up to 0x20 at both ends, unlike numero, which skips only spaces and only in
// front.
Texto aparado(Texto t) {
    while (!t.empty() && branco(t.front())) t.remove_prefix(1);
    while (!t.empty() && branco(t.back())) t.remove_suffix(1);
    return t;
}

// One signed 32-bit integer: blanks (0x20 only), a sign, then decimal digits, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X"; nothing after them.
std::optional<long long> numero(Texto t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    bool menos = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        menos = t.front() == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    // The sign is read before the prefix, so "-$1F" gives -31 while "$-1F" is rejected; "0x" and
    // "0X" are tried before "x" and "X".
    for (Texto prefixo : {Texto("0x"), Texto("0X"), Texto("$"), Texto("x"), Texto("X")}) {
        if (t.substr(0, prefixo.size()) == prefixo) {
            base = 16;
            t.remove_prefix(prefixo.size());
            break;
        }
    }
    // A bare sign, a bare prefix or nothing at all is no number.
    if (t.empty()) return std::nullopt;
    long long n = 0;
    for (char c : t) {
        const int d = c >= '0' && c <= '9'                 ? c - '0'
                      : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                           : -1;
        if (d < 0) return std::nullopt;
        n = n * base + d;
        // Checked after each digit, so a long run of digits stops before n can overflow;
        // 2147483648 still passes here because it is valid once negated.
        if (n > 2147483648LL) return std::nullopt;
    }
    // Worked: "-2147483648" gives -2147483648, while "2147483648" without a sign fails the next
    // check.
    if (menos) return -n;
    if (n > 2147483647LL) return std::nullopt;
    return n;
}

// "01..06,99": the codes of a list, ranges kept at the width of their ends.
std::set<std::string> codigos(std::string lista) {
    std::set<std::string> r;
    // The added comma lets the last item end at a comma like the others.
    lista += ',';
    for (std::size_t i = 0, j; (j = lista.find(',', i)) != std::string::npos; i = j + 1) {
        const std::string item = lista.substr(i, j - i);
        const std::size_t pontos = item.find("..");
        // An item without ".." is kept as written, so "99" stays "99" and "1B" stays "1B".
        if (pontos == std::string::npos) {
            r.insert(item);
            continue;
        }
        const std::string de = item.substr(0, pontos), ate = item.substr(pontos + 2);
        // Each number is padded with zeros on the left to the width of the range's start: "01..06"
        // gives "01" to "06", while "1..5" gives "1" to "5".
        for (long n = std::stol(de); n <= std::stol(ate); ++n) {
            std::string c = std::to_string(n);
            r.insert(std::string(de.size() - std::min(de.size(), c.size()), '0') + c);
        }
    }
    return r;
}

std::set<long long> numeros(const std::string &lista) {
    std::set<long long> r;
    // Read as numbers, width stops mattering: "01..04" and "1..4" give the same set.
    for (const std::string &c : codigos(lista)) r.insert(std::stoll(c));
    return r;
}

// ---- The code lists, as the layout's tables give them ---------------------------------

struct Membro {
    char regra;  // A, B (b: letter case ignored), C, D, E, F, 2 (F2), G, H, I, J, N
    // The prefix length that rules B, b and N take from the value; N with 0 takes the whole value,
    // and the other rules ignore k.
    std::size_t k;
    // The accepted codes, in the list syntax codigos reads; empty for N, which checks only that
    // something is there.
    std::string aceitos;
};

// For each of the 11 groups, its range from 01 to its last item plus its 99: group 3 gives
// "0301..0315,0399", group 5 gives "0501..0502,0599".
std::string grupos_4_4_1() {
    std::string r;
    const int ultimos[] = {5, 5, 15, 7, 2, 10, 9, 8, 6, 5, 4};
    for (int g = 1; g <= 11; ++g) {
        char grupo[3];
        std::snprintf(grupo, sizeof grupo, "%02d", g);
        char ultimo[3];
        std::snprintf(ultimo, sizeof ultimo, "%02d", ultimos[g - 1]);
        r += std::string(r.empty() ? "" : ",") + grupo + "01.." + grupo + ultimo + "," + grupo + "99";
    }
    return r;
}

// Built on the first call and kept for the process; le looks each validator's name up here when it
// has no check of its own.
const std::map<std::string, Membro> &membros() {
    static const std::map<std::string, Membro> m = {
        {"vCod_Leiaute", {'A', 0, "001..006"}},
        {"vInd_tipo_titulo_credito", {'A', 0, "00,01,02,03,99"}},
        {"vCod_classific_item_4_4_2", {'A', 0, "00,01,02,03,04,18,19,20,21,22,23,24,25,39,40,41,59"}},
        {"vCOD_DET", {'A', 0, "001,002,003,004,999"}},
        {"vIND_ATIV_OP", {'A', 0, "01..06"}},
        {"vCOD_ATIV_ECON",
         {'A', 0,
          "00000010,00000020,00000030,39262000,40150000,41040000,41050000,41060000,41070000,41140000,"
          "42021100,42022100,42023100,42029100,42030000,42050000,43030000,48185000,61000000,62000000,"
          "63010000,63020000,63030000,63040000,63050000,63090000,64010000,64020000,64030000,64040000,"
          "64050000,64060000,68129100,83081000,83082000,94049000,95066200,96061000,96062100,96062200,"
          "99999999"}},
        {"vTP_LIGACAO", {'B', 1, "1,2,3"}},
        {"vTP_ASSINANTE", {'B', 1, "1..6"}},
        {"vCOD_INC_TRIB", {'B', 1, "1,2,3"}},
        {"vIND_ST", {'B', 1, "3,4,5,6"}},
        {"vLOC_EXE_SERV", {'B', 1, "0,1"}},
        {"vIND_PROC", {'B', 1, "1,3,9"}},
        {"vIND_UTIL_BEM_IMOB", {'B', 1, "1,2,3,9"}},
        {"vIND_NR_PARC", {'B', 1, "1..5,9"}},
        {"vIND_CUS_INC", {'B', 1, "1,2"}},
        {"vIND_PROC_CO", {'B', 1, "1,2"}},
        {"vTIPO_MOV", {'B', 2, "SI,IM,IA,CI,MC,BA,AT,PE,OT"}},
        {"vCOD_DISP", {'B', 2, "00..05"}},
        {"vCod_modelo_documento_fiscal_4_1_1",
         {'b', 2,
          "01,1B,02,2D,2E,04,06,07,08,8B,09,10,11,13,14,15,17,16,18,19,20,21,22,23,24,25,26,27,28,29,"
          "30,55,57,59,60,63,65,66,67"}},
        {"vCOD_GRUPO_TENSAO", {'B', 2, "01..14"}},
        {"vIND_NAT_PJ", {'B', 2, "00..05"}},
        {"vCOD_TAB", {'B', 2, "01..12"}},
        {"vCST_PIS", {'B', 2, "01..09,49..56,60..67,70..75,98,99"}},
        {"vCST_COFINS", {'B', 2, "01..09,49..56,60..67,70..75,98,99"}},
        {"vIDENT_BEM_IMOB", {'B', 2, "01..06,99"}},
        {"vIND_TIP_OPER", {'B', 2, "01..05"}},
        {"vUNID_IMOB", {'B', 2, "01..06"}},
        {"vIND_NAT_RET", {'B', 2, "01..05,99,51..55,59"}},
        {"vCOD_AJ", {'B', 2, "01..06"}},
        {"vCOD_CONT", {'B', 2, "01..04,31,32,51..54,71,72,99"}},
        {"vIND_TIP_COOP", {'B', 2, "01..06,99"}},
        {"vNAT_CRED_DESC", {'B', 2, "01..04"}},
        {"vIND_NAT_ACAO", {'B', 2, "01..08,12..17,19,99"}},
        {"vIND_NATUREZA_ACAO", {'B', 2, "01..08,99"}},
        {"vORIG_CRED", {'B', 2, "01,02"}},
        {"vCOD_CRED", {'B', 3, "101..109,199,201..208,299,301..308,399"}},
        {"vCod_classific_item_4_4_1", {'B', 4, grupos_4_4_1()}},
        {"vTIPO_ITEM", {'C', 2, "00..10,99"}},
        {"vCOD_NAT_CC", {'C', 2, "01..05,09"}},
        {"vTP_CHC", {'D', 0, "01..04,06..14,16..20,91,92,93,99"}},
        {"vInd_emitente_titulo", {'E', 1, "0..1"}},
        {"vInd_tipo_referencia_base", {'E', 1, "0..3"}},
        {"vInd_tipo_veiculo_transportador", {'E', 1, "0..1"}},
        {"vInd_tipo_transporte_carga_coletada", {'E', 1, "0..5,9"}},
        {"vInd_tipo_servico_prestado", {'E', 1, "0..4,9"}},
        {"vIND_PGTO", {'E', 1, "0..2,9"}},
        {"vCOD_DOC_IMP", {'E', 1, "0..1"}},
        {"vTP_PROD", {'E', 1, "0..2"}},
        {"vIND_ARM", {'E', 1, "0..1"}},
        {"vIND_VEIC_OPER", {'E', 1, "0..3,9"}},
        {"vIND_FRT_RED", {'E', 1, "0..2,9"}},
        {"vIND_NAV", {'E', 1, "0..1"}},
        {"vIND_PROP", {'E', 1, "0..2"}},
        {"vIND_DOC_Informe_tipo_documento", {'E', 1, "0..1"}},
        {"vInd_origem_processo", {'F', 1, "0..2,9"}},
        {"vInd_natureza_frete", {'F', 1, "0..5,9"}},
        {"vInd_tipo_frete", {'F', 1, "0..4,9"}},
        {"vIND_MOV", {'F', 1, "0..1"}},
        {"vIDENT_MERC", {'F', 1, "1..2"}},
        {"vIND_APUR", {'F', 1, "0..1"}},
        {"vIND_TFA", {'F', 1, "0..2,9"}},
        {"vIND_MOV_ST", {'F', 1, "0..1"}},
        {"vIND_AJ", {'F', 1, "0..1"}},
        {"vIND_DOC", {'F', 1, "0..2,9"}},
        {"vIND_NAT_REC", {'F', 1, "0..1"}},
        {"vIND_NAT_DED", {'F', 1, "0..1"}},
        {"vIND_CRED_ORI", {'F', 1, "0..1"}},
        {"vIND_DESC_CRED", {'F', 1, "0..1"}},
        {"vIND_VINC_CRED", {'F', 1, "0..2"}},
        {"vIND_NAT_EMP", {'F', 1, "1..4"}},
        {"vIND_REG_CUM", {'F', 1, "1,2,9"}},
        {"vIND_INC_TRIB", {'F', 1, "1..2"}},
        {"vIND_ORI_DED", {'2', 2, "1..4,99"}},
        {"vIND_NAT_EVEN", {'2', 2, "1..4,99"}},
        {"vInd_tipo_operacao", {'G', 0, "0..1"}},
        {"vInd_emitente_documento_fiscal", {'G', 0, "0..1"}},
        {"vIND_OPER", {'G', 0, "0..1"}},
        {"vTIPO_MEDICAO", {'G', 0, "0..1"}},
        {"vOPER", {'G', 0, "0..1"}},
        {"vIND_TIPO_OPER", {'G', 0, "0..2"}},
        {"vCod_situacao_documento_fiscal", {'H', 0, "0..8"}},
        {"vInd_tipo_transporte", {'H', 0, "0..5,9"}},
        {"vInd_origem", {'H', 0, "0..3"}},
        {"vCod_sit_doc_fiscal", {'H', 0, "0,2,99"}},
        {"vCOD_AJ_BC", {'H', 0, "1,2,21,41,42"}},
        {"vIND_APROP", {'H', 0, "1..3"}},
        {"vInd_tipo_receita", {'I', 0, "0..1"}},
        {"vIND_REC", {'I', 0, "0..9"}},
        {"vMovimento", {'J', 1, "0,1"}},
        {"vTIPO_ESCRIT", {'J', 1, "0,1"}},
        {"vCOD_FIN", {'J', 1, "0,1"}},
        {"vIND_ATIV", {'J', 1, "0..4,9"}},
        {"vIND_CTA", {'J', 1, "A,S"}},
        {"vCOD_TIPO_CONT", {'N', 1, ""}},
        {"vIND_APRO_CRED", {'N', 1, ""}},
        {"vIND_ORIG_CRED", {'N', 1, ""}},
        {"vNAT_BC_CRED", {'N', 2, ""}},
        {"vCST_IPI", {'N', 2, ""}},
        {"vCST_ICMS", {'N', 0, ""}},
    };
    return m;
}

// ASCII only; every byte outside a to z passes unchanged.
std::string maiusculas(Texto t) {
    std::string r(t);
    for (char &c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// A failed parse, nullopt, is never a member.
bool no_conjunto(const Membro &m, std::optional<long long> n) { return n && numeros(m.aceitos).count(*n) > 0; }
// Compared as text, so width matters: "1" is not in "01..06".
bool na_lista(const Membro &m, Texto t) { return codigos(m.aceitos).count(std::string(t)) > 0; }

bool le_membro(const Membro &m, Texto v) {
    // f keeps digits and commas only, so "5.1" becomes "51", and a kept comma makes numero fail
    // later.
    const std::string f = numericos(v);
    switch (m.regra) {
        // The whole value less one closing bar: "003|" matches "001..006".
        case 'A': return !em_branco(v) && na_lista(m, sem_barra_final(v));
        // Only the first k characters count: "12xyz" passes vCOD_TAB because "12" is listed.
        case 'B': return !em_branco(inicio(v, m.k)) && na_lista(m, inicio(v, m.k));
        case 'b': return !em_branco(inicio(v, m.k)) && na_lista(m, maiusculas(inicio(v, m.k)));
        // The first two filtered characters: "0-3" reads as "03".
        case 'C': return !em_branco(f) && na_lista(m, inicio(f, 2));
        case 'D': return !em_branco(v) && na_lista(m, f);
        // The first raw character as a number: "9abc" passes vIND_PGTO, but " 9" fails because
        // numero skips the space and finds nothing.
        case 'E': return !em_branco(v) && no_conjunto(m, numero(inicio(v, 1)));
        case 'F': return !em_branco(f) && no_conjunto(m, numero(inicio(f, 1)));
        // Two filtered digits as a number: "03" is 3, which is in {1, 2, 3, 4, 99}; a single digit
        // fails the size test.
        case '2': return f.size() >= 2 && no_conjunto(m, numero(inicio(f, 2)));
        // All filtered digits as one number, so "0001" is 1 and "1,0" fails on its comma.
        case 'G': return !em_branco(f) && no_conjunto(m, numero(f));
        case 'H':  // the closing "|" of a normalised field, not a digit of a raw value
        case 'I': return !em_branco(v) && no_conjunto(m, numero(sem_barra_final(v)));
        case 'J': return !em_branco(v) && na_lista(m, inicio(v, 1));
        // Only non-blankness is checked, over k characters or the whole value.
        case 'N': return !em_branco(m.k ? inicio(v, m.k) : v);
    }
    // Reached when no case matches the rule's letter, since every case returns.
    falha("regra");
}

// ---- Identity and address ---------------------------------------------------------------

// The first n characters of the filtered value padded with "0", as digits; none with a comma.
std::optional<std::vector<int>> digitos(Texto v, std::size_t n) {
    // numericos keeps commas, hence the check below; a short value is padded on the right, so
    // "123" with n 11 becomes "12300000000".
    std::string f = numericos(v).substr(0, n);
    f.resize(n, '0');
    std::vector<int> d;
    for (char c : f) {
        if (c == ',') return std::nullopt;
        d.push_back(c - '0');
    }
    return d;
}

// Remainders 0 and 1 give 0, any other gives 11 minus it: soma 102 leaves 3 and gives 8.
int dv(int soma) { return soma % 11 < 2 ? 0 : 11 - soma % 11; }

// With a letter anywhere, the alphanumeric form: punctuation dropped (a comma is not
// punctuation there), no lower case, exactly 14 characters of which the last 2 digits,
// each worth its code minus 48.
std::optional<std::vector<int>> alfanumerico(Texto v) {
    std::vector<int> d;
    for (const char c : v) {
        if (c == ',' || (c >= 'a' && c <= 'z')) return std::nullopt;
        // Letters count as their code minus '0', so 'A' is 17; every other byte is skipped.
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) d.push_back(c - '0');
    }
    // Only the last two of the 14 positions must be digits.
    if (d.size() != 14 || d[12] > 9 || d[13] > 9) return std::nullopt;
    return d;
}

bool com_letra(Texto v) {
    for (const char c : v)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return false;
}

bool cnpj(Texto v) {
    const bool letra = com_letra(v);
    // A value with no letter and no digit or comma, blank or punctuation only, is accepted.
    if (!letra && numericos(v).empty()) return true;
    const auto d = letra ? alfanumerico(v) : digitos(v, 14);
    if (!d) return false;
    const int p1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, p2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3};
    int s1 = 0, s2 = 0;
    // Worked: "11222333000181" gives s1 102, so d1 is 8, and s2 104; 104 plus 16 is 120, which
    // leaves 10, so d2 is 1, matching the last two digits.
    for (int i = 0; i < 12; ++i) s1 += (*d)[i] * p1[i], s2 += (*d)[i] * p2[i];
    // 2 is the weight the first check digit gets in the second sum, which the twelve weights in p2
    // leave out.
    const int d1 = dv(s1), d2 = dv(s2 + 2 * d1);
    return d1 == (*d)[12] && d2 == (*d)[13];
}

bool cpf(Texto v) {
    // Unlike cnpj, a value without digits fails.
    if (numericos(v).empty()) return false;
    const auto d = digitos(v, 11);
    if (!d) return false;
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 9; ++i) s1 += (*d)[i] * (10 - i), s2 += (*d)[i] * (11 - i);
    // The same as dv: results 10 and 11 become 0. Worked: "11144477735" gives s1 162, leaving 8,
    // so d1 is 3; s2 is 198 plus 6, 204, leaving 6, so d2 is 5.
    const int d1 = 11 - s1 % 11 >= 10 ? 0 : 11 - s1 % 11;
    const int d2 = 11 - (s2 + 2 * d1) % 11 >= 10 ? 0 : 11 - (s2 + 2 * d1) % 11;
    return d1 == (*d)[9] && d2 == (*d)[10];
}

bool cep(Texto v) {
    const Texto oito = inicio(v, 8);
    if (oito == "00000000") return true;  // held by files the tax authority accepted
    // Only the first eight characters are read; anything after them is ignored.
    if (aparado(oito).empty() || aparado(oito) == "|") return false;
    const auto p = numero(inicio(oito, 3)), n = numero(oito);
    // Worked: "01310100" gives n 1310100, above the bound, and p 13, inside 10 to 999; "00999999"
    // fails because n is 999999.
    if (!p || !n || *n <= 1000000) return false;
    // At least three non-blank characters must follow the fifth: "1234567" clears the bound but
    // has only "67" after it.
    if (aparado(oito.size() > 5 ? oito.substr(5) : Texto()).size() < 3) return false;
    return *p >= 10 && *p <= 999;
}

bool uf(Texto v) {
    // "sp|" loses its bar and is looked up as "SP"; "EX" is accepted like the states.
    const std::string f = sem_controles(v);
    if (f.empty()) return false;
    const std::set<std::string> estados = {"MG", "SP", "RJ", "AL", "AM", "BA", "DF", "MS", "MT", "TO",
                                           "AC", "MA", "RO", "RR", "PE", "RS", "PA", "PB", "CE", "GO",
                                           "SC", "ES", "AP", "PI", "RN", "SE", "PR", "EX"};
    return estados.count(maiusculas(f)) > 0;
}

// ---- The reference tables: every line after the first scanned ---------------------------

struct Tabela {
    std::string arquivo;
    // How many leading characters of a table line form its code.
    std::size_t largura;
    // Whether that code is trimmed of blanks before comparing.
    bool apara;
    bool primeiros;  // the first `largura` characters are looked up (NCM)
    bool zero_a_esquerda = false;  // "01058" is the country "1058"
    Texto aceito = {};             // a value outside the table that passes (NCM "00000000")
};

// "01058" as "1058": one digit more than the width, led by zero, all digits.
bool com_zero_a_esquerda(const Tabela &t, Texto v) {
    // With width 4, "01058" qualifies, while "1058" and "001058" do not.
    return t.zero_a_esquerda && v.size() == t.largura + 1 && v.front() == '0' &&
           std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Set once in LLVMFuzzerInitialize to the tables folder the library is started with.
std::string entrada;

bool consulta(const Tabela &t, Texto v) {
    Texto procurado = v;
    const bool barra = !v.empty() && v.back() == '|';
    const Texto sem_barra = barra ? v.substr(0, v.size() - 1) : v;
    // NCM: the first eight characters, so "12345678|" and "12345678xyz" both look up "12345678".
    if (t.primeiros) {
        procurado = inicio(v, t.largura);
        if (!t.aceito.empty() && procurado == t.aceito) return true;
    } else if (com_zero_a_esquerda(t, sem_barra)) {
        procurado = sem_barra;
        while (procurado.size() > 1 && procurado.front() == '0') procurado.remove_prefix(1);
    } else if (barra || v.size() > t.largura) {
        procurado = v.substr(0, v.size() - 1);
    }
    // Each table is read once per run; an empty read counts as not loaded and is retried on the
    // next call.
    static std::map<std::string, std::string> lidas;
    std::string &conteudo = lidas[t.arquivo];
    if (conteudo.empty()) {
        std::ifstream f(entrada + "/" + t.arquivo, std::ios::binary);
        conteudo.assign(std::istreambuf_iterator<char>(f), {});
    }
    // The first line is a header; a file without any line end matches nothing.
    std::size_t i = conteudo.find('\n');
    if (i == std::string::npos) return false;
    for (++i; i < conteudo.size();) {
        std::size_t fim = conteudo.find('\n', i);
        if (fim == std::string::npos) fim = conteudo.size();
        std::string linha = conteudo.substr(i, fim - i);
        // Carriage returns are removed so tables with CRLF line ends compare the same.
        linha.erase(std::remove(linha.begin(), linha.end(), '\r'), linha.end());
        // Only the first largura characters are the code: "5102 Venda" gives "5102".
        Texto codigo = inicio(linha, t.largura);
        if (t.apara) codigo = aparado(codigo);
        if (codigo == procurado) return true;
        i = fim + 1;
    }
    return false;
}

// ---- The exports ------------------------------------------------------------------------

struct Validador {
    const char *nome;
    bool (*exportado)(EscrivexTexto);
};

// ESCRIVEX_VALIDADORES applies this to each validator, giving its name as text and the address of
// its export.
#define ESCRIVEX_FUZZ_VALIDADOR(nome) {#nome, &::nome},
constexpr Validador kValidadores[] = {ESCRIVEX_VALIDADORES(ESCRIVEX_FUZZ_VALIDADOR)};
#undef ESCRIVEX_FUZZ_VALIDADOR

// Validators with a check of their own come first, the rest go through membros, and a name with
// neither aborts.
bool le(const std::string &nome, Texto v) {
    if (nome == "vCNPJ") return cnpj(v);
    if (nome == "vCPF") return cpf(v);
    if (nome == "vCEP") return cep(v);
    if (nome == "vUF") return uf(v);
    if (nome == "vCOD_CFOP") return consulta({"cfop.res", 4, false, false}, v);
    if (nome == "vCOD_NCM") return consulta({"ncm.res", 8, false, true, false, "00000000"}, v);
    if (nome == "vCOD_PAIS") return consulta({"pais.res", 4, true, false, true}, v);
    if (nome == "vCod_Municipio") return consulta({"municipio.res", 7, false, false}, v);
    const auto m = membros().find(nome);
    if (m == membros().end()) falha("sem leitura própria de " + nome);
    return le_membro(m->second, v);
}

// Installed as the library's message box, so any message during a validation aborts with its text.
void ESCRIVEX_CALL sem_caixa(const char *texto) { falha(std::string("mensagem inesperada: ") + texto); }

// Bytes outside 0x20 to 0x7E are written as \xHH, keeping the failure message printable.
std::string visivel(Texto v) {
    std::string r;
    for (char c : v) {
        char b[8];
        std::snprintf(b, sizeof b, static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E ? "\\x%02X" : "%c",
                      static_cast<unsigned char>(c));
        r += b;
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // consulta reads the same folder that Inicia_SPED receives below, so both sides see the same
    // tables.
    entrada = std::string(ESCRIVEX_DIR_EXEMPLOS) + "/tables";
    // One folder per process id, so fuzzing jobs running side by side do not share output.
    const fs::path saida = fs::temp_directory_path() / ("escrivex-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(saida);
    Escrivex_DefineCaixaMensagem(sem_caixa);
    const std::string s = saida.string();
    const EscrivexTexto ts = Escrivex_NovoTexto(s.data(), static_cast<int32_t>(s.size()));
    const EscrivexTexto te = Escrivex_NovoTexto(entrada.data(), static_cast<int32_t>(entrada.size()));
    // Started once for all inputs; Finaliza_SPED runs only from the atexit handler.
    if (Inicia_SPED(ts, te) != 0) falha("Inicia_SPED");
    Escrivex_LiberaTexto(ts);
    Escrivex_LiberaTexto(te);
    // Each reading is called with "" so a validator without one aborts before any input runs.
    for (const Validador &v : kValidadores) le(v.nome, "");  // every export has its reading
    std::atexit([] {
        Finaliza_SPED();
        std::error_code ec;
        fs::remove_all(fs::temp_directory_path() / ("escrivex-fuzz-" + std::to_string(::getpid())), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho) {
    FuzzedDataProvider p(dados, tamanho);
    // The bytes are taken in a fixed order: validator, layout, offset, then the rest as the value.
    const Validador &v = kValidadores[p.ConsumeIntegralInRange<std::size_t>(0, std::size(kValidadores) - 1)];
    const int forma = p.ConsumeIntegralInRange<int>(0, 2);
    const std::size_t deslocamento = p.ConsumeIntegralInRange<std::size_t>(0, 7);
    const std::string valor = p.ConsumeRemainingBytesAsString();
    EscrivexTexto texto = nullptr;
    std::unique_ptr<char[]> memoria;
    // forma 0 with an empty value also ends up null, without calling Escrivex_NovoTexto.
    if (forma == 1 || (forma == 0 && valor.empty())) {
        texto = nullptr;  // the null text is the empty one
    } else if (forma == 0) {
        texto = Escrivex_NovoTexto(valor.data(), static_cast<int32_t>(valor.size()));
    } else {  // a constant laid out by the host, at any alignment
        // Room for the 8-byte header, the value, up to 7 bytes of offset and at least one zeroed
        // byte after the value, since make_unique<char[]> zero-fills.
        memoria = std::make_unique<char[]>(valor.size() + 17);
        char *bloco = memoria.get() + deslocamento;
        // The header is a count of -1, the constant form, then the length; texto points at the
        // bytes just after it.
        const int32_t contagem = -1, n = static_cast<int32_t>(valor.size());
        std::memcpy(bloco, &contagem, 4);
        std::memcpy(bloco + 4, &n, 4);
        std::memcpy(bloco + 8, valor.data(), valor.size());
        texto = bloco + 8;
    }
    const bool resposta = v.exportado(texto);
    // A null text is read as the empty value.
    const bool esperada = le(v.nome, texto ? Texto(valor) : Texto());
    if (resposta != esperada)
        falha(std::string(v.nome) + "(\"" + visivel(valor) + "\") respondeu " + (resposta ? "true" : "false"));
    // vInscEst gets the value as both of its arguments on every input and must answer true for
    // each.
    if (!vInscEst(texto, texto)) falha("vInscEst");
    // Only forma 0 made its text through the library; the memory of forma 2 goes with memoria.
    if (forma == 0) Escrivex_LiberaTexto(texto);
    return 0;
}
