// The current layout (006) and the alphanumeric CNPJ: catalogue sizes and kinds against
// the layout copy, a CNPJ with letters written whole in every block, the lines of the
// records the current layout added, and a whole file declaring 006 with all of them.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "apoio/apoio.hpp"
#include "apoio/leiaute.hpp"
#include "apoio/mes.hpp"
#include "apoio/totais.hpp"
#include "engine/esqueleto.hpp"
#include "engine/registro.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

using namespace catalogo;

// Name and size of one layout field; a size of zero makes the size check below pass for that
// field.
struct CampoDoLeiaute {
    std::string nome;
    int tamanho = 0;  // 0: the layout gives none
};

// (code, field number) → name and size, from the layout copy kept with the sources.
const std::map<std::pair<std::string, int>, CampoDoLeiaute> &leiaute_006() {
    // The copy is parsed only once, on the first call, and the map is shared by every later call;
    // the first line of the file is skipped as a header.
    static const auto campos = [] {
        std::map<std::pair<std::string, int>, CampoDoLeiaute> m;
        std::ifstream f(ESCRIVEX_DIR_FONTES "/escrivex/records/leiaute/leiaute_006.tsv");
        std::string linha;
        std::getline(f, linha);
        while (std::getline(f, linha)) {
            std::vector<std::string> c;
            // Splits on tabs and keeps empty columns. A missing tab makes find return npos, which
            // min turns into the line's end, so the last column is kept too. For
            // "M100\t2\tIND\t\t4" this gives five columns, and column 4 is "4".
            for (std::size_t i = 0, j; i <= linha.size(); i = j + 1) {
                j = std::min(linha.find('\t', i), linha.size());
                c.push_back(linha.substr(i, j - i));
            }
            // Column 0 is the code, 1 the field number, 2 the name and 4 the size. A size counts
            // only when it is all digits, so a blank or a text such as a decimal spec is stored as
            // 0.
            const bool com_tamanho = !c[4].empty() && std::all_of(c[4].begin(), c[4].end(), ::isdigit);
            m[{c[0], std::stoi(c[1])}] = {c[2], com_tamanho ? std::stoi(c[4]) : 0};
        }
        return m;
    }();
    return campos;
}

// Nothing that the layout lets through is cut, and every CNPJ field keeps its letters.
TEST(LeiauteAtual, tamanhos_e_tipos_do_catalogo) {
    // An unopened file yields no lines and an empty map, which would let the loops below pass
    // without checking anything.
    ASSERT_FALSE(leiaute_006().empty());
    for (const Registro *r : todos()) {
        for (int k = 1; k <= static_cast<int>(r->campos.size()); ++k) {
            // Catalogue field k is looked up under its layout number. Fields the layout copy does
            // not list are skipped.
            const auto it = leiaute_006().find({r->codigo, campo_de_leiaute(*r, k)});
            if (it == leiaute_006().end()) continue;
            const Campo &c = r->campos[static_cast<std::size_t>(k - 1)];
            // The catalogue may be wider than the layout but never narrower, so no value the
            // layout allows is cut. Any field whose layout name mentions CNPJ must be of kind J or
            // C.
            EXPECT_GE(c.tamanho, it->second.tamanho) << r->exportacao << " " << it->second.nome;
            if (it->second.nome.find("CNPJ") != std::string::npos) {
                EXPECT_TRUE(c.tipo == Tipo::J || c.tipo == Tipo::C) << r->exportacao << " " << it->second.nome;
            }
        }
    }
}

// Field `campo` of a line (1 being the code).
std::string campo_da_linha(const std::string &linha, int campo) {
    // Skips `campo` pipes, so 1 returns the code. For "|C800|59|00|", field 2 is "59". Unlike the
    // block P helper, which counts from the first value, this one counts the code as field 1.
    std::size_t i = 0;
    for (int k = 0; k < campo; ++k) i = linha.find('|', i) + 1;
    return linha.substr(i, linha.find('|', i) - i);
}

using CNPJAlfanumerico = ComGeracao;

