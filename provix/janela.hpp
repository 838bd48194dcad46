// The window: a page "SPED" with the two folders, one tab of record buttons per block and
// one of validator buttons, a white side panel with the legend, and a context menu that
// clicks a chain of record buttons from 0000 to 9999.
#pragma once

#include <QDialog>
#include <functional>
#include <span>

#include "botoes.hpp"
#include "dialogos.hpp"

class QAbstractButton;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace provix {

class Janela : public QDialog {
    Q_OBJECT

public:
    // How a record button reaches its export; the program calls the library.
    using Chamador = std::function<int32_t(const BotaoRegistro &, std::span<const EscrivexTexto>)>;

    explicit Janela(Dialogos &dialogos, Chamador chamador = chama_exportacao, QWidget *pai = nullptr);

    static int32_t chama_exportacao(const BotaoRegistro &b, std::span<const EscrivexTexto> argumentos);

    // The folder that the output box starts at, created when a generation starts there.
    static QString saida_padrao();

    // The report of a record call: a message for -1, nothing for 0, "Retorno desconhecido"
    // for anything else.
    void trata_retorno(int32_t resultado, const QAbstractButton &origem);

    // Clicks the buttons of the chain in order, each as a person would.
    void executa_sequencia();

    // The findings of the library's review of the last generation, through its exports.
    static QList<AchadoDaConferencia> achados_da_conferencia();

    QMenu &menu_de_contexto() const { return *menu_; }
    QLineEdit &caixa_saida() const { return *saida_; }
    QLineEdit &caixa_entrada() const { return *entrada_; }

protected:
    void contextMenuEvent(QContextMenuEvent *evento) override;

private:
    QWidget *monta_painel_lateral();
    QWidget *monta_pagina_sped();
    QWidget *monta_pagina_registros(char bloco);
    QWidget *monta_pagina_validadores();

    void clica_registro(const BotaoRegistro &b, const QAbstractButton &origem);
    // The export's result; -1 when the call ended in an exception.
    int32_t chama_registro(const BotaoRegistro &b, const QAbstractButton &origem);
    void abre_geracao();
    void clica_validador(const BotaoValidador &b);
    void escolhe_pasta(QLineEdit &caixa);

    Dialogos &dialogos_;
    Chamador chamador_;
    QLineEdit *saida_ = nullptr;
    QLineEdit *entrada_ = nullptr;
    QTabWidget *paginas_ = nullptr;
    QPushButton *sair_ = nullptr;
    QMenu *menu_ = nullptr;
    QString saida_padrao_;  // the default output folder, as it was when the window opened
};

}  // namespace provix
