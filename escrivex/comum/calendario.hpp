// The Gregorian calendar of the dates that the library and the command-line tool read.
#pragma once

namespace escrivex::comum {

constexpr bool bissexto(long ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

// The days of month `mes` (1 to 12) of year `ano`.
constexpr long dias_do_mes(long mes, long ano) {
    constexpr long kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDias[mes - 1] + (mes == 2 && bissexto(ano) ? 1 : 0);
}

// A day that the calendar has, in the years 1 to 9999.
constexpr bool data_existe(long dia, long mes, long ano) {
    if (ano < 1 || ano > 9999 || mes < 1 || mes > 12 || dia < 1) return false;
    return dia <= dias_do_mes(mes, ano);
}

}  // namespace escrivex::comum
