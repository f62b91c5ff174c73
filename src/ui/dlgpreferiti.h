#pragma once

#include "dlgbase.h"

#include <QStringList>

class QListWidget;

// TODO(issue 69): the least compositions dialog the print preview needs: choose a stored
// composition to open. That issue builds the manager with its editing commands.
// The compositions of one report: the stored names, "__default__" shown as "Default"; Open
// accepts with the selected one.
class DlgPreferiti : public DlgBase
{
    Q_OBJECT
public:
    DlgPreferiti(const QString &title, const QStringList &names, const QString &current,
                 QWidget *parent = nullptr);

    // The composition chosen; empty without a selection.
    [[nodiscard]] QString GetNomePreferito() const;

private:
    QListWidget *m_list = nullptr;
};
