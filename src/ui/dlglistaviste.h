#pragma once

#include "dlgbase.h"
#include "strutabella.h"

class QLineEdit;
class QListWidget;

// "Views setup" over a copy of a table's structure: the views' names and whether each is
// shown, and the table's display name. The least form until the table-structure dialogs are
// built in full (issue 70): no views are added, removed or reordered here. Built on the stack and run
// with exec(); GUI thread only.
class DlgListaViste : public DlgBase
{
    Q_OBJECT
public:
    DlgListaViste(const StruTabella &structure, const QString &xmlName, const QString &name,
                  const QString &displayName, QWidget *parent = nullptr);

    // The structure with the edited names and flags.
    [[nodiscard]] StruTabella GetStruttura() const;
    [[nodiscard]] QString GetNomeTabella() const;

private:
    StruTabella m_structure;
    QLineEdit *m_name = nullptr;
    QListWidget *m_views = nullptr;
};
