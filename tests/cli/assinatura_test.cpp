// The digital signatures after 9999: the tail read in blocks (the tags, the data of each
// signature, the bytes that are none), and validar verifying files signed here with a
// certificate made for the test.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

#include "assinatura.hpp"
#include "processo.hpp"
#include "leitura.hpp"

namespace escrivex::cli {
namespace {

using Json = nlohmann::json;
using teste_cli::Execucao;
using teste_cli::executa;

// The opening of a SignedData as a file carries it, with `n` more bytes of content.
std::string der_falso(std::size_t n) {
    const std::string oid = "\x06\x09\x2A\x86\x48\x86\xF7\x0D\x01\x07\x02";
    const std::size_t conteudo = oid.size() + n;
    std::string s = "\x30\x82";
    s += static_cast<char>(conteudo >> 8);
    s += static_cast<char>(conteudo & 0xFF);
    return s + oid + std::string(n, '\xA5');
}

struct Esperada {
    std::uint64_t posicao;
    std::string marca;
    std::size_t der;          // bytes kept
    std::string problema;     // a piece of it; "" when none
};

// Every case read whole and in pieces of every size: a tag or a length cut between two
// pieces reads as when it came whole. The tail begins at byte 100 of its file, and a
// signature may hold 4 KiB.
TEST(Cauda, AssinaturasBrancosEOutrosBytesEmQualquerBloco) {
    const std::string marca = "SBRCAAEPDR";
    const std::string indefinida = "\x30\x80\x06\x09\x2A\x86\x48\x86\xF7\x0D\x01\x07\x02" + std::string("abc\0\0", 5);
    struct Caso {
        std::string bytes;
        std::vector<Esperada> assinaturas;
        std::uint64_t estranhos;
    };
    const Caso casos[] = {
        {"", {}, 0},
        {"\r\n\r\n ", {}, 0},
        {marca + der_falso(40), {{100, marca, 55, ""}}, 0},
        // Two, the first with its order and qualification code, between line ends.
        {"\r\n" + marca + "01001" + der_falso(40) + "\r\n" + marca + der_falso(20),
         {{102, marca + "01001", 55, ""}, {174, marca, 35, ""}},
         0},
        // The order alone, the qualification alone.
        {marca + "07" + der_falso(1), {{100, marca + "07", 16, ""}}, 0},
        {marca + "123" + der_falso(1), {{100, marca + "123", 16, ""}}, 0},
        // Four digits are no form of the tag: its data are unreadable, told once.
        {marca + "0000" + der_falso(40), {{100, marca, 0, "sem os dados PKCS#7"}}, 0},
        {"|9900|C100|1|\r\n", {}, 13},
        {"SBRCAAEP", {}, 8},
        {"lixo" + marca + der_falso(10), {{104, marca, 25, ""}}, 4},
        // Beyond the limit: told and passed over, the next one still read.
        {marca + der_falso(5000) + "\r\n" + marca + der_falso(10),
         {{100, marca, 0, "além do limite"}, {100 + 10 + 5015 + 2, marca, 25, ""}},
         0},
        {marca + der_falso(100).substr(0, 50), {{100, marca, 0, "cortada: faltam 65 bytes"}}, 0},
        // BER's indefinite length runs to the next tag.
        {marca + indefinida + marca + der_falso(10), {{100, marca, 18, ""}, {128, marca, 25, ""}}, 0},
    };
    for (const Caso &c : casos) {
        for (const std::size_t pedaco : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{64}, c.bytes.size()}) {
            SCOPED_TRACE(testing::Message() << c.bytes << " em pedaços de " << pedaco);
            Cauda cauda(100, 4096);
            for (std::size_t i = 0; i < c.bytes.size(); i += std::max<std::size_t>(pedaco, 1))
                cauda.acrescenta(std::string_view(c.bytes).substr(i, pedaco));
            cauda.termina();
            EXPECT_EQ(cauda.tamanho(), c.bytes.size());
            EXPECT_EQ(cauda.estranhos(), c.estranhos);
            ASSERT_EQ(cauda.assinaturas().size(), c.assinaturas.size());
            std::uint64_t nelas = 0;
            for (std::size_t k = 0; k < c.assinaturas.size(); ++k) {
                const AssinaturaAchada &a = cauda.assinaturas()[k];
                const Esperada &e = c.assinaturas[k];
                EXPECT_EQ(a.posicao, e.posicao);
                EXPECT_EQ(a.marca, e.marca);
                EXPECT_EQ(a.der.size(), e.der);
                if (e.problema.empty())
                    EXPECT_EQ(a.problema, "");
                else
                    EXPECT_NE(a.problema.find(e.problema), std::string::npos) << a.problema;
                nelas += a.tamanho;
            }
            // Every byte of the tail is blank, strange or of a signature.
            EXPECT_LE(nelas + c.estranhos, c.bytes.size());
        }
    }
}

// A tail of some megabytes, blanks and other bytes around two signatures, read from a
// file through blocks of several sizes: the same signatures at the same places.
TEST(Cauda, ArquivoComCaudaLongaLidoEmBlocos) {
    const teste_cli::PastaTemporaria pasta;
    const std::string caminho = pasta.caminho() + "/assinado.txt";
    const std::string linhas = "|0000|006|\r\n|9999|2|\r\n";
    const std::string assinatura = "SBRCAAEPDR" + der_falso(3000);
    const std::string cauda = assinatura + std::string(4 << 20, '\n') + std::string(1000, 'x') + assinatura + "\r\n";
    teste_cli::grava(caminho, linhas + cauda);
    for (const std::size_t bloco : {std::size_t{4096}, Leitor::kBloco}) {
        SCOPED_TRACE(bloco);
        std::string erro;
        std::optional<Leitor> leitor = Leitor::abre(caminho, EscolhaCodificacao::Automatica, true, erro, bloco);
        ASSERT_TRUE(leitor) << erro;
        std::string_view l;
        Codificacao c;
        while (leitor->proxima(l, c)) {
        }
        EXPECT_EQ(leitor->falha(), "");
        EXPECT_EQ(leitor->lidas(), 2u);
        const Cauda &d = leitor->depois_do_fim();
        EXPECT_EQ(d.inicio(), linhas.size());
        EXPECT_EQ(d.tamanho(), cauda.size());
        EXPECT_EQ(d.estranhos(), 1000u);
        ASSERT_EQ(d.assinaturas().size(), 2u);
        EXPECT_EQ(d.assinaturas()[0].posicao, linhas.size());
        EXPECT_EQ(d.assinaturas()[1].posicao, linhas.size() + assinatura.size() + (4 << 20) + 1000);
        EXPECT_EQ(d.assinaturas()[1].der, assinatura.substr(10));
        // The bytes that the signatures sign, read again apart from the lines.
        std::string assinado;
        ASSERT_TRUE(leitor->le_do_inicio(d.assinaturas()[0].posicao, [&](std::string_view b) { assinado += b; }, erro));
        EXPECT_EQ(assinado, linhas);
    }
}

// ---- Files signed here --------------------------------------------------------------

struct LiberaChave {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};
struct LiberaCertificado {
    void operator()(X509 *x) const { X509_free(x); }
};

// A key and a certificate of its own, valid for a year from now, made for one test.
struct Signatario {
    std::unique_ptr<EVP_PKEY, LiberaChave> chave{EVP_EC_gen("P-256")};
    std::unique_ptr<X509, LiberaCertificado> certificado{X509_new()};

