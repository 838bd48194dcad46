// The demo window driven as a person would, on the offscreen platform, with its dialogs
// replaced by a recorder: what each kind of button calls and shows, the chain of the
// context menu, the pages and the keyboard order.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "dialogos.hpp"
#include "escrivex.h"
#include "janela.hpp"
#include "textos.hpp"

namespace provix {
namespace {

// The reference tables' folder, placed in the input box of every window so that each generation
// can read them.
const QString kTabelas = QStringLiteral(ESCRIVEX_DIR_TABELAS);

// One message box as the window would have shown it.
struct Mostrada {
    QString texto;
    QString titulo;
    Icone icone;
};

// Stands in for the window's dialogs: keeps every message and every list of findings shown, and
// answers folder requests from a queue.
class Gravador : public Dialogos {
public:
    void mostra(const QString &texto, const QString &titulo, Icone icone) override {
        mostradas.push_back({texto, titulo, icone});
    }
    // Keeps the folder offered and takes the next queued answer; with the queue empty it returns
    // an empty string, which the window treats as a cancel.
    QString escolhe_pasta(const QString &inicial) override {
        pasta_inicial = inicial;
        return respostas.isEmpty() ? QString() : respostas.takeFirst();
    }
    void mostra_achados(const QList<AchadoDaConferencia> &lista) override { achados.push_back(lista); }
    // Only the texts, in the order shown, so a whole sequence of messages compares in one
    // QCOMPARE.
    QStringList textos() const {
        QStringList t;
        for (const Mostrada &m : mostradas) t << m.texto;
        return t;
    }

