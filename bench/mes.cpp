/*
 * Generates a synthetic month of records and, when asked, sends each one through the library's
 * record exports in file order. planeja sizes the month so that the written file reaches a target
 * line count, and cadastra derives establishments, participants and items from the code tables.
 * Mes holds both, so every escreve replays the same month. Escrita walks blocks 0, A, C, D, F, I,
 * M, P, 1 and 9, drawing values from a fixed xorshift seed; the sales and purchase totals gathered
 * in block C feed the contributions of block M. With com_biblioteca false the same calls are
 * prepared and counted but never made, giving the host's own cost.
 */
#include "mes.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "argumentos.hpp"
#include "escrivex.h"
#include "identificadores.hpp"

namespace bancada {

namespace {

// Sizes of the fixed parts of block 0 and of block C: eight units of measure, two establishments,
// one company root.
constexpr int kUnidades = 8;
constexpr int kEstabelecimentos = 2;
constexpr int64_t kRaizEmpresa = 11222333;
// Record types of the file without and with the consolidations; 9900 lists each, then
// itself, 9990 and 9999.
constexpr int kTipos = 40, kTiposConsolidacao = 3;
// Block M: M001, for each contribution the credit (M100/M105 or M500/M505), the total
// (M200/M205 or M600/M605) and the contribution of the revenue (M210 or M610), M990.
constexpr int kLinhasBlocoM = 12;

// The accounts that the items and the consolidations name (0500).
struct Conta {
    // An account's code, its nature and its name, the fields 0500 sends.
    std::string_view codigo, natureza, nome;
};
// Sale items post to the revenue account and purchases to the stock account, both in C170 and in
// the consolidations.
constexpr std::string_view kContaReceita = "3.01.01.001", kContaEstoque = "1.01.05.001";
constexpr std::array<Conta, 2> kContas = {{
    {kContaEstoque, "01", "Mercadorias para revenda"},
    {kContaReceita, "04", "Receita de venda de mercadorias"},
}};

// The non-cumulative rates, in ten-thousandths of the value.
constexpr int64_t kAliquotaPis = 165, kAliquotaCofins = 760;

// Units of measure, each sent as one 0190; items cycle through them by index.
constexpr std::array<std::pair<std::string_view, std::string_view>, kUnidades> kMedidas = {{
    {"UN", "Unidade"},
    {"KG", "Quilograma"},
    {"CX", "Caixa"},
    {"LT", "Litro"},
    {"M", "Metro"},
    {"PC", "Pacote"},
    {"DZ", "D\xFAzia"},
    {"SC", "Saco"},
}};

// Maps the first two digits of a municipality code to its state acronym.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kSiglas = {{
    {"11", "RO"}, {"12", "AC"}, {"13", "AM"}, {"14", "RR"}, {"15", "PA"}, {"16", "AP"}, {"17", "TO"},
    {"21", "MA"}, {"22", "PI"}, {"23", "CE"}, {"24", "RN"}, {"25", "PB"}, {"26", "PE"}, {"27", "AL"},
    {"28", "SE"}, {"29", "BA"}, {"31", "MG"}, {"32", "ES"}, {"33", "RJ"}, {"35", "SP"}, {"41", "PR"},
    {"42", "SC"}, {"43", "RS"}, {"50", "MS"}, {"51", "MT"}, {"52", "GO"}, {"53", "DF"},
}};

// The lines that do not depend on the size of block C.
int64_t linhas_fixas(const Plano &p, int tipos) {
    // Block 0 holds the five fixed records plus one 0140 per establishment, one 0150 per
    // participant, one 0190 per unit, one 0200 per item and one 0500 per account.
    const int64_t bloco0 = 5 + p.estabelecimentos + p.participantes + kUnidades + p.itens +
                           static_cast<int64_t>(kContas.size());  // 0000 0001 0100 0110 0990
    const int64_t blocoA = 2;
    const int64_t blocoC = 2 + p.estabelecimentos;  // C001, C990 and each C010
    const int64_t vazios = 10;                      // D, F, I, P and 1 opened and closed
    const int64_t bloco9 = 3 + tipos + 3;           // 9001, 9990, 9999 and the 9900 lines
    // For 2000 participants, 3000 items, two establishments and 43 types: 5017 + 2 + 4 + 10 + 12 +
    // 49 = 5094 lines.
    return bloco0 + blocoA + blocoC + vazios + kLinhasBlocoM + bloco9;
}

