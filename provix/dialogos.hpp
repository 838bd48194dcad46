// What the window asks of the person: message boxes and the choice of a folder. The
// program shows real modal dialogs; the tests put a recorder in their place.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace provix {

enum class Icone { Nenhum, Erro };

// A finding of the library's review across records, as the window lists it.
struct AchadoDaConferencia {
    qint64 linha = 0;  // of Tributal.txt
    QString registro;
    bool erro = true;  // false: a warning
    QString regra;
    QString mensagem;
};

class Dialogos {
public:
    virtual ~Dialogos() = default;
    // A modal message with an OK button; returns when it is dismissed.
    virtual void mostra(const QString &texto, const QString &titulo, Icone icone) = 0;
    // A folder chosen from `inicial`; empty when the person cancelled.
    virtual QString escolhe_pasta(const QString &inicial) = 0;
    // A modal list of the review's findings, one row each; returns when it is dismissed.
    virtual void mostra_achados(const QList<AchadoDaConferencia> &achados) = 0;
};

class DialogosQt : public Dialogos {
public:
    explicit DialogosQt(QWidget *pai = nullptr) : pai_(pai) {}
    void define_pai(QWidget *pai) { pai_ = pai; }
    void mostra(const QString &texto, const QString &titulo, Icone icone) override;
    QString escolhe_pasta(const QString &inicial) override;
    void mostra_achados(const QList<AchadoDaConferencia> &achados) override;

private:
    QWidget *pai_;
};

// The library's message boxes (a missing folder or table, a file that cannot be
// written, a record called without a generation) go to `dialogos`, titled "Escrivex",
// until another is installed; null restores the library's default.
void instala_caixa_da_biblioteca(Dialogos *dialogos);

}  // namespace provix
