// What the review's rule families see: a line of the file as its fields, the state that
// every family shares (the period, the taxation regime, the open parents), the reading of
// numbers and dates, and the one way to report a finding.
//
// A family is a set of rules held as data tables (one row per rule, like the
// catalogue's entries) and the few hooks that apply them: a line of a type it reads, the
// end of a line's children, the end of the file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "campos.hpp"
#include "conferencia.hpp"
#include "engine/registro.hpp"

namespace escrivex::conferencia {

inline constexpr Severidade kErro = Severidade::Erro;
inline constexpr Severidade kAdvertencia = Severidade::Advertencia;

// The most fields a line of the layout has, REG included.
inline constexpr int kMaxCamposLinha = 48;

// ---- Numbers ----------------------------------------------------------------------------
// Read as exact decimals with a comma as separator, never as binary floating point, and
// rounded half up to the places of their kind: amounts to cents, quantities to
// thousandths, rates to four places. Empty, malformed or too large: nothing.
std::optional<int64_t> decimal(std::string_view texto, int casas);

// base (cents) × rate (1/10 000 of a percent) / 100, in cents, rounded half up.
std::optional<int64_t> base_vezes_aliquota(int64_t base_centavos, int64_t aliquota);
// quantity (thousandths) × rate in reais (1/10 000 of a real), in cents, rounded half up.
std::optional<int64_t> quantidade_vezes_aliquota(int64_t quantidade, int64_t aliquota);

// "1234,56" from 123456 cents; "1,6500" from 16500 with 4 places; "-0,01".
std::string formata(int64_t valor, int casas = 2);

// A date DDMMYYYY as YYYYMMDD; nothing when it is not a real date.
std::optional<int32_t> data(std::string_view ddmmaaaa);
// A period MMYYYY as YYYYMM; nothing when malformed.
std::optional<int32_t> mes_ano(std::string_view mmaaaa);

// The text without the blanks that end it: how codes are compared.
inline std::string_view aparado(std::string_view texto) {
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
    return texto;
}

// ---- Lines ------------------------------------------------------------------------------

// A line of the file as its fields; field 1 is REG, as the layout numbers them.
class Linha {
public:
    Reg tipo = Reg::Nenhum;
    int64_t numero = 0;  // its line in the file

    std::string_view codigo() const { return codigo_de(tipo); }
    int quantos() const { return n_; }  // fields, REG included
    // Field k as written (empty beyond the line's last field).
    std::string_view campo(int k) const {
        if (k < 1 || k > n_) return {};
        const uint32_t inicio = barras_[static_cast<std::size_t>(k) - 1] + 1;
        return {texto_.data() + inicio, barras_[static_cast<std::size_t>(k)] - inicio};
    }
    // The field without its trailing blanks: the form codes are compared in.
    std::string_view texto(int k) const { return aparado(campo(k)); }
    bool vazio(int k) const { return texto(k).empty(); }
    bool preenchido(int k) const { return !vazio(k); }
    // Whether the layout requires field k of this type (an empty required number is 0).
    bool obrigatorio(int k) const { return !campo_opcional(tipo, k); }

    // The number of field k in cents, thousandths or 1/10 000 (see decimal): an empty
    // field is 0 when the layout requires it and nothing when it does not.
    std::optional<int64_t> valor(int k) const { return numero_de(k, 2); }
    std::optional<int64_t> quantidade(int k) const { return numero_de(k, 3); }
    std::optional<int64_t> aliquota(int k) const { return numero_de(k, 4); }
    // Filled or not, empty counts as 0; nothing only when malformed.
    int64_t valor_ou_zero(int k) const { return numero_ou_zero(k, 2); }
    // The date of field k as YYYYMMDD.
    std::optional<int32_t> data_de(int k) const { return data(texto(k)); }
    // decimal(texto(k), casas): read once per line and kept, as several rules read the same
    // amounts.
    std::optional<int64_t> decimal_de(int k, int casas) const {
        if (lido(k, casas)) return numeros_[static_cast<std::size_t>(k)];
        return le_decimal(k, casas);
    }

