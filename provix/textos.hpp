// Texts between the window, which speaks Unicode, and the library, which speaks
// Windows-1252.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

#include "escrivex.h"

namespace provix {

// The Unicode text of Windows-1252 bytes; the five bytes that Windows-1252 leaves
// undefined become U+FFFD.
QString de_windows1252(std::string_view bytes);

// The Windows-1252 bytes of a text; a character that Windows-1252 cannot write becomes "?".
QByteArray para_windows1252(QStringView texto);

// A text made through the library's own memory manager, released at the end of scope.
class Texto {
public:
    explicit Texto(const QByteArray &bytes);
    ~Texto();
    Texto(Texto &&outro) noexcept : t_(outro.t_) { outro.t_ = nullptr; }
    Texto(const Texto &) = delete;
    Texto &operator=(const Texto &) = delete;
    Texto &operator=(Texto &&) = delete;
    EscrivexTexto get() const { return t_; }

private:
    EscrivexTexto t_;
};

}  // namespace provix
