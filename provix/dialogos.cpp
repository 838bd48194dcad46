#include "dialogos.hpp"

#include <QFileDialog>
#include <QMessageBox>

#include "escrivex.h"
#include "textos.hpp"

namespace provix {
namespace {

Dialogos *caixa_atual = nullptr;

void ESCRIVEX_CALL caixa_da_biblioteca(const char *texto) {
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

void instala_caixa_da_biblioteca(Dialogos *dialogos) {
    caixa_atual = dialogos;
    Escrivex_DefineCaixaMensagem(dialogos ? &caixa_da_biblioteca : nullptr);
}

}  // namespace provix
