#pragma once

#include "tipodefcampo.h"

#include <QObject>
#include <QPointer>

class KivAction;
class KivLineEdit;

// The smart-fill companion of a line editor (a cell editor or the edit bar) for a column whose
// values the document logic can complete.
//
// Minimal first version until issue 36: it records the cell it serves and relays the choice of an
// entry as completionDone(); the popup list, its refilling while typing and the part-by-part
// completion come with the full completion popup.
//
// No parent: owned by its line editor, which deletes it. GUI thread only.
class KivCompleter final : public QObject
{
    Q_OBJECT
public:
    KivCompleter(KivLineEdit *lineEdit, const TipoDefCampo &columnDefinition, int tableId, int row,
                 KivAction *provider);
    ~KivCompleter() override;

    [[nodiscard]] KivLineEdit *GetLineEdit() const { return lineEdit; }
    [[nodiscard]] int GetTableId() const { return tableId; }
    [[nodiscard]] int GetRow() const { return row; }
    [[nodiscard]] const TipoDefCampo &GetColumnDefinition() const { return columnDefinition; }

signals:
    void completionDone();

private:
    TipoDefCampo columnDefinition;
    int tableId = 0;
    int row = 0;
    KivAction *provider = nullptr;
    QPointer<KivLineEdit> lineEdit;
};
