#pragma once

#include "imenupreferiti.h"

class IPreferiti;

// The compositions menu over one store the caller keeps (the print preview's own). The store
// is not owned and must outlive the menu; without one only the fixed entries show and the
// signals carry an empty id.
class MenuPreferiti : public IMenuPreferiti
{
    Q_OBJECT
public:
    MenuPreferiti(IPreferiti *store, QWidget *parent = nullptr);

    [[nodiscard]] QString GetIdPreferiti() const override;
    [[nodiscard]] QList<QPair<QString, QString>> GetNomiPreferiti() const override;

private:
    IPreferiti *m_store;
};
