// References to block 0 registries and to other records: each case changes the clean
// month in one respect and names the findings of the family (REF-…) that it must give.
#include <gtest/gtest.h>

#include "apoio_conferencia.hpp"

namespace escrivex::teste_conferencia {
namespace {

// An access key of 44 digits: UF, AAMM, CNPJ, model, series, number, then form, code and
// check digit (not checked by the review).
std::string chave(std::string_view uf, std::string_view cnpj, std::string_view mod, std::string_view ser,
                  std::string_view num) {
    // Lengths add up to 44: 2 + 4 + 14 + 2 + 3 + 9 + 10.
    return std::string(uf) + "2407" + std::string(cnpj) + std::string(mod) + std::string(ser) + std::string(num) +
           "1000000018";
}

const std::string kMatriz = "11222333000181";   // 0000, the first 0140, C010
// Shares the CNPJ root "11222333" (the first eight digits) with kMatriz, so it counts as another
// establishment of the same legal person.
const std::string kFilial = "11222333000262";   // same root, another establishment
// Its root "99888777" differs from the informant's, which is what REF-0140-RAIZ and the issuer
// checks react to.
const std::string kEstranho = "99888777000166"; // another legal person
// The C500 message cites its root "11444777" and takes the UF "53" from the municipality code's
// first two digits.
const std::string kFornecedor = "11444777000161";  // 0150 F001, municipality 5300108 (DF)

// A second establishment, in São Paulo, with a participant and a unit of its own: its
// lines go after the first 0140's 0400 (line 8), taking lines 9 to 11.
void insere_filial(Linhas &l) {
    // The three insertions go in reverse so the final order is 0140, 0150, 0190; the filial's
    // municipality 3550308 starts with UF 35.
    insere_depois(l, "0400", "|0190|KG|Quilograma|");
    insere_depois(l, "0400", "|0150|F002|Fornecedor Dois|01058|11444777000242|||3550308||Rua B|2||Centro|");
    insere_depois(l, "0400", "|0140|FILIAL|Empresa Exemplo Ltda|" + kFilial + "|SP||3550308|||");
}

// A C500 of an electricity supplier F001 (DF), after the C170: line 17.
void insere_c500(Linhas &l, const std::string &chave_doce = chave("53", kFornecedor, "66", "001", "000000123")) {
    // The default key matches F001 on CNPJ, UF 53, model 66 and series. Field 5 writes the series
    // as "1" against "001" in the key and raises no finding, so leading zeros are not counted.
    // Field 12 is the information code.
    insere_depois(l, "C170", "|C500|F001|66|00|1||123|02072024|02072024|100,00|0||1,65|7,60|" + chave_doce + "|");
}

// A D010 (line 19) and a CT-e of a transport taken from F001 (line 20), series 1 written
// without zeros against 001 in the key.
void insere_d100(Linhas &l, const std::string &emit = "1", const std::string &chave_cte = chave("53", kFornecedor, "57", "001", "000000045")) {
    // D100 is inserted first and D010 after it at the same anchor, which leaves D010 ahead of
    // D100. Field 3 (`emit`) is "0" for the issuer's own CT-e and "1" for a third party's; field 9
    // holds number 45 against "000000045" in the key.
    insere_depois(l, "D001", "|D100|0|" + emit + "|F001|57|00|1||45|" + chave_cte +
                                 "|02072024|02072024|0||100,00|0|1|100,00|0|0|0||1.1.01|");
    insere_depois(l, "D001", "|D010|" + kMatriz + "|");
}

// M215 after M210 (line 28) and M615 after M610 (line 32).
void insere_m215(Linhas &l, const std::string &cod_cta = "1.1.01", const std::string &cnpj = kMatriz) {
    // Field 8 of both adjustments is the account and field 9 the CNPJ, the two values the cases
    // replace.
    insere_depois(l, "M210", "|M215|1|10,00|01||Ajuste|01072024|" + cod_cta + "|" + cnpj + "||");
    insere_depois(l, "M610", "|M615|1|10,00|01||Ajuste|01072024|" + cod_cta + "|" + cnpj + "||");
}

// An F010 (line 21) and an F100 with a cost centre (line 22).
void insere_f100(Linhas &l, const std::string &cod_ccus) {
    // Inserted before its F010 at the same anchor, so the F010 ends up first. The cost centre is
    // the field before the last one.
    insere_depois(l, "F001", "|F100|0|F001|P001|01072024|100,00|50|100,00|1,6500|1,65|50|100,00|7,6000|7,60|13|0|1.1.01|" +
                                 cod_ccus + "|Despesa|");
    insere_depois(l, "F001", "|F010|" + kMatriz + "|");
}

// A process of the Justice (1010, line 35) and one operation under it (1011, line 36).
const std::string kProcesso = "0001234-56.2020.4.01.3400";
void insere_1011(Linhas &l, const std::string &reg_ref) {
    // The key is the one chave() builds for the clean month's C100, the same that
    // ChaveIncompativel expects. Field 2 is the record referred to, and fields 4, 5, 24 and 25 are
    // the participant, item, account and cost centre that a case replaces.
    insere_depois(l, "1001", "|1011|" + reg_ref + "|" + chave("53", kMatriz, "55", "001", "000000001") +
                                 "|F001|P001|02072024|1000,00|01|1000,00|1,6500|16,50|01|1000,00|7,6000|76,00|"
                                 "01|0|0|0|01|0|0|0|1.1.01||Venda|");
    // Inserted after the 1011 at the same anchor, so the 1010 ends up above it.
    insere_depois(l, "1001", "|1010|" + kProcesso + "|SJDF|01|01|Decisao|01012020|");
}

// Only the start and end dates (fields 6 and 7) change; the layout version and the document dates
// stay as they are.
void periodo(Linhas &l, const char *ini, const char *fin) {
    troca(l, "0000", 6, ini);
    troca(l, "0000", 7, fin);
}

const Caso kCasos[] = {
    {"mes limpo", [](Linhas &) {}, {}},

    // Participants (0150).
    {"participante não cadastrado", [](Linhas &l) { troca(l, "C100", 4, "F999"); }, {"REF-C100-COD_PART erro 15"}},
    {"brancos ao fim do código", [](Linhas &l) { troca(l, "C100", 4, "F001  "); }, {}},
    {"caixa do código conta", [](Linhas &l) { troca(l, "C100", 4, "f001"); }, {"REF-C100-COD_PART erro 15"}},
    {"brancos no meio do código contam", [](Linhas &l) { troca(l, "C100", 4, "F 001"); }, {"REF-C100-COD_PART erro 15"}},
    {"participante vazio (NFC-e)",
     [](Linhas &l) {
         // A model 65 document may have no participant. The key is rebuilt with model 65 so the
         // key check stays silent.
         troca(l, "C100", 4, "");
         troca(l, "C100", 5, "65");
         troca(l, "C100", 9, chave("53", kMatriz, "65", "001", "000000001"));
     },
     {}},
    {"cancelado com participante não cadastrado",
     [](Linhas &l) {
         // A cancelled document is still checked for its participant.
         troca(l, "C100", 6, "02");
         troca(l, "C100", 4, "F999");
     },
     {"REF-C100-COD_PART erro 15"}},
    {"participante cadastrado sob outro 0140",
     [](Linhas &l) {
         // A participant registered under the second 0140 is still found from the first
         // establishment's C100.
         insere_filial(l);
         troca(l, "C100", 4, "F002");
     },
     {}},
    {"registros cadastrados e não usados",
     [](Linhas &l) {
         // Registries that no line refers to raise no finding.
         insere_depois(l, "0500", "|0600|01072024|CC1|Centro um|");
         insere_depois(l, "0400", "|0450|INF1|Texto complementar|");
         insere_depois(l, "0140", "|0150|EU|Empresa Exemplo Ltda|01058|" + kMatriz + "|||5300108||Rua C|3||Centro|");
     },
     {}},

    // Items, units, natures (0200, 0190, 0400).
    {"item não cadastrado", [](Linhas &l) { troca(l, "C170", 3, "P999"); }, {"REF-C170-COD_ITEM erro 16"}},
    {"unidade não cadastrada", [](Linhas &l) { troca(l, "C170", 6, "KG"); }, {"REF-C170-UNID erro 16"}},
    {"unidade do inventário não cadastrada", [](Linhas &l) { troca(l, "0200", 6, "KG"); }, {"REF-0200-UNID_INV erro 7"}},
    {"unidade do inventário no 0190 de um 0140 seguinte",
     [](Linhas &l) {
         // KG exists only in the filial's 0190, which comes after the 0200, and the reference is
         // still accepted.
         insere_filial(l);
         troca(l, "0200", 6, "KG");
     },
     {}},
    {"natureza não cadastrada", [](Linhas &l) { troca(l, "C170", 12, "N99"); }, {"REF-C170-COD_NAT erro 16"}},

    // Complementary texts (0450).
    {"informação complementar não cadastrada", [](Linhas &l) { insere_depois(l, "C100", "|C110|INF1|Texto|"); },
     {"REF-C110-COD_INF erro 16"}},
    {"informação complementar cadastrada",
     [](Linhas &l) {
         insere_depois(l, "0400", "|0450|INF1|Texto complementar|");
         insere_depois(l, "C100", "|C110|INF1|Texto|");
     },
     {}},

    // Accounts (0500) and cost centres (0600).
    {"conta não cadastrada", [](Linhas &l) { troca(l, "C170", 37, "9.9.99"); }, {"REF-C170-COD_CTA erro 16"}},
    {"dispensa de ECD no lugar da conta", [](Linhas &l) { troca(l, "C170", 37, "Dispensa de ECD - IN RFB nº 1.774/2017"); }, {}},
    {"dispensa de ECD escrita em UTF-8",
     [](Linhas &l) { troca(l, "C170", 37, "Dispensa de ECD - IN RFB n\xC2\xBA 1.774/2017"); }, {}},
    {"conta de outra DT_ALT",
     [](Linhas &l) {
         // A second 0500 with another DT_ALT; an account registered under any DT_ALT satisfies the
         // reference.
         insere_depois(l, "0500", "|0500|01012024|01|A|5|2.2.02|Outra conta|||");
         troca(l, "C170", 37, "2.2.02");
     },
     {}},
    {"conta não cadastrada no PIS e na COFINS (M215, M615)", [](Linhas &l) { insere_m215(l, "9.9.99"); },
     {"REF-M215-COD_CTA erro 28", "REF-M615-COD_CTA erro 32"}},
    {"centro de custos não cadastrado", [](Linhas &l) { insere_f100(l, "CC1"); }, {"REF-F100-COD_CCUS advertencia 22"}},
    {"centro de custos cadastrado",
     [](Linhas &l) {
         // The registered cost centre makes the F100 clean.
         insere_depois(l, "0500", "|0600|01072024|CC1|Centro um|");
         insere_f100(l, "CC1");
     },
     {}},

    // Establishments (0140) and the informant (0000).
    {"x010 fora do 0140",
     [](Linhas &l) {
         // C010 names a CNPJ that no 0140 has.
         troca(l, "C010", 2, kFilial);
         troca(l, "C100", 3, "1");  // a purchase: the key's issuer is not the establishment
     },
     {"REF-C010-CNPJ erro 14"}},
    {"x010 de uma filial em outra UF, com chave da sua UF",
     [](Linhas &l) {
         // The filial has its own 0140 in SP, and the key carries UF 35 and the filial's CNPJ, so
         // the issuer checks agree.
         insere_filial(l);
         troca(l, "C010", 2, kFilial);
         troca(l, "C100", 9, chave("35", kFilial, "55", "001", "000000001"));
     },
     {}},
    {"0140 de outra pessoa jurídica", [](Linhas &l) { insere_depois(l, "0400", "|0140|OUTRA|Outra Empresa|" + kEstranho + "|SP||3550308|||"); },
     {"REF-0140-RAIZ advertencia 9"}},
    {"0140 de outra raiz em arquivo de SCP",
     [](Linhas &l) {
         // With field 13 of 0000 at "05" (the case names it an SCP file), a 0140 with another root
         // draws no warning.
         troca(l, "0000", 13, "05");
         insere_depois(l, "0400", "|0140|OUTRA|Outra Empresa|" + kEstranho + "|SP||3550308|||");
     },
     {}},
    {"nenhum 0140 do informante", [](Linhas &l) { troca(l, "0140", 4, kFilial); },
     {"REF-0140-MATRIZ erro 1", "REF-C010-CNPJ erro 14"}},
    {"nenhum 0140 do informante em arquivo de SCP",
     [](Linhas &l) {
         // In the SCP file the missing informant 0140 is not reported, but the C010 is still
         // checked.
         troca(l, "0000", 13, "05");
         troca(l, "0140", 4, kFilial);
     },
     {"REF-C010-CNPJ erro 14"}},
    {"CNPJ de ajuste fora do arquivo", [](Linhas &l) { insere_m215(l, "1.1.01", kEstranho); },
     {"REF-M215-CNPJ_EST advertencia 28", "REF-M615-CNPJ_EST advertencia 32"}},
    {"CNPJ de ajuste de uma filial",
     [](Linhas &l) {
         // The adjustment's CNPJ belongs to an establishment registered in the file.
         insere_filial(l);
         insere_m215(l, "1.1.01", kFilial);
     },
     {}},
    {"CNPJ de ajuste fora do arquivo antes de 2019",
     [](Linhas &l) {
         // In 12/2018 the adjustment's CNPJ is not checked.
         periodo(l, "01122018", "31122018");
         insere_m215(l, "1.1.01", kEstranho);
     },
     {}},

    // The NF-e key of C100.
    {"modelo diferente do da chave", [](Linhas &l) { troca(l, "C100", 5, "65"); }, {"REF-C100-CHV_NFE erro 15"}},
    {"número diferente do da chave", [](Linhas &l) { troca(l, "C100", 8, "2"); }, {"REF-C100-CHV_NFE erro 15"}},
    {"número com zeros à esquerda", [](Linhas &l) { troca(l, "C100", 8, "000000001"); }, {}},
    {"cancelada com número diferente do da chave",
     [](Linhas &l) {
         // The key check still applies to a cancelled document.
         troca(l, "C100", 6, "02");
         troca(l, "C100", 8, "2");
     },
     {"REF-C100-CHV_NFE erro 15"}},
    {"CNPJ da chave não é o do estabelecimento",
     [](Linhas &l) { troca(l, "C100", 9, chave("53", kFilial, "55", "001", "000000001")); }, {"REF-C100-CHV_NFE erro 15"}},
    {"UF da chave não é a do estabelecimento",
     [](Linhas &l) { troca(l, "C100", 9, chave("35", kMatriz, "55", "001", "000000001")); }, {"REF-C100-CHV_NFE erro 15"}},
    {"NF-e de terceiro: emitente não conferido",
     [](Linhas &l) {
         // With field 3 at "1" (a third party's NF-e), the key's UF and CNPJ are not compared with
         // the establishment.
         troca(l, "C100", 3, "1");
         troca(l, "C100", 9, chave("35", kEstranho, "55", "001", "000000001"));
     },
     {}},
    {"modelo 01 não tem chave conferida",
     [](Linhas &l) {
         // Model 01 has no key to compare, so a different number raises nothing.
         troca(l, "C100", 5, "01");
         troca(l, "C100", 8, "2");
     },
     {}},
    {"chave vazia", [](Linhas &l) { troca(l, "C100", 9, ""); }, {}},

    // The key of C500.
    {"C500 com chave do fornecedor", [](Linhas &l) { insere_c500(l); }, {}},
    {"C500 com chave de outro CNPJ", [](Linhas &l) { insere_c500(l, chave("53", kEstranho, "66", "001", "000000123")); },
     {"REF-C500-CHV_DOCe erro 17"}},
    {"C500 com chave de outra UF", [](Linhas &l) { insere_c500(l, chave("35", kFornecedor, "66", "001", "000000123")); },
     {"REF-C500-CHV_DOCe erro 17"}},
    {"C500 com série diferente",
     [](Linhas &l) {
         // The document's series "2" against "001" in the key.
         insere_c500(l);
         troca(l, "C500", 5, "2");
     },
     {"REF-C500-CHV_DOCe erro 17"}},
    {"C500 antes de 2020",
     [](Linhas &l) {
         // In 12/2019 the C500 key is not checked, even with a different model, series, issuer and
         // UF.
         periodo(l, "01122019", "31122019");
         insere_c500(l, chave("35", kEstranho, "06", "002", "000000999"));
     },
     {}},
    {"C500 de fornecedor sem CNPJ nem município",
     [](Linhas &l) {
         // With the supplier's field 5 emptied and field 8 replaced, the key is not compared with
         // the participant.
         troca(l, "0150", 5, "");
         troca(l, "0150", 8, "9999999");
         insere_c500(l, chave("35", kEstranho, "66", "001", "000000123"));
     },
     {}},
    {"C500 de participante não cadastrado",
     [](Linhas &l) {
         // The participant reference of C500 is checked on its own.
         insere_c500(l);
         troca(l, "C500", 2, "F999");
     },
     {"REF-C500-COD_PART erro 17"}},
    {"C500 com informação não cadastrada",
     [](Linhas &l) {
         // Field 12 of C500 is the information code, checked against 0450.
         insere_c500(l);
         troca(l, "C500", 12, "INF9");
     },
     {"REF-C500-COD_INF erro 17"}},

    // The key of D100.
    {"CT-e de terceiro com série sem zeros", [](Linhas &l) { insere_d100(l); }, {}},
    {"CT-e de terceiro com raiz de outro CNPJ", [](Linhas &l) { insere_d100(l, "1", chave("53", kEstranho, "57", "001", "000000045")); },
     {"REF-D100-CHV_CTE erro 20"}},
    {"CT-e próprio", [](Linhas &l) { insere_d100(l, "0", chave("53", kFilial, "57", "001", "000000045")); }, {}},
    {"CT-e próprio com raiz de outro CNPJ", [](Linhas &l) { insere_d100(l, "0", chave("53", kEstranho, "57", "001", "000000045")); },
     {"REF-D100-CHV_CTE erro 20"}},
    {"CT-e próprio com UF de outra unidade", [](Linhas &l) { insere_d100(l, "0", chave("35", kMatriz, "57", "001", "000000045")); },
     {"REF-D100-CHV_CTE erro 20"}},
    {"CT-e com número diferente",
     [](Linhas &l) {
         // The document's number 46 against "000000045" in the key.
         insere_d100(l);
         troca(l, "D100", 9, "46");
     },
     {"REF-D100-CHV_CTE erro 20"}},
    {"CT-e com informação e conta não cadastradas",
     [](Linhas &l) {
         // Fields 22 and 23 of D100 are the information code and the account.
         insere_d100(l);
         troca(l, "D100", 22, "INF9");
         troca(l, "D100", 23, "9.9.99");
     },
     {"REF-D100-COD_INF erro 20", "REF-D100-COD_CTA erro 20"}},

    // Processes (1010, 1020), resolved at the end of the file.
    {"processo judicial não informado", [](Linhas &l) { insere_depois(l, "C100", "|C111|" + kProcesso + "|1|"); },
     {"REF-C111-NUM_PROC advertencia 16"}},
    {"processo judicial informado depois",
     [](Linhas &l) {
         // The 1010 comes after the C111, which is why processes are resolved at the end of the
         // file.
         insere_depois(l, "C100", "|C111|" + kProcesso + "|1|");
         insere_depois(l, "1001", "|1010|" + kProcesso + "|SJDF|01|01|Decisao|01012020|");
     },
     {}},
    {"processo administrativo só em 1010",
     [](Linhas &l) {
         // IND_PROC 3 is looked up in 1020, so a 1010 with the same number does not satisfy it.
         insere_depois(l, "C100", "|C111|" + kProcesso + "|3|");
         insere_depois(l, "1001", "|1010|" + kProcesso + "|SJDF|01|01|Decisao|01012020|");
     },
     {"REF-C111-NUM_PROC advertencia 16"}},
    {"processo administrativo em 1020",
     [](Linhas &l) {
         // The process in 1020 resolves an IND_PROC 3 reference.
         insere_depois(l, "C100", "|C111|" + kProcesso + "|3|");
         insere_depois(l, "1001", "|1020|" + kProcesso + "|01|01012020|");
     },
     {}},
    {"processo de outra origem", [](Linhas &l) { insere_depois(l, "C100", "|C111|" + kProcesso + "|9|"); }, {}},

    // The operations of 1011.
    {"1011 sobre C100", [](Linhas &l) { insere_1011(l, "C100"); }, {}},
    {"1011 sobre registro ausente", [](Linhas &l) { insere_1011(l, "C500"); }, {"REF-1011-REG_REF erro 36"}},
    {"1011 com registro em minúsculas", [](Linhas &l) { insere_1011(l, "c100"); }, {"REF-1011-REG_REF erro 36"}},
    {"1011 sobre registro ausente antes de 2020",
     [](Linhas &l) {
         // In 12/2019 a 1011 referring to a record absent from the file raises nothing.
         periodo(l, "01122019", "31122019");
         insere_1011(l, "C500");
     },
     {}},
    {"1011 de participante, item e conta não cadastrados",
     [](Linhas &l) {
         // Four references replaced at once. Only the cost centre gives a warning; the others give
         // errors.
         insere_1011(l, "C100");
         troca(l, "1011", 4, "F999");
         troca(l, "1011", 5, "P999");
         troca(l, "1011", 24, "9.9.99");
         troca(l, "1011", 25, "CC9");
     },
     {"REF-1011-COD_PART erro 36", "REF-1011-COD_ITEM erro 36", "REF-1011-COD_CTA erro 36",
      "REF-1011-COD_CCUS advertencia 36"}},
};

class Referencias : public testing::TestWithParam<Caso> {};

TEST_P(Referencias, AchadosComoEsperados) {
    // References are tested on the clean month itself, with only REF- findings compared.
    Linhas linhas = arquivo_limpo();
    confere_caso(GetParam(), linhas, com_prefixo("REF-"));
}

// One test per entry of kCasos, named by nome_do_caso.
INSTANTIATE_TEST_SUITE_P(Casos, Referencias, testing::ValuesIn(kCasos), nome_do_caso());

// What a finding says: the registry, the field as written, the values of a key.
const conferencia::Achado *achado(const std::vector<conferencia::Achado> &achados, std::string_view regra) {
    // Returns the first finding of the rule, or nullptr when there is none.
    for (const conferencia::Achado &a : achados)
        if (a.regra == regra) return &a;
    return nullptr;
}

TEST(ReferenciasMensagens, CodigoNaoCadastrado) {
    Linhas linhas = arquivo_limpo();
    troca(linhas, "C100", 4, "F999");
    const auto achados = revisa(linhas);
    const conferencia::Achado *a = achado(achados, "REF-C100-COD_PART");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->registro, "C100");
    EXPECT_EQ(a->campos, "COD_PART=\"F999\"");
    EXPECT_EQ(a->mensagem, "Código não cadastrado no registro «0150»: COD_PART=«F999».");
}

TEST(ReferenciasMensagens, ChaveIncompativel) {
    Linhas linhas = arquivo_limpo();
    // NUM_DOC "124" against the key's "000000001"; the message cites both numbers.
    troca(linhas, "C100", 8, "124");
    const auto achados = revisa(linhas);
    const conferencia::Achado *a = achado(achados, "REF-C100-CHV_NFE");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->campos, "CHV_NFE=\"53240711222333000181550010000000011000000018\" NUM_DOC=\"124\"");
    EXPECT_EQ(a->mensagem, "Chave da NF-e incompatível com o documento: número na chave «000000001», NUM_DOC «124».");
}

