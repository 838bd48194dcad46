// The structural checks of validar: a small month written by escrivex gerar
// (estrutura/mes.txt, clean), and the same month with one fault at a time, each with the
// findings it must give (line, record, rule, message).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "estrutura.hpp"
#include "leiaute.hpp"
#include "processo.hpp"
#include "leitura.hpp"

namespace escrivex::cli {
namespace {

using Linhas = std::vector<std::string>;  // without their line ends

Linhas mes() {
    // The fixture is read as Windows-1252, as validar reads it, and split into lines without their
    // ends, so the edits below work on plain text.
    const Entrada e = separa_linhas(teste_cli::le(ESCRIVEX_DIR_ESTRUTURA "/mes.txt"), EscolhaCodificacao::Windows1252);
    Linhas v;
    for (std::size_t i = 0; i < e.quantas(); ++i) v.emplace_back(e.linha(i));
    return v;
}

// Mirrors the four fields of a structural finding that the cases fix. The defaulted == compares
// all four, so a change to one message fails its case.
struct Esperado {
    std::int64_t linha;
    std::string registro;
    Aspecto regra;
    std::string mensagem;
    bool operator==(const Esperado &) const = default;
};

// Lets gtest print expected and obtained findings readably, with the rule shown by its name.
std::ostream &operator<<(std::ostream &o, const Esperado &e) {
    return o << "{" << e.linha << ", " << e.registro << ", " << nome(e.regra) << ", " << e.mensagem << "}";
}

// The findings of the lines as validar reads them (Windows-1252, up to 9999).
std::vector<Esperado> achados(const Linhas &linhas, bool finas = true) {
    std::string texto;
    // Lines are rejoined with CRLF so the reader sees the edited month as a file would give it.
    for (const std::string &l : linhas) texto += l + "\r\n";
    Leitor leitor(std::move(texto), EscolhaCodificacao::Windows1252, true);
    // le_abertura reads the opening from the reader before the loop, and Estrutura is built from
    // it. finas switches the finer checks, which SemEstruturaSoACompletude turns off.
    Estrutura estrutura(le_abertura(leitor), finas);
    std::string_view linha;
    Codificacao codificacao;
    while (leitor.proxima(linha, codificacao))
        estrutura.processa(analisa_linha(linha, static_cast<std::int64_t>(leitor.lidas()), codificacao));
    // Closing with the count of lines read puts end-of-file findings on the last line. For
    // example, "sem 9999" leaves 71 lines and reports at 71.
    estrutura.encerra(static_cast<std::int64_t>(leitor.lidas()));
    std::vector<Esperado> v;
    for (const AchadoEstrutura &a : estrutura.retira_achados()) v.push_back({a.linha, a.registro, a.regra, a.mensagem});
    return v;
}

// ---- Edits of the month, by record code (the first line of that code) ----------------

// The place of the `vez`-th line of `codigo`.
std::size_t onde(const Linhas &v, std::string_view codigo, int vez = 1) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].substr(1, 4) == codigo && --vez == 0) return i;
    // A case naming a code the month lacks throws here, instead of editing nothing and passing.
    throw std::logic_error("sem linha " + std::string(codigo));
}

// Field `n` of the layout (1 being the code) of the `vez`-th line of `codigo`.
void troca(Linhas &v, std::string_view codigo, int n, const std::string &valor, int vez = 1) {
    std::string &l = v[onde(v, codigo, vez)];
    std::size_t inicio = 0;
    // Each step moves past the next '|', so after n steps inicio is the start of field n. For
    // "|C100|0|...", n 2 steps to 1 and then to 6, the start of "0".
    for (int k = 0; k < n; ++k) inicio = l.find('|', inicio) + 1;
    // Only the field's text is replaced, up to its closing '|', so the line needs at least n + 1
    // separators.
    l.replace(inicio, l.find('|', inicio) - inicio, valor);
}

// Removes only the first line with that code.
void apaga(Linhas &v, std::string_view codigo) { v.erase(v.begin() + static_cast<std::ptrdiff_t>(onde(v, codigo))); }

void insere_antes(Linhas &v, std::string_view codigo, std::string linha) {
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(onde(v, codigo)), std::move(linha));
}

void move_para_antes(Linhas &v, std::string_view codigo, std::string_view destino) {
    // The line is copied before apaga shifts the vector. The destination is looked up after the
    // removal, so the place it finds matches the shortened vector.
    std::string l = v[onde(v, codigo)];
    apaga(v, codigo);
    insere_antes(v, destino, std::move(l));
}

