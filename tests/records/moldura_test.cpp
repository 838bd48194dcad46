// Opening and closing of the blocks, the totals of 9900 and the review of 9999.
#include <algorithm>

#include "apoio/apoio.hpp"
#include "apoio/leiaute.hpp"
#include "apoio/totais.hpp"
#include "engine/registro.hpp"
#include "records/catalogo_registros.hpp"

namespace escrivex::teste {
namespace {

using namespace catalogo;

using Moldura = ComGeracaoSemLocale;

// Every record type of the registry has its export, whose entry counts on its own type;
// the line of each one starts with that type's code and has the layout's field count.
TEST(Catalogo, cada_tipo_do_registro_tem_sua_exportacao) {
    // Collects the type numbers that have no matching catalog entry, so that a failure prints all
    // of them at once instead of stopping at the first one.
    std::vector<int> sem_exportacao;
    for (int i = 1; i <= kUltimoRegistro; ++i) {
        const auto entradas = catalogo::todos();
        const bool tem = std::any_of(entradas.begin(), entradas.end(), [&](const Registro *r) {
            // An entry counts only if both its type and its code match the code that kCodigos
            // holds for that same number, so a right code exported under the wrong type still
            // leaves the number listed as missing.
            return static_cast<int>(r->tipo) == i && r->codigo == kCodigos[static_cast<std::size_t>(i)];
        });
        if (!tem) sem_exportacao.push_back(i);
    }
    EXPECT_TRUE(sem_exportacao.empty()) << testing::PrintToString(sem_exportacao);
    for (const Registro *r : catalogo::todos()) {
        // Records without parameters are skipped, and so is the 0110 variant that leaves out its
        // fifth field, whose line is one field short on purpose.
        if (r->n_parametros() == 0 || std::string_view(r->exportacao) == "0110_SEM_CAMPO05") continue;
        // The expected field count is the parameters, plus one for the record code, plus one more
        // when fixo is set. For example, 0001 has one parameter and is not fixo, so it needs 2
        // fields, as in "|0001|0|".
        EXPECT_EQ(r->n_parametros() + (r->fixo ? 1 : 0) + 1, campos_do_leiaute(r->codigo)) << r->exportacao;
    }
}

TEST_F(Moldura, abertura_e_fechamento_do_bloco_0) {
    EXPECT_EQ(chama(R0001, {"0"}), 0);
    EXPECT_EQ(chama(R0990, {}), 0);
    // 0990 counts the 0001 line and its own line, which gives 2.
    EXPECT_EQ(tributal(), crlf({"|0001|0|", "|0990|2|"}));
    // When every call succeeds, no error file is created in the output folder.
    EXPECT_FALSE(existe(saida / "erro.txt"));
}

TEST_F(Moldura, fechamento_conta_so_linhas_escritas_do_bloco) {
    chama(R0000, {"003", "0", "0", "", "01/07/2012", "31/07/2012", "Empresa", "11222333000181", "DF", "5300108",
                  "", "00", "0"});
    chama(R0001, {"0"});
    chama(R0100, {"Contador", "52998224725", "CRC", "", "70040010", "", "", "", "", "", "", "", "5300108"});
    chama(R0110, {"1", "1", "1", ""});
    // The 0140 call is refused with -1 and nothing is written for it, so the closing count below
    // must not include it.
    EXPECT_EQ(chama(R0140, {"1", "Empresa", "11222333000180", "DF", "", "5300108", "", ""}), -1);
    chama(RC001, {"1"});  // another block: not counted
    EXPECT_EQ(chama(R0990, {}), 0);
    // The 5 is made up of 0000, 0001, 0100, 0110 and 0990 itself. The refused 0140 and the C001 of
    // block C are not counted.
    EXPECT_NE(tributal().find("|0990|5|\r\n"), std::string::npos);
}

TEST_F(Moldura, indicador_zero_torna_o_registro_do_bloco_obrigatorio) {
    struct Caso {
        const Registro &abertura;
        const char *indicador, *filho;
        bool obrigatorio;
    } casos[] = {
        {RA001, "0", "A010", true}, {RC001, "0", "C010", true}, {RD001, "0", "D010", false},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(chama(c.abertura, {c.indicador}), 0);
        // The Obrigatorio flag of the child in the record table follows the opening's indicator
        // "0": A010 and C010 become mandatory, but D010 does not.
        EXPECT_EQ(registro_de(c.filho).Obrigatorio, c.obrigatorio) << c.filho;
    }
    EXPECT_EQ(chama(RF001, {"1"}), 0);
    // Opening with indicator "1" leaves F010 not mandatory.
    EXPECT_FALSE(registro_de("F010").Obrigatorio);
}

TEST_F(Moldura, indicador_texto_ou_numerico) {
    // A space before or after the single-character indicator is still accepted (0) and written as
    // "0". Only C001 reports the length in the error file, as an observation rather than an error.
    EXPECT_EQ(chama(RA001, {" 0"}), 0);
    EXPECT_EQ(chama(RD001, {"0 "}), 0);
    EXPECT_EQ(chama(RC001, {"0 "}), 0);
    EXPECT_EQ(tributal(), crlf({"|A001|0|", "|D001|0|", "|C001|0|"}));
    EXPECT_EQ(erro(), crlf({"", " REGISTRO C001", "\tIndicador de movimento: \t0  -> 0|", "",
                            "\tObservação do Registro:",
                            "\t  Indicador de movimento: \tQuantidade de caracteres maior que o permitido - "
                            "Permitido: 1; Passados: 2"}));
}

TEST_F(Moldura, segunda_abertura_ou_fechamento_e_rejeitado) {
    // The invalid indicator fails with error -2 and does not count as an opening, so the following
    // "1" is still accepted.
    EXPECT_EQ(chama(R0001, {"7"}), -1);
    EXPECT_EQ(chama(R0001, {"1"}), 0);
    // A second accepted-looking call is refused with -1 because 0001 has already been written
    // once.
    EXPECT_EQ(chama(R0001, {"1"}), -1);
    EXPECT_EQ(chama(RA990, {}), 0);
    // The refused second A990 still shows in the error file the count it would have had (2), but
    // it writes no line.
    EXPECT_EQ(chama(RA990, {}), -1);
    // Only the two accepted calls leave lines in the output file.
    EXPECT_EQ(tributal(), crlf({"|0001|1|", "|A990|1|"}));
    EXPECT_EQ(
        erro(),
        crlf({"", "REGISTRO 0001", "\tIndicador de movimento: \t7 -> 7|", "", "\tErro(s) do Registro:",
              "\t  -2   Indicador de movimento inválido : 7|", "", "REGISTRO 0001",
              "\tIndicador de movimento: \t1 -> 1|", "", "\tErro(s) do Registro:",
              "\t  -1   Só deve haver 1(um) Registro0001 no arquivo do SPED : Função Registro0001 chamada mais de 1(uma) "
              "vez",
              "", "REGISTRO A990", "\tQuantidade total de linhas do Bloco A: \t2 -> 2|", "", "\tErro(s) do Registro:",
              "\t  -1   Só deve haver 1(um) RegistroA990 no arquivo do SPED : Função RegistroA990 chamada mais de 1(uma) "
              "vez"}));
}

TEST_F(Moldura, totais_do_bloco_9) {
    chama(R0000, {"003", "0", "0", "", "01/07/2012", "31/07/2012", "Empresa", "", "DF", "5300108", "", "00", "0"});
    chama(R0001, {"1"});
    chama(R0990, {});
    chama(R9001, {"0"});
    EXPECT_EQ(chama(R9900, {}), 0);
    // This checks the table's count for 9900 after the call. The 9900 line written for 9900 itself
    // reports 7 below.
    EXPECT_EQ(registro_de("9900").Quantidade, 6);
    EXPECT_EQ(chama(R9990, {}), 0);
    // The seven 9900 lines include the ones for 9990 and 9999, which are written before those
    // records are called. The 9990 total is 10: one 9001, seven 9900, the 9990 line and the 9999
    // line.
    const std::string esperado = crlf({"|9900|0000|1|", "|9900|0001|1|", "|9900|0990|1|", "|9900|9001|1|",
                                       "|9900|9900|7|", "|9900|9990|1|", "|9900|9999|1|", "|9990|10|"});
    EXPECT_TRUE(tributal().ends_with(esperado)) << tributal();
}

TEST_F(Moldura, nove_mil_e_novecentos_sem_linhas_antes) {
    // With nothing written before it, 9900 still writes three lines: one for itself, one for 9990
    // and one for 9999.
    EXPECT_EQ(chama(R9900, {}), 0);
    // Its own line counts the three lines this call writes.
    EXPECT_EQ(tributal(), crlf({"|9900|9900|3|", "|9900|9990|1|", "|9900|9999|1|"}));
    EXPECT_EQ(chama(R9990, {}), 0);
    EXPECT_EQ(chama(R9999, {}), 0);
    // The 9990 total is 5: three 9900 lines, the 9990 line and the 9999 line. The 9999 total is 5
    // as well, because those five lines are the whole file.
    EXPECT_TRUE(tributal().ends_with(crlf({"|9990|5|", "|9999|5|"})));
}

TEST_F(Moldura, totais_exatos_sem_9900_ou_com_9900_repetido) {
    chama(R9001, {"0"});
    EXPECT_EQ(chama(R9990, {}), 0);
    EXPECT_EQ(chama(R9999, {}), 0);
    // Without any 9900, 9990 counts 9001, itself and 9999, which gives 3. 9999 also counts 3 lines
    // in the file.
    EXPECT_EQ(tributal(), crlf({"|9001|0|", "|9990|3|", "|9999|3|"}));
    // An empty list from confere_totais means every closing total agrees with the lines it counts.
    EXPECT_TRUE(confere_totais(tributal()).empty());
}

TEST_F(Moldura, segundo_9900_e_rejeitado) {
    chama(R9001, {"0"});
    EXPECT_EQ(chama(R9900, {}), 0);
    // The repeated 9900 is refused and its error counter goes up to 1. No extra lines are written,
    // so the totals checked below still agree.
    EXPECT_EQ(chama(R9900, {}), -1);
    EXPECT_EQ(registro_de("9900").Erros, 1);
    EXPECT_EQ(erro(), crlf({"", " REGISTRO 9900", "", "\tErro(s) do Registro:",
                            "\t  -1   Só deve haver 1(um) Registro9900 no arquivo do SPED : Função Registro9900 chamada "
                            "mais de 1(uma) vez"}));
    chama(R9990, {});
    chama(R9999, {});
    EXPECT_TRUE(confere_totais(tributal()).empty()) << tributal();
}

// The mandatory-record messages numbered by the type's place in the registry, 9999 aside.
std::vector<std::string> obrigatorios_ausentes(std::initializer_list<std::string_view> presentes) {
    std::vector<std::string> linhas;
    for (int i = 0; i <= kUltimoRegistro; ++i) {
        const EntradaRegistro &e = TabelaRegistros[i];
        // A type is left out when it is not mandatory, when it is 9999 (which never lists itself),
        // or when the caller names it as present.
        if (!e.Obrigatorio || e.Nome == "9999" || std::find(presentes.begin(), presentes.end(), e.Nome) != presentes.end()) continue;
        // The message number is the table index plus one. For example, index 2 holds 0001 and
        // yields "-3 Registro0001".
        linhas.push_back("\t  -" + std::to_string(i + 1) + " Registro" + e.Nome +
                         " obrigatório : O arquivo deve conter pelo menos 1 registro deste tipo");
    }
    return linhas;
}

TEST_F(Moldura, nove_mil_novecentos_e_noventa_e_nove_revisa_obrigatorios) {
    // Unlike the other tests, this header passes "01" in its twelfth field.
    chama(R0000, {"003", "0", "0", "", "01/07/2012", "31/07/2012", "Empresa", "", "DF", "5300108", "", "01", "0"});
    EXPECT_EQ(chama(R9999, {}), 0);
    // The dates are written without their slashes, so "01/07/2012" becomes "01072012". 9999 counts
    // the 0000 line and its own line, which gives 2.
    EXPECT_EQ(tributal(), crlf({"|0000|003|0|0||01072012|31072012|Empresa||DF|5300108||01|0|", "|9999|2|"}));
    std::vector<std::string> linhas = {"", "\tQuantidade total de linhas do arquivo digital:\t2 -> 2|", "",
                                       "\tObservação do Registro:"};
    // Every mandatory type except 0000 is expected to be reported, in table order.
    for (const std::string &l : obrigatorios_ausentes({"0000"})) linhas.push_back(l);
    std::string esperado;
    for (const std::string &l : linhas) esperado += l + "\r\n";
    EXPECT_EQ(erro(), esperado);
    // These spot checks tie a few message numbers to their table positions; for example, -22 is
    // index 21, 0990.
    for (const char *numero : {"-3 Registro0001", "-6 Registro0110", "-22 Registro0990", "-140 RegistroM211",
                               "-156 RegistroM611", "-198 Registro9990"})
        EXPECT_NE(erro().find(std::string("\t  ") + numero + " obrigatório"), std::string::npos) << numero;
    EXPECT_EQ(erro().find("Registro9999 obrigatório"), std::string::npos);
    // The whole list of missing records adds up to one observation of 9999.
    EXPECT_EQ(registro_de("9999").Observacoes, 1);
}

TEST_F(Moldura, filhos_sem_pai_numerados_entre_si) {
    const Registro &c170 = RC170;
    // Each index is one parameter minus one. The unset fields stay empty, and the fields set here
    // let both C170 calls be accepted.
    std::vector<std::string_view> item(36, "");
    item[9] = "5102";
    item[23] = "01";
    item[29] = "01";
    item[8] = "000";
    item[7] = "0";
    item[17] = "0";
    item[18] = "00";
    ASSERT_EQ(chama(c170, item), 0);
    ASSERT_EQ(chama(c170, item), 0);
    // This 0111 is written without any 0110 before it.
    ASSERT_EQ(chama(R0111, {"1", "2", "3", "4", "10"}), 0);
    EXPECT_EQ(chama(R9999, {}), 0);
    const std::string texto = erro();
    // The numbers of the parentless-child messages start at 0 and count only among themselves:
    // 0110/0111 comes first as -0, then C100/C170 as -1, and there is no third one.
    EXPECT_NE(texto.find("\t  -0Deve haver pelo menos 1 Registro0110 para cada Registro0111 - Total de Registros0110 = "
                         "0 - Total de Registros0111 = 1\r\n"),
              std::string::npos);
    EXPECT_NE(texto.find("\t  -1Deve haver pelo menos 1 RegistroC100 para cada RegistroC170 - Total de RegistrosC100 = "
                         "0 - Total de RegistrosC170 = 2\r\n"),
              std::string::npos);
    EXPECT_EQ(texto.find("-2Deve"), std::string::npos);
}

TEST_F(Moldura, segundo_9999_e_rejeitado) {
    EXPECT_EQ(chama(R9999, {}), 0);
    // The repeated 9999 is refused and writes nothing, so only one line is left.
    EXPECT_EQ(chama(R9999, {}), -1);
    EXPECT_EQ(tributal(), crlf({"|9999|1|"}));
    EXPECT_NE(erro().find("\t  -1   Só deve haver 1(um) Registro9999 no arquivo do SPED : Função Registro9999 chamada "
                          "mais de 1(uma) vez\r\n"),
              std::string::npos);
}

// A complete minimal generation, as the example host writes it, byte for byte.
TEST_F(Moldura, geracao_minima_completa) {
    ASSERT_EQ(chama(R0000, {"003", "0", "1", " ", "01/07/2012", "31/07/2012", "Empresa Exemplo Ltda",
                            "11.222.333/0001-81", "DF", "5300108", "", "00", "0"}),
              0);
    ASSERT_EQ(chama(R0001, {"0"}), 0);
    ASSERT_EQ(chama(R0100, {"Contador Exemplo", "52998224725", "1DF012345O7", "", "70040010", "Setor Comercial Sul",
                            "10", "Sala 101", "Asa Sul", "6133334444", "", "contador@exemplo.com.br", "5300108"}),
              0);
    ASSERT_EQ(chama(R0110_SEM_CAMPO05, {"1", "1", "1"}), 0);
    ASSERT_EQ(chama(R0140, {"1", "Empresa Exemplo Ltda", "11222333000181", "DF", "", "5300108", "", ""}), 0);
    ASSERT_EQ(chama(R0990, {}), 0);
    // For each opening, the closing is the last catalog entry whose code starts with the same
    // character and ends in "990"; for example, A001 gives A990 and 1001 gives 1990.
    for (const Registro *abertura : {&RA001, &RD001, &RF001, &RI001, &RM001, &RP001, &R1001}) {
        const Registro *fechamento = nullptr;
        for (const Registro *r : todos())
            if (r->codigo[0] == abertura->codigo[0] && std::string_view(r->codigo).ends_with("990")) fechamento = r;
        // Block C is written, opening with "0" and a C010, just before block D, so the blocks keep
        // their order in the file.
        if (abertura == &RD001) {
            ASSERT_EQ(chama(RC001, {"0"}), 0);
            ASSERT_EQ(chama(RC010, {"11222333000181", "2"}), 0);
            ASSERT_EQ(chama(RC990, {}), 0);
        }
        // The other blocks open with indicator "1" and close right away.
        ASSERT_EQ(chama(*abertura, {"1"}), 0);
        ASSERT_EQ(chama(*fechamento, {}), 0);
    }
    ASSERT_EQ(chama(R9001, {"0"}), 0);
    ASSERT_EQ(chama(R9900, {}), 0);
    ASSERT_EQ(chama(R9990, {}), 0);
    ASSERT_EQ(chama(R9999, {}), 0);
    ::Finaliza_SPED();

    const std::string dir = ESCRIVEX_DIR_TESTES "/records/dados/minimo/";
    EXPECT_EQ(tributal(), le_arquivo(dir + "Tributal.txt"));
    EXPECT_EQ(erro(), le_arquivo(dir + "erro.txt"));
    EXPECT_EQ(log(), le_arquivo(dir + "log.txt"));
    EXPECT_TRUE(confere_totais(tributal()).empty());
    // 0110 without its fifth field is one field short by design.
    EXPECT_EQ(fora_do_leiaute(tributal(), {"0110"}), std::vector<std::string>{});
}

// The example host's reviewed file (compared byte for byte with the host's output by
// ctest): closing totals agree with its lines, and every line has the layout's fields.
TEST(ArquivoDoExemplo, totais_e_campos_conferem) {
    const std::string arquivo = le_arquivo(ESCRIVEX_DIR_TESTES "/exemplos/esperado/Tributal.txt");
    // An empty read stops the test here, so the checks below cannot pass on an empty file.
    ASSERT_FALSE(arquivo.empty());
    EXPECT_EQ(confere_totais(arquivo), std::vector<std::string>{});
    // 0110 is written without its fifth field by the host's choice.
    EXPECT_EQ(fora_do_leiaute(arquivo, {"0110"}), std::vector<std::string>{});
}

}  // namespace
}  // namespace escrivex::teste
