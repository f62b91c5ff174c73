#pragma once

#include "imenupreferiti.h"

#include <QPointer>

class KivAction;

// The compositions menu of one id of a document's logic (the document windows' report and
// export menus, the table view's). The store is asked of the owner each time the entries are
// built, so the menu lists what is stored now; without an owner or an id only the fixed
// entries remain. The owner is not owned; a deleted owner counts as none.
class MenuPreferitiApp : public IMenuPreferiti
{
    Q_OBJECT
public:
    // No owner and no id: the table view binds its menu later.
    explicit MenuPreferitiApp(QWidget *parent = nullptr);
    MenuPreferitiApp(KivAction *owner, const QString &idPreferiti, QWidget *parent = nullptr);

    void SetIdPreferiti(KivAction *owner, const QString &idPreferiti);
    [[nodiscard]] KivAction *GetOwner() const;

    [[nodiscard]] QString GetIdPreferiti() const override { return m_id; }
    [[nodiscard]] QList<QPair<QString, QString>> GetNomiPreferiti() const override;

private:
    QPointer<KivAction> m_owner;
    QString m_id;
};