// A named edit of the month and the findings it must give, in the order they come out of achados.
struct Caso {
    const char *nome;
    std::function<void(Linhas &)> muda;
    std::vector<Esperado> achados;
};

const Caso kCasos[] = {
    {"o mês como a biblioteca o escreve", [](Linhas &) {}, {}},

    // Completeness: 0000 first, 9999 last, every block opened and closed.
    {"sem 0000", [](Linhas &v) { apaga(v, "0000"); },
     {{1, "0001", Aspecto::Completude, "o arquivo não começa com o registro 0000"}}},
    {"sem 9999", [](Linhas &v) { apaga(v, "9999"); },
     {{71, "", Aspecto::Completude, "o arquivo termina sem o registro 9999"}}},
    {"sem C990", [](Linhas &v) { apaga(v, "C990"); },
     {{21, "D001", Aspecto::Completude, "o bloco C não foi encerrado: falta o registro C990"}}},
    {"sem C001", [](Linhas &v) { apaga(v, "C001"); },
     {{12, "C010", Aspecto::Completude, "linha do bloco C sem a abertura do bloco (C001)"}}},
    {"sem o bloco D",
     [](Linhas &v) {
         apaga(v, "D001");
         apaga(v, "D990");
     },
     {{70, "", Aspecto::Completude, "falta o bloco D (D001 a D990)"}}},
    // Records that every file has, whatever its operations.
    {"sem 0110", [](Linhas &v) { apaga(v, "0110"); },
     {{71, "", Aspecto::Completude, "falta o registro 0110, que todo arquivo deve ter"}}},
    {"sem nenhum 9900",
     [](Linhas &v) { std::erase_if(v, [](const std::string &l) { return l.starts_with("|9900|"); }); },
     {{36, "", Aspecto::Completude, "falta o registro 9900, que todo arquivo deve ter"}}},
    // A block whose opening says it has no data, with data.
    {"C001 sem dados e o bloco com dados", [](Linhas &v) { troca(v, "C001", 2, "1"); },
     {{13, "C010", Aspecto::Movimento,
       "registro C010 no bloco C, que a sua abertura declara sem dados (C001 com IND_MOV 1, linha 12)"}}},

    // Order of blocks and records.
    {"bloco D depois do F",
     [](Linhas &v) {
         move_para_antes(v, "D001", "I001");
         move_para_antes(v, "D990", "I001");
     },
     {{24, "D001", Aspecto::Ordem, "bloco D fora da ordem dos blocos (0 A C D F I M P 1 9): vem depois do bloco F"}}},
    {"A001 duas vezes", [](Linhas &v) { insere_antes(v, "A990", "|A001|1|"); },
     {{11, "A001", Aspecto::Ordem, "bloco A aberto de novo (a abertura anterior está na linha 10)"}}},
    {"A990 duas vezes", [](Linhas &v) { insere_antes(v, "C001", "|A990|2|"); },
     {{12, "A990", Aspecto::Ordem, "bloco A encerrado de novo (o encerramento anterior está na linha 11)"}}},
    {"0000 duas vezes", [](Linhas &v) { insere_antes(v, "0001", v[0]); },
     {{2, "0000", Aspecto::Ordem, "registro 0000 repetido (o primeiro está na linha 1)"}}},
    {"C110 depois do C170 do mesmo C100", [](Linhas &v) { std::swap(v[onde(v, "C110")], v[onde(v, "C170")]); },
     {{16, "C110", Aspecto::Ordem, "registro C110 fora da ordem do leiaute: vem depois de C170 (linha 15) sob o mesmo C100"}}},
    {"0110 depois do 0140", [](Linhas &v) { move_para_antes(v, "0110", "0990"); },
     {{8, "0110", Aspecto::Ordem, "registro 0110 fora da ordem do leiaute: vem depois de 0140 (linha 4) no bloco 0"}}},

    // Hierarchy: a C120 after C180 is under no C100; the C180's own children stay its own.
    {"C120 sob o C180", [](Linhas &v) { insere_antes(v, "C181", "|C120|0|DI12345678|16,50|76,00||"); },
     {{19, "C120", Aspecto::Hierarquia, "registro C120 não está sob um registro C100, o seu registro pai"}}},

    // Required fields; a cancelled document keeps only the fields of its identity.
    {"0140 sem nome", [](Linhas &v) { troca(v, "0140", 3, ""); },
     {{5, "0140", Aspecto::Obrigatorio, "campo 3 (NOME) obrigatório e vazio"}}},
    {"C100 regular sem data", [](Linhas &v) { troca(v, "C100", 10, ""); },
     {{14, "C100", Aspecto::Obrigatorio, "campo 10 (DT_DOC) obrigatório e vazio"}}},
    {"C100 cancelado sem número", [](Linhas &v) { troca(v, "C100", 8, "", 2); },
     {{17, "C100", Aspecto::Obrigatorio, "campo 8 (NUM_DOC) obrigatório e vazio"}}},

    // Form of values.
    {"separador de milhar", [](Linhas &v) { troca(v, "C100", 12, "1.000,00"); },
     {{14, "C100", Aspecto::Forma,
       "campo 12 (VL_DOC) não é um número do leiaute (algarismos e no máximo uma vírgula decimal, sem separador "
       "de milhar): \"1.000,00\""}}},
    {"vírgula sem algarismo antes", [](Linhas &v) { troca(v, "C100", 12, ",50"); },
     {{14, "C100", Aspecto::Forma,
       "campo 12 (VL_DOC) não é um número do leiaute (algarismos e no máximo uma vírgula decimal, sem separador "
       "de milhar): \",50\""}}},
    {"vírgula sem algarismo depois e duas vírgulas",
     [](Linhas &v) {
         // Two faults in one C100 give two findings, in field order.
         troca(v, "C100", 12, "10,");
         troca(v, "C100", 14, "1,2,3");
     },
     {{14, "C100", Aspecto::Forma,
       "campo 12 (VL_DOC) não é um número do leiaute (algarismos e no máximo uma vírgula decimal, sem separador "
       "de milhar): \"10,\""},
      {14, "C100", Aspecto::Forma,
       "campo 14 (VL_DESC) não é um número do leiaute (algarismos e no máximo uma vírgula decimal, sem separador "
       "de milhar): \"1,2,3\""}}},
    {"casas decimais demais", [](Linhas &v) { troca(v, "C170", 27, "1,65001"); },
     {{16, "C170", Aspecto::Forma, "campo 27 (ALIQ_PIS) com 5 casas decimais, mais que as 4 do leiaute: \"1,65001\""}}},
    {"zeros à direita não são casas decimais", [](Linhas &v) { troca(v, "C170", 27, "1,650000"); }, {}},
    {"vírgula num campo sem decimais", [](Linhas &v) { troca(v, "0001", 2, "0,0"); },
     {{2, "0001", Aspecto::Forma, "campo 2 (IND_MOV) com casas decimais, que o leiaute não prevê: \"0,0\""}}},
    {"tamanho fixo", [](Linhas &v) { troca(v, "0000", 9, "9080706000010"); },
     {{1, "0000", Aspecto::Forma, "campo 9 (CNPJ) com 13 caracteres; o leiaute pede exatamente 14: \"9080706000010\""}}},
    {"data inexistente", [](Linhas &v) { troca(v, "C100", 10, "31022024"); },
     {{14, "C100", Aspecto::Forma, "campo 10 (DT_DOC) não é uma data válida (DDMMAAAA): \"31022024\""}}},
    {"consolidação fora do período", [](Linhas &v) { troca(v, "C180", 3, "30062024"); },
     {{18, "C180", Aspecto::Forma, "campo 3 (DT_DOC_INI) fora do período do arquivo (01072024 a 31072024): \"30062024\""}}},
    {"documento depois do período", [](Linhas &v) { troca(v, "C100", 10, "01082024"); },
     {{14, "C100", Aspecto::Forma,
       "campo 10 (DT_DOC) depois do fim do período do arquivo (01072024 a 31072024): \"01082024\""}}},
    {"documento de um mês anterior", [](Linhas &v) { troca(v, "C100", 10, "15062024"); }, {}},
    {"período invertido",
     [](Linhas &v) {
         // Swapping the two dates inverts the period, and the case expects that single finding on
         // 0000.
         troca(v, "0000", 6, "31072024");
         troca(v, "0000", 7, "01072024");
     },
     {{1, "0000", Aspecto::Forma, "período do registro 0000 invertido: DT_FIN \"01072024\" antes de DT_INI \"31072024\""}}},
    {"período de dois meses", [](Linhas &v) { troca(v, "0000", 7, "31082024"); },
     {{1, "0000", Aspecto::Forma, "período do registro 0000 em mais de um mês: \"01072024\" a \"31082024\""}}},

    // The version of 0000 chooses the layout.
    {"versão desconhecida", [](Linhas &v) { troca(v, "0000", 2, "007"); },
     {{1, "0000", Aspecto::Versao,
       "versão do leiaute \"007\" desconhecida: conferido pelo leiaute 006, o mais recente conhecido"}}},
    {"registro de um leiaute mais novo",
     [](Linhas &v) {
         // The file is set to version 005 and given a 0900 line, a record that the Leiaute test
         // below finds only in 006.
         troca(v, "0000", 2, "005");
         insere_antes(v, "0990", "|0900|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|");
     },
     {{9, "0900", Aspecto::Versao, "registro 0900 não existe no leiaute 005"}}},
    {"versão 002, sem os blocos I e P",
     [](Linhas &v) {
         troca(v, "0000", 2, "002");
         for (const char *c : {"I001", "I990", "P001", "P990"}) apaga(v, c);
     },
     {}},
};

