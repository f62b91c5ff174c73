#pragma once

// A document of the test kind whose transactions table (103) is shown through a KivTableModel,
// with two views of its own and a few rows, and program settings installed for the test.
//
// View 1 (current): Doc 1010 (text), Amount 1011 (amount, 2 decimals), Date 1012, Notes 1013
// (text), Account 1014 (text), Qty 1020 (number, hidden). View 2: Doc, Notes (hidden), Account.

#include "kivtestkind.h"

#include "impostazionibase.h"
#include "kivtablemodel.h"
#include "storiaundo.h"
#include "strutabella.h"

#include <QMap>
#include <QStringList>

#include <memory>

namespace kivtest {

enum : int
{
    COL_QTY = 1020,
    VIEW_MAIN = 1,
    VIEW_SHORT = 2,
    // Model columns of view 1.
    C_DOC = 0,
    C_AMOUNT = 1,
    C_DATE = 2,
    C_NOTES = 3,
    C_ACCOUNT = 4,
    C_QTY = 5,
};

inline TipoDefCampo MakeColumn(const char *name, int id, int type, int decimals = 0)
{
    TipoDatoCampo datatype(type);
    datatype.SetDecimals(decimals);
    return TipoDefCampo(QString::fromLatin1(name), id, datatype, 100);
}

inline StruTabella MakeStructure()
{
    StruVista main;
    main.Number = VIEW_MAIN;
    main.Name = QStringLiteral("Main");
    main.InsertColumn(MakeColumn("Doc", KivTestKind::COL_DOC, TipoDatoCampo::Text));
    main.InsertColumn(MakeColumn("Amount", KivTestKind::COL_AMOUNT, TipoDatoCampo::Amount, 2));
    main.InsertColumn(MakeColumn("Date", KivTestKind::COL_DATE, TipoDatoCampo::Date));
    main.InsertColumn(MakeColumn("Notes", KivTestKind::COL_NOTES, TipoDatoCampo::Text));
    main.InsertColumn(MakeColumn("Account", KivTestKind::COL_ACCOUNT, TipoDatoCampo::Text));
    TipoDefCampo qty = MakeColumn("Qty", COL_QTY, TipoDatoCampo::Number);
    qty.Visible = false;
    main.InsertColumn(qty);

    StruVista shortView;
    shortView.Number = VIEW_SHORT;
    shortView.Name = QStringLiteral("Short");
    shortView.InsertColumn(MakeColumn("Doc", KivTestKind::COL_DOC, TipoDatoCampo::Text));
    TipoDefCampo notes = MakeColumn("Notes", KivTestKind::COL_NOTES, TipoDatoCampo::Text);
    notes.Visible = false;
    shortView.InsertColumn(notes);
    shortView.InsertColumn(MakeColumn("Account", KivTestKind::COL_ACCOUNT, TipoDatoCampo::Text));

    StruTabella structure;
    structure.StoreView(shortView);
    structure.StoreView(main);
    structure.SetCurrentView(VIEW_MAIN);
    return structure;
}

// One row as column id -> text.
using RowValues = QMap<int, QString>;

struct ModelFixture
{
    explicit ModelFixture(const QVector<RowValues> &rows = {})
    {
        settings.FontName = QStringLiteral("Kivano Test Sans");
        SetImpostazioniBase(&settings);
        table()->SetStruttura(MakeStructure());
        SetRows(rows);
        doc.document.SetModified(false);
        doc.kind->log.clear();
        model = std::make_unique<KivTableModel>(table());
    }
    ~ModelFixture()
    {
        model.reset();
        SetImpostazioniBase(nullptr);
    }
    ModelFixture(const ModelFixture &) = delete;
    ModelFixture &operator=(const ModelFixture &) = delete;

    KDTabDati *table() const { return doc.mov; }
    StoriaUndo &history() { return doc.document.GetStoriaUndo(); }

    void SetRows(const QVector<RowValues> &values)
    {
        ListaRighe rows;
        rows.SetTipo(ListaRighe::TIPO_RIGHE);
        for (const RowValues &value : values) {
            TipoRiga row;
            for (auto it = value.cbegin(); it != value.cend(); ++it)
                row.SetCampo(it.key(), it.value());
            rows.AppendRiga(row, true);
        }
        table()->SetRighe(rows);
    }

    // Changes the stored row directly, as the document logic would, without undo.
    template <typename Change> void ChangeRow(int row, Change change)
    {
        TipoRiga copy;
        QVERIFY(table()->GetRiga(row, copy));
        change(copy);
        ListaRighe rows = table()->GetRighe();
        rows.SetRiga(row, copy);
        table()->SetRighe(rows);
    }

    QString Cell(int row, int columnId) const
    {
        QString text;
        table()->GetCampo(row, columnId, text);
        return text;
    }

    ImpostazioniBase settings;
    KivTestDocument doc;
    std::unique_ptr<KivTableModel> model;
};

} // namespace kivtest
