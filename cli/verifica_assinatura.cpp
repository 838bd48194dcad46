/*
 * Verifies the digital signatures found after record 9999. Each signature is first parsed from its
 * DER bytes into a `Lida`, which holds the CMS structure, its first signer and that signer's
 * digest algorithm. The input is then read once from its start up to the first signature, feeding
 * one digest context for each distinct algorithm. Finally, for each signature that parsed cleanly,
 * the signer is described and both its signature and its carried hash are checked. `lidas` and
 * `conferidas` run in parallel by index, and the OpenSSL error queue is cleared after each batch
 * of calls.
 */
#include "verifica_assinatura.hpp"

#include <openssl/asn1.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>
#include <memory>

#include "codificacao.hpp"

namespace escrivex::cli {

namespace {

// Deleters so that `unique_ptr` releases CMS structures and digest contexts through OpenSSL's own
// free functions.
struct LiberaCms {
    void operator()(CMS_ContentInfo *c) const { CMS_ContentInfo_free(c); }
};
struct LiberaContexto {
    void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};
using Cms = std::unique_ptr<CMS_ContentInfo, LiberaCms>;
using Contexto = std::unique_ptr<EVP_MD_CTX, LiberaContexto>;

// A signature read from its bytes, with its first signer.
struct Lida {
    Cms cms;
    // A get0 pointer into `cms`, valid only while `cms` lives.
    CMS_SignerInfo *signatario = nullptr;
    const EVP_MD *algoritmo = nullptr;  // of the hash it signs
};

// Returns with `signatario` null when the bytes are not a CMS SignedData or it has no signer, and
// with `algoritmo` null when OpenSSL does not know the digest OID; the caller turns each null into
// its own problem text.
Lida le(const std::string &der) {
    Lida l;
    const auto *p = reinterpret_cast<const unsigned char *>(der.data());
    l.cms.reset(d2i_CMS_ContentInfo(nullptr, &p, static_cast<long>(der.size())));
    if (!l.cms || OBJ_obj2nid(CMS_get0_type(l.cms.get())) != NID_pkcs7_signed) return l;
    STACK_OF(CMS_SignerInfo) *infos = CMS_get0_SignerInfos(l.cms.get());
    if (sk_CMS_SignerInfo_num(infos) < 1) return l;
    l.signatario = sk_CMS_SignerInfo_value(infos, 0);
    X509_ALGOR *digest = nullptr;
    CMS_SignerInfo_get0_algs(l.signatario, nullptr, nullptr, &digest, nullptr);
    const ASN1_OBJECT *oid = nullptr;
    if (digest) X509_ALGOR_get0(&oid, nullptr, nullptr, digest);
    if (oid) l.algoritmo = EVP_get_digestbyobj(oid);
    return l;
}

// The hash of the bytes signed by each algorithm that the signatures name, all in one
// reading; nothing, with the reason, when the bytes cannot be read again.
std::map<int, std::string> resumos(const Leitor &leitor, std::uint64_t ate, const std::vector<Lida> &lidas,
                                   std::string &erro) {
    std::map<int, Contexto> contextos;
    for (const Lida &l : lidas) {
        // Keyed by digest NID, so two signatures using the same hash share one context and one
        // pass over the bytes. A context that fails to start leaves its algorithm out of the map,
        // and `confere` then receives no hash for it.
        if (!l.algoritmo || contextos.contains(EVP_MD_get_type(l.algoritmo))) continue;
        Contexto c(EVP_MD_CTX_new());
        if (c && EVP_DigestInit_ex(c.get(), l.algoritmo, nullptr) == 1)
            contextos.emplace(EVP_MD_get_type(l.algoritmo), std::move(c));
    }
    std::map<int, std::string> r;
    // With no usable algorithm, the input is not read again and `erro` stays empty.
    if (contextos.empty()) return r;
    const bool lidos = leitor.le_do_inicio(
        ate,
        [&](std::string_view bytes) {
            for (auto &[nid, c] : contextos) EVP_DigestUpdate(c.get(), bytes.data(), bytes.size());
        },
        erro);
    // On a read failure the map comes back empty and `erro` carries the reason, which the caller
    // checks before using any hash.
    if (!lidos) return r;
    for (auto &[nid, c] : contextos) {
        unsigned char resumo[EVP_MAX_MD_SIZE];
        unsigned int n = 0;
        if (EVP_DigestFinal_ex(c.get(), resumo, &n) == 1) r[nid].assign(reinterpret_cast<char *>(resumo), n);
    }
    return r;
}

// Lowercase hex, two digits per byte: bytes 0xAB 0x01 give "ab01".
std::string hexadecimal(std::string_view bytes) {
    static constexpr char kDigitos[] = "0123456789abcdef";
    std::string s;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        s += kDigitos[b >> 4];
        s += kDigitos[b & 0xF];
    }
    return s;
}

bool hexadecimal_em_texto(std::string_view s) {
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    return !s.empty() && std::all_of(s.begin(), s.end(), hex);
}

std::string minusculas(std::string_view s) {
    std::string r(s);
    for (char &c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The hash that the signature carries, as it signed it: its bytes, or their hexadecimal
// text in either case.
bool mesmo_resumo(std::string_view conteudo, const std::string &resumo) {
    // A carried content "AB01" matches the computed bytes 0xAB 0x01 after lowercasing, and so does
    // the raw two-byte content. An empty content never counts as hex text.
    return conteudo == resumo || (hexadecimal_em_texto(conteudo) && minusculas(conteudo) == hexadecimal(resumo));
}

std::string data_de(const ASN1_TIME *t) {
    std::tm tm{};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return {};
    char texto[32];
    // The 32-byte buffer holds the 20 characters of a four-digit year; if strftime does not fit,
    // the result is empty.
    return std::strftime(texto, sizeof texto, "%Y-%m-%dT%H:%M:%SZ", &tm) ? texto : "";
}

std::string momento_de(CMS_SignerInfo *si) {
    const int i = CMS_signed_get_attr_by_NID(si, NID_pkcs9_signingTime, -1);
    if (i < 0) return {};
    const ASN1_TYPE *v = X509_ATTRIBUTE_get0_type(CMS_signed_get_attr(si, i), 0);
    if (!v || (v->type != V_ASN1_UTCTIME && v->type != V_ASN1_GENERALIZEDTIME)) return {};
    return data_de(v->value.utctime);
}

std::string nome_de(X509 *certificado) {
    const X509_NAME *sujeito = X509_get_subject_name(certificado);
    const int i = X509_NAME_get_index_by_NID(sujeito, NID_commonName, -1);
    unsigned char *utf8 = nullptr;
    // Prefers the subject's common name as UTF-8; without one, the whole subject in OpenSSL's
    // one-line form is used.
    const int n = i < 0 ? -1 : ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(sujeito, i)));
    std::string nome;
    if (n >= 0) {
        nome.assign(reinterpret_cast<char *>(utf8), static_cast<std::size_t>(n));
        OPENSSL_free(utf8);
    } else {
        char *linha = X509_NAME_oneline(sujeito, nullptr, 0);
        if (linha) nome = linha;
        OPENSSL_free(linha);
    }
    // A name is the signer's own text: it reaches the terminal escaped, and as UTF-8.
    return escapa_controles(utf8_valido(nome) ? nome : windows1252_para_utf8(nome));
}

void descreve_signatario(Lida &l, AssinaturaConferida &a) {
    // Finds each signer's certificate among the certificates the CMS carries, so that the next
    // call can return it.
    CMS_set1_signers_certs(l.cms.get(), nullptr, 0);
    X509 *certificado = nullptr;
    CMS_SignerInfo_get0_algs(l.signatario, nullptr, &certificado, nullptr, nullptr);
    // The signing time is recorded even when no certificate is found.
    a.momento = momento_de(l.signatario);
    if (!certificado) return;
    a.signatario = nome_de(certificado);
    a.valido_de = data_de(X509_get0_notBefore(certificado));
    a.valido_ate = data_de(X509_get0_notAfter(certificado));
}

// Whether `l` signs `resumo`: the hash it carries is that of the bytes signed, and its
// signature over its signed attributes holds with its certificate.
void confere(Lida &l, const std::string *resumo, AssinaturaConferida &a) {
    ASN1_OCTET_STRING **conteudo = CMS_get0_content(l.cms.get());
    // A detached signature carries no hash to compare, so nothing further is checked.
    if (!conteudo || !*conteudo) {
        a.problema = "assinatura digital sem o resumo do conteúdo (conteúdo destacado)";
        return;
    }
    const std::string_view carregado(reinterpret_cast<const char *>(ASN1_STRING_get0_data(*conteudo)),
                                     static_cast<std::size_t>(ASN1_STRING_length(*conteudo)));
    // Shown as lowercase hex whether the hash was carried as text or as raw bytes.
    a.resumo = hexadecimal_em_texto(carregado) ? minusculas(carregado) : hexadecimal(carregado);
    // Checks the signature with the carried certificate only, without building a chain;
    // `CMS_BINARY` keeps the content from any text translation.
    const bool assinatura_vale = CMS_verify(l.cms.get(), nullptr, nullptr, nullptr, nullptr,
                                            CMS_NO_SIGNER_CERT_VERIFY | CMS_BINARY) == 1;
    // Failed verifications leave errors queued, and these would otherwise show up in later OpenSSL
    // calls.
    ERR_clear_error();
    // An invalid signature is reported ahead of a hash mismatch.
    if (!assinatura_vale)
        a.problema = "assinatura digital inválida: a assinatura não confere com o certificado do signatário";
    else if (!resumo || !mesmo_resumo(carregado, *resumo))
        a.problema = "assinatura não confere com o conteúdo";
    else
        a.confere = true;
}

}  // namespace

