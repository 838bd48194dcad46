// Fuzz target of the command-line tool's reader, in process: any bytes taken as a draft
// or as a bookkeeping file, under an encoding choice, split into lines by a reader of
// small blocks and by one block holding everything, every line parsed, and the
// structural checks of validar run over them. Besides the sanitizers, it stops on a
// broken promise of the reader: the two readings differing, a line that is no piece of
// the input or holds a line end, an encoding note that names no line, a finding without
// a message in UTF-8 or pointing past the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "codificacao.hpp"
#include "estrutura.hpp"
#include "leitura.hpp"

namespace {

using namespace escrivex::cli;

void exige(bool condicao) {
    if (!condicao) __builtin_trap();
}

// The lines of a reader whose blocks are `bloco` bytes: a line split across blocks must
// come out whole, the same as from one block holding everything.
Entrada em_blocos(const std::string &bytes, EscolhaCodificacao escolha, bool ate_o_9999, std::size_t bloco,
                  std::vector<std::string> &linhas, std::vector<Codificacao> &codificacoes) {
    Leitor leitor(bytes, escolha, ate_o_9999, bloco);
    const bool vazia = leitor.vazia();
    exige(leitor.lidas() == 0 && leitor.consumidos() == 0);
    std::string_view linha;
    Codificacao c;
    while (leitor.proxima(linha, c)) {
        linhas.emplace_back(linha);
        codificacoes.push_back(c);
    }
    exige(leitor.falha().empty() && leitor.lidas() == linhas.size());
    exige(leitor.consumidos() <= bytes.size());
    Entrada inteira = separa_linhas(bytes, escolha, ate_o_9999);
    exige(inteira.codificacao == leitor.codificacao());
    exige(inteira.lidas_como_windows1252 == leitor.lidas_como_windows1252());
    exige(inteira.depois_do_fim() == leitor.depois_do_fim());
    exige(inteira.vazia() == vazia);
    return inteira;
}

void le(const std::string &bytes, EscolhaCodificacao escolha, bool ate_o_9999, std::size_t bloco) {
    std::vector<std::string> linhas;
    std::vector<Codificacao> codificacoes;
    // The lines follow their bytes wherever the input goes.
    Entrada lida = em_blocos(bytes, escolha, ate_o_9999, bloco, linhas, codificacoes);
    const Entrada e = std::move(lida);
    exige(e.quantas() == linhas.size());

    std::size_t soma = 0;
    for (std::size_t i = 0; i < e.quantas(); ++i) {
        const std::string_view linha = e.linha(i);
        exige(linha == linhas[i] && e.codificacao_da_linha(i) == codificacoes[i]);
        exige(linha.find('\n') == std::string_view::npos);
        exige(linha.empty() || bytes.find(linha) != std::string::npos);
        soma += linha.size();
    }
    exige(soma <= bytes.size());
    if (e.parou_no_9999()) exige(e.quantas() > 0 && e.linha(e.quantas() - 1).starts_with("|9999|"));
    std::int64_t anterior = 0;
    for (const std::int64_t n : e.lidas_como_windows1252) {
        exige(n > anterior && static_cast<std::size_t>(n) <= e.quantas());
        exige(e.codificacao_da_linha(static_cast<std::size_t>(n) - 1) == Codificacao::Windows1252);
        anterior = n;
    }

    const bool vazia = e.vazia();
    Leitor leitor(bytes, escolha, ate_o_9999, bloco);
    Estrutura estrutura(le_abertura(leitor), escolha != EscolhaCodificacao::Windows1252);
    std::string_view texto;
    Codificacao codificacao;
    while (leitor.proxima(texto, codificacao)) {
        const Linha l = analisa_linha(texto, static_cast<std::int64_t>(leitor.lidas()), codificacao);
        exige(!vazia || l.vazia);
        exige(l.problema.empty() || l.campos.empty());
        exige(l.codigo.empty() || l.codigo.size() == 4);
        exige(utf8_valido(l.problema));
        estrutura.processa(l);
    }
    exige(leitor.lidas() == e.quantas());
    estrutura.encerra(static_cast<std::int64_t>(e.quantas()));
    for (const AchadoEstrutura &a : estrutura.retira_achados()) {
        exige(a.linha >= 0 && static_cast<std::size_t>(a.linha) <= e.quantas());
        exige(!a.mensagem.empty() && utf8_valido(a.mensagem) && *nome(a.regra) != '\0');
    }
    const Cauda &d = e.depois_do_fim();
    std::uint64_t nas_assinaturas = 0;
    for (const AssinaturaAchada &a : d.assinaturas()) {
        exige(a.der.size() <= a.tamanho && a.posicao >= d.inicio() && a.marca.starts_with(Cauda::kMarca));
        nas_assinaturas += a.tamanho;
    }
    exige(d.estranhos() + nas_assinaturas <= d.tamanho());
}

}  // namespace

// The first byte chooses the encoding, whether the input is a file (read up to 9999) or a
// draft, and the size of the reader's blocks (1 to 21 bytes); the rest is the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho) {
    if (tamanho == 0) return 0;
    constexpr EscolhaCodificacao kEscolhas[] = {EscolhaCodificacao::Automatica, EscolhaCodificacao::Utf8,
                                                EscolhaCodificacao::Windows1252};
    const std::string bytes(reinterpret_cast<const char *>(dados) + 1, tamanho - 1);
    le(bytes, kEscolhas[dados[0] % 3], (dados[0] / 3) % 2 == 1, std::size_t{1} + dados[0] / 6 % 21);
    return 0;
}
