#pragma once

#include "listacontcampo.h"
#include "msgmgrmessage.h"
#include "strustampaetichette.h"
#include "vistastampa.h"

#include <QList>
#include <QSizeF>

class KDTabDati;
class KivRubrica;

namespace Report {
class BaseNode;
class CssStyleSheet;
class DocumentNode;
class TableCellNode;
} // namespace Report

// One label print: turns the rows of a table into label texts and lays them out as report
// nodes, one table per sheet and one cell per label, with the style rules that size the
// cells and keep the text out of the printer's unprintable border. Each label cell carries, as
// its data index, the index of a row reference, so that the printing side can point a text
// too long for its label at its row.
//
// One object per report build; the document logic and the table must outlive it. GUI thread
// only.
class StampaEtichette
{
public:
    StampaEtichette(KivRubrica *logic, KDTabDati *table, const VistaStampa &view);
    virtual ~StampaEtichette() = default;
    StampaEtichette(const StampaEtichette &) = delete;
    StampaEtichette &operator=(const StampaEtichette &) = delete;

    // Takes a copy of the layout and builds the label list; false without a table or with
    // an empty label text.
    bool PreparaEtichette(const StruStampaEtichette &layout);
    // Lays the labels out for paper of pageSize (points, in the print's orientation) and
    // the printer's unprintable border (left, top, right, bottom, points). False, building
    // nothing, without document logic, document or style sheet, or when the margins leave
    // no room for a label (with a message).
    virtual bool Stampa(Report::DocumentNode *document, Report::CssStyleSheet *styleSheet,
                        const QSizeF &pageSize, const double printerMargins[4]);
    [[nodiscard]] QList<MsgMgrMessage> GetRiferimenti() const { return m_riferimenti; }

    [[nodiscard]] const ListaContCampo &GetEtichette() const { return m_etichette; }
    [[nodiscard]] const StruStampaEtichette &GetLayout() const { return m_layout; }

private:
    struct Geometria
    {
        float tableWidth = 0;
        float tableHeight = 0;
        float cellWidth = 0;
        float rowHeight = 0;
    };

    [[nodiscard]] int Colonne() const;
    [[nodiscard]] int Righe() const;
    [[nodiscard]] Geometria Calcola(const QSizeF &pageSize) const;
    void CreaTabelle(Report::DocumentNode *document);
    void RiempiCella(Report::TableCellNode *cell, const ContCampo &label) const;
    void CreaStile(Report::CssStyleSheet *styleSheet, const QSizeF &pageSize,
                   const double printerMargins[4]) const;

    KivRubrica *m_logic;
    KDTabDati *m_table;
    VistaStampa m_view;
    StruStampaEtichette m_layout;
    ListaContCampo m_etichette;
    QList<MsgMgrMessage> m_riferimenti;
};