// Makes gtest print a case by its name.
void PrintTo(const Caso &c, std::ostream *o) { *o << c.nome; }

class Estrutura_ : public testing::TestWithParam<Caso> {};

TEST_P(Estrutura_, AchadosComoEsperados) {
    // Each case edits a fresh copy of the month.
    Linhas linhas = mes();
    GetParam().muda(linhas);
    EXPECT_EQ(achados(linhas), GetParam().achados);
}

INSTANTIATE_TEST_SUITE_P(Mes, Estrutura_, testing::ValuesIn(kCasos), [](const testing::TestParamInfo<Caso> &i) {
    // Names take the case index, which keeps them unique. Every byte that is not alphanumeric
    // becomes '_', including each byte of a non-ASCII letter.
    std::string nome = std::to_string(i.index) + "_" + i.param.nome;
    std::replace_if(nome.begin(), nome.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return nome;
});

// Without the finer checks, only what the file lacks is told.
TEST(Estrutura, SemEstruturaSoACompletude) {
    Linhas linhas = mes();
    // This adds faults of form, of a required field and of order, plus a missing C990. With the
    // finer checks off, only the missing closing is told.
    troca(linhas, "C100", 12, "1.000,00");
    troca(linhas, "0140", 3, "");
    move_para_antes(linhas, "0110", "0990");
    apaga(linhas, "C990");
    EXPECT_EQ(achados(linhas, false),
              (std::vector<Esperado>{{21, "D001", Aspecto::Completude, "o bloco C não foi encerrado: falta o registro C990"}}));
}

// A file cut short: everything it lacks, told at its last line.
TEST(Estrutura, ArquivoCortado) {
    Linhas linhas = mes();
    linhas.resize(16);
    std::vector<Esperado> esperados = {{16, "", Aspecto::Completude, "o arquivo termina sem o encerramento do bloco C (C990)"}};
    for (const char b : std::string("DFIMP19"))
        esperados.push_back({16, "", Aspecto::Completude,
                             std::string("o arquivo termina sem o bloco ") + b + " (" + b + "001 a " + b + "990)"});
    esperados.push_back({16, "", Aspecto::Completude, "o arquivo termina sem o registro 9999"});
    EXPECT_EQ(achados(linhas), esperados);
}

// Lines without a parent, one after another, are each told.
TEST(Estrutura, FilhosSemPaiUmAUm) {
    Linhas linhas = mes();
    // The C170 is copied before its C100 and C110 are removed.
    const std::string c170 = linhas[onde(linhas, "C170")];
    apaga(linhas, "C100");
    apaga(linhas, "C110");
    // With the original, this makes 1001 C170 lines without a parent, and each must give its own
    // hierarchy finding, with none dropped or merged.
    for (int i = 0; i < 1000; ++i) insere_antes(linhas, "C170", c170);
    const std::vector<Esperado> v = achados(linhas);
    EXPECT_EQ(v.size(), 1001u);
    EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](const Esperado &e) { return e.regra == Aspecto::Hierarquia; }));
}

