#include "registro.hpp"

#include <algorithm>
#include <unordered_map>

namespace escrivex {

Tabela TabelaRegistros;

const std::array<std::string_view, kUltimoRegistro + 1> kCodigos = {
    "",
    // block 0: entries 1 to 21
    "0000", "0001", "0035", "0100", "0110", "0111", "0120", "0140", "0145", "0150", "0190",
    "0200", "0205", "0206", "0208", "0400", "0450", "0500", "0600", "0900", "0990",
    // block A: 22 to 29
    "A001", "A010", "A100", "A110", "A111", "A120", "A170", "A990",
    // block C: 30 to 73
    "C001", "C010", "C100", "C110", "C111", "C120", "C170", "C175", "C180", "C181", "C185",
    "C188", "C190", "C191", "C195", "C198", "C199", "C380", "C381", "C385", "C395", "C396",
    "C400", "C405", "C481", "C485", "C489", "C490", "C491", "C495", "C499", "C500", "C501",
    "C505", "C509", "C600", "C601", "C605", "C609", "C860", "C870", "C880", "C890", "C990",
    // block D: 74 to 96
    "D001", "D010", "D100", "D101", "D105", "D111", "D200", "D201", "D205", "D209", "D300",
    "D309", "D350", "D359", "D500", "D501", "D505", "D509", "D600", "D601", "D605", "D609",
    "D990",
    // block F: 97 to 122
    "F001", "F010", "F100", "F111", "F120", "F129", "F130", "F139", "F150", "F200", "F205",
    "F210", "F211", "F500", "F509", "F510", "F519", "F525", "F550", "F559", "F560", "F569",
    "F600", "F700", "F800", "F990",
    // block I: 123 to 130
    "I001", "I010", "I100", "I200", "I299", "I300", "I399", "I990",
    // block M: 131 to 163
    "M001", "M100", "M105", "M110", "M115", "M200", "M205", "M210", "M211", "M215", "M220",
    "M225", "M230", "M300", "M350", "M400", "M410", "M500", "M505", "M510", "M515", "M600",
    "M605", "M610", "M611", "M615", "M620", "M625", "M630", "M700", "M800", "M810", "M990",
    // block P: 164 to 171
    "P001", "P010", "P100", "P110", "P199", "P200", "P210", "P990",
    // block 1: 172 to 194
    "1001", "1010", "1011", "1020", "1050", "1100", "1101", "1102", "1200", "1210", "1220",
    "1300", "1500", "1501", "1502", "1600", "1610", "1620", "1700", "1800", "1809", "1900",
    "1990",
    // block 9: 195 to 198
    "9001", "9900", "9990", "9999",
};

namespace {

constexpr std::string_view kUmPorArquivo[] = {
    "0000", "0001", "0110", "0900", "0990", "A001", "A990", "C001", "C990",
    "D001", "D990", "F001", "F990", "I001", "I990", "M001", "M200", "M350",
    "M600", "M990", "P001", "P990", "1001", "1990", "9001", "9990", "9999"};

constexpr std::string_view kVarios[] = {
    "0100", "0120", "0140", "0500", "0600", "A010", "C010", "D010", "F010", "I010", "M100",
    "M205", "M300", "M400", "M500", "M605", "M700", "M800", "P010", "P200", "1010", "1020",
    "1100", "1200", "1300", "1500", "1600", "1700", "1800", "1900", "9900"};

constexpr std::string_view kUmParaUm[] = {"0111", "0206", "0208", "I399",
                                          "M211", "M611", "1102", "1502"};

constexpr std::string_view kObrigatoriosAlemDosLimites[] = {"0000", "9999", "0110", "0140",
                                                            "M200", "M210", "M600", "M610"};

template <std::size_t N>
bool contem(const std::string_view (&lista)[N], std::string_view codigo) {
    return std::find(std::begin(lista), std::end(lista), codigo) != std::end(lista);
}

std::string_view ocorrencia_de(std::string_view codigo) {
    if (contem(kUmPorArquivo, codigo)) return "1";
    if (contem(kVarios, codigo)) return "V";
    if (contem(kUmParaUm, codigo)) return "1:1";
    return "1:N";
}

// Every block's opening and closing records are mandatory, and a few others.
bool obrigatorio_no_inicio(std::string_view codigo) {
    if (codigo.size() != 4) return false;
    const std::string_view fim = codigo.substr(1);
    return fim == "001" || fim == "990" || contem(kObrigatoriosAlemDosLimites, codigo);
}

}  // namespace

int IdxOfReg(std::string_view codigo) {
    static const auto indice = [] {
        std::unordered_map<std::string_view, int> m;
        for (int i = kUltimoRegistro; i >= 0; --i) m[kCodigos[i]] = i;
        return m;
    }();
    const auto it = indice.find(codigo);
    return it == indice.end() ? 0 : it->second;
}

void ConstroiTabelaRegistros() {
    for (int i = 0; i <= kUltimoRegistro; ++i) {
        EntradaRegistro &e = TabelaRegistros[i];
        const std::string_view codigo = kCodigos[i];
        e.Nome = codigo;
        e.Bloco = codigo.size() == 4 ? std::string(1, codigo[0]) : std::string();
        e.Ocorrencia = i == 0 ? std::string() : std::string(ocorrencia_de(codigo));
        e.Obrigatorio = obrigatorio_no_inicio(codigo);
        e.Quantidade = e.Erros = e.Observacoes = 0;
    }
}

}  // namespace escrivex