    explicit Signatario(const char *nome) {
        X509 *x = certificado.get();
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        X509_gmtime_adj(X509_getm_notBefore(x), 0);
        X509_gmtime_adj(X509_getm_notAfter(x), 365L * 24 * 60 * 60);
        X509_NAME *n = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(nome), -1, -1, 0);
        X509_set_issuer_name(x, n);
        X509_set_pubkey(x, chave.get());
        X509_sign(x, chave.get(), EVP_sha256());
    }

    // The SignedData over the hash (by `algoritmo`) of `conteudo`, encapsulated.
    std::string assina(const std::string &conteudo, const EVP_MD *algoritmo) const {
        unsigned char resumo[EVP_MAX_MD_SIZE];
        unsigned int n = 0;
        EVP_Digest(conteudo.data(), conteudo.size(), resumo, &n, algoritmo, nullptr);
        BIO *dados = BIO_new_mem_buf(resumo, static_cast<int>(n));
        CMS_ContentInfo *cms = CMS_sign(nullptr, nullptr, nullptr, nullptr, CMS_PARTIAL | CMS_BINARY);
        CMS_add1_signer(cms, certificado.get(), chave.get(), algoritmo, CMS_BINARY);
        CMS_final(cms, dados, nullptr, CMS_BINARY);
        unsigned char *der = nullptr;
        const int tamanho = i2d_CMS_ContentInfo(cms, &der);
        std::string s(reinterpret_cast<char *>(der), static_cast<std::size_t>(std::max(tamanho, 0)));
        OPENSSL_free(der);
        CMS_ContentInfo_free(cms);
        BIO_free(dados);
        return s;
    }
};

std::string sha1_hex(const std::string &conteudo) {
    unsigned char resumo[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(conteudo.data(), conteudo.size(), resumo, &n, EVP_sha1(), nullptr);
    std::string s;
    for (unsigned int i = 0; i < n; ++i) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        s += kHex[resumo[i] >> 4];
        s += kHex[resumo[i] & 0xF];
    }
    return s;
}

class ArquivoAssinado : public testing::Test {
protected:
    // validar over `bytes` in a file named as the tax authority names a signed one, after
    // the SHA-1 of its bytes before the first tag: its report in JSON and in text.
    std::pair<Execucao, Execucao> valida(const std::string &bytes, const std::string &resumo) {
        const std::string nome = "PISCOFINS_20240701_20240731_90807060000103_Original_20240815120000_" + resumo + ".txt";
        teste_cli::grava(pasta_.caminho() + "/" + nome, bytes);
        const std::string tabelas = ESCRIVEX_DIR_EXEMPLOS "/tables";
        return {executa({"validar", nome, "-t", tabelas, "--json"}, pasta_.caminho()),
                executa({"validar", nome, "-t", tabelas}, pasta_.caminho())};
    }

