// The layouts of the bookkeeping file, field by field, as the structural checks of
// validar read them: the layout copies kept with the library's sources, embedded in the
// tool when it is built, and the hierarchy of the records (hierarquia.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace escrivex::cli {

// A date field that the layout ties to the period of record 0000.
enum class Periodo : std::uint8_t {
    Livre,         // any valid date
    Dentro,        // within DT_INI to DT_FIN
    AteOFim,       // not after DT_FIN
};

struct CampoLeiaute {
    std::string nome;
    bool numerico = false;   // type N
    bool cnpj = false;       // a CNPJ (named so), which may also be alphanumeric
    int tamanho = 0;         // 0: the layout gives no size
    int decimais = -1;       // -1: the layout gives none
    bool exato = false;      // the value must have exactly `tamanho` characters
    char obrigatorio = ' ';  // 'S', 'N', or ' ' where the layout has no such column
    bool data = false;       // a date DDMMYYYY (the DT_ fields of eight characters)
    Periodo periodo = Periodo::Livre;
    bool identidade = false; // kept by a cancelled document (see RegistroLeiaute::situacao)
};

struct RegistroLeiaute {
    std::string codigo;
    char bloco = 0;
    int indice = 0;   // place in the layout's order
    int pai = -1;     // index of the parent record; -1 for 0000
    int nivel = 0;    // 0 for 0000, 1 for the openings and closings of the blocks, ...
    std::vector<CampoLeiaute> campos;  // campos[0] is REG, the field of the code
    // A document cancelled, denied or of an unused number (these values of its field
    // `situacao`) carries only the fields of its identity: the others may be empty.
    std::size_t situacao = 0;  // 0: the record has no such situations
    std::vector<std::string> situacoes_sem_valores;
    // A line of an older layout in the newest layout's shape: for each field after the
    // code of the newest layout's record, the place (0-based, after the code) of the field
    // of the same name in a line of this record, -1 for a field that this layout lacks.
    // Empty when the two records have the same fields.
    std::vector<int> no_mais_recente;
};

class Leiaute {
public:
    // `mais_recente`: the newest layout, whose shapes the records of this one are mapped to
    // (RegistroLeiaute::no_mais_recente); none for the newest itself.
    Leiaute(std::string versao, std::string_view tsv, std::string_view sem_blocos = {},
            const Leiaute *mais_recente = nullptr);

    const std::string &versao() const { return versao_; }
    // The blocks in file order.
    const std::string &blocos() const { return blocos_; }
    const std::vector<RegistroLeiaute> &registros() const { return registros_; }
    // The record of a code; nullptr when the layout has none.
    const RegistroLeiaute *busca(std::string_view codigo) const;

private:
    std::string versao_;
    std::string blocos_;
    std::vector<RegistroLeiaute> registros_;
    std::vector<std::pair<std::uint32_t, int>> por_codigo_;  // sorted, for lookups without allocating
};

// The layout of a version as record 0000 declares it (COD_VER "006"); nullptr when the
// tool does not know the version.
const Leiaute *leiaute_da_versao(std::string_view cod_ver);

// The newest layout the tool knows: the fallback for an unknown version, and the one
// whose order and hierarchy cover every record type.
const Leiaute &leiaute_mais_recente();

// The parent record type of a code as the layout's hierarchy places it ("C170" → "C100",
// "C010" → "C001", "C001" → "0000"); empty for 0000 and for a code it does not know.
std::string_view pai_de(std::string_view codigo);

// The embedded copies of the layout files: version of the table and its text (TSV).
struct TextoLeiaute {
    std::string_view tabela;
    std::string_view tsv;
};
extern const TextoLeiaute kTextosLeiaute[];
extern const std::size_t kQuantosTextosLeiaute;

}  // namespace escrivex::cli