std::vector<AssinaturaConferida> confere_assinaturas(const Leitor &leitor) {
    const Cauda &cauda = leitor.depois_do_fim();
    std::vector<AssinaturaConferida> conferidas;
    std::vector<Lida> lidas;
    for (const AssinaturaAchada &achada : cauda.assinaturas()) {
        AssinaturaConferida a;
        a.posicao = achada.posicao;
        a.tamanho = achada.tamanho;
        a.marca = achada.marca;
        a.problema = achada.problema;
        // An empty `Lida` stands in place when the tail already reported a problem, so index i
        // pairs each report with its parse.
        lidas.push_back(a.problema.empty() ? le(achada.der) : Lida{});
        if (a.problema.empty() && !lidas.back().signatario)
            a.problema = "assinatura digital ilegível: os dados depois da marca não são um PKCS#7 SignedData";
        else if (a.problema.empty() && !lidas.back().algoritmo)
            a.problema = "assinatura digital com algoritmo de resumo desconhecido";
        conferidas.push_back(std::move(a));
    }
    ERR_clear_error();
    if (conferidas.empty()) return conferidas;

    std::string erro;
    // Every signature is taken to sign the same prefix: the bytes before the first signature's
    // position.
    const std::map<int, std::string> resumo = resumos(leitor, conferidas.front().posicao, lidas, erro);
    for (std::size_t i = 0; i < conferidas.size(); ++i) {
        AssinaturaConferida &a = conferidas[i];
        Lida &l = lidas[i];
        // Only signatures with no problem get here, and for those `algoritmo` was checked
        // non-null.
        if (!a.problema.empty()) continue;
        a.algoritmo = OBJ_nid2sn(EVP_MD_get_type(l.algoritmo));
        descreve_signatario(l, a);
        const auto it = resumo.find(EVP_MD_get_type(l.algoritmo));
        // A failure to read the input again is reported on every signature still unchecked.
        if (!erro.empty())
            a.problema = "não foi possível ler de novo o conteúdo assinado: " + erro;
        else
            confere(l, it == resumo.end() ? nullptr : &it->second, a);
    }
    ERR_clear_error();
    return conferidas;
}

}  // namespace escrivex::cli
