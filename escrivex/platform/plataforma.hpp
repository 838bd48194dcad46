// The library's only contact with the operating system: message boxes, the file
// system, the number settings of the environment and the reading of dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "escrivex.h"

namespace escrivex::plataforma {

// Shows `texto` through the installed message box and waits for it to return.
void mostra_mensagem(std::string_view texto);
void define_caixa_mensagem(EscrivexCaixaMensagem funcao);

// The separator that joins a directory and a file name.
inline constexpr char separador = '/';

// Directory + separator + file name; the separator is always appended, as given.
std::string junta(std::string_view diretorio, std::string_view arquivo);

// Paths holding a zero byte name nothing on this system: they never exist.
bool diretorio_existe(std::string_view caminho);
bool arquivo_existe(std::string_view caminho);
// Removes a file; true when it is gone afterwards.
bool remove_arquivo(std::string_view caminho);

// Appends `bytes` to the file at `caminho`, creating it when missing, with one write;
// the file is opened and closed within the call. False when not every byte reached
// the file, in which case the file is left as it was.
bool acrescenta(std::string_view caminho, std::string_view bytes);

// The decimal separator of the number settings that the environment names
// (LC_ALL, else LC_NUMERIC, else LANG); "," when it names none or an unknown one.
char separador_decimal();

struct Data {
    int dia, mes, ano;
};
bool data_existe(int dia, int mes, int ano);

// Reads D/M/YYYY or DD/MM/YYYY with "/", optionally followed by a time of day, blanks
// around it ignored. Nothing when it does not name a real date.
std::optional<Data> le_data(std::string_view texto);

}  // namespace escrivex::plataforma