    std::vector<Mostrada> mostradas;
    std::vector<QList<AchadoDaConferencia>> achados;  // each list of the review shown
    QStringList respostas;  // the folders "chosen", in order; none: cancelled
    QString pasta_inicial;
};

// An absent or unreadable file gives an empty array, so startsWith and contains on it simply fail.
QByteArray le(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Each test slot gets a fresh output folder, recorder and window from init; cleanup closes any
// generation left open before tearing them down.
class TesteJanela : public QObject {
    Q_OBJECT

private:
    // The window keeps a reference to the recorder, so cleanup drops the window before the
    // recorder, and the folder last.
    std::unique_ptr<QTemporaryDir> pasta_;
    std::unique_ptr<Gravador> gravador_;
    std::unique_ptr<Janela> janela_;

    QString saida() const { return pasta_->path(); }
    // Replaces the window with one whose record buttons call the given function (the library's
    // export by default), pointing its boxes at the temporary folder and the tables.
    void nova_janela(Janela::Chamador chamador = Janela::chama_exportacao) {
        janela_ = std::make_unique<Janela>(*gravador_, std::move(chamador));
        janela_->caixa_saida().setText(saida());
        janela_->caixa_entrada().setText(kTabelas);
    }
    // Throws rather than returning null, so a renamed or missing button fails the test at the
    // lookup.
    QPushButton &botao(const QString &nome) const {
        auto *b = janela_->findChild<QPushButton *>(nome);
        if (!b) throw std::runtime_error("botão ausente: " + nome.toStdString());
        return *b;
    }
    void clica(const QString &nome) const { botao(nome).click(); }
    // The window's message after a rejected record call; it ends with the output folder.
    QString erro_de(const QString &legenda) const {
        return QStringLiteral("Erro na chamada do ") + legenda + QStringLiteral(", verifique o erro em ") + saida();
    }
    QString verifique() const { return QStringLiteral("Verifique os arquivo de saída em ") + saida(); }
    // What is wrong with the output folder's bookkeeping file, one entry per message: an
    // erro.txt written, and what the command-line tool's replay finds: rejections,
    // structural findings, observations (which its exit code leaves out), closing totals
    // that differ, findings of the review across records (warnings included) and
    // failures. None: a clean file.
    // What validar finds in the file written; with `conferencia`, the cross-record review's
    // findings too.
    // `conferencia`: the review's findings count; `movimento`: so do data lines in a block
    // whose opening declares it without data.
    QStringList achados(bool conferencia = true, bool movimento = true) const {
        QStringList lista;
        // An erro.txt in the folder means the library rejected some call during the generation.
        if (QFile::exists(saida() + QStringLiteral("/erro.txt"))) lista << QStringLiteral("erro.txt escrito");
        // Runs the command-line tool on Tributal.txt with the same tables, asking for its report
        // as JSON.
        QProcess p;
        p.start(QStringLiteral(ESCRIVEX_PROGRAMA), {QStringLiteral("validar"), saida() + QStringLiteral("/Tributal.txt"),
                                                    QStringLiteral("-t"), kTabelas, QStringLiteral("--json")});
        // A sixty-second limit turns a hang into one finding instead of a blocked test.
        if (!p.waitForFinished(60000)) return lista << QStringLiteral("validar não terminou");
        const QJsonObject relatorio = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        // Each finding yields one entry per message, prefixed with its line, its record and its
        // type, followed by "/rule" when the finding names one.
        for (const QJsonValue a : relatorio[QStringLiteral("achados")].toArray()) {
            const QJsonObject o = a.toObject();
            // With movimento false, findings of the rule "movimento" are dropped before anything
            // is listed.
            if (!movimento && o[QStringLiteral("regra")].toString() == QStringLiteral("movimento")) continue;
            QString tipo = o[QStringLiteral("tipo")].toString();
            if (o.contains(QStringLiteral("regra"))) tipo += u'/' + o[QStringLiteral("regra")].toString();
            const QString onde = QStringLiteral("linha %1 [%2] %3: ")
                                     .arg(o[QStringLiteral("linha")].toInt())
                                     .arg(o[QStringLiteral("registro")].toString(), tipo);
            for (const QJsonValue m : o[QStringLiteral("mensagens")].toArray()) lista << onde + m.toString();
        }
        // With conferencia false the loop breaks on its first element, so the whole review is
        // skipped.
        for (const QJsonValue a : relatorio[QStringLiteral("conferencia")].toArray()) {
            if (!conferencia) break;
            const QJsonObject o = a.toObject();
            lista << QStringLiteral("linha %1 [%2] %3 %4: %5")
                         .arg(o[QStringLiteral("linha")].toInt())
                         .arg(o[QStringLiteral("registro")].toString(), o[QStringLiteral("severidade")].toString(),
                              o[QStringLiteral("regra")].toString(), o[QStringLiteral("mensagem")].toString());
        }
        // Only closing totals whose "confere" is false are listed, each as its compact JSON
        // object.
        for (const QJsonValue c : relatorio[QStringLiteral("encerramento")].toArray())
            if (!c.toObject()[QStringLiteral("confere")].toBool())
                lista << QStringLiteral("total que difere: ") + QJsonDocument(c.toObject()).toJson(QJsonDocument::Compact);
        for (const QJsonValue f : relatorio[QStringLiteral("falhas")].toArray())
            lista << QStringLiteral("falha: ") + f.toObject()[QStringLiteral("mensagem")].toString();
        // An abnormal exit is always listed; a nonzero exit code is listed when the review counts
        // or something was already found, so with the review left out and nothing else listed the
        // code by itself is ignored.
        if (p.exitStatus() != QProcess::NormalExit || (p.exitCode() != 0 && (conferencia || !lista.isEmpty())))
            lista << QStringLiteral("validar terminou com %1: ").arg(p.exitCode()) + QString::fromUtf8(p.readAllStandardError());
        return lista;
    }

private slots:
    // The recorder is installed as the library's box before the window exists, so the library's
    // own notices reach it too.
    void init() {
        pasta_ = std::make_unique<QTemporaryDir>();
        QVERIFY(pasta_->isValid());
        gravador_ = std::make_unique<Gravador>();
        instala_caixa_da_biblioteca(gravador_.get());
        nova_janela();
    }

    // Finaliza_SPED closes any generation a test left open while the window and box still exist;
    // the box is uninstalled before the recorder it points to is freed.
    void cleanup() {
        Finaliza_SPED();
        janela_.reset();
        instala_caixa_da_biblioteca(nullptr);
        gravador_.reset();
        pasta_.reset();
    }

    // The window has a fixed size (minimum equals maximum), and Tab runs from the output box
    // through its folder button, the input box, its button, the tab bar of Paginas, then the first
    // page's buttons.
    void tamanhoEOrdemDeTabulacao() {
        QCOMPARE(janela_->size(), QSize(1002, 674));
        QCOMPARE(janela_->minimumSize(), janela_->maximumSize());
        janela_->show();
        QVERIFY(QTest::qWaitForWindowActive(janela_.get()));
        janela_->caixa_saida().setFocus();
        // Presses Tab on whatever has focus and returns the widget that has it afterwards.
        const auto depois_de_tab = [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        QCOMPARE(depois_de_tab()->objectName(), QStringLiteral("BitBtn1"));
        QCOMPARE(depois_de_tab()->objectName(), QStringLiteral("Edit2"));
        QCOMPARE(depois_de_tab()->objectName(), QStringLiteral("BitBtn2"));
        QWidget *abas = depois_de_tab();
        QVERIFY(qobject_cast<QTabBar *>(abas));
        QCOMPARE(abas->parent()->objectName(), QStringLiteral("Paginas"));
        QCOMPARE(depois_de_tab()->objectName(), QStringLiteral("Registro0000"));
        QCOMPARE(depois_de_tab()->objectName(), QStringLiteral("Registro0001"));
        // From the button of 0990 the next Tab stop is Sair.
        botao(QStringLiteral("Registro0990")).setFocus();
        QCOMPARE(depois_de_tab()->objectName(), QStringLiteral("Sair"));
    }

    // The tabs and their buttons, as the window's legend and its table of pages describe them:
    // every export of the library's list on the page of its block, in the list's (file) order.
    void paginasSeguemOsBlocos() {
        // One expected page per block, in tab order; the library's list fills in their buttons
        // below.
        std::pair<const char *, QStringList> esperadas[] = {
            {"Bloco 0", {}}, {"Bloco 1", {}}, {"Bloco A", {}}, {"Bloco C", {}}, {"Bloco D", {}},
            {"Bloco F", {}}, {"Bloco I", {}}, {"Bloco M", {}}, {"Bloco P", {}}, {"Bloco 9", {}},
        };
// Expands ESCRIVEX_REGISTROS into each export's code as a string literal, separated by commas.
#define PROVIX_TESTE_EXPORTACAO(codigo, n) #codigo,
        for (const QString exportacao : {ESCRIVEX_REGISTROS(PROVIX_TESTE_EXPORTACAO)}) {
#undef PROVIX_TESTE_EXPORTACAO
            // The export's first character picks its block: "C870" belongs on "Bloco C".
            const QString bloco = QStringLiteral("Bloco ") + exportacao.front();
            auto *pagina = std::find_if(std::begin(esperadas), std::end(esperadas),
                                        [&](const auto &e) { return bloco == QString::fromUtf8(e.first); });
            // Fails when an export's first character names no expected block.
            QVERIFY2(pagina != std::end(esperadas), qPrintable(exportacao));
            // This export's caption differs from its export name in letter case; every other
            // caption uses the name as it stands.
            pagina->second << (exportacao == QStringLiteral("0110_SEM_CAMPO05") ? QStringLiteral("0110_Sem_Campo05")
                                                                                : exportacao);
        }
        auto *paginas = janela_->findChild<QTabWidget *>(QStringLiteral("Paginas"));
        QVERIFY(paginas);
        // The ten block pages plus one last page, "Funções Adicionais".
        QCOMPARE(paginas->count(), int(std::size(esperadas)) + 1);
        QCOMPARE(paginas->tabText(paginas->count() - 1), QStringLiteral("Funções Adicionais"));
        // Only 0000 and 9999 are bold; underlined are the four-character codes ending in 001 or
        // 990, such as C001 and 0990.
        const QStringList negrito = {QStringLiteral("0000"), QStringLiteral("9999")};
        for (int i = 0; i < int(std::size(esperadas)); ++i) {
            QCOMPARE(paginas->tabText(i), QString::fromUtf8(esperadas[i].first));
            QStringList legendas;
            for (const QPushButton *b : paginas->widget(i)->findChildren<QPushButton *>()) {
                legendas << b->text();
                // The code is the caption with its "Registro " prefix removed.
                const QString codigo = b->text().mid(QStringLiteral("Registro ").size());
                const bool abre_ou_fecha = codigo.size() == 4 && (codigo.endsWith(QStringLiteral("001")) ||
                                                                   codigo.endsWith(QStringLiteral("990")));
                QVERIFY2(b->font().bold() == negrito.contains(codigo), qPrintable(b->text()));
                QVERIFY2(b->font().underline() == abre_ou_fecha, qPrintable(b->text()));
            }
            // Expected captions are "Registro " plus each export, in the list's order.
            QStringList codigos = esperadas[i].second;
            for (QString &c : codigos) c.prepend(QStringLiteral("Registro "));
            QCOMPARE(legendas, codigos);
        }
    }

    // HOME points at the temporary folder only while this window is built, so its default output
    // box becomes HOME/provix-saida; the input box defaults to the program's folder.
    void pastasIniciaisESaidaCriadaAoAbrir() {
        const QByteArray casa_antiga = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(saida()));
        janela_ = std::make_unique<Janela>(*gravador_);
        qputenv("HOME", casa_antiga);
        const QString padrao = QDir(saida()).filePath(QStringLiteral("provix-saida"));
        QCOMPARE(janela_->caixa_saida().text(), padrao);
        QCOMPARE(janela_->caixa_entrada().text(), QCoreApplication::applicationDirPath());
        // The output folder does not exist until a record button writes; the 0000 click creates it
        // and writes Tributal.txt without any message.
        QVERIFY(!QDir(padrao).exists());

        janela_->caixa_entrada().setText(kTabelas);
        clica(QStringLiteral("Registro0000"));
        QCOMPARE(gravador_->textos().join(u'\n'), QString());
        QVERIFY(le(padrao + QStringLiteral("/Tributal.txt")).startsWith("|0000|"));
    }

    // The first answer fills the output box and the second the input box; the folder offered is
    // the program's folder; the third click finds the queue empty and changes nothing.
    void botoesDePastaPreenchemSuasCaixas() {
        gravador_->respostas = {QStringLiteral("/pasta/da/saida"), QStringLiteral("/pasta/das/tabelas")};
        clica(QStringLiteral("BitBtn1"));
        QCOMPARE(gravador_->pasta_inicial, QCoreApplication::applicationDirPath());
        clica(QStringLiteral("BitBtn2"));
        QCOMPARE(janela_->caixa_saida().text(), QStringLiteral("/pasta/da/saida"));
        QCOMPARE(janela_->caixa_entrada().text(), QStringLiteral("/pasta/das/tabelas"));
        clica(QStringLiteral("BitBtn1"));  // cancelled: the box keeps its folder
        QCOMPARE(janela_->caixa_saida().text(), QStringLiteral("/pasta/da/saida"));
    }

    // Only 0 passes silently and -1 gives the rejection message; any other return, negative or
    // positive, gives "Retorno desconhecido".
    void retornoDeRegistro_data() {
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("gravado") << 0 << QStringList();
        QTest::newRow("rejeitado") << -1 << QStringList{QStringLiteral("Erro na chamada do Registro M110, verifique o erro em ")};
        QTest::newRow("um") << 1 << QStringList{QStringLiteral("Retorno desconhecido")};
        QTest::newRow("menos dois") << -2 << QStringList{QStringLiteral("Retorno desconhecido")};
        QTest::newRow("versão") << 121 << QStringList{QStringLiteral("Retorno desconhecido")};
    }

    void retornoDeRegistro() {
        QFETCH(int, resultado);
        QFETCH(QStringList, mensagens);
        QStringList chamadas;
        // Records the export and the number of arguments instead of calling the library, and
        // returns the row's code: M110 is called with six arguments.
        nova_janela([&](const BotaoRegistro &b, std::span<const EscrivexTexto> argumentos) {
            chamadas << QString::fromLatin1(b.exportacao.data(), qsizetype(b.exportacao.size())) + u'/' +
                            QString::number(argumentos.size());
            return int32_t(resultado);
        });
        clica(QStringLiteral("RegistroM110"));
        QCOMPARE(chamadas, QStringList{QStringLiteral("M110/6")});
        // The row data cannot know the temporary path, so the folder is appended here.
        if (resultado == -1) mensagens.first() += saida();
        QCOMPARE(gravador_->textos(), mensagens);
    }

    // An exception thrown by the call shows only the text "erro".
    void excecaoNaChamadaTerminaEmErro() {
        nova_janela([](const BotaoRegistro &, std::span<const EscrivexTexto>) -> int32_t {
            throw std::runtime_error("falha");
        });
        clica(QStringLiteral("Registro0110_SEM_CAMPO05"));
        QCOMPARE(gravador_->textos(), QStringList{QStringLiteral("erro")});
    }

    // The M110 of the window's own example: accepted in a generation, refused outside one
    // by the library's notice before the window's message.
    void registroComESemGeracao() {
        // With no 0000 yet, the library's notice, titled Escrivex, comes before the window's own
        // message; after 0000, M110 writes its sample line silently.
        clica(QStringLiteral("RegistroM110"));
        QCOMPARE(gravador_->textos(),
                 (QStringList{QStringLiteral("-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro"),
                              erro_de(QStringLiteral("Registro M110"))}));
        QCOMPARE(gravador_->mostradas.front().titulo, QStringLiteral("Escrivex"));
        gravador_->mostradas.clear();
        clica(QStringLiteral("Registro0000"));
        clica(QStringLiteral("RegistroM110"));
        QCOMPARE(gravador_->textos(), QStringList());
        QVERIFY(le(saida() + QStringLiteral("/Tributal.txt")).contains("|M110|0|20|02|041658|Descricao|15102010|\r\n"));
    }

    // A second 0000 in the same generation gives the Inicia_SPED message, titled Atenção with the
    // error icon, then the rejection message; erro.txt records the repeat.
    void registro0000DuasVezes() {
        clica(QStringLiteral("Registro0000"));
        QCOMPARE(gravador_->textos(), QStringList());
        clica(QStringLiteral("Registro0000"));
        QCOMPARE(gravador_->textos(), (QStringList{QStringLiteral("Erro durante chamada da função Inicia_SPED."),
                                                   erro_de(QStringLiteral("Registro 0000"))}));
        QCOMPARE(gravador_->mostradas.front().titulo, QStringLiteral("Atenção"));
        QCOMPARE(gravador_->mostradas.front().icone, Icone::Erro);
        QVERIFY(le(saida() + QStringLiteral("/erro.txt")).contains("Registro0000 chamada mais de 1(uma) vez"));
    }

    // 9999 always ends with the message pointing at the output folder, even when rejected; after
    // 0000 that is its only message, and log.txt then starts with the statistics.
    void registro9999FinalizaMesmoRejeitado() {
        clica(QStringLiteral("Registro9999"));
        QCOMPARE(gravador_->textos(),
                 (QStringList{QStringLiteral("-0   Função Inicia_SPED não foi chamada antes de chamar uma função de registro"),
                              erro_de(QStringLiteral("Registro 9999")), verifique()}));
        gravador_->mostradas.clear();
        clica(QStringLiteral("Registro0000"));
        clica(QStringLiteral("Registro9999"));
        QCOMPARE(gravador_->textos(), QStringList{verifique()});
        QVERIFY(le(saida() + QStringLiteral("/log.txt")).startsWith("Estast"));  // the generation was closed
    }

    // After 9999, the review's findings of the generation just closed, listed once; none
    // for a clean file, nor for a 9999 that closed no generation.
    void registro9999MostraAchadosDaConferencia() {
        // The account's change dated after the period: its first parameter, DT_ALT.
        const Texto depois(QByteArrayLiteral("01082024"));
        // Passes every button through unchanged except 0500, whose first argument is swapped for
        // the later date; depois lives for the whole test, so the swapped pointer stays valid.
        nova_janela([&](const BotaoRegistro &b, std::span<const EscrivexTexto> argumentos) {
            if (b.exportacao != "0500") return b.chama(argumentos);
            std::vector<EscrivexTexto> trocados(argumentos.begin(), argumentos.end());
            trocados.front() = depois.get();
            return b.chama(trocados);
        });
        for (const char *r : {"Registro0000", "Registro0500", "Registro9999"}) clica(QString::fromLatin1(r));
        QCOMPARE(gravador_->textos(), QStringList{verifique()});
        QCOMPARE(gravador_->achados.size(), std::size_t(1));
        const QList<AchadoDaConferencia> &lista = gravador_->achados.front();
        const auto dt_alt = std::find_if(lista.begin(), lista.end(), [](const AchadoDaConferencia &a) {
            return a.regra == QStringLiteral("DAT-0500-DT_ALT");
        });
        QVERIFY(dt_alt != lista.end());
        QCOMPARE(dt_alt->linha, qint64(2));
        QCOMPARE(dt_alt->registro, QStringLiteral("0500"));
        QVERIFY(dt_alt->erro);
        QVERIFY2(dt_alt->mensagem.contains(QStringLiteral("«DT_ALT»")), qPrintable(dt_alt->mensagem));
        QVERIFY(QFile::exists(saida() + QStringLiteral("/conferencia.txt")));

        // A 9999 without a generation shows no findings, not even the last generation's.
        gravador_->achados.clear();
        // This 9999 closes no generation, so no list is shown.
        clica(QStringLiteral("Registro9999"));
        QCOMPARE(gravador_->achados.size(), std::size_t(0));
    }

    // C870 calls its export like every other record button, and opens no generation.
    void registroC870NaoAbreGeracao() {
        // Outside a generation C870 is rejected and the output folder stays empty; inside one its
        // line follows another line, hence the CRLF before it.
        clica(QStringLiteral("RegistroC870"));
        QCOMPARE(gravador_->textos().last(), erro_de(QStringLiteral("Registro C870")));
        QVERIFY(QDir(saida()).isEmpty());
        gravador_->mostradas.clear();
        clica(QStringLiteral("Registro0000"));
        clica(QStringLiteral("RegistroC870"));
        QCOMPARE(gravador_->textos(), QStringList());
        QVERIFY(le(saida() + QStringLiteral("/Tributal.txt")).contains("\r\n|C870|"));
    }

    // The context menu's one item: from 0000 to 9999, one line per click, a clean file.
    void sequenciaEscreveArquivoCompleto() {
        // The context menu holds exactly one item with this exact caption.
        const QList<QAction *> itens = janela_->menu_de_contexto().actions();
        QCOMPARE(itens.size(), 1);
        QCOMPARE(itens.front()->text(),
                 QStringLiteral("Sequencia (21, 1, 15, 2, 203, 23, 134, 158, 24, 80,  5 , 133, 124, 155, 209, 210, "
                                "213, 69, 214, 59, 65, 179, 180, 181, 182)"));
        // Triggering the item runs the whole chain; its only message is the closing one.
        itens.front()->trigger();
        QCOMPARE(gravador_->textos(), QStringList{verifique()});
        QStringList cliques;
        // The expected order is the first four characters of each export in sequence().
        for (const std::string_view c : sequencia()) cliques << QString::fromLatin1(c.data(), qsizetype(c.size())).left(4);
        QStringList codigos;  // the one click on 9900 writes a line per record type
        // Skips lines of five bytes or fewer, such as the empty piece after the last newline, and
        // keeps only the first of the consecutive 9900 lines.
        for (const QByteArray &l : le(saida() + QStringLiteral("/Tributal.txt")).split('\n'))
            if (l.size() > 5 && !(l.startsWith("|9900|") && codigos.endsWith(QStringLiteral("9900"))))
                codigos << QString::fromLatin1(l.mid(1, 4));
        QCOMPARE(codigos, cliques);
        // Its block M's samples are not the sums of its documents: the cross-record review
        // has findings there, which the table of findings shows.
        const QStringList errado = achados(false);
        QVERIFY2(errado.isEmpty(), qPrintable(errado.join(u'\n')));
    }

    // Every record button's samples are values that a real file carries: a file with every
    // record, in order, clean as the chain's in each line and in the file's structure. A
    // file of every record at once is no month's (blocks declared empty hold data, every
    // regime at once), so the cross-record review and the blocks' declarations of data are
    // left to the chain.
    void todoBotaoDeRegistroEAceito() {
        // Clicks every record button in the list's order within one generation, opened by the 0000
        // click.
        for (const BotaoRegistro &b : botoes_registro()) {
            // The two exports of 0110 write the same single line: the chain clicks the other.
            if (b.exportacao == "0110_SEM_CAMPO05") continue;
            clica(QStringLiteral("Registro") + QString::fromLatin1(b.exportacao.data(), qsizetype(b.exportacao.size())));
        }
        QCOMPARE(gravador_->textos(), QStringList{verifique()});
        const QStringList errado = achados(false, false);
        QVERIFY2(errado.isEmpty(), qPrintable(errado.join(u'\n')));
    }

    // Each row holds a button caption, the exact text expected and the exact title; texts must
    // match character for character, including the leading space of the municipality row.
    void botoesDeValidador_data() {
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        const auto linha = [](const char *legenda, const char *texto, const char *titulo) {
            QTest::newRow(legenda) << QString::fromUtf8(legenda) << QString::fromUtf8(texto) << QString::fromUtf8(titulo);
        };
        linha("CNPJ", "Integridade de CNPJ Válido", "Verifica_CNPJ");
        linha("Código do Município", " Código do Município Válido", "Verifica_Codigo_Municipio");
        linha("CFOP", "Numero de CFOP Válido", "Verifica_CFOP");
        linha("CST_PIS", "Código da Situação Tributária referente ao PIS/PASEP Válido", "vCST_PIS");
        linha("COD_AJ_BC", "Código do ajuste: Válido", "vCOD_AJ_BC");
        linha("Ind tipo transporte", "Indicador do tipo de transporte Válido", "vInd_tipo_transporte");
        linha("CEP", "Integridade de CEP Válido", "Verifica_CEP");
        linha("UF", "Unidade da Federação Válido", "Verifica_UF");
        linha("CPF", "Integridade de CPF Válido", "Verifica_CPF");
        linha("Insc. Est.", "Inscrição Estadual Válido", "Verifica_InscEst");
        linha("Movimento", "Indicador de movimento Válido", "Verifica_Movimento");
        linha("Codigo do NCM", "Código da Nomenclatura Comum do Mercosul Válido", "Verifica_Codigo_NCM");
        linha("IND_NAT_EVEN", "Indicador da natureza do evento de sucessão Válido", "vCOD_CRED");
        linha("IND_AJ", "Indicador do tipo de ajuste Válido", "vIND_AJ");
        linha("Versão da DLL", "121", "Provix");
    }

    void botoesDeValidador() {
        QFETCH(QString, legenda);
        QFETCH(QString, texto);
        QFETCH(QString, titulo);
        clica(QStringLiteral("Registro0000"));  // the reference tables are read in a generation
        clica(legenda);
        // Each validator click shows exactly one message.
        QCOMPARE(gravador_->mostradas.size(), std::size_t(1));
        QCOMPARE(gravador_->mostradas.front().texto, texto);
        QCOMPARE(gravador_->mostradas.front().titulo, titulo);
    }

    // Each validator button shows one verdict on its sample, under the name of its check;
    // every sample is one that its validator accepts.
    void todaAmostraDeValidadorEValida() {
        clica(QStringLiteral("Registro0000"));
        // Page 10 is the eleventh, Funções Adicionais, after the ten block pages; its buttons must
        // match botoes_validador in count, order and caption.
        auto *pagina = janela_->findChild<QTabWidget *>(QStringLiteral("Paginas"))->widget(10);
        const QList<QPushButton *> botoes = pagina->findChildren<QPushButton *>();
        QCOMPARE(botoes.size(), int(botoes_validador().size()));
        for (std::size_t i = 0; i < botoes_validador().size(); ++i) {
            const BotaoValidador &v = botoes_validador()[i];
            QCOMPARE(botoes[int(i)]->text(), QString::fromUtf8(v.legenda));
            gravador_->mostradas.clear();
            botoes[int(i)]->click();
            QCOMPARE(gravador_->mostradas.size(), std::size_t(1));
            // For an entry whose valida is false only the single message is checked; the others
            // must show the accepting verdict under their check's title.
            if (!v.valida) continue;
            QCOMPARE(gravador_->mostradas.front().titulo, titulo(v));
            QCOMPARE(gravador_->mostradas.front().texto,
                     texto_do_veredito(v, true));
        }
        // The rejecting verdict's text, built directly for the transport entry without a click.
        const auto transporte = std::find_if(botoes_validador().begin(), botoes_validador().end(),
                                             [](const BotaoValidador &v) { return std::string_view(v.legenda) == "Ind tipo transporte"; });
        QCOMPARE(texto_do_veredito(*transporte, false), QStringLiteral("Indicador do tipo de transporte inválido"));
    }
};

}  // namespace provix

// QTEST_MAIN creates the application and runs each private slot, with init before and cleanup
// after each one; the .moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(provix::TesteJanela)
#include "janela_test.moc"