std::string_view sigla(std::string_view municipio) {
    for (const auto &[codigo, uf] : kSiglas)
        if (municipio.starts_with(codigo)) return uf;
    // A code with no known prefix falls back to SP.
    return "SP";
}

std::string numerado(const char *prefixo, int n) {
    char texto[32];
    // Six zero-padded digits: prefix "P" with 12 gives P000012; numbers above 999999 widen the
    // field.
    std::snprintf(texto, sizeof texto, "%s%06d", prefixo, n);
    return texto;
}

Participante participante(const Codigos &c, int i) {
    Participante p;
    p.codigo = numerado("P", i + 1);
    // Every twentieth participant (i = 19, 39, ...) is foreign and carries only a name and a
    // country, with no municipality or tax id.
    p.estrangeiro = i % 20 == 19;
    if (p.estrangeiro) {
        p.nome = numerado("Foreign Trading Co. ", i + 1);
        p.pais = c.paises[static_cast<std::size_t>(i) % c.paises.size()];
        return p;
    }
    p.pais = "1058";
    // Multiplying by 31 spreads participants across the municipality table instead of taking
    // neighbours.
    p.municipio = c.municipios[static_cast<std::size_t>(i) * 31 % c.municipios.size()];
    // Among domestic participants, i % 7 == 3 makes a person with a CPF; all others are companies
    // with a branch-1 CNPJ.
    if (i % 7 == 3) {
        p.nome = numerado("Consumidor ", i + 1);
        p.cpf = cpf(100000000 + static_cast<int64_t>(i) * 7919);
    } else {
        p.nome = numerado("Com\xE9rcio e Ind\xFAstria ", i + 1) + " Ltda";
        p.cnpj = cnpj(20000000 + static_cast<int64_t>(i) * 7, 1);
    }
    return p;
}

Item item(const Codigos &c, int i) {
    Item it;
    it.codigo = numerado("I", i + 1);
    it.descricao = numerado("Mercadoria de revenda n\xBA ", i + 1);
    // The seven-digit prefix plus six digits gives a 13-character barcode.
    it.barras = numerado("7890000", i + 1);
    it.unidade = kMedidas[static_cast<std::size_t>(i % kUnidades)].first;
    it.ncm = c.ncm[static_cast<std::size_t>(i) * 13 % c.ncm.size()];
    it.genero = it.ncm.substr(0, 2);
    // Prices in cents run from 100 to 50099.
    it.preco = 100 + static_cast<int64_t>(i) * 7919 % 50000;
    return it;
}

// The message boxes of a run: counted, and shown on standard error.
int64_t mensagens = 0;
// Called by the library for each message box; it feeds the file-scope counter that escreve resets
// at the start of every run.
void ESCRIVEX_CALL conta_mensagem(const char *texto) {
    ++mensagens;
    std::fprintf(stderr, "mensagem da biblioteca: %s\n", texto);
}

// `parte` of `partes` of `total`, the last part taking what the division leaves.
int64_t quinhao(int64_t total, int partes, int parte) {
    // Total 10 in 3 parts: parts 0 and 1 get 3, part 2 gets 3 + 1 = 4.
    return total / partes + (parte == partes - 1 ? total % partes : 0);
}

// Rounds half up for non-negative values: 1000 cents at 165 gives (165000 + 5000) / 10000 = 17.
int64_t porcentagem(int64_t valor, int64_t decimilesimos) { return (valor * decimilesimos + 5000) / 10000; }

