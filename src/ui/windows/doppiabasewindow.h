#pragma once

#include "contabasewindow.h"

class ContDoppia;

// The document window of a double-entry accounting: to the accounting window it adds the
// opening balances taken from the previous year's file, the exchange-rate difference
// transactions, the new year, the conversion to another file type, the accounting report and
// the two enhanced balance sheets with their compositions, and the help topic of its tables.
// Every command acts only on a double-entry accounting and otherwise does nothing (false,
// null).
//
// Owned by its MDI sub-window, like every document window. GUI thread only.
class DoppiaBaseWindow : public ContaBaseWindow
{
    Q_OBJECT
public:
    DoppiaBaseWindow(KivCartella *cartella, QWidget *parent = nullptr,
                     Qt::WindowFlags flags = Qt::WindowFlags());

    // Makes the window manager open double-entry accountings in this window class; to be
    // called before ContaBaseWindow::Register.
    static void Register();

    // The document's double-entry logic; null without a document or for another logic.
    [[nodiscard]] ContDoppia *GetContDoppia() const;

    void buildExportMenu() override;
    using ContaBaseWindow::PreferitiVisualizza;

public slots:
    // The previous year's file chosen by the user gives this accounting its opening balances
    // after the carry-forward dialog. The file opened is always released again.
    void AggiornaSaldiApertura() override;
    bool BilancioVisualizza(QString nomePreferito) override;
    virtual bool BilancioVisualizza(QString nomePreferito, VisualizzaFlags flag);
    // True on a double-entry accounting; it shows nothing.
    bool BilancioConGruppiVisualizza() override;
    bool BilancioConGruppiVisualizzaJC(QString nomePreferito) override;
    virtual bool BilancioConGruppiVisualizzaJC(QString nomePreferito, VisualizzaFlags flag);
    // The types of the list dialog: the income & expense and the double-entry kinds.
    KivCartella *ConvertiFile() override;
    // The date is proposed: the closing date when it lies in the past, else today.
    void CreaMovimentiDifferenzeCambio() override;
    // The new year's document, shown in its own window; null when stopped or not made.
    KivCartella *CreaNuovoAnno() override;
    bool OpenHelp() override;
    [[nodiscard]] IParametriEditor *PreferitiGetEditor(QString id) override;
    bool PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag) override;
    bool ResocontoVisualizza(QString nomePreferito) override;
    virtual bool ResocontoVisualizza(QString nomePreferito, VisualizzaFlags flag);
    // The single-entry journal of a composition (flag bit 1: its dialog first, which may
    // rename it): table 160 built for its parameters and shown; bit 2 restores the view's
    // stored state. False when cancelled or when no table could be built.
    virtual bool SingleEntryJournalVisualizza(QString nomePreferito, VisualizzaFlags flag);

public:
    // The first menu's entry of the single-entry journal; null for another logic.
    [[nodiscard]] QAction *GetSingleEntryJournalAction() const { return m_singleEntryJournal; }

private:
    QAction *m_singleEntryJournal = nullptr;
};