// Files the library wrote give no finding: the golden scenarios and the example month.
// One scenario carries a fault in its draft: block M's rejections write M215 after M300
// on purpose (the library's order observation).
TEST(Estrutura, ArquivosEscritosPelaBiblioteca) {
    namespace fs = std::filesystem;
    // The findings each scenario is known to give, keyed "bloco/caso" as the names are built
    // below.
    const std::map<std::string, std::vector<std::pair<std::string, Aspecto>>> conhecidos = {
        {"M/rejeicoes", {{"M215", Aspecto::Hierarquia}}},
    };
    std::vector<std::pair<std::string, fs::path>> arquivos = {
        {"gerar_exemplo", fs::path(ESCRIVEX_DIR_CASOS) / "gerar_exemplo/esperado/Tributal.txt"}};
    // Each folder under the scenarios is a block, and each folder inside it is a scenario.
    for (const auto &bloco : fs::directory_iterator(ESCRIVEX_DIR_CENARIOS))
        if (bloco.is_directory())
            for (const auto &caso : fs::directory_iterator(bloco.path()))
                arquivos.emplace_back(bloco.path().filename().string() + "/" + caso.path().filename().string(),
                                      caso.path() / "esperado/Tributal.txt");
    // Keeps a nearly empty scenario folder from letting the loop check almost nothing.
    ASSERT_GT(arquivos.size(), 5u);
    for (const auto &[nome, arquivo] : arquivos) {
        SCOPED_TRACE(nome);
        // Unlike mes(), these files are read with automatic encoding.
        const Entrada e = separa_linhas(teste_cli::le(arquivo.string()), EscolhaCodificacao::Automatica, true);
        Linhas linhas;
        for (std::size_t i = 0; i < e.quantas(); ++i) linhas.emplace_back(e.linha(i));
        std::vector<std::pair<std::string, Aspecto>> obtidos;
        for (const Esperado &a : achados(linhas)) obtidos.emplace_back(a.registro, a.regra);
        const auto it = conhecidos.find(nome);
        // Only record and rule are compared, not lines or messages. A scenario absent from the map
        // must give no finding.
        EXPECT_EQ(obtidos, it == conhecidos.end() ? decltype(obtidos){} : it->second);
    }
}

