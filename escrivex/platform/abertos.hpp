// The output files that a generation keeps open between calls, so that a line costs one
// write, the same on every system: each stays the file that was opened first for its
// path, which is not opened again while it is open, and whether it still has a name in
// the file system is checked on the clock (see Prazo), by its handle. A file found gone
// (removed, replaced at its path, its folder removed) takes no more bytes until it is
// closed; a file renamed away keeps its name and keeps receiving them.
//
// The system gives the handle and the three things done with it:
//   using Alca = ...;  static const Alca kNenhuma;   (no file)
//   static Alca abre(const std::string &caminho);   the regular file at the path, created
//                                                   when missing; kNenhuma when there is
//                                                   none and none can be created
//   static void fecha(Alca);
//   static std::optional<unsigned long long> nomes(Alca);   its link count; nothing when
//                                                           the system cannot tell
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plataforma.hpp"

namespace escrivex::plataforma {

template <class Sistema>
class Abertos {
public:
    using Alca = typename Sistema::Alca;

    // The handle for `caminho`: the file already open for it, else the file at the path,
    // opened now. kNenhuma when it cannot be opened, or when the check on the clock finds
    // the open file gone (and then at every call, until it is closed).
    Alca para(std::string_view caminho) {
        Aberto &a = aberto_para(caminho);
        if (a.alca == Sistema::kNenhuma) {
            const auto c = caminho_do_sistema(caminho);
            if (!c) return Sistema::kNenhuma;
            a.alca = Sistema::abre(*c);
            if (a.alca == Sistema::kNenhuma) return Sistema::kNenhuma;
            a.caminho = *c;
            a.verificacao = Prazo{};
            (void)a.verificacao.devido();  // the file just opened is the file at its path
            return a.alca;
        }
        if (a.verificacao.devido() && desligado(a.alca)) {
            a.verificacao.antecipa();
            return Sistema::kNenhuma;
        }
        return a.alca;
    }

    // True when the file open for `caminho` has no name left, asked of the system now.
    bool substituido(std::string_view caminho) const {
        const Aberto *a = aberto(caminho);
        if (!a) return false;
        const auto n = Sistema::nomes(a->alca);
        return n && *n == 0;
    }

    void fecha(std::string_view caminho) {
        if (Aberto *a = aberto(caminho)) a->fecha();
    }

    void fecha_todos() {
        for (Aberto &a : abertos_) a.fecha();
    }

private:
    struct Aberto {
        std::string caminho;
        Alca alca = Sistema::kNenhuma;
        Prazo verificacao;

        void fecha() {
            if (alca != Sistema::kNenhuma) Sistema::fecha(alca);
            alca = Sistema::kNenhuma;
            caminho.clear();
        }
    };

    // Gone from the file system: no name links to it any more (or the system cannot say).
    static bool desligado(Alca alca) {
        const auto n = Sistema::nomes(alca);
        return !n || *n == 0;
    }

    Aberto *aberto(std::string_view caminho) {
        for (Aberto &a : abertos_)
            if (a.alca != Sistema::kNenhuma && a.caminho == caminho) return &a;
        return nullptr;
    }
    const Aberto *aberto(std::string_view caminho) const {
        for (const Aberto &a : abertos_)
            if (a.alca != Sistema::kNenhuma && a.caminho == caminho) return &a;
        return nullptr;
    }

    // The slot of the path: its own when open, else a free one (the first, closed first,
    // when none is free).
    Aberto &aberto_para(std::string_view caminho) {
        if (Aberto *a = aberto(caminho)) return *a;
        Aberto *livre = &abertos_[0];
        for (Aberto &a : abertos_)
            if (a.alca == Sistema::kNenhuma) livre = &a;
        livre->fecha();
        return *livre;
    }

    // The files of a generation: bookkeeping file, erro.txt, log.txt, conferencia.txt.
    Aberto abertos_[4];
};

}  // namespace escrivex::plataforma
