#include "leiaute.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

namespace escrivex::teste {

namespace {

// The current layout, whose record shapes the catalogue follows, in the copy kept with
// the sources.
constexpr const char *kArquivoLeiaute = ESCRIVEX_DIR_FONTES "/escrivex/records/leiaute/leiaute_006.tsv";

// Code → highest field number, read once. Columns: code, field_no, name, type, size, ...
const std::map<std::string, int, std::less<>> &leiaute() {
    static const std::map<std::string, int, std::less<>> campos = [] {
        std::map<std::string, int, std::less<>> m;
        std::ifstream f(kArquivoLeiaute);
        std::string linha;
        std::getline(f, linha);  // the header
        while (std::getline(f, linha)) {
            const auto t1 = linha.find('\t');
            if (t1 == std::string::npos) continue;
            const auto t2 = linha.find('\t', t1 + 1);
            const std::string numero = linha.substr(t1 + 1, t2 - t1 - 1);
            if (numero.empty() || !std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            int &n = m[linha.substr(0, t1)];
            n = std::max(n, std::stoi(numero));
        }
        return m;
    }();
    return campos;
}

}  // namespace

bool leiaute_disponivel() { return !leiaute().empty(); }

std::optional<int> campos_do_leiaute(std::string_view codigo) {
    const auto &m = leiaute();
    const auto it = m.find(codigo);
    if (it == m.end()) return std::nullopt;
    return it->second;
}

int campos_da_linha(std::string_view linha) {
    return static_cast<int>(std::count(linha.begin(), linha.end(), '|')) - 1;
}

}  // namespace escrivex::teste