// One run of the month: the calls in file order, with values drawn from a fixed seed.
class Escrita {
public:
    // estado_ is the first two digits of the company's municipality code and must parse as an
    // integer.
    Escrita(const Codigos &codigos, const Plano &plano, const Cadastro &cadastro, bool com_biblioteca)
        : codigos_(codigos),
          plano_(plano),
          cadastro_(cadastro),
          com_biblioteca_(com_biblioteca),
          estado_(std::stoi(cadastro.municipio.substr(0, 2))) {
        // Day strings are built once, zero-padded to two digits, so each document picks one
        // without formatting.
        for (int dia = 1; dia <= 31; ++dia)
            datas_[static_cast<std::size_t>(dia - 1)] = (dia < 10 ? "0" : "") + std::to_string(dia) + "/03/2024";
    }

    Resultado escreve(const std::string &saida, const std::string &tabelas) {
        // The message counter lives at file scope and is shared by every run in the process, so it
        // is reset here.
        mensagens = 0;
        // If the library refuses to start, the run counts one rejection and makes no record calls
        // at all.
        if (com_biblioteca_ && !inicia(saida, tabelas)) {
            resultado_.mensagens = mensagens;
            ++resultado_.rejeitadas;
            return resultado_;
        }
        bloco0();
        // The blocks go in file order, which is the order the library expects the records.
        bloco_vazio(RegistroA001, RegistroA990);
        blocoC();
        const std::pair<Abertura, Fechamento> vazios[] = {
            {RegistroD001, RegistroD990}, {RegistroF001, RegistroF990}, {RegistroI001, RegistroI990}};
        for (const auto &[abre, fecha] : vazios) bloco_vazio(abre, fecha);
        blocoM();
        bloco_vazio(RegistroP001, RegistroP990);
        bloco_vazio(Registro1001, Registro1990);
        bloco9();
        // Only the library pass closes the file; the host pass ends without any library call.
        if (com_biblioteca_) Finaliza_SPED();
        resultado_.mensagens = mensagens;
        return resultado_;
    }

private:
    using Abertura = int32_t(ESCRIVEX_CALL *)(EscrivexTexto);
    using Fechamento = int32_t(ESCRIVEX_CALL *)(void);

    // The callback is registered before the opening, so messages raised by Inicia_SPED are counted
    // too. The two paths go through library-made texts that are released once the call returns.
    bool inicia(const std::string &saida, const std::string &tabelas) {
        Escrivex_DefineCaixaMensagem(conta_mensagem);
        const EscrivexTexto s = Escrivex_NovoTexto(saida.data(), static_cast<int32_t>(saida.size()));
        const EscrivexTexto t = Escrivex_NovoTexto(tabelas.data(), static_cast<int32_t>(tabelas.size()));
        const bool aberta = Inicia_SPED(s, t) == 0;
        Escrivex_LiberaTexto(s);
        Escrivex_LiberaTexto(t);
        return aberta;
    }

    template <class... P>
    void chama(int32_t(ESCRIVEX_CALL *registro)(P...)) {
        // Every call is counted even without the library, so both passes do the same work apart
        // from the export itself; a nonzero answer counts as a rejection.
        ++resultado_.chamadas;
        if (com_biblioteca_ && args_.chama(registro) != 0) ++resultado_.rejeitadas;
    }

    template <class... P>
    void chama(int32_t(ESCRIVEX_CALL *registro)(P...), std::initializer_list<std::string_view> valores) {
        // Valor and Inteiro temporaries in the list last until the call ends, and define copies
        // each value into its slot before that.
        args_.define(valores);
        chama(registro);
    }

