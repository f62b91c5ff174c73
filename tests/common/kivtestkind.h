#pragma once

// A document kind for the engine's tests: two tables (transactions 103 with two key columns,
// accounts 100), every row hook and input hook logged in call order, and answers the test
// can switch. It stands in for the accounting kinds, which the engine must treat alike.

#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <QStringList>

#include <memory>

class KivTestKind final : public KivAction
{
public:
    enum : int
    {
        TAB_MOV = 103,
        TAB_CONTI = 100,
        COL_DOC = 1010,     // first key column of 103
        COL_ACCOUNT = 1014, // second key column of 103
        COL_AMOUNT = 1011,
        COL_DATE = 1012,
        COL_NOTES = 1013,   // no key
        COL_MISSING = 1099, // no table has it
    };

    explicit KivTestKind(KivCartella *document) : KivAction(document) {}

    bool CreateDataUnits() override
    {
        auto *mov = new KDTabDati(GetDocument(), TAB_MOV);
        mov->SetIdName(QStringLiteral("Transactions"));
        mov->SetPersistentRows(true);
        mov->SetPersistent(true);
        StruVista columns;
        columns.InsertColumn(Column("Doc", COL_DOC, TipoDatoCampo::Text));
        columns.InsertColumn(Column("Amount", COL_AMOUNT, TipoDatoCampo::Amount, 2));
        columns.InsertColumn(Column("Date", COL_DATE, TipoDatoCampo::Date));
        columns.InsertColumn(Column("Notes", COL_NOTES, TipoDatoCampo::Text));
        columns.InsertColumn(Column("Account", COL_ACCOUNT, TipoDatoCampo::Text));
        StruTabella structure;
        structure.StoreView(columns);
        mov->SetStruttura(structure);
        mov->SetKeyColumn2(COL_DOC);
        mov->SetKeyColumn(COL_ACCOUNT);

        auto *conti = new KDTabDati(GetDocument(), TAB_CONTI);
        conti->SetIdName(QStringLiteral("Accounts"));
        StruVista accountColumns;
        accountColumns.InsertColumn(Column("Account", COL_ACCOUNT, TipoDatoCampo::Text));
        StruTabella accountStructure;
        accountStructure.StoreView(accountColumns);
        conti->SetStruttura(accountStructure);

        return GetDocument()->AddDataUnit(mov) && GetDocument()->AddDataUnit(conti);
    }

    bool AttachDataUnits() override
    {
        return GetDocument()->GetTabDati(TAB_MOV) && GetDocument()->GetTabDati(TAB_CONTI);
    }

    bool RowLeaving(int tableId, int row, int column) override
    {
        log << Entry("leave", tableId, row, column);
        if (tableId == TAB_MOV && column > 0)
            seen << CellNow(row, column);
        return leaveAnswer;
    }

    bool RowEntered(int tableId, int row, int column) override
    {
        log << Entry("enter", tableId, row, column);
        if (tableId == TAB_MOV && column > 0)
            seen << CellNow(row, column);
        return enterAnswer;
    }

    void AdjustCellInput(int tableId, int columnId, QString &text) override
    {
        log << Entry("adjust", tableId, -1, columnId);
        if (trimInput)
            text = text.trimmed();
    }

    bool ValidateCellInput(int tableId, int columnId, const QString &text) override
    {
        log << Entry("validate", tableId, -1, columnId) + QLatin1Char(' ') + text;
        return validateAnswer;
    }

    void UpdateTotals(bool flag) override { log << QStringLiteral("totals %1").arg(flag ? 1 : 0); }

    void NotifyRowChanged(int tableId, int row) override
    {
        log << Entry("changed", tableId, row, 0);
    }

    // The text of a cell as a hook would read it at the moment it is called.
    QString CellNow(int row, int column) const
    {
        QString text;
        if (KDTabDati *table = GetDocument()->GetTabDati(TAB_MOV))
            table->GetCampo(row, column, text);
        return text;
    }

    QStringList log;
    // The cell's text as each row hook of a cell edit found it.
    QStringList seen;
    bool leaveAnswer = true;
    bool enterAnswer = true;
    bool validateAnswer = true;
    bool trimInput = false;

private:
    static TipoDefCampo Column(const char *name, int id, int type, int decimals = 0)
    {
        TipoDatoCampo datatype(type);
        datatype.SetDecimals(decimals);
        return TipoDefCampo(QString::fromLatin1(name), id, datatype, 100);
    }

    static QString Entry(const char *what, int tableId, int row, int column)
    {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(QLatin1String(what))
            .arg(tableId)
            .arg(row)
            .arg(column);
    }
};

// A new document of the test kind with its tables created.
struct KivTestDocument
{
    KivTestDocument()
    {
        auto action = std::make_unique<KivTestKind>(&document);
        kind = action.get();
        document.SetAction(std::move(action));
        created = kind->CreateDataUnits();
        mov = document.GetTabDati(KivTestKind::TAB_MOV);
        conti = document.GetTabDati(KivTestKind::TAB_CONTI);
    }

    // Replaces the rows of 103 by one row per text, the text in the given column.
    void SetColumnRows(int column, const QStringList &texts)
    {
        ListaRighe rows;
        rows.SetTipo(ListaRighe::TIPO_RIGHE);
        for (const QString &text : texts) {
            TipoRiga row;
            row.SetCampo(column, text);
            rows.AppendRiga(row, true);
        }
        mov->SetRighe(rows);
    }

    KivCartella document;
    KivTestKind *kind = nullptr;
    KDTabDati *mov = nullptr;
    KDTabDati *conti = nullptr;
    bool created = false;
};