// The layout tables as the checks read them: every record of every version has a parent
// of its own block placed before it, and the versions differ as the layout says.
TEST(Leiaute, HierarquiaCobreCadaRegistroDeCadaVersao) {
    for (const char *versao : {"002", "003", "004", "005", "006"}) {
        SCOPED_TRACE(versao);
        const Leiaute *l = leiaute_da_versao(versao);
        ASSERT_NE(l, nullptr);
        for (const RegistroLeiaute &r : l->registros()) {
            // 0000 is the root and has no parent.
            if (r.codigo == "0000") continue;
            // pai indexes registros and must be non-negative before it is used below.
            ASSERT_GE(r.pai, 0) << r.codigo;
            const RegistroLeiaute &pai = l->registros()[static_cast<std::size_t>(r.pai)];
            // A parent comes before its children in the table.
            EXPECT_LT(pai.indice, r.indice) << r.codigo;
            // Openings, closings and 9999 hang from 0000; everything else stays in its block.
            if (pai.codigo != "0000") {
                EXPECT_EQ(pai.bloco, r.bloco) << r.codigo;
            }
            // Each record sits one level below its parent.
            EXPECT_EQ(r.nivel, pai.nivel + 1) << r.codigo;
        }
    }
    EXPECT_EQ(leiaute_da_versao("006")->blocos(), "0ACDFIMP19");
    EXPECT_EQ(leiaute_da_versao("002")->blocos(), "0ACDFM19");
    EXPECT_NE(leiaute_da_versao("006")->busca("0900"), nullptr);
    // 0900 is in 006 but not in 005, which the version case above relies on.
    EXPECT_EQ(leiaute_da_versao("005")->busca("0900"), nullptr);
    EXPECT_EQ(leiaute_da_versao("003")->busca("M215"), nullptr);
    // An unknown version such as 001 gives nullptr.
    EXPECT_EQ(leiaute_da_versao("001"), nullptr);
    EXPECT_EQ(&leiaute_mais_recente(), leiaute_da_versao("006"));
    // pai_de answers by record code.
    EXPECT_EQ(pai_de("C170"), "C100");
    EXPECT_EQ(pai_de("M215"), "M210");
    EXPECT_EQ(pai_de("I399"), "I300");
}

}  // namespace
}  // namespace escrivex::cli
