#pragma once

#include "contabasewindow.h"

class ContCassa;

// The document window of a cash book or an income & expense accounting: to the accounting
// window it adds the opening balances taken from the previous year's file, the new year, the
// conversion to another file type, the accounting report and the two enhanced statements with
// their compositions, and the help topic of its tables. None of them asks a question beyond
// the file choice. Every command acts only on a cash-book logic and otherwise does nothing
// (false, null); the exchange-difference command keeps the accounting window's (nothing).
//
// Owned by its MDI sub-window, like every document window. GUI thread only.
class CassaBaseWindow : public ContaBaseWindow
{
    Q_OBJECT
public:
    CassaBaseWindow(KivCartella *cartella, QWidget *parent = nullptr,
                    Qt::WindowFlags flags = Qt::WindowFlags());

    // Makes the window manager open cash books in this window class; to be called before
    // ContaBaseWindow::Register.
    static void Register();

    // The document's cash-book logic; null without a document or for another logic.
    [[nodiscard]] ContCassa *GetContCassa() const;

    void buildExportMenu() override;
    using ContaBaseWindow::PreferitiVisualizza;

public slots:
    // The Accounts and Categories take their opening and prior-year balances from the
    // previous year's file chosen by the user; the file is always released again.
    void AggiornaSaldiApertura() override;
    bool BilancioVisualizza(QString nomePreferito) override;
    virtual bool BilancioVisualizza(QString nomePreferito, VisualizzaFlags flag);
    bool BilancioConGruppiVisualizzaJC(QString nomePreferito) override;
    virtual bool BilancioConGruppiVisualizzaJC(QString nomePreferito, VisualizzaFlags flag);
    // The types of the list dialog: the cash-book, income & expense and double-entry kinds.
    KivCartella *ConvertiFile() override;
    // The new year's document, shown in its own window; null when it could not be made.
    KivCartella *CreaNuovoAnno() override;
    bool OpenHelp() override;
    [[nodiscard]] IParametriEditor *PreferitiGetEditor(QString id) override;
    bool PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag) override;
    bool ResocontoVisualizza(QString nomePreferito) override;
    // The table shown is the one the parameters' tabIdVisibile names: 100 the accounts, 101
    // the categories; any other value only beeps. The view's stored state is not restored.
    virtual bool ResocontoVisualizza(QString nomePreferito, VisualizzaFlags flag);
};