    // A xorshift64* step: a nonzero seed keeps the state nonzero, so the sequence never stalls.
    // The result is reduced modulo limite, which must be positive.
    uint64_t sorteia(uint64_t limite) {  // xorshift64*
        semente_ ^= semente_ >> 12;
        semente_ ^= semente_ << 25;
        semente_ ^= semente_ >> 27;
        return semente_ * 2685821657736338717ULL % limite;
    }
    template <class T>
    const T &sorteia_de(const std::vector<T> &v) {
        return v[sorteia(v.size())];
    }

    // Documents go to Brazilian participants.
    const Participante &participante_nacional() {
        const std::size_t n = cadastro_.participantes.size();
        const std::size_t i = sorteia(n);
        // A foreign pick is replaced by the next participant; foreign ones sit only at i % 20 ==
        // 19, so the next one, or index 0 after wrapping, is domestic.
        return cadastro_.participantes[cadastro_.participantes[i].estrangeiro ? (i + 1) % n : i];
    }

    void bloco_vazio(Abertura abre, Fechamento fecha) {
        // Each empty block opens with indicator 1 and closes at once: two lines, as linhas_fixas
        // counts.
        chama(abre, {"1"});
        chama(fecha);
    }

    void bloco0() {
        const std::string &matriz = cadastro_.estabelecimentos.front();
        const std::string_view municipio = cadastro_.municipio, uf = cadastro_.uf;
        // Empty strings in the list reach the library as null texts.
        chama(Registro0000, {"006", "0", "", "", "01/03/2024", "31/03/2024", "Comercial Exemplo de Medida Ltda", matriz,
                             uf, municipio, "", "00", "2"});
        chama(Registro0001, {"0"});
        chama(Registro0100, {"Contador de Medida", cpf(529982247), "1SP123456O7", "", "01310100", "Avenida Paulista",
                             "1000", "Sala 1", "Bela Vista", "1133334444", "", "contador@exemplo.com.br", municipio});
        chama(Registro0110, {"1", "1", "1", ""});
        // The 0140 records are numbered from 1, one per establishment, in the order of the
        // register.
        for (std::size_t e = 0; e < cadastro_.estabelecimentos.size(); ++e)
            chama(Registro0140, {Inteiro(static_cast<int64_t>(e) + 1), "Comercial Exemplo de Medida Ltda",
                                 cadastro_.estabelecimentos[e], uf, "ISENTO", municipio, "", ""});
        for (const Participante &p : cadastro_.participantes)
            chama(Registro0150, {p.codigo, p.nome, p.pais, p.cnpj, p.cpf, "", p.municipio, "", "Avenida Brasil", "100",
                                 "", "Centro"});
        for (const auto &[unidade, descricao] : kMedidas) chama(Registro0190, {unidade, descricao});
        for (const Item &it : cadastro_.itens)
            chama(Registro0200,
                  {it.codigo, it.descricao, it.barras, "", it.unidade, "00", it.ncm, "", it.genero, "", "18,00"});
        for (const Conta &c : kContas) chama(Registro0500, {"01/01/2020", c.natureza, "A", "4", c.codigo, c.nome, "", ""});
        // Closing records take no parameters.
        chama(Registro0990);
    }

    void blocoC() {
        chama(RegistroC001, {"0"});
        for (int e = 0; e < plano_.estabelecimentos; ++e) {
            // The documents, one by one, are what PIS and COFINS are computed from; the
            // consolidations of purchases are there for information.
            chama(RegistroC010, {cadastro_.estabelecimentos[static_cast<std::size_t>(e)], "2"});
            // Each establishment gets its share of document lines and consolidation groups, the
            // last one taking the remainders.
            documentos(e, quinhao(plano_.linhas_documentos, plano_.estabelecimentos, e));
            for (int64_t g = quinhao(plano_.consolidacoes, plano_.estabelecimentos, e); g > 0; --g) consolidacao();
        }
        chama(RegistroC990);
    }