// One record of each block, its CNPJ given with punctuation: upper case is written
// whole, lower case is refused.
TEST_F(CNPJAlfanumerico, escrito_inteiro_em_cada_bloco) {
    const struct {
        const Registro *registro;
        Valores valores;
        // Layout field numbers count the record code as field 1, so the value list is addressed
        // one lower.
        int campo;  // the layout field that carries the CNPJ
    } casos[] = {
        {&R0140, {"FILIAL", "Filial", "", "DF", "", "5300108", "", ""}, 4},
        {&RA010, {""}, 2},
        {&RC010, {"", "2"}, 2},
        {&RD010, {""}, 2},
        {&RF010, {""}, 2},
        {&RI010, {"", "01", "Banco"}, 2},
        {&RM215, {"0", "100,00", "01", "", "Exclusão da base", "15102010", "3.1.01", "", ""}, 9},
        {&RP010, {""}, 2},
        {&R1900, {"", "55", "1", "", "00", "5.000,00", "10", "01", "01", "5102", "", ""}, 2},
    };
    for (const auto &c : casos) {
        const int parametro = c.campo - 1;
        // The same call runs twice. Punctuation is dropped and the upper-case letters are written
        // whole; the lower-case form must make the call return -1.
        EXPECT_EQ(chama(*c.registro, com(c.valores, {{parametro, "12.ABC.345/01DE-35"}})), 0) << c.registro->codigo;
        EXPECT_EQ(campo_da_linha(linhas(tributal()).back(), c.campo), "12ABC34501DE35") << c.registro->codigo;
        EXPECT_EQ(chama(*c.registro, com(c.valores, {{parametro, "12.abc.345/01de-35"}})), -1) << c.registro->codigo;
    }
}

using RegistrosNovos = ComGeracao;

// Parameter 4 is a slashed date that the line writes as 15072024. Parameter 8 is the recipient's
// CNPJ with letters, and the cases below replace it with a CPF or a bad check digit.
const Valores kC800 = {"59", "00", "123456", "15/07/2024", "150,00", "2,48", "11,40", "12.ABC.345/01DE-35",
                       "900001234", "35240711222333000181590009000012341234567890", "0", "150,00", "0", "0", "0", "0"};

TEST_F(RegistrosNovos, linhas) {
    const struct {
        const Registro *registro;
        Valores valores;
        std::string linha;
    } casos[] = {
        {&RC800, kC800,
         "|C800|59|00|123456|15072024|150,00|2,48|11,40|12ABC34501DE35|900001234|"
         "35240711222333000181590009000012341234567890|0|150,00|0|0|0|0|"},
        {&RC800, com(kC800, {{8, "123.456.789-09"}}),  // a person: the CPF
         "|C800|59|00|123456|15072024|150,00|2,48|11,40|12345678909|900001234|"
         "35240711222333000181590009000012341234567890|0|150,00|0|0|0|0|"},
        {&RC810, {"5102", "150,00", "PROD001", "01", "150,00", "1,6500", "2,48", "01", "150,00", "7,6000", "11,40", "3.1.1.01"},
         "|C810|5102|150,00|PROD001|01|150,00|1,6500|2,48|01|150,00|7,6000|11,40|3.1.1.01|"},
        {&RC820, {"5102", "150,00", "PROD001", "03", "100", "0,0248", "2,48", "03", "100", "0,1140", "11,40", "3.1.1.01"},
         "|C820|5102|150,00|PROD001|03|100|0,0248|2,48|03|100|0,1140|11,40|3.1.1.01|"},
        {&RC830, {"0001234-56.2024", "1"}, "|C830|0001234-56.2024|1|"},
        {&RI199, {"0001234-56.2024", "3"}, "|I199|0001234-56.2024|3|"},
    };
    for (const auto &c : casos) {
        ASSERT_EQ(chama(*c.registro, c.valores), 0) << c.linha;
        EXPECT_EQ(linhas(tributal()).back(), c.linha);
        // The written line must have exactly as many fields as the layout gives the record. A
        // record missing from the layout yields -1, so the check fails.
        EXPECT_EQ(campos_da_linha(c.linha), campos_do_leiaute(c.registro->codigo).value_or(-1));
    }
}