TEST(ReferenciasMensagens, ChaveDeOutroEmitente) {
    Linhas linhas = arquivo_limpo();
    // A key with another root and UF 35 against F001, whose municipality 5300108 gives UF 53.
    insere_c500(linhas, chave("35", kEstranho, "66", "001", "000000123"));
    const auto achados = revisa(linhas);
    const conferencia::Achado *a = achado(achados, "REF-C500-CHV_DOCe");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->linha, 17);
    EXPECT_EQ(a->campos, "CHV_DOCe=\"" + chave("35", kEstranho, "66", "001", "000000123") + "\" COD_PART=\"F001\"");
    EXPECT_EQ(a->mensagem,
              "Chave do documento eletrônico incompatível com o documento: raiz do CNPJ na chave «99888777», "
              "participante «11444777»; UF na chave «35», município do participante «53».");
}

TEST(ReferenciasMensagens, MatrizCitaO0140) {
    Linhas linhas = arquivo_limpo();
    // With the only 0140 moved to the filial, no 0140 has the informant's CNPJ.
    troca(linhas, "0140", 4, kFilial);
    const auto achados = revisa(linhas);
    const conferencia::Achado *a = achado(achados, "REF-0140-MATRIZ");
    ASSERT_NE(a, nullptr);
    // The finding sits on 0000 and names the 0140's line in relacionadas.
    EXPECT_EQ(a->registro, "0000");
    EXPECT_EQ(a->relacionadas, "4");
}

TEST(ReferenciasMensagens, ProcessoCitaOIndicador) {
    Linhas linhas = arquivo_limpo();
    // The process is never registered, and IND_PROC 1 appears both in the cited fields and in the
    // message.
    insere_depois(linhas, "C100", "|C111|" + kProcesso + "|1|");
    const auto achados = revisa(linhas);
    const conferencia::Achado *a = achado(achados, "REF-C111-NUM_PROC");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->campos, "NUM_PROC=\"" + kProcesso + "\" IND_PROC=\"1\"");
    EXPECT_EQ(a->mensagem, "Processo não informado no registro «1010»: NUM_PROC=«" + kProcesso + "», IND_PROC=«1».");
}

}  // namespace
}  // namespace escrivex::teste_conferencia