    // Splits `texto` (the line without its line end) at its bars; the view must outlive
    // the line's use.
    void separa(std::string_view texto, Reg tipo, int64_t numero);
    // The same, keeping a copy of the text.
    void copia(const Linha &outra);

private:
    // A number already read with these places: only a filled field reads as one, so the
    // cached value answers every reading of it.
    bool lido(int k, int casas) const {
        return k >= 1 && k <= n_ && lidos_[static_cast<std::size_t>(k)] == casas + 1;
    }
    std::optional<int64_t> le_decimal(int k, int casas) const;
    std::optional<int64_t> numero_de(int k, int casas) const {
        if (lido(k, casas)) return numeros_[static_cast<std::size_t>(k)];
        return le_numero(k, casas);
    }
    std::optional<int64_t> le_numero(int k, int casas) const;
    int64_t numero_ou_zero(int k, int casas) const {
        if (lido(k, casas)) return numeros_[static_cast<std::size_t>(k)];
        return le_numero_ou_zero(k, casas);
    }
    int64_t le_numero_ou_zero(int k, int casas) const;

    std::string_view texto_;
    std::string guardado_;  // the text of a line kept beyond its call
    int n_ = 0;
    // Where the bars are: field k lies between barras_[k - 1] and barras_[k].
    std::array<uint32_t, kMaxCamposLinha + 1> barras_{};
    // The numbers read so far: lidos_[k] is one more than the places field k was read with
    // (0: not read yet), negative when it did not read as a number.
    mutable std::array<int64_t, kMaxCamposLinha + 1> numeros_{};
    mutable std::array<int8_t, kMaxCamposLinha + 1> lidos_{};
};

// ---- The shared state -------------------------------------------------------------------

// What the rules of every family know of the file so far.
struct Contexto {
    // Record 0000.
    int32_t dt_ini = 0, dt_fin = 0;  // YYYYMMDD
    int32_t periodo = 0;             // YYYYMM of DT_INI: the period of the file
    std::string cnpj;                // of the informant
    std::string uf;
    std::string ind_nat_pj;
    std::string cod_ver;
    // Record 0110.
    std::string cod_inc_trib, ind_apro_cred, cod_tipo_cont, ind_reg_cum;
    // The establishment scope: the last A010, C010, D010 or F010 and its block's end.
    const Linha *estabelecimento() const { return estabelecimento_ ? &estabelecimento_linha : nullptr; }

    // The period is the given month or later.
    bool desde(int ano, int mes) const { return periodo >= ano * 100 + mes; }

    // The nearest open line of type `r` above the current one (its parent, grandparent …);
    // nullptr when there is none.
    const Linha *aberto(Reg r) const;
    // The parent of the current line, as the layout's hierarchy places it.
    const Linha *pai() const;

    // Reports a finding. `regra` is the full id (REF-C100-COD_PART).
    void acha(std::string regra, Severidade severidade, const Linha &ancora, std::string campos,
              std::string mensagem, std::string relacionadas = {});
    void acha(std::string regra, Severidade severidade, int64_t linha, Reg registro, std::string campos,
              std::string mensagem, std::string relacionadas = {});

    // Kept by the engine.
    Linha estabelecimento_linha;
    bool estabelecimento_ = false;
    std::array<Linha, 8> abertos{};  // the open line of each level, 0000 at level 0
    std::array<bool, 8> aberto_em{};
    int nivel_atual = 0;
};

// ---- Families ----------------------------------------------------------------------------

class Familia {
public:
    virtual ~Familia() = default;
    // Whether the family reads lines of type r (asked once per type, when the engine starts).
    virtual bool le(Reg r) const = 0;
    // A new file.
    virtual void inicia() {}
    // A line of a type it reads, after the shared state took it in.
    virtual void linha(const Linha &, Contexto &) {}
    // The children of an open line of a type it reads have ended (the line is closed).
    virtual void fecha(const Linha &, Contexto &) {}
    // The whole file has been read (the line of 9999 included).
    virtual void conclui(Contexto &) {}
};

// The families, each in a source of its own; the engine applies them in this order.
Familia &referencias();
Familia &unicidade();
Familia &aritmetica();
Familia &somas();
Familia &presenca();
Familia &datas();
Familia &codigos();
Familia &apuracao();

// ---- Helpers that several families use ----------------------------------------------

// A document is regular unless its COD_SIT says cancelled (02, 03, 04, 05).
bool regular(std::string_view cod_sit);
// A field as it appears in a finding: NOME="valor".
std::string campo_citado(std::string_view nome, std::string_view valor);
// The level of a type in the layout's hierarchy (0000 at 0) and its parent type.
int nivel_de(Reg r);
Reg pai_de(Reg r);
// A type's symbol from its code; Reg::Nenhum for an unknown one.
Reg tipo_do_codigo(std::string_view codigo);

}  // namespace escrivex::conferencia
