// Whose turn it is: the library serves one call at a time in the whole process.
//
// Calls from several threads wait for one another on one lock. A call that arrives while
// another is in progress on the same thread (a host's message function calling back into
// the library) would find the call in progress half done: it is refused, after one
// message, and the call in progress goes on untouched.
#pragma once

#include <string>
#include <string_view>

namespace escrivex {

class Vez {
public:
    // What a call made during another call on the same thread gets.
    enum class Reentrada {
        recusada,   // refused after one message: the exports that work on the generation
        permitida,  // runs within the turn of the call in progress: releasing a text, installing the message function
    };

    // Waits for the turn of the export named `nome` + `sufixo`; see concedida().
    explicit Vez(std::string_view nome, std::string_view sufixo = {},
                 Reentrada reentrada = Reentrada::recusada) noexcept;
    ~Vez();
    Vez(const Vez &) = delete;
    Vez &operator=(const Vez &) = delete;

    // False for a call refused as made during another one.
    bool concedida() const noexcept { return concedida_; }

private:
    bool concedida_ = false;
    bool travou_ = false;
};

// The message of a refused call of the export `nome`.
std::string mensagem_de_reentrada(std::string_view nome);

}  // namespace escrivex
