/*
 * Builds the window and turns button clicks into calls of the library's exports. The constructor
 * assembles the SPED page (folder rows, one tab per block, the validator tab) and the side panel,
 * then the context menu, the folders' start values and the keyboard order. A record click converts
 * the button's sample values to Windows-1252 and passes them through chamador_. Record 0000 first
 * opens the generation with the two folders; 9999 closes it, points to the output folder and, when
 * its call returned 0, lists the review's findings. Every message goes through dialogos_, so a
 * recorder can stand in for real boxes.
 */
#include "janela.hpp"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <vector>

#include "textos.hpp"

namespace provix {
namespace {

// The title of the window's own messages.
const QString kTituloMensagens = QStringLiteral("Provix");

// Texts of the window that show line breaks as CR LF.
QString com_quebras(const char *texto) { return QString::fromUtf8(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Both pages place button n at row n / 6, column n % 6, so button 13 sits in row 2, column 1.
constexpr int kColunasRegistros = 6;
constexpr int kColunasValidadores = 6;
constexpr int kLarguraPainel = 170;

// The side panel's pictures: a page of the bookkeeping file and the seal of the two
// contributions.
QPixmap desenha_arquivo() {
    QPixmap p(120, 110);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // A page with its top-right corner cut from (78,8) to (94,24); the polyline then draws the
    // fold.
    const QPolygonF folha({QPointF(30, 8), QPointF(78, 8), QPointF(94, 24), QPointF(94, 102), QPointF(30, 102)});
    g.setPen(QPen(QColor(40, 70, 120), 2));
    g.setBrush(QColor(235, 242, 252));
    g.drawPolygon(folha);
    g.drawPolyline(QPolygonF({QPointF(78, 8), QPointF(78, 24), QPointF(94, 24)}));
    g.setPen(QPen(QColor(90, 120, 170), 2));
    // Seven lines, at y 34 to 88 in steps of 9; even y ends at 86 and odd y at 70, so long and
    // short lines alternate.
    for (int y = 34; y <= 92; y += 9) g.drawLine(38, y, y % 2 ? 70 : 86, y);
    return p;
}

QPixmap desenha_selo() {
    QPixmap p(120, 120);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(20, 110, 60), 3));
    g.setBrush(QColor(225, 245, 232));
    g.drawEllipse(QRectF(12, 12, 96, 96));
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(15);
    g.setFont(f);
    g.setPen(QColor(20, 90, 50));
    g.drawText(QRectF(12, 30, 96, 30), Qt::AlignCenter, QStringLiteral("PIS"));
    g.drawText(QRectF(12, 58, 96, 30), Qt::AlignCenter, QStringLiteral("COFINS"));
    return p;
}

// Folders reach the library in the local file-name encoding of QFile::encodeName, unlike record
// values, which are converted to Windows-1252.
QByteArray caminho_para_biblioteca(const QString &pasta) { return QFile::encodeName(pasta); }

}  // namespace

Janela::Janela(Dialogos &dialogos, Chamador chamador, QWidget *pai)
    : QDialog(pai), dialogos_(dialogos), chamador_(std::move(chamador)) {
    setWindowTitle(QStringLiteral("Escrivex"));
    QFont fonte(QStringLiteral("Sans Serif"));
    fonte.setPointSize(8);
    setFont(fonte);

    auto *raiz = new QHBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    auto *externa = new QTabWidget;
    externa->addTab(monta_pagina_sped(), QStringLiteral("SPED"));
    raiz->addWidget(externa, 1);
    raiz->addWidget(monta_painel_lateral());

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *item = menu_->addAction(QString::fromUtf8(kLegendaSequencia));
    connect(item, &QAction::triggered, this, &Janela::executa_sequencia);

    // The default is kept as computed now, so abre_geracao creates it only while the box still
    // holds exactly this text.
    saida_padrao_ = saida_padrao();
    saida_->setText(saida_padrao_);
    entrada_->setText(QCoreApplication::applicationDirPath());

    // Keyboard order: the folders and their browse buttons, the pages, then "Sair".
    QWidget::setTabOrder(saida_, findChild<QPushButton *>(QStringLiteral("BitBtn1")));
    // These object names must match the ones given in monta_pagina_sped, or findChild finds no
    // button for this step.
    QWidget::setTabOrder(findChild<QPushButton *>(QStringLiteral("BitBtn1")), entrada_);
    QWidget::setTabOrder(entrada_, findChild<QPushButton *>(QStringLiteral("BitBtn2")));
    QWidget::setTabOrder(findChild<QPushButton *>(QStringLiteral("BitBtn2")), paginas_);
    saida_->setFocus();

    setFixedSize(1002, 674);
}

// Computed from the home directory on every call; nothing is created here.
QString Janela::saida_padrao() { return QDir::home().filePath(QStringLiteral("provix-saida")); }

int32_t Janela::chama_exportacao(const BotaoRegistro &b, std::span<const EscrivexTexto> argumentos) {
    // The default Chamador: the export's own function pointer from the button table.
    return b.chama(argumentos);
}

QWidget *Janela::monta_painel_lateral() {
    auto *painel = new QWidget;
    painel->setObjectName(QStringLiteral("PainelLateral"));
    painel->setFixedWidth(kLarguraPainel);
    // Without auto-fill the white Window colour of the palette is not painted behind the panel.
    painel->setAutoFillBackground(true);
    QPalette branco = painel->palette();
    branco.setColor(QPalette::Window, Qt::white);
    painel->setPalette(branco);

    auto *coluna = new QVBoxLayout(painel);
    auto *versao = new QLabel(QStringLiteral("v1.00"));
    versao->setAlignment(Qt::AlignRight);
    coluna->addWidget(versao);
    for (const QPixmap &figura : {desenha_arquivo(), desenha_selo()}) {
        auto *imagem = new QLabel;
        imagem->setPixmap(figura);
        imagem->setAlignment(Qt::AlignCenter);
        coluna->addWidget(imagem);
    }
    // The stretch pushes the legend group to the bottom of the panel.
    coluna->addStretch(1);
    auto *grupo = new QGroupBox(QStringLiteral("Legenda dos botões:"));
    auto *legenda_grupo = new QVBoxLayout(grupo);
    auto *texto = new QLabel(com_quebras("Negrito.: Abertura ou enceramento do \r\nArquivo digital\r\n\r\n"
                                         "Sublinhado.: Abertura ou enceramento de\r\nBlocos"));
    texto->setWordWrap(true);
    legenda_grupo->addWidget(texto);
    coluna->addWidget(grupo);
    return painel;
}

QWidget *Janela::monta_pagina_sped() {
    auto *pagina = new QWidget;
    auto *coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(6, 6, 6, 6);

    auto *topo = new QFrame;
    topo->setFrameShape(QFrame::StyledPanel);
    auto *grade = new QGridLayout(topo);
    grade->setContentsMargins(8, 6, 8, 6);
    grade->setVerticalSpacing(4);
    // Builds one folder row (label, box, browse button in columns 0 to 2) and returns the box; the
    // object names are those the constructor's tab order looks up.
    auto pasta = [&](int linha, const char *rotulo, const char *nome_caixa, const char *nome_botao) {
        auto *caixa = new QLineEdit;
        caixa->setObjectName(QString::fromLatin1(nome_caixa));
        auto *botao = new QPushButton;
        botao->setObjectName(QString::fromLatin1(nome_botao));
        botao->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        botao->setFixedSize(26, 22);
        // Buttons in a QDialog default to auto-default, which would let Enter click them; every
        // button here turns it off.
        botao->setAutoDefault(false);
        // The lambda captures its own row's box, so each browse button fills only that row.
        connect(botao, &QPushButton::clicked, this, [this, caixa] { escolhe_pasta(*caixa); });
        grade->addWidget(new QLabel(QString::fromUtf8(rotulo)), linha, 0);
        grade->addWidget(caixa, linha, 1);
        grade->addWidget(botao, linha, 2);
        return caixa;
    };
    saida_ = pasta(0, "Diretorio de Saída", "Edit1", "BitBtn1");
    entrada_ = pasta(1, "Diretório de Entrada:", "Edit2", "BitBtn2");
    auto *explicacao = new QLabel(com_quebras(
        "No diretório de saida serão criadoss os arquivos da dll  contendo as informações da geração do SPED.\r\n"
        "No diretório de entrada devem estar disponiveis os arquivos CFOP.res e, NCM.res, MUNICIPIO.res e PAIS.res\r\n"
        "Deve haver permissão de escrita de leitura nestes diretórios para todos os usuários"));
    explicacao->setObjectName(QStringLiteral("Explicacao"));
    grade->addWidget(explicacao, 2, 0, 1, 3);
    coluna->addWidget(topo);

    paginas_ = new QTabWidget;
    paginas_->setObjectName(QStringLiteral("Paginas"));
    // One tab per entry of paginas(), in their order, with the validator tab last.
    for (const Pagina &p : paginas()) paginas_->addTab(monta_pagina_registros(p.bloco), QString::fromUtf8(p.titulo));
    paginas_->addTab(monta_pagina_validadores(), QStringLiteral("Funções Adicionais"));
    coluna->addWidget(paginas_, 1);

    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    sair_ = new QPushButton(QStringLiteral("Sai&r"));
    sair_->setObjectName(QStringLiteral("Sair"));
    sair_->setAutoDefault(false);
    connect(sair_, &QPushButton::clicked, this, &QDialog::close);
    rodape->addWidget(sair_);
    coluna->addLayout(rodape);
    return pagina;
}

QWidget *Janela::monta_pagina_registros(char bloco) {
    auto *pagina = new QWidget;
    auto *grade = new QGridLayout(pagina);
    grade->setSpacing(4);
    int n = 0;
    for (const BotaoRegistro &b : botoes_registro()) {
        // A button goes to the page whose block letter is the first character of its export's
        // name, so "C100" lands on block 'C'; the name must not be empty.
        if (b.exportacao.front() != bloco) continue;
        auto *botao = new QPushButton(legenda(b));
        // The name is "Registro" plus the export, e.g. "RegistroC100"; executa_sequencia finds
        // buttons by exactly this name.
        botao->setObjectName(QStringLiteral("Registro") + QString::fromLatin1(b.exportacao.data(),
                                                                              static_cast<qsizetype>(b.exportacao.size())));
        botao->setAutoDefault(false);
        QFont f = botao->font();
        f.setBold(em_negrito(b));
        f.setUnderline(sublinhado(b));
        botao->setFont(f);
        // b is captured by reference, so the table that botoes_registro() spans must outlive the
        // window.
        connect(botao, &QPushButton::clicked, this, [this, &b, botao] { clica_registro(b, *botao); });
        grade->addWidget(botao, n / kColunasRegistros, n % kColunasRegistros);
        ++n;
    }
    // The row after the last used one takes all spare height, keeping buttons at the top; with 13
    // buttons that is row 3.
    grade->setRowStretch(n / kColunasRegistros + 1, 1);
    for (int c = 0; c < kColunasRegistros; ++c) grade->setColumnStretch(c, 1);
    return pagina;
}

QWidget *Janela::monta_pagina_validadores() {
    auto *conteudo = new QWidget;
    auto *grade = new QGridLayout(conteudo);
    grade->setSpacing(2);
    int n = 0;
    for (const BotaoValidador &v : botoes_validador()) {
        auto *botao = new QPushButton(QString::fromUtf8(v.legenda));
        // A validator button is named by its caption, not by its export.
        botao->setObjectName(QString::fromUtf8(v.legenda));
        botao->setAutoDefault(false);
        connect(botao, &QPushButton::clicked, this, [this, &v] { clica_validador(v); });
        grade->addWidget(botao, n / kColunasValidadores, n % kColunasValidadores);
        ++n;
    }
    grade->setRowStretch(n / kColunasValidadores + 1, 1);
    for (int c = 0; c < kColunasValidadores; ++c) grade->setColumnStretch(c, 1);
    // A smaller screen font than the one it was laid out for still reaches every button.
    auto *rolagem = new QScrollArea;
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    return rolagem;
}

// A right-click anywhere in the window opens the one-item menu at the pointer.
void Janela::contextMenuEvent(QContextMenuEvent *evento) { menu_->exec(evento->globalPos()); }

void Janela::executa_sequencia() {
    for (const std::string_view codigo : sequencia()) {
        const QString nome = QStringLiteral("Registro") + QString::fromLatin1(codigo.data(), static_cast<qsizetype>(codigo.size()));
        // A name with no button is skipped; click() runs the same path as a person's click, so
        // 0000 and 9999 still open and close the generation.
        if (auto *botao = findChild<QPushButton *>(nome)) botao->click();
    }
}

void Janela::escolhe_pasta(QLineEdit &caixa) {
    // Browsing starts at the program's directory, not at the box's current text; a cancel leaves
    // the box unchanged.
    const QString escolhida = dialogos_.escolhe_pasta(QCoreApplication::applicationDirPath());
    if (!escolhida.isEmpty()) caixa.setText(QDir::toNativeSeparators(escolhida));
}

void Janela::abre_geracao() {
    // The default output folder is created here, when it is first needed.
    if (saida_->text() == saida_padrao_) QDir().mkpath(saida_padrao_);
    const Texto saida(caminho_para_biblioteca(saida_->text()));
    const Texto entrada(caminho_para_biblioteca(entrada_->text()));
    if (Inicia_SPED(saida.get(), entrada.get()) == -1)
        dialogos_.mostra(QStringLiteral("Erro durante chamada da função Inicia_SPED."), QStringLiteral("Atenção"),
                         Icone::Erro);
}

QList<AchadoDaConferencia> Janela::achados_da_conferencia() {
    const auto texto = [](const char *t) { return de_windows1252(t ? t : ""); };
    QList<AchadoDaConferencia> lista;
    // The count is read once; severity 0 is an error and any other value a warning.
    for (int32_t i = 0, n = Escrivex_QuantidadeAchados(); i < n; ++i)
        lista.push_back({Escrivex_AchadoLinha(i), texto(Escrivex_AchadoRegistro(i)), Escrivex_AchadoSeveridade(i) == 0,
                         texto(Escrivex_AchadoRegra(i)), texto(Escrivex_AchadoMensagem(i))});
    return lista;
}

void Janela::clica_registro(const BotaoRegistro &b, const QAbstractButton &origem) {
    // The generation opens before the 0000 record is written, and the record is still called when
    // the opening failed.
    if (b.exportacao == "0000") abre_geracao();
    const int32_t resultado = chama_registro(b, origem);
    if (b.exportacao == "9999") {
        // The generation closes whatever 9999 returned, and the folder message comes before any
        // findings.
        Finaliza_SPED();
        dialogos_.mostra(QStringLiteral("Verifique os arquivo de saída em ") + saida_->text(), kTituloMensagens,
                         Icone::Nenhum);
        // The review closed with the 9999 written: an earlier generation's findings are not this one's.
        if (resultado == 0)
            if (const QList<AchadoDaConferencia> achados = achados_da_conferencia(); !achados.isEmpty())
                dialogos_.mostra_achados(achados);
    }
}

int32_t Janela::chama_registro(const BotaoRegistro &b, const QAbstractButton &origem) {
    // Nothing raised while a button works may leave the click: it ends in a message.
    try {
        // textos owns the converted values for the whole call; argumentos holds only the pointers
        // taken from them.
        std::vector<Texto> textos;
        textos.reserve(static_cast<std::size_t>(b.parametros));
        std::vector<EscrivexTexto> argumentos;
        argumentos.reserve(static_cast<std::size_t>(b.parametros));
        for (const std::string_view v : valores(b)) {
            textos.emplace_back(para_windows1252(QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()))));
            argumentos.push_back(textos.back().get());
        }
        // One text per sample value, in table order; trata_retorno reports the result before it is
        // returned.
        const int32_t resultado = chamador_(b, argumentos);
        trata_retorno(resultado, origem);
        return resultado;
    } catch (...) {
        // Any exception becomes a plain "erro" message and -1, so a failed 9999 shows no findings.
        dialogos_.mostra(QStringLiteral("erro"), kTituloMensagens, Icone::Nenhum);
        return -1;
    }
}

void Janela::trata_retorno(int32_t resultado, const QAbstractButton &origem) {
    if (resultado == 0) return;
    if (resultado == -1)
        dialogos_.mostra(QStringLiteral("Erro na chamada do ") + origem.text() + QStringLiteral(", verifique o erro em ") +
                             saida_->text(),
                         kTituloMensagens, Icone::Nenhum);
    else
        dialogos_.mostra(QStringLiteral("Retorno desconhecido"), kTituloMensagens, Icone::Nenhum);
}

void Janela::clica_validador(const BotaoValidador &v) {
    // A button without a validator is the version button: it shows the number that Info_Versao
    // returns.
    if (!v.valida) {
        dialogos_.mostra(QString::number(Info_Versao()), kTituloMensagens, Icone::Nenhum);
        return;
    }
    // The sample goes to the validator in Windows-1252, and the verdict is shown under the
    // button's title.
    const Texto amostra(para_windows1252(QString::fromUtf8(v.amostra)));
    dialogos_.mostra(texto_do_veredito(v, v.valida(amostra.get())), titulo(v), Icone::Nenhum);
}

}  // namespace provix