    // Documents of one to nine items (ten for the last) filling `linhas` exactly.
    void documentos(int estabelecimento, int64_t linhas) {
        // A document takes items + 1 lines (C100 and its C170s), so items are capped at linhas -
        // 1. If exactly one line would be left, it joins this document instead, since one line
        // cannot hold a document. With linhas 5 and a draw of 3 items, 1 would remain, so 4 items
        // use all 5.
        while (linhas >= 2) {
            int64_t itens = std::min<int64_t>(1 + static_cast<int64_t>(sorteia(9)), linhas - 1);
            if (linhas - itens - 1 == 1) ++itens;
            documento(estabelecimento, static_cast<int>(itens));
            linhas -= itens + 1;
        }
    }

    // One item line of a document: the item, its quantity, and its value and taxes in cents.
    struct LinhaDoDocumento {
        const Item *item;
        int64_t quantidade, valor, icms, pis, cofins;
    };

    void documento(int estabelecimento, int quantos) {
        // Seven draws in ten are sales.
        const bool venda = sorteia(10) < 7;
        const Participante &p = participante_nacional();
        const std::string &cfop = sorteia_de(venda ? codigos_.cfop_saida : codigos_.cfop_entrada);
        // A document holds at most ten items (nine drawn plus one absorbed), so sixteen slots are
        // enough.
        std::array<LinhaDoDocumento, 16> linhas{};
        int64_t total = 0, icms = 0, pis = 0, cofins = 0;
        for (int i = 0; i < quantos; ++i) {
            LinhaDoDocumento &l = linhas[static_cast<std::size_t>(i)];
            l.item = &sorteia_de(cadastro_.itens);
            l.quantidade = 1 + static_cast<int64_t>(sorteia(20));
            // Each line is rounded on its own, so document totals are sums of rounded lines: ICMS
            // at 18 %, and PIS and COFINS at their rates.
            l.valor = l.quantidade * l.item->preco;
            l.icms = porcentagem(l.valor, 1800);
            l.pis = porcentagem(l.valor, kAliquotaPis);
            l.cofins = porcentagem(l.valor, kAliquotaCofins);
            total += l.valor, icms += l.icms, pis += l.pis, cofins += l.cofins;
        }
        (venda ? receita_ : compras_) += total;
        const std::string &proprio = cadastro_.estabelecimentos[static_cast<std::size_t>(estabelecimento)];
        // A purchase from a person is entered on a note the company issues itself.
        const bool propria = venda || p.cnpj.empty();
        // The key carries the issuer's CNPJ: the establishment's own for its own notes, the
        // supplier's otherwise.
        const std::string &emitente = propria ? proprio : p.cnpj;
        // One numbering runs across all establishments, so every document number and key in the
        // run is distinct.
        const int64_t numero = ++numero_documento_;
        const std::string chave = chave_nfe(estado_, 2024, 3, emitente, 1, numero);
        const std::string &data = datas_[sorteia(datas_.size())];
        chama(RegistroC100, {venda ? "1" : "0",
                             propria ? "0" : "1",
                             p.codigo,
                             "55",
                             "00",
                             "001",
                             Inteiro(numero),
                             chave,
                             data,
                             data,
                             Valor(total),
                             "1",
                             "0,00",
                             "0,00",
                             Valor(total),
                             "9",
                             "0,00",
                             "0,00",
                             "0,00",
                             Valor(total),
                             Valor(icms),
                             "0,00",
                             "0,00",
                             "0,00",
                             Valor(pis),
                             Valor(cofins),
                             "0,00",
                             "0,00"});
        // The items follow their C100, numbered from 1 within the document.
        for (int i = 0; i < quantos; ++i) item_do_documento(linhas[static_cast<std::size_t>(i)], i + 1, cfop, venda);
    }

