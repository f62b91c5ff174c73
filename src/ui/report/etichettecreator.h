#pragma once

#include "ireportcreator.h"
#include "strustampaetichette.h"
#include "struvista.h"
#include "vistastampa.h"

#include <functional>

class KDTabDati;
class KivRubrica;

// The report creator of address labels: owns the label layout of one table of an address
// book, edits it in the labels dialog, keeps it in named compositions and, when the print
// preview asks, lays the table's rows out as labels. A view selection of several rows starts
// the layout on the selected rows only.
//
// The document logic and the table must outlive the creator. GUI thread only.
class EtichetteCreator : public IReportCreator
{
public:
    // The labels dialog over a copy of the layout, the table's columns and the page to show
    // first (-1: the composition page); with a composition, its name, the store's names and
    // the name typed back. Answers whether it was accepted and the page shown last. Tests
    // install their own; an empty one goes back to the real dialog. Returns the one before.
    struct DialogRun
    {
        StruStampaEtichette *layout = nullptr;
        StruVista columns;
        int page = 0;
        bool withComposition = false;
        QString compositionName;
        QStringList compositionNames;
        QWidget *parent = nullptr;
    };
    using Dialog = std::function<bool(DialogRun &run)>;
    static Dialog SetDialog(Dialog dialog);

    EtichetteCreator(KivRubrica *logic, KDTabDati *table, const VistaStampa &view);

    bool ModificaParametri(QWidget *parent) override;
    bool ModificaPreferito(IPreferiti *store, QString &name, QWidget *parent) override;
    ParametriDlgXML *GetParametri() override { return &m_layout; }
    bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                    const QSizeF &pageSize, const QMarginsF &margins) override;
    QList<MsgMgrMessage> GetMessaggiElementi() override { return m_riferimenti; }
    int GetOrientamentoPagina() override;
    QString GetTitoloReport() override;

    [[nodiscard]] const StruStampaEtichette &GetLayout() const { return m_layout; }
    [[nodiscard]] const StruVista &GetColonne() const { return m_colonne; }

private:
    KivRubrica *m_logic;
    KDTabDati *m_table;
    VistaStampa m_view;
    StruVista m_colonne;
    StruStampaEtichette m_layout;
    QList<MsgMgrMessage> m_riferimenti;
};
