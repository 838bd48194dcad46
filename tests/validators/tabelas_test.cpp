// The codes looked up in the reference tables. The answers are compared with a full
// scan of the file, written out below in its plainest form.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "apoio/apoio.hpp"
#include "engine/geracao.hpp"
#include "platform/plataforma.hpp"
#include "validators/validacao.hpp"

namespace escrivex::teste {
namespace {

namespace fs = std::filesystem;
namespace v = escrivex::validacao;
namespace pl = escrivex::plataforma;
using std::string_view_literals::operator""sv;
using Validador = bool (*)(std::string_view);

// The official form of a country code, five digits led by a zero ("01058", "00132"), as
// the number of the reference files ("1058", "132"); any other text as it is.
std::string_view sem_zero(std::string_view codigo, std::size_t largura) {
    if (codigo.size() != largura + 1 || codigo.front() != '0' ||
        !std::all_of(codigo.begin(), codigo.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return codigo;
    while (codigo.size() > 1 && codigo.front() == '0') codigo.remove_prefix(1);
    return codigo;
}

std::string aparado(std::string codigo) {
    while (!codigo.empty() && static_cast<unsigned char>(codigo.front()) <= 0x20) codigo.erase(0, 1);
    while (!codigo.empty() && static_cast<unsigned char>(codigo.back()) <= 0x20) codigo.pop_back();
    return codigo;
}

// The full scan: every line after the first, its leading `largura` characters (trimmed
// of 0x00–0x20 at both ends for pais.res) compared with the looked-up text; for pais.res
// also its official five-digit form. A line ends at LF or CR LF; a CR that no LF follows
// is dropped from the line.
bool varredura(std::string_view conteudo, std::size_t largura, bool apara, std::string_view procurado,
               bool zero = false) {
    std::vector<std::string> linhas;
    std::string linha;
    bool aberta = false;
    for (const char c : conteudo) {
        if (c == '\n') {
            linhas.push_back(linha);
            linha.clear();
            aberta = false;
            continue;
        }
        aberta = true;
        if (c != '\r') linha.push_back(c);
    }
    if (aberta) linhas.push_back(linha);
    bool achou = false;
    for (std::size_t n = 1; n < linhas.size(); ++n) {
        std::string codigo = linhas[n].substr(0, largura);
        if (apara) codigo = aparado(codigo);
        if (codigo == procurado) achou = true;
        if (!zero) continue;
        const std::string longo = apara ? aparado(linhas[n].substr(0, largura + 1)) : linhas[n].substr(0, largura + 1);
        if (const std::string_view curto = sem_zero(longo, largura); curto.size() < longo.size() && curto == procurado)
            achou = true;
    }
    return achou;
}

// The looked-up text: for CFOP, country and municipality the value less its last
// character when that is "|" or the value is longer than the width (a country's official
// five-digit form, less its "|", is its four digits); for NCM the first 8.
std::string_view procurado(std::string_view valor, std::size_t largura, bool ncm, bool zero = false) {
    if (ncm) return valor.substr(0, largura);
    const bool separador = !valor.empty() && valor.back() == '|';
    if (separador) valor.remove_suffix(1);
    if (const std::string_view curto = zero ? sem_zero(valor, largura) : valor; curto.size() < valor.size()) return curto;
    if (!separador && valor.size() > largura) valor.remove_suffix(1);
    return valor;
}

struct Arquivo {
    const char *nome;
    Validador f;
    std::size_t largura;
    bool apara, ncm;
    bool zero = false;  // the official five-digit form of a code counts (pais.res)
};
const Arquivo kCFOP{"cfop.res", v::vCOD_CFOP, 4, false, false};
const Arquivo kNCM{"ncm.res", v::vCOD_NCM, 8, false, true};
const Arquivo kPais{"pais.res", v::vCOD_PAIS, 4, true, false, true};
const Arquivo kMunicipio{"municipio.res", v::vCod_Municipio, 7, false, false};
const Arquivo kArquivos[] = {kCFOP, kNCM, kPais, kMunicipio};

// The lines after line 1, each without its CRs.
std::vector<std::string> linhas_depois_do_cabecalho(std::string_view conteudo) {
    std::vector<std::string> linhas;
    std::size_t fim = conteudo.find('\n');
    while (fim != std::string_view::npos && fim + 1 < conteudo.size()) {
        const std::size_t inicio = fim + 1;
        fim = conteudo.find('\n', inicio);
        std::string linha(conteudo.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio));
        std::erase(linha, '\r');
        linhas.push_back(linha);
    }
    return linhas;
}

// Closes the generation at the end of a test, whatever happened.
struct FechaGeracao {
    ~FechaGeracao() { ::Finaliza_SPED(); }
};

// The table files that the process holds open.
std::size_t tabelas_abertas() {
    std::size_t n = 0;
    for (const auto &e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code erro;
        const fs::path alvo = fs::read_symlink(e.path(), erro);
        if (!erro && alvo.extension() == ".res") ++n;
    }
    return n;
}

class Tabelas : public ComGeracao {
protected:
    // Replaces a table file and lets the interval of the checks pass; its modification
    // time moves on by `adianta`, so that the change shows in the file's identity whatever
    // the clock's resolution.
    void tabela(const Arquivo &a, std::string_view conteudo, std::chrono::seconds adianta = std::chrono::seconds(0)) {
        const std::string caminho = entrada / a.nome;
        escreve_arquivo(caminho, conteudo);
        if (adianta.count() != 0) fs::last_write_time(caminho, fs::last_write_time(caminho) + adianta);
        relogio.passa_o_intervalo();
    }

    // Every value of `valores` answers as the full scan of `conteudo` does.
    void confere_com_a_varredura(const Arquivo &a, std::string_view conteudo,
                                 const std::vector<std::string> &valores) {
        for (const std::string &valor : valores) {
            const std::string_view texto = procurado(valor, a.largura, a.ncm, a.zero);
            // Eight zeros, which accepted files hold in the optional NCM, are no code of the table.
            const bool fora_da_tabela = a.ncm && texto == "00000000";
            EXPECT_EQ(a.f(valor), fora_da_tabela || varredura(conteudo, a.largura, a.apara, texto, a.zero))
                << a.nome << " '" << valor << "'";
        }
    }

    void TearDown() override {
        EXPECT_TRUE(Caixas::textos().empty());
        EXPECT_EQ(tabelas_abertas(), 0u);  // no table file stays open
        ComGeracao::TearDown();
    }

    RelogioParado relogio;
};

TEST_F(Tabelas, aceita) {
    for (std::string_view valor : {"5102|"sv, "1102|"sv, "3102|"sv,
                                   "5102"sv,    // a raw code is looked up whole
                                   "51029"sv})  // longer than 4: the last character goes
        EXPECT_TRUE(v::vCOD_CFOP(valor)) << valor;
    for (std::string_view valor : {"22030000|"sv, "220300009"sv, "22030000"sv, "84713012|"sv,
                                   "00000000|"sv})  // no code, as accepted files hold it
        EXPECT_TRUE(v::vCOD_NCM(valor)) << valor;
    for (std::string_view valor : {"1058|"sv, "1058"sv, "2496|"sv, "10580"sv,
                                   "01058|"sv, "01058"sv})  // the official table's five digits
        EXPECT_TRUE(v::vCOD_PAIS(valor)) << valor;
    for (std::string_view valor : {"2927408|"sv, "29274080"sv, "2927408"sv, "5300108|"sv})
        EXPECT_TRUE(v::vCod_Municipio(valor)) << valor;
}

TEST_F(Tabelas, rejeita) {
    for (std::string_view valor : {"510"sv, "5102||"sv, "CFOP|"sv, "CFOP"sv,  // line 1 is never compared
                                   "|"sv, ""sv, " 5102|"sv, "5101|"sv, "51|"sv})
        EXPECT_FALSE(v::vCOD_CFOP(valor)) << valor;
    for (std::string_view valor : {"2203000|"sv, "2203000"sv, "NCM DESC"sv, "22030001|"sv, "|"sv, "0000000|"sv})
        EXPECT_FALSE(v::vCOD_NCM(valor)) << valor;
    for (std::string_view valor : {"105|"sv, "11058|"sv, "001058|"sv, "0105A|"sv, "1058 |"sv, "COD_|"sv, "|"sv})
        EXPECT_FALSE(v::vCOD_PAIS(valor)) << valor;
    for (std::string_view valor : {"292740|"sv, "292740"sv, "2927409|"sv, "CODIGO |"sv})
        EXPECT_FALSE(v::vCod_Municipio(valor)) << valor;
}

TEST(TabelasSemGeracao, mostram_a_mensagem_e_rejeitam) {
    Caixas caixas;
    ASSERT_FALSE(geracao().Iniciado);
    EXPECT_FALSE(v::vCOD_CFOP("5102|"));
    EXPECT_FALSE(v::vCOD_NCM("22030000|"));
    EXPECT_FALSE(v::vCOD_PAIS("1058|"));
    EXPECT_FALSE(v::vCod_Municipio("2927408|"));
    EXPECT_EQ(Caixas::textos(), std::vector<std::string>(4, std::string(kMensagemSemGeracao)));
    // The exports too.
    Caixas::limpa();
    EXPECT_FALSE(::vCOD_CFOP(Texto("5102|")));
    EXPECT_EQ(Caixas::textos(), std::vector<std::string>(1, std::string(kMensagemSemGeracao)));
}

TEST_F(Tabelas, arquivo_alterado_entre_duas_chamadas) {
    tabela(kCFOP, crlf({"CFOP", "5102 Venda"}));
    EXPECT_TRUE(v::vCOD_CFOP("5102|"));
    EXPECT_FALSE(v::vCOD_CFOP("6102|"));
    tabela(kCFOP, crlf({"CFOP", "6102 Venda"}), std::chrono::seconds(10));  // the same size
    EXPECT_FALSE(v::vCOD_CFOP("5102|"));
    EXPECT_TRUE(v::vCOD_CFOP("6102|"));
    tabela(kCFOP, crlf({"CFOP", "6102 Venda", "5102 Venda"}));  // another size
    EXPECT_TRUE(v::vCOD_CFOP("5102|"));
    EXPECT_TRUE(v::vCOD_CFOP("6102|"));
}

// Rewritten at once with the same size, within the same tick of the file system's clock:
// the change time still tells the two apart.
TEST_F(Tabelas, alteracao_do_mesmo_tamanho_logo_em_seguida) {
    for (int i = 0; i < 50; ++i) {
        const std::string codigo = std::to_string(1000 + i);
        tabela(kMunicipio, crlf({"COD", codigo + "000"}));
        EXPECT_TRUE(v::vCod_Municipio(codigo + "000|")) << codigo;
        EXPECT_TRUE(v::vCod_Municipio(codigo + "000|")) << codigo;
    }
}

// A change on disk is looked for at most once per interval, and at every start.
TEST_F(Tabelas, alteracao_vista_no_intervalo_seguinte_ou_na_nova_geracao) {
    EXPECT_TRUE(v::vCOD_CFOP("5102|"));
    escreve_arquivo(entrada / "cfop.res", crlf({"CFOP", "6102 Venda"}));
    relogio.avanca(std::chrono::nanoseconds(pl::intervalo_de_verificacao_ns() - 1));
    EXPECT_TRUE(v::vCOD_CFOP("5102|"));  // not checked yet
    relogio.avanca(std::chrono::nanoseconds(1));
    EXPECT_FALSE(v::vCOD_CFOP("5102|"));
    EXPECT_TRUE(v::vCOD_CFOP("6102|"));

    escreve_arquivo(entrada / "cfop.res", crlf({"CFOP", "7102 Venda"}));
    EXPECT_TRUE(v::vCOD_CFOP("6102|"));  // within the interval
    ::Finaliza_SPED();
    ASSERT_EQ(::Inicia_SPED(Texto(saida.caminho()), Texto(entrada.caminho())), 0);
    EXPECT_FALSE(v::vCOD_CFOP("6102|"));
    EXPECT_TRUE(v::vCOD_CFOP("7102|"));
}

TEST_F(Tabelas, arquivo_substituido_por_outro) {
    tabela(kPais, crlf({"PAIS", "1058 BRASIL"}));
    EXPECT_TRUE(v::vCOD_PAIS("1058|"));
    const std::string novo = entrada / "pais.novo";
    escreve_arquivo(novo, crlf({"PAIS", "2496 EUA   "}));
    fs::rename(novo, entrada / "pais.res");
    relogio.passa_o_intervalo();
    EXPECT_FALSE(v::vCOD_PAIS("1058|"));
    EXPECT_TRUE(v::vCOD_PAIS("2496|"));
}

TEST_F(Tabelas, arquivo_removido_depois_do_inicio) {
    EXPECT_TRUE(v::vCOD_CFOP("5102|"));
    for (const Arquivo &a : kArquivos) fs::remove(entrada / a.nome);
    relogio.passa_o_intervalo();
    EXPECT_FALSE(v::vCOD_CFOP("5102|"));
    EXPECT_FALSE(v::vCOD_NCM("22030000|"));
    EXPECT_FALSE(v::vCOD_PAIS("1058|"));
    EXPECT_FALSE(v::vCod_Municipio("2927408|"));
    escreve_tabelas_minimas(entrada);
    relogio.passa_o_intervalo();
    EXPECT_TRUE(v::vCOD_CFOP("5102|"));
    EXPECT_TRUE(v::vCod_Municipio("2927408|"));
}

TEST_F(Tabelas, arquivo_que_nao_se_le) {
    // A folder, and a FIFO that nobody writes to, stand where the files should be.
    fs::remove(entrada / "cfop.res");
    fs::create_directory(entrada / "cfop.res");
    fs::remove(entrada / "ncm.res");
    ASSERT_EQ(::mkfifo((entrada / "ncm.res").c_str(), 0644), 0);
    relogio.passa_o_intervalo();
    EXPECT_FALSE(v::vCOD_CFOP("5102|"));
    EXPECT_FALSE(v::vCOD_CFOP("|"));
    EXPECT_FALSE(v::vCOD_NCM("22030000|"));
}

TEST_F(Tabelas, sem_cabecalho_a_primeira_linha_nao_conta) {
    tabela(kCFOP, crlf({"5102 Venda", "6102 Venda"}));
    EXPECT_FALSE(v::vCOD_CFOP("5102|"));
    EXPECT_TRUE(v::vCOD_CFOP("6102|"));
    tabela(kCFOP, "5102");  // one line, without its end
    EXPECT_FALSE(v::vCOD_CFOP("5102|"));
}

TEST_F(Tabelas, vazio_ou_so_cabecalho_rejeita_tudo) {
    for (std::string_view conteudo : {""sv, "CFOP"sv, "CFOP\r\n"sv, "CFOP\n"sv}) {
        tabela(kCFOP, conteudo, std::chrono::seconds(1));
        for (std::string_view valor : {"5102|"sv, "|"sv, ""sv, "CFOP|"sv}) EXPECT_FALSE(v::vCOD_CFOP(valor)) << valor;
    }
}

TEST_F(Tabelas, linhas_curtas_tomam_parte_com_todos_os_caracteres) {
    tabela(kCFOP, crlf({"CFOP", "51", "6", "710"}));
    for (std::string_view valor : {"51|"sv, "6|"sv, "710|"sv, "710"sv, "6"sv}) EXPECT_TRUE(v::vCOD_CFOP(valor)) << valor;
    for (std::string_view valor : {"5|"sv, "5102|"sv, "7101|"sv, "|"sv}) EXPECT_FALSE(v::vCOD_CFOP(valor)) << valor;
    tabela(kNCM, crlf({"NCM", "2203", "22030000 Cerveja"}));
    EXPECT_TRUE(v::vCOD_NCM("2203"));
    EXPECT_FALSE(v::vCOD_NCM("2203|"));  // NCM looks up its first 8 characters, "|" included
    EXPECT_FALSE(v::vCOD_NCM("22030"));
}

TEST_F(Tabelas, fins_de_linha) {
    // CR LF, a CR before CR LF, a CR inside a line, LF alone, and a last line without its end.
    const std::string conteudo = "CFOP\r\n5102\r\r\n61\r02 X\r\n1102\n7102";
    tabela(kCFOP, conteudo);
    for (std::string_view valor : {"5102|"sv, "6102|"sv, "1102|"sv, "7102|"sv}) EXPECT_TRUE(v::vCOD_CFOP(valor)) << valor;
    EXPECT_FALSE(v::vCOD_CFOP("61|"));
    confere_com_a_varredura(kCFOP, conteudo, {"5102|", "6102|", "61\r0|", "61 0|", "|", "7102|", "CFOP|"});
    // A CR alone does not end the header: the code after it belongs to line 1.
    tabela(kCFOP, "CFOP\r5102\r\n6102\r\n");
    EXPECT_FALSE(v::vCOD_CFOP("5102|"));
    EXPECT_TRUE(v::vCOD_CFOP("6102|"));
}

TEST_F(Tabelas, texto_procurado_vazio_so_acha_linha_vazia) {
    tabela(kCFOP, crlf({"CFOP", "5102"}));
    EXPECT_FALSE(v::vCOD_CFOP("|"));
    EXPECT_FALSE(v::vCOD_CFOP(""));
    tabela(kCFOP, crlf({"CFOP", "5102", "", "6102"}));
    EXPECT_TRUE(v::vCOD_CFOP("|"));
    EXPECT_TRUE(v::vCOD_CFOP(""));
    tabela(kCFOP, crlf({"", "5102"}));  // only line 1 is empty
    EXPECT_FALSE(v::vCOD_CFOP("|"));
    tabela(kCFOP, "CFOP\r\n5102\r\n\r");  // a last line of one CR is an empty line
    EXPECT_TRUE(v::vCOD_CFOP("|"));
    tabela(kMunicipio, crlf({"COD", "2927408", ""}));
    EXPECT_TRUE(v::vCod_Municipio("|"));
    tabela(kNCM, crlf({"NCM", ""}));
    EXPECT_TRUE(v::vCOD_NCM(""));
    EXPECT_FALSE(v::vCOD_NCM("|"));  // NCM looks up its first 8 characters: "|"
}

TEST_F(Tabelas, pais_apara_os_quatro_primeiros_caracteres) {
    const std::string conteudo = crlf({"COD_PAIS", "105 X", "  7 SETE", "\t12\tDOZE", "132  AFEGANISTAO", "    BRANCO",
                                       "1058 BRASIL", "01058 CINCO"});
    tabela(kPais, conteudo);
    for (std::string_view valor : {"105|"sv, "105"sv, "7|"sv, "12|"sv, "132|"sv, "1058|"sv, "0105|"sv, "01058|"sv,
                                   "|"sv})  // "    " trims to the empty text
        EXPECT_TRUE(v::vCOD_PAIS(valor)) << valor;
    for (std::string_view valor : {" 105|"sv, "105 |"sv, "  7|"sv, "10|"sv}) EXPECT_FALSE(v::vCOD_PAIS(valor)) << valor;
    confere_com_a_varredura(kPais, conteudo, {"105|", "7|", "12|", "0105|", "01058|", "|", "1058|", "13|"});
}

// A table in the official form, five digits with a leading zero, answers both forms.
TEST_F(Tabelas, pais_na_forma_oficial_de_cinco_digitos) {
    const std::string conteudo = crlf({"COD_PAIS", "01058 BRASIL", "00132 AFEGANISTAO", "02496 ESTADOS UNIDOS"});
    tabela(kPais, conteudo);
    for (std::string_view valor : {"1058|"sv, "01058|"sv, "132|"sv, "00132|"sv, "2496|"sv}) EXPECT_TRUE(v::vCOD_PAIS(valor)) << valor;
    EXPECT_FALSE(v::vCOD_PAIS("1059|"));
    confere_com_a_varredura(kPais, conteudo, {"1058|", "01058|", "132|", "00132|", "0132|", "2496|", "1059|"});
}

TEST_F(Tabelas, nova_geracao_le_as_tabelas_da_nova_entrada) {
    EXPECT_TRUE(v::vCOD_CFOP("5102|"));
    Pasta outra_saida, outra_entrada;
    escreve_tabelas_minimas(outra_entrada);
    escreve_arquivo(outra_entrada / "cfop.res", crlf({"CFOP", "6102"}));
    ::Finaliza_SPED();
    ASSERT_EQ(::Inicia_SPED(Texto(outra_saida.caminho()), Texto(outra_entrada.caminho())), 0);
    EXPECT_FALSE(v::vCOD_CFOP("5102|"));
    EXPECT_TRUE(v::vCOD_CFOP("6102|"));
    ::Finaliza_SPED();  // before its folders go; the fixture's generation opens again
    ASSERT_EQ(::Inicia_SPED(Texto(saida.caminho()), Texto(entrada.caminho())), 0);
    EXPECT_TRUE(v::vCOD_CFOP("5102|"));
}

// Random tables of the characters that matter (digits, blanks, controls, CR, LF, "|") and
// random values, against the full scan; every table replaces the last at once.
TEST_F(Tabelas, equivalem_a_varredura_do_documento) {
    std::mt19937 aleatorio(20260101);
    std::string alfabeto = "0011223\r\n\n \t|A";
    alfabeto.push_back('\0');
    const auto texto = [&](std::size_t maximo) {
        std::string t(std::uniform_int_distribution<std::size_t>(0, maximo)(aleatorio), ' ');
        for (char &c : t) c = alfabeto[std::uniform_int_distribution<std::size_t>(0, alfabeto.size() - 1)(aleatorio)];
        return t;
    };
    for (int rodada = 0; rodada < 300; ++rodada) {
        const Arquivo &a = kArquivos[rodada % 4];
        const std::string conteudo = texto(80);
        tabela(a, conteudo);
        std::vector<std::string> valores;
        for (int i = 0; i < 40; ++i) valores.push_back(texto(10));
        // And the codes of the file itself.
        for (std::size_t i = 0; i + a.largura <= conteudo.size(); i += 3) valores.push_back(conteudo.substr(i, a.largura) + "|");
        confere_com_a_varredura(a, conteudo, valores);
    }
}

// The example tables of examples/tables: every code is found, and the header is not.
TEST(TabelasDeExemplo, acham_os_seus_codigos) {
    Caixas caixas;
    Pasta saida;
    const std::string tabelas = std::string(ESCRIVEX_DIR_EXEMPLOS) + "/tables";
    const FechaGeracao fecha;
    ASSERT_EQ(::Inicia_SPED(Texto(saida.caminho()), Texto(tabelas)), 0);
    for (std::string_view c : {"1101"sv, "1102"sv, "3102"sv, "5102"sv, "5405"sv, "6102"sv, "5301"sv})
        EXPECT_TRUE(v::vCOD_CFOP(std::string(c) + "|")) << c;
    for (std::string_view c : {"2927408"sv, "3550308"sv, "5300108"sv, "3304557"sv})
        EXPECT_TRUE(v::vCod_Municipio(std::string(c) + "|")) << c;
    EXPECT_TRUE(v::vCOD_NCM("22030000|"));
    EXPECT_TRUE(v::vCOD_PAIS("1058|"));
    EXPECT_TRUE(v::vCOD_PAIS("2496|"));
    EXPECT_TRUE(v::vCOD_PAIS("132|"));
    for (const Arquivo &a : kArquivos) {
        const std::string conteudo = le_arquivo(tabelas + "/" + a.nome);
        const std::vector<std::string> linhas = linhas_depois_do_cabecalho(conteudo);
        EXPECT_GE(linhas.size(), 30u) << a.nome;
        ASSERT_GE(conteudo.size(), 2u);
        EXPECT_EQ(conteudo.substr(conteudo.size() - 2), "\r\n") << a.nome;
        EXPECT_EQ(std::count(conteudo.begin(), conteudo.end(), '\n'),
                  std::count(conteudo.begin(), conteudo.end(), '\r')) << a.nome;
        for (const std::string &linha : linhas) {
            const std::string codigo = linha.substr(0, std::min(linha.find(' '), a.largura)) + "|";
            EXPECT_TRUE(a.f(codigo)) << a.nome << " " << codigo;
        }
        EXPECT_FALSE(a.f(conteudo.substr(0, a.largura) + "|")) << a.nome;  // the header
    }
    ::Finaliza_SPED();
    EXPECT_TRUE(Caixas::textos().empty());
}

// The official-size tables: every code found; a lookup costs no reading of the file.
TEST(TabelasOficiais, acham_todos_os_codigos_sem_reler_o_arquivo) {
    Caixas caixas;
    Pasta saida;
    const std::string tabelas = std::string(ESCRIVEX_DIR_DADOS) + "/tables";
    if (!fs::exists(tabelas + "/ncm.res")) GTEST_SKIP() << "sem " << tabelas;
    const FechaGeracao fecha;
    ASSERT_EQ(::Inicia_SPED(Texto(saida.caminho()), Texto(tabelas)), 0);
    for (const Arquivo &a : kArquivos) {
        std::size_t achados = 0;
        for (const std::string &linha : linhas_depois_do_cabecalho(le_arquivo(tabelas + "/" + a.nome))) {
            const std::string codigo = linha.substr(0, std::min(linha.find(' '), a.largura)) + "|";
            const bool achou = a.f(codigo);
            achados += achou;
            EXPECT_TRUE(achou) << a.nome << " " << codigo;
        }
        EXPECT_GT(achados, 200u) << a.nome;
    }
    const auto inicio = std::chrono::steady_clock::now();
    int aceitos = 0;
    for (int i = 0; i < 20000; ++i) aceitos += v::vCOD_NCM(i % 2 ? "22030000|" : "22030001|");
    const auto gasto = std::chrono::steady_clock::now() - inicio;
    EXPECT_EQ(aceitos, 10000);
    // Reading the 10,000 lines at every call would take far longer than this.
    EXPECT_LT(gasto, std::chrono::seconds(3));
    ::Finaliza_SPED();
    EXPECT_TRUE(Caixas::textos().empty());
}

}  // namespace
}  // namespace escrivex::teste
