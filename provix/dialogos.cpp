/*
 * Implements the Qt side of Dialogos and sends the library's own message boxes to whichever
 * Dialogos was last installed. instala_caixa_da_biblioteca stores that object in a file-level
 * pointer and registers caixa_da_biblioteca with the library. The callback converts the library's
 * Windows-1252 text and shows it titled "Escrivex" with no icon. Only the raw pointer is kept, so
 * the installed object must outlive its installation.
 */
#include "dialogos.hpp"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "escrivex.h"
#include "textos.hpp"

namespace provix {
namespace {

// The one Dialogos the library's callback reaches; while it is null the callback shows nothing.
Dialogos *caixa_atual = nullptr;

void ESCRIVEX_CALL caixa_da_biblioteca(const char *texto) {
    // A null text from the library is shown as an empty message rather than passed to the
    // conversion.
    if (caixa_atual) caixa_atual->mostra(de_windows1252(texto ? texto : ""), QStringLiteral("Escrivex"), Icone::Nenhum);
}

}  // namespace

void DialogosQt::mostra(const QString &texto, const QString &titulo, Icone icone) {
    QMessageBox caixa(icone == Icone::Erro ? QMessageBox::Critical : QMessageBox::NoIcon, titulo, texto,
                      QMessageBox::Ok, pai_);
    caixa.exec();
}

QString DialogosQt::escolhe_pasta(const QString &inicial) {
    return QFileDialog::getExistingDirectory(pai_, QString(), inicial);
}

void DialogosQt::mostra_achados(const QList<AchadoDaConferencia> &achados) {
    QDialog janela(pai_);
    janela.setWindowTitle(QStringLiteral("Conferência entre registros"));
    auto *coluna = new QVBoxLayout(&janela);
    qsizetype erros = 0;
    // Each error adds one, so warnings are the total minus this count; 5 findings with 2 errors
    // read "5 achado(s): 2 erro(s), 3 advertência(s)".
    for (const AchadoDaConferencia &a : achados) erros += a.erro;
    coluna->addWidget(new QLabel(QStringLiteral("%1 achado(s): %2 erro(s), %3 advertência(s). Veja também "
                                                "conferencia.txt no diretório de saída.")
                                     .arg(achados.size())
                                     .arg(erros)
                                     .arg(achados.size() - erros)));
    // Created without a parent; adding it to the dialog's layout reparents it, so it is deleted
    // with the dialog.
    auto *tabela = new QTableWidget(static_cast<int>(achados.size()), 4);
    tabela->setObjectName(QStringLiteral("Achados"));
    tabela->setHorizontalHeaderLabels(
        {QStringLiteral("Linha"), QStringLiteral("Severidade"), QStringLiteral("Regra"), QStringLiteral("Mensagem")});
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->verticalHeader()->hide();
    tabela->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < tabela->rowCount(); ++i) {
        const AchadoDaConferencia &a = achados[i];
        tabela->setItem(i, 0, new QTableWidgetItem(QString::number(a.linha) + QStringLiteral(" [") + a.registro + u']'));
        tabela->setItem(i, 1, new QTableWidgetItem(a.erro ? QStringLiteral("erro") : QStringLiteral("advertência")));
        tabela->setItem(i, 2, new QTableWidgetItem(a.regra));
        tabela->setItem(i, 3, new QTableWidgetItem(a.mensagem));
    }
    tabela->resizeColumnsToContents();
    coluna->addWidget(tabela);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &janela, &QDialog::accept);
    coluna->addWidget(botoes);
    janela.resize(860, 360);
    janela.exec();
}

void instala_caixa_da_biblioteca(Dialogos *dialogos) {
    caixa_atual = dialogos;
    // Null also unregisters the callback in the library, not only the pointer.
    Escrivex_DefineCaixaMensagem(dialogos ? &caixa_da_biblioteca : nullptr);
}

}  // namespace provix