    static std::vector<Json> achados_de_assinatura(const Json &j) {
        std::vector<Json> v;
        for (const Json &a : j["achados"])
            if (a.value("regra", "") == "assinatura") v.push_back(a);
        return v;
    }

    const teste_cli::PastaTemporaria pasta_;
    const std::string conteudo_ = teste_cli::le(ESCRIVEX_DIR_ESTRUTURA "/mes.txt");
    const Signatario fulana_{"Fulana de Tal:12345678909"};
    const Signatario empresa_{"Mercearia Bandeirante Comércio de Alimentos Ltda:90807060000103"};
};

// One signature with SHA-1, as the tax authority's program signs, and a second one after
// it with SHA-256, both over the bytes before the first tag: each verified, with its
// signer, its time and its certificate's validity; the hash it carries is the one in the
// file's name.
TEST_F(ArquivoAssinado, UmaEDuasAssinaturasConferem) {
    const std::string resumo = sha1_hex(conteudo_);
    const std::string uma = conteudo_ + "SBRCAAEPDR01001" + fulana_.assina(conteudo_, EVP_sha1());
    const std::string duas = uma + "\r\nSBRCAAEPDR02001" + empresa_.assina(conteudo_, EVP_sha256());
    for (const std::string *arquivo : {&uma, &duas}) {
        const auto [json, texto] = valida(*arquivo, resumo);
        const Json j = Json::parse(json.saida);
        EXPECT_TRUE(achados_de_assinatura(j).empty()) << json.saida;
        ASSERT_EQ(j["assinaturas"].size(), arquivo == &uma ? 1u : 2u);
        const Json &a = j["assinaturas"][0];
        EXPECT_TRUE(a["confere"]);
        EXPECT_EQ(a["marca"], "SBRCAAEPDR01001");
        EXPECT_EQ(a["posicao"], conteudo_.size());
        EXPECT_EQ(a["signatario"], "Fulana de Tal:12345678909");
        EXPECT_EQ(a["algoritmo"], "SHA1");
        std::string em_maiusculas = a["resumo"];
        for (char &c : em_maiusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(em_maiusculas, resumo);
        EXPECT_TRUE(a["momento"].is_string());
        EXPECT_TRUE(a["validade"]["de"].is_string() && a["validade"]["ate"].is_string());
        EXPECT_FALSE(a["cadeia_conferida"]);
        EXPECT_NE(texto.saida.find("SBRCAAEPDR01001 no byte " + std::to_string(conteudo_.size())), std::string::npos);
        EXPECT_NE(texto.saida.find("não conferidos contra a cadeia da ICP-Brasil"), std::string::npos);
        if (arquivo == &duas) {
            EXPECT_TRUE(j["assinaturas"][1]["confere"]);
            EXPECT_EQ(j["assinaturas"][1]["algoritmo"], "SHA256");
            EXPECT_EQ(j["assinaturas"][1]["signatario"], "Mercearia Bandeirante Comércio de Alimentos Ltda:90807060000103");
        }
    }
}

// A file changed after it was signed, by one byte, and a signature whose own bytes were
// changed: findings, and the run exits 1.
TEST_F(ArquivoAssinado, ArquivoOuAssinaturaAlteradosNaoConferem) {
    const std::string assinatura = fulana_.assina(conteudo_, EVP_sha1());
    std::string alterado = conteudo_;
    alterado[alterado.find("Mercearia")] = 'm';
    std::string estragada = assinatura;
    estragada.back() = static_cast<char>(estragada.back() ^ 0x01);
    struct Caso {
        std::string arquivo;
        const char *problema;
    };
    const Caso casos[] = {
        {alterado + "SBRCAAEPDR01001" + assinatura, "assinatura não confere com o conteúdo"},
        {conteudo_ + "SBRCAAEPDR01001" + estragada, "assinatura digital inválida"},
        {conteudo_ + "SBRCAAEPDR01001" + assinatura.substr(0, 40), "cortada"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.problema);
        const auto [json, texto] = valida(c.arquivo, sha1_hex(conteudo_));
        EXPECT_EQ(json.codigo, 1);
        const Json j = Json::parse(json.saida);
        ASSERT_EQ(j["assinaturas"].size(), 1u);
        EXPECT_FALSE(j["assinaturas"][0]["confere"]);
        const std::vector<Json> achados = achados_de_assinatura(j);
        ASSERT_EQ(achados.size(), 1u) << json.saida;
        const std::string mensagem = achados[0]["mensagens"][0];
        EXPECT_NE(mensagem.find(c.problema), std::string::npos) << mensagem;
        EXPECT_NE(texto.saida.find(c.problema), std::string::npos);
    }
}

}  // namespace
}  // namespace escrivex::cli
