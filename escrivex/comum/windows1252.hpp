// Windows-1252, the encoding of the files: the characters of its bytes 0x80 to 0x9F (the
// others are those of Latin-1). The library converts its literals with it while
// compiling, the command-line tool and the demo window convert texts with it.
#pragma once

namespace escrivex::comum {

// The code points of the bytes 0x80 to 0x9F; 0 for the five that Windows-1252 leaves out.
inline constexpr char32_t kFaixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

// The character of a byte; U+FFFD for the five bytes that Windows-1252 leaves undefined.
constexpr char32_t caractere_windows1252(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t c = kFaixa80[byte - 0x80];
    return c != 0 ? c : 0xFFFD;
}

// The byte of a character; -1 when Windows-1252 cannot write it.
constexpr int byte_windows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == c) return 0x80 + i;
    return -1;
}

}  // namespace escrivex::comum
