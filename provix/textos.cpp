#include "textos.hpp"

#include <array>

namespace provix {
namespace {

// The characters of the bytes 0x80 to 0x9F; the others are those of Latin-1.
constexpr std::array<char16_t, 32> kFaixa80 = {
    u'\u20AC', u'\uFFFD', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\uFFFD', u'\u017D', u'\uFFFD',
    u'\uFFFD', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\uFFFD', u'\u017E', u'\u0178',
};

}  // namespace

QString de_windows1252(std::string_view bytes) {
    QString texto;
    texto.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        texto.append(b >= 0x80 && b < 0xA0 ? QChar(kFaixa80[b - 0x80u]) : QChar(b));
    }
    return texto;
}

QByteArray para_windows1252(QStringView texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        char byte = '?';
        for (std::size_t i = 0; i < kFaixa80.size(); ++i)
            if (kFaixa80[i] == u && u != u'\uFFFD') byte = static_cast<char>(0x80 + i);
        bytes.append(byte);
    }
    return bytes;
}

Texto::Texto(const QByteArray &bytes)
    : t_(Escrivex_NovoTexto(bytes.constData(), static_cast<int32_t>(bytes.size()))) {}

Texto::~Texto() { Escrivex_LiberaTexto(t_); }

}  // namespace provix