TEST_F(RegistrosNovos, recusas) {
    const struct {
        const Registro *registro;
        Valores valores;
        std::string mensagem;
    } casos[] = {
        {&RC800, com(kC800, {{8, "12ABC34501DE36"}}), "-4   CNPJ ou CPF do destinatário inválido: 12ABC34501DE36|"},
        {&RC800, com(kC800, {{8, "1234567890"}}), "-4   CNPJ ou CPF do destinatário inválido: 1234567890|"},
        {&RC800, com(kC800, {{4, "31/02/2024"}}), "-3   Data de emissão Inválida (DDMMAAAA) : |"},
        {&RC810, {"9999", "1", "", "01", "", "", "", "01", "", "", "", ""}, "-1   Numero de CFOP inválido: 9999|"},
        {&RC830, {"0001234-56.2024", "7"}, "-2   Indicador da origem do processo inválido: 7|"},
        {&RI199, {"0001234-56.2024", "7"}, "-1   Indicador da origem do processo inválido: 7|"},
    };
    for (const auto &c : casos) {
        const std::vector<std::string> erros = rejeicao(*c.registro, c.valores);
        // Each case looks only for its message among the errors. Other messages the same values
        // raise do not fail the case.
        EXPECT_NE(std::find(erros.begin(), erros.end(), c.mensagem), erros.end())
            << c.mensagem << "\n" << testing::PrintToString(erros);
    }
}

// A file of layout 006 with every block and the records the layout added: the example
// month, its block I given an entity, and C800 to C830 and I199 in their places.
TEST_F(RegistrosNovos, arquivo_completo_do_leiaute_006) {
    // The reference tables are written into the input folder first, and reinicia() follows so the
    // restarted generation starts with them in place.
    for (const char *tabela : {"cfop.res", "municipio.res", "ncm.res", "pais.res"})
        escreve_arquivo(entrada / tabela, le_arquivo(std::string(ESCRIVEX_DIR_EXEMPLOS "/tables/") + tabela));
    reinicia();
    std::vector<ChamadaDoMes> mes;
    for (ChamadaDoMes &c : mes_de_exemplo()) {
        const std::string_view codigo = c.registro->codigo;
        // The new records are pushed before the C990 call itself, which is appended at the end of
        // each pass. This places them as the last lines of block C.
        if (codigo == "C990") {
            mes.push_back({&RC800, kC800});
            mes.push_back({&RC810, {"5102", "150,00", "1004", "01", "150,00", "1,6500", "2,48", "01", "150,00",
                                    "7,6000", "11,40", "3.1.1.01"}});
            mes.push_back({&RC820, {"5102", "150,00", "1004", "03", "100", "0,0248", "2,48", "03", "100", "0,1140",
                                    "11,40", "3.1.1.01"}});
            mes.push_back({&RC830, {"0001234-56.2024", "1"}});
        }
        if (codigo == "I001") c.valores = {"0"};
        if (codigo == "I990") {
            // An entity whose CNPJ has letters, followed by its revenue line and the new process
            // record, all placed just before I990 closes the block.
            mes.push_back({&RI010, {"90.807.060/AB01-84", "01", "Banco"}});
            mes.push_back({&RI100, {"100000,00", "01", "1000,00", "500,00", "98500,00", "0,6500", "640,25",
                                    "98500,00", "4,0000", "3940,00", "Intermediação"}});
            mes.push_back({&RI199, {"0001234-56.2024", "1"}});
        }
        mes.push_back(std::move(c));
    }
    // Any failing call prints its export name and the whole error file.
    for (const ChamadaDoMes &c : mes) EXPECT_EQ(faz(c), 0) << c.registro->exportacao << "\n" << erro();
    const std::string arquivo = tributal();
    EXPECT_TRUE(arquivo.starts_with("|0000|006|")) << arquivo.substr(0, 20);
    EXPECT_EQ(fora_do_leiaute(arquivo), std::vector<std::string>{});
    // The count and total lines that the generation writes must agree with the lines actually in
    // the file.
    EXPECT_EQ(confere_totais(arquivo), std::vector<std::string>{});
    // 9900 lists every type in file order, the new ones in their blocks.
    std::vector<int> lugares;
    for (const std::string &l : linhas(arquivo))
        if (l.starts_with("|9900|")) lugares.push_back(kPosicaoNoArquivo[IdxOfReg(l.substr(6, 4))]);
    EXPECT_TRUE(std::is_sorted(lugares.begin(), lugares.end()));
    // Each new type must be reported once, matching the single call made for it.
    for (const char *codigo : {"C800", "C810", "C820", "C830", "I199"})
        EXPECT_NE(arquivo.find(std::string("|9900|") + codigo + "|1|"), std::string::npos) << codigo;
}

}  // namespace
}  // namespace escrivex::teste
