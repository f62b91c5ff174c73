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

    bool CreateDataUnits() override;
    bool AttachDataUnits() override;
    bool RowLeaving(int tableId, int row, int column) override;
    bool RowEntered(int tableId, int row, int column) override;
    void AdjustCellInput(int tableId, int columnId, QString &text) override;
    bool ValidateCellInput(int tableId, int columnId, const QString &text) override;
    void UpdateTotals(bool flag) override;
    void NotifyRowChanged(int tableId, int row) override;
    // Completes a row object: an empty Notes cell gets completedNotes (when set).
    bool NotifyRowChanged(int tableId, TipoRiga &row) override;
    void HandleCommand(CmdExecute_param &command) override;

    // The text of a cell as a hook would read it at the moment it is called.
    QString CellNow(int row, int column) const;

    QStringList log;
    // The cell's text as each row hook of a cell edit found it.
    QStringList seen;
    bool leaveAnswer = true;
    bool enterAnswer = true;
    bool validateAnswer = true;
    bool trimInput = false;
    QString completedNotes;

private:
    static TipoDefCampo Column(const char *name, int id, int type, int decimals = 0);
    static QString Entry(const char *what, int tableId, int row, int column);
};

// A new document of the test kind with its tables created.
struct KivTestDocument
{
    KivTestDocument();

    // Replaces the rows of 103 by one row per text, the text in the given column.
    void SetColumnRows(int column, const QStringList &texts);

    KivCartella document;
    KivTestKind *kind = nullptr;
    KDTabDati *mov = nullptr;
    KDTabDati *conti = nullptr;
    bool created = false;
};
