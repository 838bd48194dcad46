/*
 * Counts how many fields each record code has in the layout file kept with the sources, and checks
 * the lines of a bookkeeping file against those counts. leiaute() reads the file once into a
 * code-to-field-count map. campos_do_leiaute looks up that map, and fora_do_leiaute compares each
 * line's bar-delimited field count, taken by campos_da_linha, with the value found.
 */
#include "leiaute.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "apoio.hpp"

namespace escrivex::teste {

namespace {

// The current layout, whose record shapes the catalogue follows, in the copy kept with
// the sources.
constexpr const char *kArquivoLeiaute = ESCRIVEX_DIR_FONTES "/escrivex/records/leiaute/leiaute_006.tsv";

// Code → highest field number, read once. Columns: code, field_no, name, type, size, ...
const std::map<std::string, int, std::less<>> &leiaute() {
    // A function-local static, so the file is read on the first lookup only; a missing file leaves
    // the map empty, and every code then counts as unknown.
    static const std::map<std::string, int, std::less<>> campos = [] {
        std::map<std::string, int, std::less<>> m;
        std::ifstream f(kArquivoLeiaute);
        std::string linha;
        // The first line holds the column names and is never counted.
        std::getline(f, linha);  // the header
        while (std::getline(f, linha)) {
            const auto t1 = linha.find('\t');
            // A line with no tab has no field_no column and is skipped.
            if (t1 == std::string::npos) continue;
            const auto t2 = linha.find('\t', t1 + 1);
            // When the second tab is missing, the length wraps around and substr takes the rest of
            // the line.
            const std::string numero = linha.substr(t1 + 1, t2 - t1 - 1);
            // Empty or non-digit field numbers are skipped, so std::stoi only sees digits.
            if (numero.empty() || !std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            // operator[] starts a new code at 0, so the maximum over its rows becomes the count;
            // rows numbered 1, 2, 3 give 3.
            int &n = m[linha.substr(0, t1)];
            n = std::max(n, std::stoi(numero));
        }
        return m;
    }();
    return campos;
}

}  // namespace

std::optional<int> campos_do_leiaute(std::string_view codigo) {
    const auto &m = leiaute();
    const auto it = m.find(codigo);
    if (it == m.end()) return std::nullopt;
    return it->second;
}

// (here, beside its user, so that the fuzz targets that take this file alone link)
std::vector<std::string> linhas(std::string_view texto) {
    std::vector<std::string> saida;
    // Only pieces ended by CR LF are taken: "a\r\nb" gives {"a"}.
    for (std::size_t inicio = 0, fim; (fim = texto.find("\r\n", inicio)) != std::string_view::npos; inicio = fim + 2)
        saida.emplace_back(texto.substr(inicio, fim - inicio));
    return saida;
}

int campos_da_linha(std::string_view linha) {
    // Each field is closed by a bar and the line opens with one: "|C100|a|b|" has four bars, hence
    // three fields.
    return static_cast<int>(std::count(linha.begin(), linha.end(), '|')) - 1;
}

std::vector<std::string> fora_do_leiaute(std::string_view arquivo,
                                         std::initializer_list<std::string_view> sem_conferir) {
    std::vector<std::string> fora;
    for (const std::string &linha : linhas(arquivo)) {
        // The code is the four characters after the opening bar.
        const std::string_view codigo = std::string_view(linha).substr(1, 4);
        if (std::find(sem_conferir.begin(), sem_conferir.end(), codigo) != sem_conferir.end()) continue;
        const std::optional<int> campos = campos_do_leiaute(codigo);
        if (!campos)
            fora.push_back(linha + ": code not in the layout");
        else if (campos_da_linha(linha) != *campos)
            fora.push_back(linha + ": " + std::to_string(campos_da_linha(linha)) + " fields, the layout has " +
                           std::to_string(*campos));
    }
    return fora;
}

}  // namespace escrivex::teste
