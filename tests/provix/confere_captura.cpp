// confere_captura IMAGE WIDTH HEIGHT: the picture has that size and is not blank (it
// shows more than a handful of colours).
#include <QImage>
#include <QSet>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "uso: confere_captura IMAGEM LARGURA ALTURA\n");
        return 2;
    }
    const QImage imagem(QString::fromLocal8Bit(argv[1]));
    const int largura = std::atoi(argv[2]), altura = std::atoi(argv[3]);
    if (imagem.isNull()) {
        std::fprintf(stderr, "imagem ilegível: %s\n", argv[1]);
        return 1;
    }
    QSet<QRgb> cores;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) cores.insert(imagem.pixel(x, y));
    std::printf("%s: %dx%d, %lld cores\n", argv[1], imagem.width(), imagem.height(), static_cast<long long>(cores.size()));
    return imagem.width() == largura && imagem.height() == altura && cores.size() > 16 ? 0 : 1;
}