    void item_do_documento(const LinhaDoDocumento &l, int numero, const std::string &cfop, bool venda) {
        const Valor valor(l.valor);
        // Sales use CST 01 and purchases CST 50, for both PIS and COFINS.
        const std::string_view cst_contribuicoes = venda ? "01" : "50";
        chama(RegistroC170, {Inteiro(numero),
                             l.item->codigo,
                             "",
                             Inteiro(l.quantidade),
                             l.item->unidade,
                             valor,
                             "0,00",
                             "0",
                             "000",
                             cfop,
                             "",
                             valor,
                             "18,00",
                             Valor(l.icms),
                             "0,00",
                             "0,00",
                             "0,00",
                             "0",
                             venda ? "99" : "49",
                             "",
                             "0,00",
                             "0,00",
                             "0,00",
                             cst_contribuicoes,
                             valor,
                             "1,6500",
                             "",
                             "",
                             Valor(l.pis),
                             cst_contribuicoes,
                             valor,
                             "7,6000",
                             "",
                             "",
                             Valor(l.cofins),
                             venda ? kContaReceita : kContaEstoque});
    }

    // Purchases of one item consolidated, with its PIS and COFINS details.
    void consolidacao() {
        // Each group writes three lines (C190, C191, C195), which is why planeja divides its share
        // by three.
        const Item &it = sorteia_de(cadastro_.itens);
        // A quantity of 1 to 50 times the item's price, in cents.
        const int64_t centavos = (1 + static_cast<int64_t>(sorteia(50))) * it.preco;
        const Valor valor(centavos);
        chama(RegistroC190, {"01/03/2024", "31/03/2024", it.codigo, it.ncm, "", valor});
        const Participante &p = participante_nacional();
        // People are identified by CPF and companies by CNPJ.
        const std::string &participante = p.cnpj.empty() ? p.cpf : p.cnpj;
        const std::string &cfop = sorteia_de(codigos_.cfop_entrada);
        chama(RegistroC191, {participante, "50", cfop, valor, "0,00", valor, "1,6500", "", "",
                             Valor(porcentagem(centavos, kAliquotaPis)), kContaEstoque});
        chama(RegistroC195, {participante, "50", cfop, valor, "0,00", valor, "7,6000", "", "",
                             Valor(porcentagem(centavos, kAliquotaCofins)), kContaEstoque});
    }

    // One contribution computed from the documents as they were written: the credit on
    // the purchases for resale, taken against what the sales owe, and what is left to pay.
    // Seven documents in ten are sales, so something is always left and M205 has its line.
    template <class Credito, class Base, class Totais, class Debito, class Contribuicao>
    void apura(Credito credito, Base base, Totais totais, Debito debito, Contribuicao contribuicao,
               int64_t aliquota, std::string_view aliquota_texto, std::string_view codigo_receita) {
        // With receita 100000 and compras 50000 cents at 165: devida 1650, creditada 825,
        // descontada 825, a_recolher 825, and the indicator is "0" because the whole credit was
        // used.
        const int64_t devida = porcentagem(receita_, aliquota);
        const int64_t creditada = porcentagem(compras_, aliquota);
        // The credit used is capped at what is owed; what remains unused goes in the last field of
        // the credit record.
        const int64_t descontada = std::min(creditada, devida);
        const int64_t a_recolher = devida - descontada;
        const Valor zero(0), compras(compras_), receita(receita_);
        chama(credito, {"101", "0", compras, aliquota_texto, "", "", Valor(creditada), zero, zero, zero,
                        Valor(creditada), descontada == creditada ? "0" : "1", Valor(descontada),
                        Valor(creditada - descontada)});
        chama(base, {"01", "50", compras, zero, compras, compras, "", "", "Compras para revenda"});
        chama(totais, {Valor(devida), Valor(descontada), zero, Valor(a_recolher), zero, zero, Valor(a_recolher), zero,
                       zero, zero, zero, Valor(a_recolher)});
        chama(debito, {"08", codigo_receita, Valor(a_recolher)});
        chama(contribuicao, {"01", receita, receita, zero, zero, receita, aliquota_texto, "", "", Valor(devida), zero,
                             zero, zero, zero, Valor(devida)});
    }

