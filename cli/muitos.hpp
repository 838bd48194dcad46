// escrivex validar over several files or folders: each file is checked by a process of
// its own (a generation is one per process), as many at once as asked, and the run
// reports one row per file and a total, or one JSON document per file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace escrivex::cli {

struct OpcoesMuitos {
    std::vector<std::string> entradas;    // files and folders, as given
    unsigned tarefas = 0;                 // files checked at once; 0: one per core
    std::vector<std::string> argumentos;  // the options of each file's validar
    bool json = false;
};

// The files named by the entries: a folder stands for the regular files in it, by name.
// Nothing, after saying why on `erros`, when an entry is neither.
std::vector<std::string> arquivos_das_entradas(const std::vector<std::string> &entradas, std::ostream &erros);

// The exit code is the worst of the files'.
int executa_muitos(const OpcoesMuitos &opcoes, std::ostream &saida, std::ostream &erros);

}  // namespace escrivex::cli
