// Provix: a window with a button for every export of the library, each calling it with
// sample values. `provix --captura FILE.png` shows the window, saves a picture of it as
// the screen shows it, and ends.
#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTimer>

#include "dialogos.hpp"
#include "janela.hpp"

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Provix"));

    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("Chama cada função da biblioteca Escrivex com valores de exemplo."));
    opcoes.addHelpOption();
    const QCommandLineOption captura(QStringLiteral("captura"),
                                     QStringLiteral("Salva uma imagem da janela em <arquivo> (PNG) e termina."),
                                     QStringLiteral("arquivo"));
    opcoes.addOption(captura);
    opcoes.process(app);

    provix::DialogosQt dialogos;
    provix::Janela janela(dialogos);
    dialogos.define_pai(&janela);
    provix::instala_caixa_da_biblioteca(&dialogos);
    janela.move(janela.screen()->availableGeometry().center() - janela.rect().center());
    janela.show();

    int codigo = 0;
    if (opcoes.isSet(captura)) {
        // Once the window has been drawn, take what the screen shows of its client area.
        QTimer::singleShot(1500, &janela, [&] {
            const QPixmap imagem = janela.screen()->grabWindow(janela.winId());
            if (!imagem.save(opcoes.value(captura), "PNG")) codigo = 1;
            app.quit();
        });
    }
    const int fim = app.exec();
    provix::instala_caixa_da_biblioteca(nullptr);
    return codigo ? codigo : fim;
}
