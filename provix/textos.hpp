// Texts between the window, which speaks Unicode, and the library, which speaks
// Windows-1252.
#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

#include "comum/texto_proprio.hpp"

namespace provix {

// The Unicode text of Windows-1252 bytes; the five bytes that Windows-1252 leaves
// undefined become U+FFFD.
QString de_windows1252(std::string_view bytes);

// The Windows-1252 bytes of a text; a character that Windows-1252 cannot write becomes "?".
QByteArray para_windows1252(QStringView texto);

// A text made through the library's own memory manager from the bytes of a QByteArray,
// released at the end of scope.
class Texto : public escrivex::comum::TextoProprio {
public:
    explicit Texto(const QByteArray &bytes)
        : TextoProprio(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) {}
};

}  // namespace provix