    void blocoM() {
        chama(RegistroM001, {"0"});
        // PIS, then COFINS, each writing five records; with M001 and M990 these make the twelve
        // lines of kLinhasBlocoM.
        apura(RegistroM100, RegistroM105, RegistroM200, RegistroM205, RegistroM210, kAliquotaPis, "1,6500", "691201");
        apura(RegistroM500, RegistroM505, RegistroM600, RegistroM605, RegistroM610, kAliquotaCofins, "7,6000",
              "585601");
        chama(RegistroM990);
    }

    void bloco9() {
        chama(Registro9001, {"0"});
        // Called once without parameters; linhas_fixas counts its lines as one per record type
        // plus three.
        chama(Registro9900);
        chama(Registro9990);
        chama(Registro9999);
    }

    const Codigos &codigos_;
    const Plano &plano_;
    const Cadastro &cadastro_;
    const bool com_biblioteca_;
    const int estado_;  // leads the access keys
    Argumentos args_;
    Resultado resultado_;
    std::array<std::string, 31> datas_;
    // Each Escrita starts from the same state, so every pass draws the same values.
    uint64_t semente_ = 0x9E3779B97F4A7C15ULL;
    int64_t numero_documento_ = 0;
    int64_t receita_ = 0, compras_ = 0;  // cents of the items sold and bought
};

}  // namespace

// For 100000 lines: 2000 participants, 3000 items, 5094 fixed lines, a body of 94906, 3163
// consolidations and 85417 document lines.
Plano planeja(int64_t linhas) {
    Plano p;
    p.linhas = linhas;
    // The same block 0 from ten thousand lines on, so that months differ in block C alone.
    p.participantes = static_cast<int>(std::clamp<int64_t>(linhas / 5, 10, 2000));
    p.itens = static_cast<int>(std::clamp<int64_t>(linhas * 3 / 10, 10, 3000));
    p.estabelecimentos = kEstabelecimentos;
    // A target below the fixed lines leaves an empty body.
    const int64_t corpo = std::max<int64_t>(linhas - linhas_fixas(p, kTipos + kTiposConsolidacao), 0);
    // About a tenth of the body goes to consolidations, three lines each.
    p.consolidacoes = corpo / 10 / 3;
    // Without consolidations their three types leave 9900 too.
    p.linhas_documentos = p.consolidacoes > 0 ? corpo - 3 * p.consolidacoes : corpo + kTiposConsolidacao;
    return p;
}

Cadastro cadastra(const Codigos &codigos, const Plano &plano) {
    Cadastro k;
    // The company sits in the first municipality whose code starts with 35, or else in the first
    // of the table.
    const auto paulista = std::find_if(codigos.municipios.begin(), codigos.municipios.end(),
                                       [](const std::string &m) { return m.starts_with("35"); });
    k.municipio = paulista != codigos.municipios.end() ? *paulista : codigos.municipios.front();
    k.uf = sigla(k.municipio);
    // Branches 1 up to the planned count share one root, so the first is the head office.
    for (int e = 1; e <= plano.estabelecimentos; ++e) k.estabelecimentos.push_back(cnpj(kRaizEmpresa, e));
    for (int i = 0; i < plano.participantes; ++i) k.participantes.push_back(participante(codigos, i));
    for (int i = 0; i < plano.itens; ++i) k.itens.push_back(item(codigos, i));
    return k;
}

// Plan and register are built once here, so every escreve of this Mes replays the same month.
Mes::Mes(const Codigos &codigos, int64_t linhas)
    : codigos_(codigos), plano_(planeja(linhas)), cadastro_(cadastra(codigos, plano_)) {}

Resultado Mes::escreve(const std::string &saida, const std::string &tabelas, bool com_biblioteca) const {
    // A fresh Escrita per call resets the seed, the document numbers and the totals, so the host
    // and library passes make identical draws.
    Escrita escrita(codigos_, plano_, cadastro_, com_biblioteca);
    return escrita.escreve(saida, tabelas);
}

}  // namespace bancada
