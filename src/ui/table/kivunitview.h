#pragma once

#include "kdtabdati.h"

#include <QFrame>
#include <QPointer>

// The base of the view of one data unit in a tab of a document window: it knows the unit it
// shows and offers the operations the window calls on any view, with defaults that do
// nothing. Never owns the unit; a unit that goes away leaves the view without one
// (resetUnit). Owned by the window's tab widget; GUI thread only.
class KivUnitView : public QFrame
{
    Q_OBJECT
public:
    explicit KivUnitView(KDTabDati *tabella, QWidget *parent = nullptr);
    ~KivUnitView() override;

    [[nodiscard]] KDTabDati *GetUnit() const { return unit.data(); }

    virtual void resetUnit();
    [[nodiscard]] virtual int currentRowStyle() const { return 0; }
    virtual void defaultFontChanged() {}
    virtual bool showInfo() { return false; }
    virtual void createMenuActions() {}
    virtual void saveViewState() {}
    virtual void restoreViewState() {}

protected:
    QPointer<KDTabDati> unit;
};
